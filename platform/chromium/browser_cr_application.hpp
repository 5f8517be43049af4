#pragma once

#include "platform/appkit/application.hpp"

namespace chromium {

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

}  // namespace chromium
