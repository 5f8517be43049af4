/*
 * Holds two fixed tables of keys, modifiers and commands, and hands them out as read-only views.
 * The first is the source from which `AcceleratorsCocoa` picks the entries of the commands a build
 * keeps. The second stands apart from that map and lists shortcuts for key presses the main menu
 * does not take. Some rows stand in both tables, such as Command-1 to Command-9, so a change to
 * one of those keys has to be made twice.
 */
#include "platform/chromium/menus/accelerator_table.hpp"

#include "platform/chromium/menus/command_ids.hpp"
#include "platform/chromium/menus/event_flags.hpp"

namespace {

using namespace ui;  // NOLINT(google-build-using-namespace): the tables read as the keys they name.

// Modifiers are bits joined with OR, so a row's value is the full set of keys held down. Option is
// the Mac name of the Alt key.
constexpr int kCommand = EF_COMMAND_DOWN;
constexpr int kShiftCommand = EF_SHIFT_DOWN | EF_COMMAND_DOWN;
constexpr int kOptionCommand = EF_ALT_DOWN | EF_COMMAND_DOWN;

// The map built from this list is keyed by command, so a key may stand twice: Command-C serves
// both IDC_COPY and IDC_CONTENT_CONTEXT_COPY. No command has two rows here; if one had, the map
// would keep the first. Full screen and close window are not listed, as `AcceleratorsCocoa` sets
// those two itself.
constexpr AcceleratorMapping kAcceleratorMap[] = {
    // Windows and tabs.
    {VKEY_T, kCommand, IDC_NEW_TAB},
    {VKEY_N, kCommand, IDC_NEW_WINDOW},
    {VKEY_N, kShiftCommand, IDC_NEW_INCOGNITO_WINDOW},
    {VKEY_T, kShiftCommand, IDC_RESTORE_TAB},
    {VKEY_W, kCommand, IDC_CLOSE_TAB},
    {VKEY_M, kCommand, IDC_MINIMIZE_WINDOW},
    {VKEY_Q, kCommand, IDC_EXIT},
    {VKEY_H, kCommand, IDC_HIDE_APP},
    {VKEY_RIGHT, kOptionCommand, IDC_SELECT_NEXT_TAB},
    {VKEY_LEFT, kOptionCommand, IDC_SELECT_PREVIOUS_TAB},
    {VKEY_1, kCommand, IDC_SELECT_TAB_0},
    {VKEY_2, kCommand, IDC_SELECT_TAB_1},
    {VKEY_3, kCommand, IDC_SELECT_TAB_2},
    {VKEY_4, kCommand, IDC_SELECT_TAB_3},
    {VKEY_5, kCommand, IDC_SELECT_TAB_4},
    {VKEY_6, kCommand, IDC_SELECT_TAB_5},
    {VKEY_7, kCommand, IDC_SELECT_TAB_6},
    {VKEY_8, kCommand, IDC_SELECT_TAB_7},
    {VKEY_9, kCommand, IDC_SELECT_LAST_TAB},
    // Page.
    {VKEY_S, kCommand, IDC_SAVE_PAGE},
    {VKEY_O, kCommand, IDC_OPEN_FILE},
    {VKEY_L, kCommand, IDC_FOCUS_LOCATION},
    {VKEY_P, kCommand, IDC_PRINT},
    {VKEY_P, kOptionCommand, IDC_BASIC_PRINT},
    {VKEY_D, kCommand, IDC_BOOKMARK_THIS_TAB},
    {VKEY_B, kShiftCommand, IDC_SHOW_BOOKMARK_BAR},
    {VKEY_Y, kCommand, IDC_SHOW_HISTORY},
    {VKEY_J, kShiftCommand, IDC_SHOW_DOWNLOADS},
    {VKEY_OEM_COMMA, kCommand, IDC_OPTIONS},
    {VKEY_OEM_2, kShiftCommand, IDC_HELP_PAGE_VIA_KEYBOARD},
    // Navigation.
    {VKEY_R, kCommand, IDC_RELOAD},
    {VKEY_R, kShiftCommand, IDC_RELOAD_BYPASSING_CACHE},
    {VKEY_OEM_PERIOD, kCommand, IDC_STOP},
    {VKEY_H, kShiftCommand, IDC_HOME},
    {VKEY_OEM_4, kCommand, IDC_BACK},
    {VKEY_OEM_6, kCommand, IDC_FORWARD},
    // Developer tools.
    {VKEY_I, kOptionCommand, IDC_DEV_TOOLS},
    {VKEY_C, kOptionCommand, IDC_DEV_TOOLS_INSPECT},
    {VKEY_U, kOptionCommand, IDC_VIEW_SOURCE},
    // Find.
    {VKEY_F, kCommand, IDC_FIND},
    {VKEY_G, kCommand, IDC_FIND_NEXT},
    {VKEY_G, kShiftCommand, IDC_FIND_PREVIOUS},
    // Zoom.
    {VKEY_OEM_PLUS, kShiftCommand, IDC_ZOOM_PLUS},
    {VKEY_0, kCommand, IDC_ZOOM_NORMAL},
    {VKEY_OEM_MINUS, kCommand, IDC_ZOOM_MINUS},
    // Clipboard, as browser commands and as page-content commands.
    {VKEY_X, kCommand, IDC_CUT},
    {VKEY_C, kCommand, IDC_COPY},
    {VKEY_V, kCommand, IDC_PASTE},
    {VKEY_C, kCommand, IDC_CONTENT_CONTEXT_COPY},
    {VKEY_X, kCommand, IDC_CONTENT_CONTEXT_CUT},
    {VKEY_V, kCommand, IDC_CONTENT_CONTEXT_PASTE},
    {VKEY_Z, kCommand, IDC_CONTENT_CONTEXT_UNDO},
    {VKEY_Z, kShiftCommand, IDC_CONTENT_CONTEXT_REDO},
    {VKEY_A, kCommand, IDC_CONTENT_CONTEXT_SELECTALL},
    {VKEY_V, kShiftCommand, IDC_CONTENT_CONTEXT_PASTE_AND_MATCH_STYLE},
};

// Here a command can have several keys: IDC_SELECT_NEXT_TAB has Control-Tab and
// Option-Command-Right. A key can also differ from the one in the list above: IDC_SHOW_DOWNLOADS
// is Option-Command-L here and Shift-Command-J there. Reading this table by command and taking the
// first match would therefore lose shortcuts.
constexpr AcceleratorMapping kShortcutsNotPresentInMainMenu[] = {
    {VKEY_TAB, EF_CONTROL_DOWN, IDC_SELECT_NEXT_TAB},
    {VKEY_TAB, EF_SHIFT_DOWN | EF_CONTROL_DOWN, IDC_SELECT_PREVIOUS_TAB},
    {VKEY_RIGHT, kOptionCommand, IDC_SELECT_NEXT_TAB},
    {VKEY_LEFT, kOptionCommand, IDC_SELECT_PREVIOUS_TAB},
    {VKEY_1, kCommand, IDC_SELECT_TAB_0},
    {VKEY_2, kCommand, IDC_SELECT_TAB_1},
    {VKEY_3, kCommand, IDC_SELECT_TAB_2},
    {VKEY_4, kCommand, IDC_SELECT_TAB_3},
    {VKEY_5, kCommand, IDC_SELECT_TAB_4},
    {VKEY_6, kCommand, IDC_SELECT_TAB_5},
    {VKEY_7, kCommand, IDC_SELECT_TAB_6},
    {VKEY_8, kCommand, IDC_SELECT_TAB_7},
    {VKEY_9, kCommand, IDC_SELECT_LAST_TAB},
    {VKEY_NEXT, EF_SHIFT_DOWN | EF_CONTROL_DOWN, IDC_MOVE_TAB_NEXT},
    {VKEY_PRIOR, EF_SHIFT_DOWN | EF_CONTROL_DOWN, IDC_MOVE_TAB_PREVIOUS},
    {VKEY_L, kOptionCommand, IDC_SHOW_DOWNLOADS},
    {VKEY_C, kOptionCommand, IDC_DEV_TOOLS_INSPECT},
    {VKEY_F6, EF_CONTROL_DOWN, IDC_FOCUS_NEXT_PANE},
    {VKEY_F6, EF_SHIFT_DOWN | EF_CONTROL_DOWN, IDC_FOCUS_PREVIOUS_PANE},
};

}  // namespace

// The span points into a constant array with static storage, so callers may hold it for the life
// of the process.
std::span<const AcceleratorMapping> GetAcceleratorList() { return kAcceleratorMap; }

std::span<const AcceleratorMapping> GetShortcutsNotPresentInMainMenu() { return kShortcutsNotPresentInMainMenu; }
