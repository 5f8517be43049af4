/*
 * Carries start-up from the first-run check to the first window's open tabs. PreCreateThreads
 * leads to the start-up creator, and PreMainMessageLoopRun asks that creator for URLs, so the
 * second step does nothing unless the first has run. Both steps depend on the first-run state,
 * which is marked as used up only at the very end.
 */
#include "platform/chromium/startup/chrome_browser_main_parts.hpp"

#include "platform/chromium/base/command_line.hpp"
#include "platform/chromium/startup/chrome_paths.hpp"
#include "platform/chromium/startup/chrome_switches.hpp"
#include "platform/chromium/startup/first_run.hpp"
#include "platform/chromium/startup/initial_preferences.hpp"

ChromeBrowserMainParts::ChromeBrowserMainParts(content::ContentBrowserClient& browser_client)
    : browser_client_(browser_client) {}

void ChromeBrowserMainParts::PreCreateThreads() {
  // The creator doubles as the mark that this step has run, so a second call keeps the tabs
  // already queued.
  if (browser_creator_) return;
  PreCreateThreadsImpl();
}

void ChromeBrowserMainParts::LoadInitialPreferences() {
  if (!first_run::IsFirstRunLaunch()) return;
  const auto user_data = chrome::GetUserDataDirectory(base::CommandLine::ForCurrentProcess());
  if (!user_data) return;
  initial_first_run_tabs_ =
      installer::InitialPreferences::FromFile(*user_data / installer::kInitialPreferencesFileName).GetFirstRunTabs();
}

void ChromeBrowserMainParts::PreCreateThreadsImplUnedited() {
  const base::CommandLine& command_line = base::CommandLine::ForCurrentProcess();
  // Must come before the append below, which reads the list this fills.
  LoadInitialPreferences();
  browser_creator_ = std::make_unique<StartupBrowserCreator>();
  if (first_run::IsFirstRunLaunch() && !command_line.HasSwitch(switches::kApp) &&
      !command_line.HasSwitch(switches::kAppId)) {
    browser_creator_->AppendFirstRunUrls(initial_first_run_tabs_);
  }
}

void ChromeBrowserMainParts::PreMainMessageLoopRun() {
  // DetermineFirstWindowTabs never returns an empty list, so a non-empty tab list shows that this
  // step has already run.
  if (!browser_creator_ || !first_window_tabs_.empty()) return;
  const base::CommandLine& command_line = base::CommandLine::ForCurrentProcess();

  for (const GURL& url : browser_creator_->DetermineFirstWindowTabs(command_line)) {
    auto tab = std::make_unique<content::WebContentsImpl>(browser_client_);
    tab->Navigate(tab->primary_main_frame(), url);
    first_window_tabs_.push_back(std::move(tab));
  }

  // Written after the tabs are made, so a start that ends earlier leaves no sentinel and the next
  // one can still be a first run.
  if (first_run::IsFirstRunLaunch()) first_run::CreateSentinel();
}
