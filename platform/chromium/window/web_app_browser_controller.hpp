#pragma once

namespace web_app {

// The controller a browser carries when it shows an installed web app.
class WebAppBrowserController {};

}  // namespace web_app
