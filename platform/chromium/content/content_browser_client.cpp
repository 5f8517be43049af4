/*
 * Gives embedders a do-nothing base, so one without throttles needs no override.
 */
#include "platform/chromium/content/content_browser_client.hpp"

namespace content {

ContentBrowserClient::~ContentBrowserClient() = default;

void ContentBrowserClient::CreateThrottlesForNavigation(NavigationThrottleRegistryImpl&) {}

}  // namespace content
