// The browser build's product name.
#include "platform/chromium/startup/chrome_constants.hpp"

namespace chrome {

const char kBrowserProductName[] = "Tovanu Login";

}  // namespace chrome
