#pragma once

#include "platform/appkit/window.hpp"
#include "platform/chromium/window/browser_view.hpp"

// Pins a new browser window: no minimize or zoom button, no full screen, not
// movable, none of the view's resize, maximize, fullscreen or minimize
// permissions, and its minimum and maximum size fixed to its frame as it is
// now. Steps the window does not support are skipped.
void LockBrowserWindowFrame(appkit::NSWindow& window, BrowserView& browser_view);
