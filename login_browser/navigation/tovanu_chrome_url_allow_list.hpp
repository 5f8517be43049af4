#pragma once

#include <array>
#include <string_view>

class GURL;

// The only internal pages the login browser opens: chrome URLs with one of
// these hosts.
inline constexpr std::array<std::string_view, 5> kTovanuAllowedChromeURLHosts = {
    "newtab", "version", "resources", "new-tab-page", "new-tab-page-third-party",
};

// True when `host` equals an allowed host byte for byte: no case folding, no
// trimming.
constexpr bool IsTovanuAllowedChromeURLHost(std::string_view host) {
  for (const std::string_view allowed : kTovanuAllowedChromeURLHosts) {
    if (host == allowed) return true;
  }
  return false;
}

// True for a chrome URL whose host is absent, empty or not allowed. Reads the
// URL's scheme and host in place; copies and allocates nothing.
bool IsTovanuBlockedChromeURL(const GURL& url);
