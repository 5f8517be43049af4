#include "login_browser/register_browser_cr_app.hpp"

#include "login_browser/ensure_accessory_activation_policy.hpp"
#include "platform/appkit/application.hpp"
#include "platform/appkit/image.hpp"
#include "platform/chromium/browser_cr_application.hpp"
#include "platform/foundation/bundle.hpp"

#include <cstdio>
#include <cstdlib>

namespace login_browser {
namespace {

// Without a resource named "app" of type "icns", or with one that does not
// load as an image, the application keeps the icon the system gives it.
void setApplicationIconFromMainBundle() {
  const std::optional<foundation::Bundle> bundle = foundation::Bundle::mainBundle();
  if (!bundle) return;
  const std::optional<std::string> path = bundle->pathForResource("app", "icns");
  if (!path) return;
  const std::optional<appkit::NSImage> icon = appkit::NSImage::initWithContentsOfFile(*path);
  if (!icon) return;
  appkit::NSApp()->setApplicationIconImage(*icon);
}

}  // namespace

void RegisterBrowserCrApp() {
  chromium::BrowserCrApplication::sharedApplication();
  EnsureAccessoryActivationPolicy();
  setApplicationIconFromMainBundle();
  if (!appkit::NSApp()->isKindOfClass<chromium::BrowserCrApplication>()) {
    std::fputs("Check failed: NSApp is not a BrowserCrApplication\n", stderr);
    std::abort();
  }
}

}  // namespace login_browser
