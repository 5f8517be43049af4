/*
 * Fixes the numbers that tell one command of the page context menu from another. A name stands
 * either for a single command or for one end of a block of ids, where an item is recognised by the
 * range its number falls in. Blocks and single ids do not overlap, and a new id has to keep it so:
 * two equal values cannot be told apart and cannot both be cases of one switch. The numbers have
 * gaps, so code should go by the names and not count through a section.
 */
#pragma once

// The command ids of the page context menu's own commands, in the
// platform's numbers. The browser commands that the menu shares with the
// main menu (back, forward, reload, save page, print, cast, view source,
// send tab to self) keep their ids in the browser's section.

// The items a page adds to its own menu take ids from this range.
inline constexpr int IDC_CONTENT_CONTEXT_CUSTOM_FIRST = 47000;
// Counting both ends, the block holds 1001 ids, 47000 to 48000. An item's offset in it is its id
// less the first one, so 47003 gives 3.
inline constexpr int IDC_CONTENT_CONTEXT_CUSTOM_LAST = 48000;

// Items that extensions add.
inline constexpr int IDC_EXTENSIONS_CONTEXT_CUSTOM_FIRST = 49000;
// This block stops at 49999 and holds 1000 ids counting both ends. The numbers 48001 to 48999
// belong neither to it nor to the page's block.
inline constexpr int IDC_EXTENSIONS_CONTEXT_CUSTOM_LAST = 49999;

// Spelling.
inline constexpr int IDC_SPELLCHECK_SUGGESTION_0 = 41000;
// Counting both ends, there is room for five suggestions, 41000 to 41004.
inline constexpr int IDC_SPELLCHECK_SUGGESTION_LAST = 41004;
// Lies outside 41000 to 41004, so a range test for suggestions does not catch this command.
inline constexpr int IDC_SPELLCHECK_ADD_TO_DICTIONARY = 41030;

// Links.
inline constexpr int IDC_CONTENT_CONTEXT_OPENLINKNEWTAB = 50100;
inline constexpr int IDC_CONTENT_CONTEXT_OPENLINKNEWWINDOW = 50101;
inline constexpr int IDC_CONTENT_CONTEXT_OPENLINKOFFTHERECORD = 50102;
inline constexpr int IDC_CONTENT_CONTEXT_SAVELINKAS = 50103;
inline constexpr int IDC_CONTENT_CONTEXT_COPYLINKLOCATION = 50104;
inline constexpr int IDC_CONTENT_CONTEXT_COPYLINKTEXT = 50107;
// The suffix of these three names is the offset from 50100: 9, 10 and 11 give 50109, 50110 and
// 50111.
inline constexpr int IDC_CONTENT_CONTEXT_LINK_BLOCK_9 = 50109;
inline constexpr int IDC_CONTENT_CONTEXT_LINK_BLOCK_10 = 50110;
inline constexpr int IDC_CONTENT_CONTEXT_LINK_BLOCK_11 = 50111;

// Images.
inline constexpr int IDC_CONTENT_CONTEXT_SAVEIMAGEAS = 50120;
inline constexpr int IDC_CONTENT_CONTEXT_COPYIMAGELOCATION = 50121;
inline constexpr int IDC_CONTENT_CONTEXT_COPYIMAGE = 50122;
inline constexpr int IDC_CONTENT_CONTEXT_OPENIMAGENEWTAB = 50123;
inline constexpr int IDC_CONTENT_CONTEXT_SEARCHWEBFORIMAGE = 50124;
inline constexpr int IDC_CONTENT_CONTEXT_LOAD_IMAGE = 50126;
inline constexpr int IDC_CONTENT_CONTEXT_SEARCHLENSFORIMAGE = 50127;

// Audio and video.
inline constexpr int IDC_CONTENT_CONTEXT_SAVEVIDEOFRAMEAS = 50130;
// The AV names cover audio and video with one id, while the strings come in a video and an audio
// form. The label therefore depends on the kind of media, but the command does not.
inline constexpr int IDC_CONTENT_CONTEXT_SAVEAVAS = 50131;
inline constexpr int IDC_CONTENT_CONTEXT_COPYAVLOCATION = 50132;
inline constexpr int IDC_CONTENT_CONTEXT_COPYVIDEOFRAME = 50133;
inline constexpr int IDC_CONTENT_CONTEXT_SEARCHLENSFORVIDEOFRAME = 50134;
inline constexpr int IDC_CONTENT_CONTEXT_SEARCHWEBFORVIDEOFRAME = 50135;
inline constexpr int IDC_CONTENT_CONTEXT_OPENAVNEWTAB = 50136;
inline constexpr int IDC_CONTENT_CONTEXT_PICTUREINPICTURE = 50137;
inline constexpr int IDC_CONTENT_CONTEXT_LOOP = 50140;
inline constexpr int IDC_CONTENT_CONTEXT_CONTROLS = 50141;
inline constexpr int IDC_CONTENT_CONTEXT_ROTATECW = 50142;
inline constexpr int IDC_CONTENT_CONTEXT_ROTATECCW = 50143;

// Editing.
inline constexpr int IDC_CONTENT_CONTEXT_COPY = 50150;
inline constexpr int IDC_CONTENT_CONTEXT_CUT = 50151;
inline constexpr int IDC_CONTENT_CONTEXT_PASTE = 50152;
inline constexpr int IDC_CONTENT_CONTEXT_UNDO = 50154;
inline constexpr int IDC_CONTENT_CONTEXT_REDO = 50155;
inline constexpr int IDC_CONTENT_CONTEXT_SELECTALL = 50156;
inline constexpr int IDC_CONTENT_CONTEXT_PASTE_AND_MATCH_STYLE = 50157;

// Language, developer and page commands.
inline constexpr int IDC_CONTENT_CONTEXT_TRANSLATE = 50161;
inline constexpr int IDC_CONTENT_CONTEXT_INSPECTELEMENT = 50162;
inline constexpr int IDC_CONTENT_CONTEXT_LANGUAGE_SETTINGS = 50164;
inline constexpr int IDC_CONTENT_CONTEXT_INSPECTBACKGROUNDPAGE = 50171;
inline constexpr int IDC_CONTENT_CONTEXT_RELOAD_PACKAGED_APP = 50172;
inline constexpr int IDC_CONTENT_CONTEXT_RESTART_PACKAGED_APP = 50173;
inline constexpr int IDC_CONTENT_CONTEXT_LENS_REGION_SEARCH = 50174;
inline constexpr int IDC_CONTENT_CONTEXT_GENERATEPASSWORD = 50176;
inline constexpr int IDC_CONTENT_CONTEXT_EXIT_FULLSCREEN = 50177;
inline constexpr int IDC_CONTENT_CONTEXT_SHOWALLSAVEDPASSWORDS = 50178;
inline constexpr int IDC_CONTENT_CONTEXT_PARTIAL_TRANSLATE = 50179;
inline constexpr int IDC_CONTENT_CONTEXT_RELOADFRAME = 50180;
inline constexpr int IDC_CONTENT_CONTEXT_VIEWFRAMESOURCE = 50181;
inline constexpr int IDC_CONTENT_CONTEXT_GOTOURL = 50190;
inline constexpr int IDC_CONTENT_CONTEXT_SEARCHWEBFOR = 50191;
inline constexpr int IDC_CONTENT_CONTEXT_SEARCHWEBFORNEWTAB = 50192;
inline constexpr int IDC_CONTENT_CONTEXT_USE_PASSKEY_FROM_ANOTHER_DEVICE = 50194;

// Accessibility image labels.
inline constexpr int IDC_CONTENT_CONTEXT_ACCESSIBILITY_LABELS = 50200;
inline constexpr int IDC_CONTENT_CONTEXT_ACCESSIBILITY_LABELS_TOGGLE = 50201;
inline constexpr int IDC_CONTENT_CONTEXT_ACCESSIBILITY_LABELS_TOGGLE_ONCE = 50202;

// Editable fields.
inline constexpr int IDC_CONTENT_CONTEXT_EMOJI = 50220;
inline constexpr int IDC_CONTEXT_COMPOSE = 50230;
inline constexpr int IDC_CONTENT_CONTEXT_GLIC_CLOSE = 50231;
inline constexpr int IDC_CONTENT_CONTEXT_GLIC_RELOAD = 50232;
inline constexpr int IDC_CONTENT_CONTEXT_AUTOFILL_FALLBACK_PASSWORDS = 50245;
inline constexpr int IDC_CONTENT_CONTEXT_AUTOFILL_ADDRESS = 50246;
inline constexpr int IDC_CONTENT_CONTEXT_SPEECH_MENU = 50250;
inline constexpr int IDC_CONTENT_CONTEXT_SPEECH_START_SPEAKING = 50251;
inline constexpr int IDC_CONTENT_CONTEXT_SPEECH_STOP_SPEAKING = 50252;

// Sharing with the user's other devices.
inline constexpr int IDC_CONTENT_CONTEXT_SHARING_CLICK_TO_CALL_SINGLE_DEVICE = 51030;
// The order here, single then multiple, is the reverse of the two strings' order (13361 and
// 13360), so id and text cannot be paired by a fixed offset.
inline constexpr int IDC_CONTENT_CONTEXT_SHARING_CLICK_TO_CALL_MULTIPLE_DEVICES = 51031;
inline constexpr int IDC_CONTENT_CONTEXT_GENERATE_QR_CODE = 51034;
// The devices of the click-to-call submenu, one id each.
inline constexpr int IDC_CONTENT_CONTEXT_SHARING_SUBMENU_FIRST = 2150;
// Counting both ends, the block has ten ids, 2150 to 2159, which limits how many devices can be
// told apart. It sits far below the other ids, so a test for the 50000s misses it.
inline constexpr int IDC_CONTENT_CONTEXT_SHARING_SUBMENU_LAST = 2159;

// One id serves both states: the strings have an ENABLE and a DISABLE text for it.
inline constexpr int IDC_LIVE_CAPTION = 53251;
