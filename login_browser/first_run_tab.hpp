#pragma once

#include <string_view>
#include <vector>

class GURL;
class StartupBrowserCreator;
namespace base {
class CommandLine;
}

// The page the login browser opens on its first run, ahead of any first-run
// tabs of the initial preferences. Its host is on the chrome URL allow-list.
inline constexpr std::string_view kTovanuFirstRunTabURL = "chrome://new-tab-page-third-party/";

// The start-up step that hands first-run tabs to the start-up creator: on a
// first run, unless the browser opens an app ("app" or "app-id"), the
// first-run tab and then the initial preferences' tabs.
void AppendTovanuFirstRunTabs(const base::CommandLine& command_line, const std::vector<GURL>& initial_first_run_tabs,
                              StartupBrowserCreator& browser_creator);
