/*
 * Runs two start-up steps that share the creator. PreCreateThreads reads the initial preferences
 * on a first run, makes the creator and lets the tabs step feed it; PreMainMessageLoopRun then
 * asks the creator for URLs and opens one navigated tab for each. The order matters, since
 * PreMainMessageLoopRun returns at once when there is no creator.
 */
#include "platform/chromium/chrome_browser_main_parts.hpp"

#include "platform/chromium/chrome_paths.hpp"
#include "platform/chromium/command_line.hpp"
#include "platform/chromium/first_run.hpp"
#include "platform/chromium/initial_preferences.hpp"

void ChromeBrowserMainParts::AppendInitialPreferencesFirstRunTabs(const base::CommandLine&,
                                                                  const std::vector<GURL>& initial_first_run_tabs,
                                                                  StartupBrowserCreator& browser_creator) {
  if (first_run::IsFirstRunLaunch()) browser_creator.AppendFirstRunUrls(initial_first_run_tabs);
}

ChromeBrowserMainParts::ChromeBrowserMainParts(content::ContentBrowserClient& browser_client,
                                               FirstRunTabsStep first_run_tabs_step)
    : browser_client_(browser_client), first_run_tabs_step_(first_run_tabs_step) {}

void ChromeBrowserMainParts::PreCreateThreads() {
  // The creator doubles as the mark that this step has run, so a repeated call neither replaces it
  // nor adds the first-run tabs twice.
  if (browser_creator_) return;
  PreCreateThreadsImpl();
}

void ChromeBrowserMainParts::PreCreateThreadsImpl() {
  const base::CommandLine& command_line = base::CommandLine::ForCurrentProcess();

  if (first_run::IsFirstRunLaunch()) {
    // Without a user data directory the tab list stays empty and start-up goes on.
    if (auto user_data = chrome::GetUserDataDirectory(command_line)) {
      initial_first_run_tabs_ =
          installer::InitialPreferences::FromFile(*user_data / installer::kInitialPreferencesFileName)
              .GetFirstRunTabs();
    }
  }

  browser_creator_ = std::make_unique<StartupBrowserCreator>();
  // The step is called on later launches too, with an empty list, so a step meant for first runs
  // must check for itself. A null step is skipped.
  if (first_run_tabs_step_ != nullptr) first_run_tabs_step_(command_line, initial_first_run_tabs_, *browser_creator_);
}

void ChromeBrowserMainParts::PreMainMessageLoopRun() {
  if (!browser_creator_ || !first_window_tabs_.empty()) return;
  const base::CommandLine& command_line = base::CommandLine::ForCurrentProcess();

  for (const GURL& url : browser_creator_->DetermineFirstWindowTabs(command_line)) {
    auto tab = std::make_unique<content::WebContentsImpl>(browser_client_);
    tab->Navigate(tab->primary_main_frame(), url);
    first_window_tabs_.push_back(std::move(tab));
  }

  // Reached only after the loop has finished, so an exception while opening a tab leaves the
  // sentinel unwritten.
  if (first_run::IsFirstRunLaunch()) first_run::CreateSentinel();
}
