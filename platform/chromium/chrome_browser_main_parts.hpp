#pragma once

#include "platform/chromium/gurl.hpp"
#include "platform/chromium/startup_browser_creator.hpp"
#include "platform/chromium/web_contents_impl.hpp"

#include <memory>
#include <vector>

namespace base {
class CommandLine;
}
namespace content {
class ContentBrowserClient;
}

// The browser process's start-up, in the steps the platform runs them.
class ChromeBrowserMainParts {
 public:
  // The place in PreCreateThreadsImpl where first-run tabs go to the
  // start-up creator. Gets the process's command line, the initial
  // preferences' first-run tabs (read on a first run only) and the creator.
  using FirstRunTabsStep = void (*)(const base::CommandLine& command_line,
                                    const std::vector<GURL>& initial_first_run_tabs,
                                    StartupBrowserCreator& browser_creator);

  // The platform's own step: on a first run, the initial preferences' tabs.
  static void AppendInitialPreferencesFirstRunTabs(const base::CommandLine& command_line,
                                                   const std::vector<GURL>& initial_first_run_tabs,
                                                   StartupBrowserCreator& browser_creator);

  // `browser_client` gives the first window's tabs their throttles and must
  // outlive the parts.
  explicit ChromeBrowserMainParts(content::ContentBrowserClient& browser_client,
                                  FirstRunTabsStep first_run_tabs_step = &AppendInitialPreferencesFirstRunTabs);

  // Runs once, before the browser's threads are created.
  void PreCreateThreads();
  // Opens the first window, then, on a first run, writes the "First Run"
  // file.
  void PreMainMessageLoopRun();

  // Made by PreCreateThreads.
  StartupBrowserCreator* browser_creator() const { return browser_creator_.get(); }
  // The first window's tabs, each navigated to its URL.
  const std::vector<std::unique_ptr<content::WebContentsImpl>>& first_window_tabs() const { return first_window_tabs_; }

 private:
  void PreCreateThreadsImpl();

  content::ContentBrowserClient& browser_client_;
  FirstRunTabsStep first_run_tabs_step_;
  std::vector<GURL> initial_first_run_tabs_;
  std::unique_ptr<StartupBrowserCreator> browser_creator_;
  std::vector<std::unique_ptr<content::WebContentsImpl>> first_window_tabs_;
};
