/*
 * Queues the tabs of a first run, and leaves the creator untouched on later runs or when an app is
 * opened.
 */
#include "login_browser/first_run_tab.hpp"

#include "platform/chromium/chrome_switches.hpp"
#include "platform/chromium/command_line.hpp"
#include "platform/chromium/first_run.hpp"
#include "platform/chromium/gurl.hpp"
#include "platform/chromium/startup_browser_creator.hpp"

void AppendTovanuFirstRunTabs(const base::CommandLine& command_line, const std::vector<GURL>& initial_first_run_tabs,
                              StartupBrowserCreator& browser_creator) {
  if (!first_run::IsFirstRunLaunch()) return;
  if (command_line.HasSwitch(switches::kApp) || command_line.HasSwitch(switches::kAppId)) return;
  // With initial tabs A and B, the creator receives this page, then A, then B.
  browser_creator.AppendFirstRunUrls({GURL(kTovanuFirstRunTabURL)});
  browser_creator.AppendFirstRunUrls(initial_first_run_tabs);
}
