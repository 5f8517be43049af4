#pragma once

#include "platform/chromium/url/gurl.hpp"

#include <vector>

namespace base {
class CommandLine;
}

// Decides what the browser's first window opens.
class StartupBrowserCreator {
 public:
  // Appends, in order, each URL of `urls` that is valid; the others are
  // skipped without a message.
  void AppendFirstRunUrls(const std::vector<GURL>& urls);

  // The first-run tabs queued so far.
  const std::vector<GURL>& first_run_tabs() const { return first_run_tabs_; }

  // The tabs of the first window. An "app" switch with a valid URL opens that
  // URL alone. Else URLs named on the command line take precedence, and the
  // first-run list is not used. Else the first-run list is taken, once (it is
  // empty afterwards), with an entry whose host is "new_tab_page" made the
  // new-tab page and a chrome URL whose host is "welcome" dropped. When that
  // leaves nothing, the window opens the new-tab page.
  std::vector<GURL> DetermineFirstWindowTabs(const base::CommandLine& command_line);

 private:
  std::vector<GURL> first_run_tabs_;
};
