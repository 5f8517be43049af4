/*
 * Holds the fixed list of command ids that keep their keyboard shortcuts, and hands it out as a
 * read-only view.
 */
#include "login_browser/main_menu/tovanu_menu_accelerators.hpp"

#include "platform/chromium/menus/command_ids.hpp"

namespace {

constexpr int kTovanuMenuAcceleratorCommands[] = {
    IDC_EXIT,
    IDC_PRINT,
    IDC_CUT,
    IDC_COPY,
    IDC_PASTE,
    IDC_FIND,
    IDC_ZOOM_PLUS,
    IDC_ZOOM_NORMAL,
    IDC_ZOOM_MINUS,
    IDC_HIDE_APP,
    IDC_CONTENT_CONTEXT_COPY,
    IDC_CONTENT_CONTEXT_CUT,
    IDC_CONTENT_CONTEXT_PASTE,
    IDC_CONTENT_CONTEXT_UNDO,
    IDC_CONTENT_CONTEXT_REDO,
    IDC_CONTENT_CONTEXT_SELECTALL,
    IDC_CONTENT_CONTEXT_PASTE_AND_MATCH_STYLE,
};

}  // namespace

// The span points into a static array, so it stays valid for the whole run.
std::span<const int> GetTovanuMenuAcceleratorCommands() { return kTovanuMenuAcceleratorCommands; }
