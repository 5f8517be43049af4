#pragma once

#include <span>

// The commands whose accelerators of the platform's list the login
// browser's command accelerator map keeps: quitting, hiding, printing, find,
// zoom and the clipboard and editing commands. Every other command of the
// list (new tab and window, reload, back and forward, history, settings,
// the developer tools, minimize, …) has no key in the main menu. Close
// window and full screen are set by the map itself.
std::span<const int> GetTovanuMenuAcceleratorCommands();
