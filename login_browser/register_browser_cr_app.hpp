#pragma once

namespace login_browser {

// Makes the process's application object a BrowserCrApplication, switches
// it to the accessory policy, gives it the icon the main bundle carries as
// "app.icns" (when there is one that loads) and checks that the application
// object is a BrowserCrApplication; the process stops if it is not. Runs
// once, on the main thread, before any menu or window exists.
void RegisterBrowserCrApp();

}  // namespace login_browser
