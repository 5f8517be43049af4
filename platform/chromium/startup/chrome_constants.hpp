#pragma once

namespace chrome {

// The product name the browser build carries; it names, among others, the
// folder of the browser's user data. The build decides it: its definition
// is the browser build's (login_browser/first_run/).
extern const char kBrowserProductName[];

}  // namespace chrome
