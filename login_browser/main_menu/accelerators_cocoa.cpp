// The commands whose accelerators the login browser's command accelerator
// map keeps: quitting, hiding, printing, find, zoom and the clipboard and
// editing commands. Every other command of the platform's list (new tab and
// window, reload, back and forward, history, settings, the developer tools,
// minimize, …) has no key in the main menu. Close window and full screen are
// set by the map itself.
#include "platform/chromium/menus/accelerators_cocoa.hpp"

#include "platform/chromium/menus/command_ids.hpp"

namespace {

constexpr int kMenuAcceleratorCommands[] = {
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

std::span<const int> GetMenuAcceleratorCommands() { return kMenuAcceleratorCommands; }
