/*
 * Picks the first window's URLs from the app switch, the command line's arguments, or the list
 * queued by AppendFirstRunUrls. Each source is consulted only when those before it give no valid
 * URL, and the new-tab page stands in at the end, so the result is never empty. First-run URLs
 * must be queued before the tabs are determined.
 */
#include "platform/chromium/startup/startup_browser_creator.hpp"

#include "platform/chromium/base/command_line.hpp"
#include "platform/chromium/content/url_constants.hpp"
#include "platform/chromium/startup/chrome_switches.hpp"

#include <string_view>
#include <utility>

namespace {

// The host by which initial preferences name the new-tab page.
constexpr std::string_view kNewTabPageHost = "new_tab_page";
// The host of the platform's welcome page, which this build never opens.
constexpr std::string_view kWelcomeHost = "welcome";

}  // namespace

void StartupBrowserCreator::AppendFirstRunUrls(const std::vector<GURL>& urls) {
  for (const GURL& url : urls) {
    if (url.is_valid()) first_run_tabs_.push_back(url);
  }
}

std::vector<GURL> StartupBrowserCreator::DetermineFirstWindowTabs(const base::CommandLine& command_line) {
  if (command_line.HasSwitch(switches::kApp)) {
    GURL app_url(command_line.GetSwitchValueASCII(switches::kApp));
    if (app_url.is_valid()) return {std::move(app_url)};
  }

  std::vector<GURL> tabs;
  for (const std::string& arg : command_line.GetArgs()) {
    GURL url(arg);
    if (url.is_valid()) tabs.push_back(std::move(url));
  }
  // Returning here leaves the first-run list queued for a later call.
  if (!tabs.empty()) return tabs;

  // The exchange empties the member, so a second call cannot open these tabs again and the URLs
  // can be moved out below.
  std::vector<GURL> first_run_tabs = std::exchange(first_run_tabs_, {});
  for (GURL& url : first_run_tabs) {
    // The host alone decides here, whatever the scheme, while the welcome check also needs the
    // chrome scheme, so a web page on a host named "welcome" is kept.
    if (url.host_piece() == kNewTabPageHost) {
      tabs.emplace_back(content::kChromeUINewTabURL);
    } else if (url.SchemeIs(content::kChromeUIScheme) && url.host_piece() == kWelcomeHost) {
      continue;
    } else {
      tabs.push_back(std::move(url));
    }
  }
  if (tabs.empty()) tabs.emplace_back(content::kChromeUINewTabURL);
  return tabs;
}
