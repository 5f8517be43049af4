/*
 * Blocks a chrome-scheme URL unless its host is on the allow list; an empty host is blocked, other
 * schemes pass.
 */
#include "login_browser/navigation/tovanu_chrome_url_allow_list.hpp"

#include "platform/chromium/content/url_constants.hpp"
#include "platform/chromium/url/gurl.hpp"

bool IsTovanuBlockedChromeURL(const GURL& url) {
  if (!url.SchemeIs(content::kChromeUIScheme)) return false;
  const std::string_view host = url.host_piece();
  return host.empty() || !IsTovanuAllowedChromeURLHost(host);
}
