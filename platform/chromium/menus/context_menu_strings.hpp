/*
 * Names the texts of the page context menu by number and declares the table that holds them. A
 * caller passes one of these ids to the lookups in l10n_util, which go through the tables listed
 * in localized_string.cpp, this one second, and return the text of the first entry with that id.
 * The ids are grouped by subject, not sorted by number. They also interleave with those of the
 * main menu: 10347, 10348 and 10371 belong there, so a new number has to be checked against the
 * other tables too.
 */
#pragma once

#include "platform/chromium/menus/localized_string.hpp"

#include <span>

// The ids of the page context menu's localized strings, in the platform's
// numbers. A text with "$1" takes the argument of its lookup there.

// The page.
inline constexpr int IDS_CONTENT_CONTEXT_LENS_OVERLAY = 1286;
inline constexpr int IDS_CONTENT_CONTEXT_LIVE_CAPTION_ENABLE = 10217;
// Live caption has two texts but a single command id, so the caller picks the text by the current
// state.
inline constexpr int IDS_CONTENT_CONTEXT_LIVE_CAPTION_DISABLE = 10218;
inline constexpr int IDS_CONTENT_CONTEXT_BACK = 10219;
inline constexpr int IDS_CONTENT_CONTEXT_FORWARD = 10220;
inline constexpr int IDS_CONTENT_CONTEXT_RELOAD = 10229;
// Number and place differ here: 10228 comes after 10229, and 10226 stands in a later section. The
// order of the lines carries no meaning for the lookup.
inline constexpr int IDS_CONTENT_CONTEXT_CLOSE = 10228;
inline constexpr int IDS_CONTENT_CONTEXT_TRANSLATE = 10232;
inline constexpr int IDS_CONTENT_CONTEXT_EXIT_FULLSCREEN = 10233;
inline constexpr int IDS_CONTEXT_MENU_SEND_TAB_TO_SELF = 13290;

// Apps loaded unpacked.
inline constexpr int IDS_CONTENT_CONTEXT_INSPECTBACKGROUNDPAGE = 10226;
inline constexpr int IDS_CONTENT_CONTEXT_RESTART_APP = 10230;
inline constexpr int IDS_CONTENT_CONTEXT_RELOAD_PACKAGED_APP = 10231;

// Images and canvases.
inline constexpr int IDS_CONTENT_CONTEXT_SAVEIMAGEAS = 10257;
inline constexpr int IDS_CONTENT_CONTEXT_COPYIMAGELOCATION = 10258;
inline constexpr int IDS_CONTENT_CONTEXT_COPYIMAGE = 10259;
inline constexpr int IDS_CONTENT_CONTEXT_OPENIMAGENEWTAB = 10260;
inline constexpr int IDS_CONTENT_CONTEXT_LOAD_IMAGE = 10262;
inline constexpr int IDS_CONTENT_CONTEXT_SEARCHWEBFORIMAGE = 10299;

// Audio, video and plugins.
inline constexpr int IDS_CONTENT_CONTEXT_LOOP = 10263;
inline constexpr int IDS_CONTENT_CONTEXT_CONTROLS = 10264;
inline constexpr int IDS_CONTENT_CONTEXT_ROTATECW = 10265;
inline constexpr int IDS_CONTENT_CONTEXT_ROTATECCW = 10266;
inline constexpr int IDS_CONTENT_CONTEXT_SAVEVIDEOFRAMEAS = 10267;
inline constexpr int IDS_CONTENT_CONTEXT_SAVEVIDEOAS = 10268;
inline constexpr int IDS_CONTENT_CONTEXT_COPYVIDEOLOCATION = 10269;
inline constexpr int IDS_CONTENT_CONTEXT_COPYVIDEOFRAME = 10270;
inline constexpr int IDS_CONTENT_CONTEXT_SEARCHWEBFORVIDEOFRAME = 10271;
inline constexpr int IDS_CONTENT_CONTEXT_OPENVIDEONEWTAB = 10272;
// The audio texts repeat save, copy location and open in new tab from the video ones under their
// own ids, because the wording differs while the command is shared.
inline constexpr int IDS_CONTENT_CONTEXT_SAVEAUDIOAS = 10273;
inline constexpr int IDS_CONTENT_CONTEXT_COPYAUDIOLOCATION = 10274;
inline constexpr int IDS_CONTENT_CONTEXT_OPENAUDIONEWTAB = 10275;
inline constexpr int IDS_CONTENT_CONTEXT_PICTUREINPICTURE = 10276;

// Editing and selected text.
inline constexpr int IDS_CONTENT_CONTEXT_UNDO = 10277;
inline constexpr int IDS_CONTENT_CONTEXT_REDO = 10278;
inline constexpr int IDS_CONTENT_CONTEXT_CUT = 10279;
inline constexpr int IDS_CONTENT_CONTEXT_COPY = 10280;
inline constexpr int IDS_CONTENT_CONTEXT_PASTE = 10281;
inline constexpr int IDS_CONTENT_CONTEXT_PASTE_AND_MATCH_STYLE = 10282;
inline constexpr int IDS_CONTENT_CONTEXT_SELECTALL = 10294;
inline constexpr int IDS_CONTENT_CONTEXT_PARTIAL_TRANSLATE = 10295;
inline constexpr int IDS_CONTENT_CONTEXT_LANGUAGE_SETTINGS = 10317;
// The number is far from its neighbours, yet it needs no special handling, since the lookup
// compares ids for equality and knows no ranges.
inline constexpr int IDS_COMPOSE_SUGGESTION_MAIN_TEXT = 40159;
inline constexpr int IDS_CONTENT_CONTEXT_WRITING_DIRECTION_MENU = 56353;
inline constexpr int IDS_CONTENT_CONTEXT_EMOJI = 56396;

// Passwords and sharing.
inline constexpr int IDS_CONTENT_CONTEXT_GENERATEPASSWORD = 10303;
inline constexpr int IDS_CONTENT_CONTEXT_USE_PASSKEY_FROM_ANOTHER_DEVICE = 10304;
inline constexpr int IDS_CONTENT_CONTEXT_SHARING_CLICK_TO_CALL_MULTIPLE_DEVICES = 13360;
// Single is the higher number of this pair, while among the command ids it is the lower one, so
// each text has to be chosen by name.
inline constexpr int IDS_CONTENT_CONTEXT_SHARING_CLICK_TO_CALL_SINGLE_DEVICE = 13361;
inline constexpr int IDS_PASSWORD_MANAGER_OPEN = 39670;

// The texts of the platform's helpers that stand in for their own menus.
inline constexpr int IDS_CONTENT_CONTEXT_ADD_TO_DICTIONARY = 10400;
inline constexpr int IDS_CONTENT_CONTEXT_LENS_SEARCH_IMAGE = 10401;
inline constexpr int IDS_CONTENT_CONTEXT_LENS_SEARCH_VIDEO_FRAME = 10402;
inline constexpr int IDS_CONTENT_CONTEXT_LENS_OVERLAY_ALT = 10403;
inline constexpr int IDS_CONTENT_CONTEXT_ACCESSIBILITY_LABELS = 10404;
inline constexpr int IDS_CONTENT_CONTEXT_ACCESSIBILITY_LABELS_ALWAYS = 10405;
inline constexpr int IDS_CONTENT_CONTEXT_ACCESSIBILITY_LABELS_ONCE = 10406;
inline constexpr int IDS_CONTENT_CONTEXT_AUTOFILL_ADDRESS = 10407;
inline constexpr int IDS_CONTENT_CONTEXT_AUTOFILL_FALLBACK_PASSWORDS = 10408;
inline constexpr int IDS_CONTENT_CONTEXT_WRITING_DIRECTION_DEFAULT = 10409;
inline constexpr int IDS_CONTENT_CONTEXT_WRITING_DIRECTION_LTR = 10410;
// The last of twelve consecutive ids, 10400 to 10411. An id declared here without an entry in the
// table still compiles, but its lookup gives an empty text.
inline constexpr int IDS_CONTENT_CONTEXT_WRITING_DIRECTION_RTL = 10411;

// The texts behind those ids.
std::span<const LocalizedString> ContextMenuStrings();
