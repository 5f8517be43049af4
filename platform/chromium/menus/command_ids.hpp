#pragma once

// The browser's command ids, the numbers its menus carry as tags and its
// accelerators name. One section per range of numbers; an area that needs
// more of the platform's commands adds them, in number order, to the section
// of their range (a new range gets a section of its own).

// Navigation.
inline constexpr int IDC_BACK = 33000;
inline constexpr int IDC_FORWARD = 33001;
inline constexpr int IDC_RELOAD = 33002;
inline constexpr int IDC_HOME = 33003;
inline constexpr int IDC_STOP = 33006;
inline constexpr int IDC_RELOAD_BYPASSING_CACHE = 33007;

// Windows and tabs.
inline constexpr int IDC_NEW_WINDOW = 34000;
inline constexpr int IDC_NEW_INCOGNITO_WINDOW = 34001;
inline constexpr int IDC_CLOSE_WINDOW = 34012;
inline constexpr int IDC_NEW_TAB = 34014;
inline constexpr int IDC_CLOSE_TAB = 34015;
inline constexpr int IDC_SELECT_NEXT_TAB = 34016;
inline constexpr int IDC_SELECT_PREVIOUS_TAB = 34017;
inline constexpr int IDC_SELECT_TAB_0 = 34018;
inline constexpr int IDC_SELECT_TAB_1 = 34019;
inline constexpr int IDC_SELECT_TAB_2 = 34020;
inline constexpr int IDC_SELECT_TAB_3 = 34021;
inline constexpr int IDC_SELECT_TAB_4 = 34022;
inline constexpr int IDC_SELECT_TAB_5 = 34023;
inline constexpr int IDC_SELECT_TAB_6 = 34024;
inline constexpr int IDC_SELECT_TAB_7 = 34025;
inline constexpr int IDC_SELECT_LAST_TAB = 34026;
inline constexpr int IDC_TAB_COMMAND_34027 = 34027;
inline constexpr int IDC_RESTORE_TAB = 34028;
inline constexpr int IDC_SHOW_AS_TAB = 34029;
inline constexpr int IDC_FULLSCREEN = 34030;
inline constexpr int IDC_EXIT = 34031;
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
inline constexpr int IDC_BASIC_PRINT = 35007;
inline constexpr int IDC_ROUTE_MEDIA = 35011;
inline constexpr int IDC_TAB_COMMAND_35012 = 35012;
inline constexpr int IDC_TAB_COMMAND_35013 = 35013;
inline constexpr int IDC_TAB_COMMAND_35014 = 35014;
inline constexpr int IDC_TAB_COMMAND_35022 = 35022;
inline constexpr int IDC_TAB_COMMAND_35023 = 35023;
inline constexpr int IDC_TAB_COMMAND_35024 = 35024;
inline constexpr int IDC_TAB_COMMAND_35050 = 35050;
inline constexpr int IDC_TAB_COMMAND_35051 = 35051;
inline constexpr int IDC_TAB_COMMAND_35052 = 35052;
inline constexpr int IDC_TAB_COMMAND_35053 = 35053;

// Clipboard and the Edit menu.
inline constexpr int IDC_CUT = 36000;
inline constexpr int IDC_COPY = 36001;
inline constexpr int IDC_PASTE = 36003;
inline constexpr int IDC_EDIT_MENU = 36004;

// Find.
inline constexpr int IDC_FIND = 37000;
inline constexpr int IDC_FIND_NEXT = 37001;
inline constexpr int IDC_FIND_PREVIOUS = 37002;
inline constexpr int IDC_FIND_MENU = 37100;

// Zoom.
inline constexpr int IDC_ZOOM_PLUS = 38001;
inline constexpr int IDC_ZOOM_NORMAL = 38002;
inline constexpr int IDC_ZOOM_MINUS = 38003;

// Focus.
inline constexpr int IDC_FOCUS_LOCATION = 39001;
inline constexpr int IDC_FOCUS_SEARCH = 39002;
inline constexpr int IDC_FOCUS_NEXT_PANE = 39003;
inline constexpr int IDC_FOCUS_PREVIOUS_PANE = 39004;

// Showing the browser's pages, panels and tools.
inline constexpr int IDC_OPEN_FILE = 40000;
inline constexpr int IDC_DEVELOPER_MENU = 40003;
inline constexpr int IDC_DEV_TOOLS = 40004;
inline constexpr int IDC_DEV_TOOLS_CONSOLE = 40005;
inline constexpr int IDC_SHOW_BOOKMARK_BAR = 40009;
inline constexpr int IDC_SHOW_HISTORY = 40010;
inline constexpr int IDC_SHOW_DOWNLOADS = 40012;
inline constexpr int IDC_OPTIONS = 40015;
inline constexpr int IDC_HELP_PAGE_VIA_KEYBOARD = 40019;
inline constexpr int IDC_HELP_PAGE_VIA_MENU = 40020;
inline constexpr int IDC_MANAGE_EXTENSIONS = 40022;
inline constexpr int IDC_DEV_TOOLS_INSPECT = 40023;
inline constexpr int IDC_BOOKMARKS_MENU = 40029;
inline constexpr int IDC_TOGGLE_FULLSCREEN_TOOLBAR = 40250;
inline constexpr int IDC_CUSTOMIZE_TOUCH_BAR = 40251;
inline constexpr int IDC_TOGGLE_JAVASCRIPT_APPLE_EVENTS = 40253;
inline constexpr int IDC_SHOW_FULL_URLS = 40259;
inline constexpr int IDC_SHOW_GOOGLE_LENS_SHORTCUT = 40282;
inline constexpr int IDC_TASK_MANAGER = 40288;
inline constexpr int IDC_SHOW_SEARCH_TOOLS = 40296;

// Spelling.
inline constexpr int IDC_SPELLCHECK_MENU = 41005;

// The macOS main menu's own menus.
inline constexpr int IDC_VIEW_MENU = 44000;
inline constexpr int IDC_FILE_MENU = 44001;
inline constexpr int IDC_CHROME_MENU = 44002;
inline constexpr int IDC_HIDE_APP = 44003;
inline constexpr int IDC_HISTORY_MENU = 46000;
inline constexpr int IDC_TAB_MENU = 46001;
inline constexpr int IDC_PROFILE_MAIN_MENU = 46100;

// Page content (the Edit menu and the page context menu).
inline constexpr int IDC_CONTENT_CONTEXT_COPY = 50150;
inline constexpr int IDC_CONTENT_CONTEXT_CUT = 50151;
inline constexpr int IDC_CONTENT_CONTEXT_PASTE = 50152;
inline constexpr int IDC_CONTENT_CONTEXT_DELETE = 50153;
inline constexpr int IDC_CONTENT_CONTEXT_UNDO = 50154;
inline constexpr int IDC_CONTENT_CONTEXT_REDO = 50155;
inline constexpr int IDC_CONTENT_CONTEXT_SELECTALL = 50156;
inline constexpr int IDC_CONTENT_CONTEXT_PASTE_AND_MATCH_STYLE = 50157;

// Tab search.
inline constexpr int IDC_TAB_SEARCH = 52500;
