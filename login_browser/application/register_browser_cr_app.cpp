#include "login_browser/application/ensure_accessory_activation_policy.hpp"
#include "platform/appkit/application.hpp"
#include "platform/appkit/image.hpp"
#include "platform/chromium/app/browser_cr_application.hpp"
#include "platform/foundation/bundle.hpp"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

void RegisterBrowserCrApp() {
  BrowserCrApplication::sharedApplication();

  // Accessory from the start, before the main menu or any window exists.
  EnsureAccessoryActivationPolicy();

  // The icon the bundle carries. Without a resource named "app" of type
  // "icns", or with one that does not load as an image, the application
  // keeps the icon the system gives it.
  if (const std::optional<foundation::Bundle> bundle = foundation::Bundle::mainBundle()) {
    if (const std::optional<std::string> path = bundle->pathForResource("app", "icns")) {
      if (const std::optional<appkit::NSImage> icon = appkit::NSImage::initWithContentsOfFile(*path)) {
        appkit::NSApp()->setApplicationIconImage(*icon);
      }
    }
  }

  if (!appkit::NSApp()->isKindOfClass<BrowserCrApplication>()) {
    std::fputs("Check failed: NSApp is not a BrowserCrApplication\n", stderr);
    std::abort();
  }
}
