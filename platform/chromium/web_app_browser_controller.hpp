#pragma once

namespace chromium {

// The controller a browser carries when it shows an installed web app.
class WebAppBrowserController {};

}  // namespace chromium
