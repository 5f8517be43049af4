/*
 * Names the texts of the macOS main menu by number and declares the table that holds them. The ids
 * are grouped by menu, and the lookup matches them by equality, so neither their order nor the
 * gaps between them matter. Many lie between 102 and 189, while others are scattered up to 13733.
 * Some of those fall among the page context menu's ids, so a free number in this list may be taken
 * in another table. What has to hold is that a number stands for one text across the tables.
 */
#pragma once

#include "platform/chromium/menus/localized_string.hpp"

#include <span>

// The string ids of the macOS main menu.

// The application menu.
inline constexpr int IDS_APP_MENU_PRODUCT_NAME = 102;
inline constexpr int IDS_SERVICES_MAC = 108;
inline constexpr int IDS_HIDE_APP_MAC = 109;
inline constexpr int IDS_HIDE_OTHERS_MAC = 110;
inline constexpr int IDS_SHOW_ALL_MAC = 111;
// The run skips 112, as it skips 103 to 107 above. A gap has no effect on the lookup, but it does
// not show that the number is free in the other tables.
inline constexpr int IDS_EXIT_MAC = 113;

// File.
inline constexpr int IDS_FILE_MENU_MAC = 114;
inline constexpr int IDS_NEW_TAB_MAC = 115;
inline constexpr int IDS_NEW_WINDOW_MAC = 116;
inline constexpr int IDS_NEW_INCOGNITO_WINDOW_MAC = 117;
inline constexpr int IDS_REOPEN_CLOSED_TABS_MAC = 118;
inline constexpr int IDS_OPEN_FILE_MAC = 119;
inline constexpr int IDS_OPEN_LOCATION_MAC = 120;
inline constexpr int IDS_CLOSE_WINDOW_MAC = 121;
inline constexpr int IDS_CLOSE_TAB_MAC = 122;
inline constexpr int IDS_SAVE_PAGE_MAC = 123;
inline constexpr int IDS_PRINT = 125;
inline constexpr int IDS_PRINT_USING_SYSTEM_DIALOG_MAC = 126;
// Continues the File section with a number far outside its run of 114 to 126. The section is
// defined by the menu and not by the number.
inline constexpr int IDS_CLOSE_ALL_WINDOWS_MAC = 13707;
inline constexpr int IDS_SHARE_MAC = 13710;

// Edit.
inline constexpr int IDS_EDIT_MENU_MAC = 127;
inline constexpr int IDS_EDIT_UNDO_MAC = 128;
inline constexpr int IDS_EDIT_REDO_MAC = 129;
inline constexpr int IDS_CUT_MAC = 130;
inline constexpr int IDS_COPY_MAC = 131;
inline constexpr int IDS_PASTE_MAC = 132;
inline constexpr int IDS_PASTE_MATCH_STYLE_MAC = 133;
inline constexpr int IDS_DELETE_MAC = 134;
inline constexpr int IDS_SELECT_ALL_MAC = 135;
inline constexpr int IDS_EDIT_FIND_SUBMENU_MAC = 136;
inline constexpr int IDS_EDIT_SEARCH_WEB_MAC = 137;
inline constexpr int IDS_EDIT_FIND_MAC = 138;
inline constexpr int IDS_EDIT_FIND_NEXT_MAC = 139;
inline constexpr int IDS_EDIT_FIND_PREVIOUS_MAC = 140;
inline constexpr int IDS_EDIT_USE_SELECTION_MAC = 141;
inline constexpr int IDS_EDIT_JUMP_TO_SELECTION_MAC = 142;
inline constexpr int IDS_EDIT_SPELLING_GRAMMAR_MAC = 143;
inline constexpr int IDS_EDIT_SHOW_SPELLING_GRAMMAR_MAC = 144;
inline constexpr int IDS_EDIT_CHECK_DOCUMENT_MAC = 145;
inline constexpr int IDS_EDIT_CHECK_SPELLING_TYPING_MAC = 146;
inline constexpr int IDS_EDIT_CHECK_GRAMMAR_MAC = 147;
inline constexpr int IDS_SPEECH_MAC = 148;
inline constexpr int IDS_SPEECH_START_SPEAKING_MAC = 149;
inline constexpr int IDS_SPEECH_STOP_SPEAKING_MAC = 150;
// From here to 13719 the ids are consecutive: 13711 to 13715 for substitutions and 13716 to 13719
// for transformations. The two parents, 13711 and 13716, come directly before the texts of their
// groups.
inline constexpr int IDS_EDIT_SUBSTITUTIONS_MAC = 13711;
inline constexpr int IDS_EDIT_SHOW_SUBSTITUTIONS_MAC = 13712;
inline constexpr int IDS_EDIT_SMART_QUOTES_MAC = 13713;
inline constexpr int IDS_EDIT_SMART_DASHES_MAC = 13714;
inline constexpr int IDS_EDIT_TEXT_REPLACEMENT_MAC = 13715;
inline constexpr int IDS_EDIT_TRANSFORMATIONS_MAC = 13716;
inline constexpr int IDS_EDIT_MAKE_UPPERCASE_MAC = 13717;
inline constexpr int IDS_EDIT_MAKE_LOWERCASE_MAC = 13718;
inline constexpr int IDS_EDIT_CAPITALIZE_MAC = 13719;

// View.
inline constexpr int IDS_VIEW_MENU_MAC = 151;
inline constexpr int IDS_BOOKMARK_BAR_ALWAYS_SHOW_MAC = 152;
inline constexpr int IDS_FULLSCREEN_TOOLBAR_ALWAYS_SHOW_MAC = 153;
inline constexpr int IDS_STOP_MENU_MAC = 154;
inline constexpr int IDS_RELOAD_MENU_MAC = 155;
inline constexpr int IDS_RELOAD_BYPASSING_CACHE_MENU_MAC = 156;
inline constexpr int IDS_ENTER_FULLSCREEN_MAC = 157;
inline constexpr int IDS_TEXT_DEFAULT_MAC = 158;
inline constexpr int IDS_TEXT_BIGGER_MAC = 159;
inline constexpr int IDS_TEXT_SMALLER_MAC = 160;
inline constexpr int IDS_MEDIA_ROUTER_MENU_ITEM_TITLE = 161;
inline constexpr int IDS_DEVELOPER_MENU_MAC = 162;
inline constexpr int IDS_VIEW_SOURCE_MAC = 163;
inline constexpr int IDS_DEV_TOOLS_MAC = 164;
inline constexpr int IDS_DEV_TOOLS_CONSOLE_MAC = 165;
// Close to 1286, the context menu's Lens overlay text, but a separate id in a separate table, so
// changing one text leaves the other as it is.
inline constexpr int IDS_SHOW_GOOGLE_LENS_SHORTCUT_MAC = 1310;
inline constexpr int IDS_CUSTOMIZE_TOUCH_BAR = 10592;
inline constexpr int IDS_SHOW_FULL_URLS_MAC = 11833;
inline constexpr int IDS_SHOW_SEARCH_TOOLS_MAC = 11834;
// The Developer texts are split over two number runs, 162 to 165 and 13721 to 13722.
inline constexpr int IDS_DEV_TOOLS_ELEMENTS_MAC = 13721;
inline constexpr int IDS_ALLOW_JAVASCRIPT_APPLE_EVENTS_MAC = 13722;

// History, Bookmarks and People.
inline constexpr int IDS_HISTORY_MENU_MAC = 166;
inline constexpr int IDS_HISTORY_HOME_MAC = 167;
inline constexpr int IDS_HISTORY_BACK_MAC = 168;
inline constexpr int IDS_HISTORY_FORWARD_MAC = 169;
inline constexpr int IDS_HISTORY_CLOSED_MAC = 170;
inline constexpr int IDS_HISTORY_VISITED_MAC = 171;
inline constexpr int IDS_HISTORY_SHOWFULLHISTORY_LINK = 172;
inline constexpr int IDS_BOOKMARKS_MENU = 173;
// The one id of this section outside 166 to 173.
inline constexpr int IDS_PROFILES_MENU_NAME = 366;

// Tab.
inline constexpr int IDS_TAB_MENU_MAC = 13706;
// 180 and 181 are Tab ids although 179 and 182 belong to the Window section, so the menu of a text
// cannot be worked out from its number.
inline constexpr int IDS_NEXT_TAB_MAC = 180;
inline constexpr int IDS_PREV_TAB_MAC = 181;
// Names of this form repeat their own value, so name and number have to be changed together.
inline constexpr int IDS_TAB_COMMAND_12912 = 12912;
inline constexpr int IDS_TAB_COMMAND_12917 = 12917;
inline constexpr int IDS_TAB_COMMAND_12918 = 12918;
inline constexpr int IDS_TAB_COMMAND_10347 = 10347;
// Both 10347 and 10348 lie inside the span of the context menu's ids, between its 10317 and 10400,
// without matching one of them.
inline constexpr int IDS_TAB_SEARCH_MAC = 10348;
inline constexpr int IDS_TAB_COMMAND_13726 = 13726;
inline constexpr int IDS_TAB_COMMAND_13727 = 13727;
inline constexpr int IDS_TAB_COMMAND_13728 = 13728;
inline constexpr int IDS_TAB_COMMAND_13729 = 13729;
inline constexpr int IDS_TAB_COMMAND_13730 = 13730;
inline constexpr int IDS_TAB_COMMAND_13731 = 13731;
inline constexpr int IDS_TAB_COMMAND_13732 = 13732;
// The highest number in this list, but not a limit: the context menu's table goes up to 56396.
inline constexpr int IDS_TAB_COMMAND_13733 = 13733;

// Window and Help.
inline constexpr int IDS_WINDOW_MENU_MAC = 177;
inline constexpr int IDS_MINIMIZE_WINDOW_MAC = 178;
inline constexpr int IDS_ZOOM_WINDOW_MAC = 179;
inline constexpr int IDS_SHOW_AS_TAB = 182;
inline constexpr int IDS_SHOW_DOWNLOADS_MAC = 183;
inline constexpr int IDS_SHOW_EXTENSIONS_MAC = 184;
inline constexpr int IDS_TASK_MANAGER_MAC = 185;
inline constexpr int IDS_ALL_WINDOWS_FRONT_MAC = 186;
// This one also lies in the gap between the context menu's 10317 and 10400.
inline constexpr int IDS_NAME_WINDOW = 10371;
inline constexpr int IDS_HELP_MENU_MAC = 187;
inline constexpr int IDS_HELP_MAC = 189;

// Returns a view of the table and not a copy. localized_string.cpp lists this table first, so its
// entry would win if another table used the same id. An id above that has no entry here or in
// another table gives an empty title and no error.
std::span<const LocalizedString> MainMenuStrings();
