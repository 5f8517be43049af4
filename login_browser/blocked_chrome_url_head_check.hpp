#pragma once

class GURL;

namespace content {
class NavigationThrottleRegistryImpl;
}

// True for a chrome URL whose host is absent, empty or not allowed. Reads the
// URL's scheme and host in place; copies and allocates nothing.
bool IsTovanuBlockedChromeURL(const GURL& url);

// The first step of the browser client's throttle-list builder: when the
// navigation's URL is a blocked chrome URL, the blocking throttle goes first
// into its list. Any other navigation gets no throttle and costs no
// allocation.
void MaybeAddTovanuBlockedChromeURLThrottle(content::NavigationThrottleRegistryImpl& registry);
