// The start-up step before the browser's threads as the login browser has
// it: on a first run, unless the browser opens an app, its own first-run tab
// goes to the start-up creator ahead of the initial preferences' tabs. The
// rest is the platform's.
#include "platform/chromium/startup/chrome_browser_main_parts.hpp"

#include "login_browser/first_run/tovanu_first_run_tab.hpp"
#include "platform/chromium/base/command_line.hpp"
#include "platform/chromium/startup/chrome_switches.hpp"
#include "platform/chromium/startup/first_run.hpp"
#include "platform/chromium/url/gurl.hpp"

void ChromeBrowserMainParts::PreCreateThreadsImpl() {
  const base::CommandLine& command_line = base::CommandLine::ForCurrentProcess();
  LoadInitialPreferences();
  browser_creator_ = std::make_unique<StartupBrowserCreator>();
  if (first_run::IsFirstRunLaunch() && !command_line.HasSwitch(switches::kApp) &&
      !command_line.HasSwitch(switches::kAppId)) {
    browser_creator_->AppendFirstRunUrls({GURL(kTovanuFirstRunTabURL)});
    browser_creator_->AppendFirstRunUrls(initial_first_run_tabs_);
  }
}
