#pragma once

#include "platform/appkit/application.hpp"

// The browser's application class. Its `terminate:` does not end the
// application itself: it hands the request to the shared AppController's
// quit path, which decides what happens.
class BrowserCrApplication : public appkit::NSApplication {
 public:
  static constexpr const char* kClassName = "BrowserCrApplication";

  // The shared application, made as a BrowserCrApplication when none exists
  // yet (an application made before stays what it is).
  static appkit::NSApplication& sharedApplication();

  using appkit::NSApplication::NSApplication;

  void terminate() override;
};

// The registration of the application object, run once on the main thread
// early in the browser process's start-up, before any menu or window
// exists: it makes NSApp a BrowserCrApplication and stops the process if
// NSApp turns out to be of another class. Its body is the browser build's
// (login_browser/application/).
void RegisterBrowserCrApp();
