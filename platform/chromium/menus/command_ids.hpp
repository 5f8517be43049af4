/*
 * Gives each browser command a fixed number that serves as a shared key: the accelerator tables
 * pair keys with these numbers, `AcceleratorsCocoa` keys its map by them, and menu items carry
 * them as tags. Two constants with the same number would share one map entry, so a new id needs a
 * number of its own. The values are written out one by one, so adding a line renumbers nothing.
 * Names ending in FIRST and LAST bound a run of ids.
 */
#pragma once

// The browser's command ids, the numbers its menus carry as tags and its
// accelerators name. One section per range of numbers; an area that needs
// more of the platform's commands adds them, in number order, to the section
// of their range (a new range gets a section of its own).

// The devices of the page context menu's click-to-call submenu, one each.
inline constexpr int IDC_CONTENT_CONTEXT_SHARING_SUBMENU_FIRST = 2150;
// Counted with both ends, 2150 to 2159 gives ten ids, so a device's place in the submenu is its id
// less 2150, from 0 to 9.
inline constexpr int IDC_CONTENT_CONTEXT_SHARING_SUBMENU_LAST = 2159;

// Navigation.
inline constexpr int IDC_BACK = 33000;
// Trades accelerators with IDC_BACK under a right-to-left interface language. With both commands
// kept, forward then has Command with VKEY_OEM_4 and back has Command with VKEY_OEM_6.
inline constexpr int IDC_FORWARD = 33001;
inline constexpr int IDC_RELOAD = 33002;
inline constexpr int IDC_HOME = 33003;
inline constexpr int IDC_STOP = 33006;
// Differs from IDC_RELOAD by Shift alone: Shift-Command-R against Command-R.
inline constexpr int IDC_RELOAD_BYPASSING_CACHE = 33007;

// Windows and tabs.
inline constexpr int IDC_NEW_WINDOW = 34000;
inline constexpr int IDC_NEW_INCOGNITO_WINDOW = 34001;
// Has no row in the accelerator list; `AcceleratorsCocoa` sets it. In an installed web app it gets
// Command-W, the same key the list gives IDC_CLOSE_TAB.
inline constexpr int IDC_CLOSE_WINDOW = 34012;
inline constexpr int IDC_NEW_TAB = 34014;
inline constexpr int IDC_CLOSE_TAB = 34015;
// Has Option-Command-Right in both accelerator tables, and Control-Tab in the one for shortcuts
// outside the main menu.
inline constexpr int IDC_SELECT_NEXT_TAB = 34016;
inline constexpr int IDC_SELECT_PREVIOUS_TAB = 34017;
// The ids count tabs from 0 while the keys count from 1: Command-1 runs this one and Command-8
// runs IDC_SELECT_TAB_7. The eight ids are consecutive, so a tab's index is the id less 34018.
inline constexpr int IDC_SELECT_TAB_0 = 34018;
inline constexpr int IDC_SELECT_TAB_1 = 34019;
inline constexpr int IDC_SELECT_TAB_2 = 34020;
inline constexpr int IDC_SELECT_TAB_3 = 34021;
inline constexpr int IDC_SELECT_TAB_4 = 34022;
inline constexpr int IDC_SELECT_TAB_5 = 34023;
inline constexpr int IDC_SELECT_TAB_6 = 34024;
inline constexpr int IDC_SELECT_TAB_7 = 34025;
// Follows the eight indexed ids but is not a ninth index: Command-9 stands for the last tab, not
// for tab 9.
inline constexpr int IDC_SELECT_LAST_TAB = 34026;
// The name carries just the number, as with the other IDC_TAB_COMMAND_ ids, so name and value have
// to change together.
inline constexpr int IDC_TAB_COMMAND_34027 = 34027;
inline constexpr int IDC_RESTORE_TAB = 34028;
inline constexpr int IDC_SHOW_AS_TAB = 34029;
// Gets its accelerator from the constructor of `AcceleratorsCocoa`, so it has one even when the
// build does not keep this command.
inline constexpr int IDC_FULLSCREEN = 34030;
inline constexpr int IDC_EXIT = 34031;
// Its shortcut stands just in the table for keys outside the main menu, so the command accelerator
// map has no entry for it. The same goes for IDC_MOVE_TAB_PREVIOUS.
inline constexpr int IDC_MOVE_TAB_NEXT = 34032;
inline constexpr int IDC_MOVE_TAB_PREVIOUS = 34033;
inline constexpr int IDC_WINDOW_MENU = 34045;
inline constexpr int IDC_MINIMIZE_WINDOW = 34046;
inline constexpr int IDC_MAXIMIZE_WINDOW = 34047;
inline constexpr int IDC_ALL_WINDOWS_FRONT = 34048;
inline constexpr int IDC_NAME_WINDOW = 34049;
inline constexpr int IDC_TAB_COMMAND_34054 = 34054;

// Page.
inline constexpr int IDC_BOOKMARK_THIS_TAB = 35000;
inline constexpr int IDC_VIEW_SOURCE = 35002;
inline constexpr int IDC_PRINT = 35003;
inline constexpr int IDC_SAVE_PAGE = 35004;
// A command of its own beside IDC_PRINT, with Option added to the key: Option-Command-P against
// Command-P.
inline constexpr int IDC_BASIC_PRINT = 35007;
inline constexpr int IDC_ROUTE_MEDIA = 35011;
inline constexpr int IDC_TAB_COMMAND_35012 = 35012;
inline constexpr int IDC_TAB_COMMAND_35013 = 35013;
inline constexpr int IDC_TAB_COMMAND_35014 = 35014;
inline constexpr int IDC_SEND_TAB_TO_SELF = 35016;
inline constexpr int IDC_TAB_COMMAND_35022 = 35022;
inline constexpr int IDC_TAB_COMMAND_35023 = 35023;
inline constexpr int IDC_TAB_COMMAND_35024 = 35024;
inline constexpr int IDC_TAB_COMMAND_35050 = 35050;
inline constexpr int IDC_TAB_COMMAND_35051 = 35051;
inline constexpr int IDC_TAB_COMMAND_35052 = 35052;
inline constexpr int IDC_TAB_COMMAND_35053 = 35053;

// Clipboard and the Edit menu.
inline constexpr int IDC_CUT = 36000;
// Shares Command-C with IDC_CONTENT_CONTEXT_COPY, as cut and paste share their keys with their
// page-content twins. A search by key alone finds two commands, so look up by id.
inline constexpr int IDC_COPY = 36001;
inline constexpr int IDC_PASTE = 36003;
inline constexpr int IDC_EDIT_MENU = 36004;

// Find.
inline constexpr int IDC_FIND = 37000;
inline constexpr int IDC_FIND_NEXT = 37001;
// The key of IDC_FIND_NEXT with Shift added: Shift-Command-G.
inline constexpr int IDC_FIND_PREVIOUS = 37002;
inline constexpr int IDC_FIND_MENU = 37100;

// Zoom.
inline constexpr int IDC_ZOOM_PLUS = 38001;
// The ids run plus, normal, minus, so the number does not rise with the zoom level.
inline constexpr int IDC_ZOOM_NORMAL = 38002;
inline constexpr int IDC_ZOOM_MINUS = 38003;

// Focus.
inline constexpr int IDC_FOCUS_LOCATION = 39001;
inline constexpr int IDC_FOCUS_SEARCH = 39002;
// Control-F6 moves on to the next pane, and Shift added to it moves back. Both keys are just in
// the table for shortcuts outside the main menu.
inline constexpr int IDC_FOCUS_NEXT_PANE = 39003;
inline constexpr int IDC_FOCUS_PREVIOUS_PANE = 39004;

// Showing the browser's pages, panels and tools.
inline constexpr int IDC_OPEN_FILE = 40000;
inline constexpr int IDC_DEVELOPER_MENU = 40003;
inline constexpr int IDC_DEV_TOOLS = 40004;
inline constexpr int IDC_DEV_TOOLS_CONSOLE = 40005;
inline constexpr int IDC_SHOW_BOOKMARK_BAR = 40009;
inline constexpr int IDC_SHOW_HISTORY = 40010;
// Has a different key in each accelerator table: Shift-Command-J in the main list and
// Option-Command-L among the shortcuts outside the main menu.
inline constexpr int IDC_SHOW_DOWNLOADS = 40012;
inline constexpr int IDC_OPTIONS = 40015;
inline constexpr int IDC_HELP_PAGE_VIA_KEYBOARD = 40019;
// A separate id from IDC_HELP_PAGE_VIA_KEYBOARD, which is the one with a row in the accelerator
// list. An item tagged with this id finds no accelerator in the map.
inline constexpr int IDC_HELP_PAGE_VIA_MENU = 40020;
inline constexpr int IDC_MANAGE_EXTENSIONS = 40022;
// Stands in both accelerator tables with the same key, Option-Command-C, so a new key has to go
// into both.
inline constexpr int IDC_DEV_TOOLS_INSPECT = 40023;
inline constexpr int IDC_BOOKMARKS_MENU = 40029;
inline constexpr int IDC_SHOW_AVATAR_MENU = 40134;
inline constexpr int IDC_TOGGLE_FULLSCREEN_TOOLBAR = 40250;
inline constexpr int IDC_CUSTOMIZE_TOUCH_BAR = 40251;
inline constexpr int IDC_TOGGLE_JAVASCRIPT_APPLE_EVENTS = 40253;
inline constexpr int IDC_SHOW_FULL_URLS = 40259;
inline constexpr int IDC_SHOW_GOOGLE_LENS_SHORTCUT = 40282;
inline constexpr int IDC_TASK_MANAGER = 40288;
inline constexpr int IDC_SHOW_SEARCH_TOOLS = 40296;

// Spelling.
inline constexpr int IDC_SPELLCHECK_SUGGESTION_0 = 41000;
// Counted with both ends, 41000 to 41004 holds five suggestions. The next number is already
// IDC_SPELLCHECK_MENU, so the run cannot grow in place.
inline constexpr int IDC_SPELLCHECK_SUGGESTION_LAST = 41004;
inline constexpr int IDC_SPELLCHECK_MENU = 41005;
inline constexpr int IDC_SPELLCHECK_ADD_TO_DICTIONARY = 41030;

// The macOS main menu's own menus.
inline constexpr int IDC_VIEW_MENU = 44000;
inline constexpr int IDC_FILE_MENU = 44001;
inline constexpr int IDC_CHROME_MENU = 44002;
// A command rather than a menu, unlike its neighbours: the accelerator list gives it Command-H.
inline constexpr int IDC_HIDE_APP = 44003;
inline constexpr int IDC_HISTORY_MENU = 46000;
inline constexpr int IDC_TAB_MENU = 46001;
inline constexpr int IDC_PROFILE_MAIN_MENU = 46100;

// The items a page adds to its own context menu.
inline constexpr int IDC_CONTENT_CONTEXT_CUSTOM_FIRST = 47000;
// Counted with both ends, 47000 to 48000 spans 1001 ids. An item's offset is its id less 47000.
inline constexpr int IDC_CONTENT_CONTEXT_CUSTOM_LAST = 48000;

// The items extensions add to page context menus.
inline constexpr int IDC_EXTENSIONS_CONTEXT_CUSTOM_FIRST = 49000;
// Counted with both ends, 49000 to 49999 spans 1000 ids, clear of the pages' own range, which ends
// at 48000.
inline constexpr int IDC_EXTENSIONS_CONTEXT_CUSTOM_LAST = 49999;

// Page content (the Edit menu and the page context menu).
inline constexpr int IDC_CONTENT_CONTEXT_OPENLINKNEWTAB = 50100;
inline constexpr int IDC_CONTENT_CONTEXT_OPENLINKNEWWINDOW = 50101;
inline constexpr int IDC_CONTENT_CONTEXT_OPENLINKOFFTHERECORD = 50102;
inline constexpr int IDC_CONTENT_CONTEXT_SAVELINKAS = 50103;
inline constexpr int IDC_CONTENT_CONTEXT_COPYLINKLOCATION = 50104;
inline constexpr int IDC_CONTENT_CONTEXT_COPYLINKTEXT = 50107;
inline constexpr int IDC_CONTENT_CONTEXT_LINK_BLOCK_9 = 50109;
inline constexpr int IDC_CONTENT_CONTEXT_LINK_BLOCK_10 = 50110;
inline constexpr int IDC_CONTENT_CONTEXT_LINK_BLOCK_11 = 50111;
inline constexpr int IDC_CONTENT_CONTEXT_SAVEIMAGEAS = 50120;
inline constexpr int IDC_CONTENT_CONTEXT_COPYIMAGELOCATION = 50121;
inline constexpr int IDC_CONTENT_CONTEXT_COPYIMAGE = 50122;
inline constexpr int IDC_CONTENT_CONTEXT_OPENIMAGENEWTAB = 50123;
inline constexpr int IDC_CONTENT_CONTEXT_SEARCHWEBFORIMAGE = 50124;
inline constexpr int IDC_CONTENT_CONTEXT_LOAD_IMAGE = 50126;
inline constexpr int IDC_CONTENT_CONTEXT_SEARCHLENSFORIMAGE = 50127;
inline constexpr int IDC_CONTENT_CONTEXT_SAVEVIDEOFRAMEAS = 50130;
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
// From here to 50157 stand the page's editing commands. Copy, cut and paste use the same keys as
// IDC_COPY, IDC_CUT and IDC_PASTE but are separate ids, so a build has to keep each one it wants
// in the map.
inline constexpr int IDC_CONTENT_CONTEXT_COPY = 50150;
inline constexpr int IDC_CONTENT_CONTEXT_CUT = 50151;
inline constexpr int IDC_CONTENT_CONTEXT_PASTE = 50152;
// The one id in this editing run without a row in the accelerator list, so a lookup for it gives
// null.
inline constexpr int IDC_CONTENT_CONTEXT_DELETE = 50153;
inline constexpr int IDC_CONTENT_CONTEXT_UNDO = 50154;
inline constexpr int IDC_CONTENT_CONTEXT_REDO = 50155;
inline constexpr int IDC_CONTENT_CONTEXT_SELECTALL = 50156;
// Shift-Command-V, the key of IDC_CONTENT_CONTEXT_PASTE with Shift added.
inline constexpr int IDC_CONTENT_CONTEXT_PASTE_AND_MATCH_STYLE = 50157;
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
inline constexpr int IDC_CONTENT_CONTEXT_ACCESSIBILITY_LABELS = 50200;
inline constexpr int IDC_CONTENT_CONTEXT_ACCESSIBILITY_LABELS_TOGGLE = 50201;
inline constexpr int IDC_CONTENT_CONTEXT_ACCESSIBILITY_LABELS_TOGGLE_ONCE = 50202;
inline constexpr int IDC_CONTENT_CONTEXT_EMOJI = 50220;
inline constexpr int IDC_CONTEXT_COMPOSE = 50230;
inline constexpr int IDC_CONTENT_CONTEXT_GLIC_CLOSE = 50231;
inline constexpr int IDC_CONTENT_CONTEXT_GLIC_RELOAD = 50232;
inline constexpr int IDC_CONTENT_CONTEXT_AUTOFILL_FALLBACK_PASSWORDS = 50245;
inline constexpr int IDC_CONTENT_CONTEXT_AUTOFILL_ADDRESS = 50246;
inline constexpr int IDC_WRITING_DIRECTION_MENU = 50250;
inline constexpr int IDC_WRITING_DIRECTION_DEFAULT = 50251;
inline constexpr int IDC_WRITING_DIRECTION_LTR = 50252;
inline constexpr int IDC_WRITING_DIRECTION_RTL = 50253;

// Sharing with the user's other devices, from the page context menu.
inline constexpr int IDC_CONTENT_CONTEXT_SHARING_CLICK_TO_CALL_SINGLE_DEVICE = 51030;
inline constexpr int IDC_CONTENT_CONTEXT_SHARING_CLICK_TO_CALL_MULTIPLE_DEVICES = 51031;
inline constexpr int IDC_CONTENT_CONTEXT_GENERATE_QR_CODE = 51034;

// Tab search.
inline constexpr int IDC_TAB_SEARCH = 52500;

// Live captions.
inline constexpr int IDC_LIVE_CAPTION = 53251;
