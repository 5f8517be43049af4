#pragma once

#include "platform/chromium/startup/chrome_browser_main_parts.hpp"

// The browser process's start-up on macOS: the platform's steps, and before
// the main message loop the main menu. This is a UI thread class.
class ChromeBrowserMainPartsMac : public ChromeBrowserMainParts {
 public:
  using ChromeBrowserMainParts::ChromeBrowserMainParts;

  // Builds the main menu once, for the application object and the shared
  // application controller under the localized product name, as the
  // browser's (not an installed web app's), then tells the controller
  // `mainMenuCreated`.
  void PreCreateMainMessageLoop();
};
