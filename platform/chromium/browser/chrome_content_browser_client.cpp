/*
 * Defines only the defaulted constructor and destructor, out of line.
 */
#include "platform/chromium/browser/chrome_content_browser_client.hpp"

ChromeContentBrowserClient::ChromeContentBrowserClient() = default;

ChromeContentBrowserClient::~ChromeContentBrowserClient() = default;
