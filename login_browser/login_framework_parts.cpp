/*
 * Plugs this browser's throttle check and first-run step into the platform's objects as function
 * pointers; neither hook runs while these objects are being built.
 */
#include "login_browser/login_framework_parts.hpp"

#include "login_browser/blocked_chrome_url_head_check.hpp"
#include "login_browser/first_run_tab.hpp"

ChromeContentBrowserClient CreateTovanuContentBrowserClient() {
  return ChromeContentBrowserClient(&MaybeAddTovanuBlockedChromeURLThrottle);
}

ChromeBrowserMainParts CreateTovanuBrowserMainParts(content::ContentBrowserClient& browser_client) {
  return ChromeBrowserMainParts(browser_client, &AppendTovanuFirstRunTabs);
}
