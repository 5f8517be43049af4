#pragma once

#include "platform/chromium/chrome_browser_main_parts.hpp"
#include "platform/chromium/chrome_content_browser_client.hpp"

// The platform's browser client as the login browser builds it: the blocked
// chrome URL check heads every navigation's throttle list.
ChromeContentBrowserClient CreateTovanuContentBrowserClient();

// The platform's start-up as the login browser builds it: the first-run tab
// goes to the start-up creator ahead of the initial preferences' tabs.
// `browser_client` must outlive the parts.
ChromeBrowserMainParts CreateTovanuBrowserMainParts(content::ContentBrowserClient& browser_client);
