#pragma once

#include "platform/chromium/content/web_contents_impl.hpp"
#include "platform/chromium/startup/startup_browser_creator.hpp"
#include "platform/chromium/url/gurl.hpp"

#include <memory>
#include <vector>

namespace content {
class ContentBrowserClient;
}

// The browser process's start-up, in the steps the platform runs them. This
// is a UI thread class, used before the browser's other threads exist.
//
// PreCreateThreadsImpl's body is the browser build's
// (login_browser/first_run/): a program that links this class links
// login_browser_first_run too. The platform's own version stays here,
// unedited, for tests that compare the build's start-up with the platform's.
class ChromeBrowserMainParts {
 public:
  // `browser_client` gives the first window's tabs their throttles and must
  // outlive the parts.
  explicit ChromeBrowserMainParts(content::ContentBrowserClient& browser_client);

  // Runs PreCreateThreadsImpl once, before the browser's threads are
  // created.
  void PreCreateThreads();
  // Opens the first window, then, on a first run, writes the "First Run"
  // file.
  void PreMainMessageLoopRun();

  // The platform's PreCreateThreadsImpl as it ships: the start-up creator
  // is made and, on a first run unless the browser opens an app ("app" or
  // "app-id"), gets the initial preferences' first-run tabs.
  void PreCreateThreadsImplUnedited();

  // Made by PreCreateThreads.
  StartupBrowserCreator* browser_creator() const { return browser_creator_.get(); }
  // The first window's tabs, each navigated to its URL.
  const std::vector<std::unique_ptr<content::WebContentsImpl>>& first_window_tabs() const { return first_window_tabs_; }

 private:
  // The start-up step that runs before the browser's threads exist: it
  // makes the start-up creator and hands it the first-run tabs.
  void PreCreateThreadsImpl();

  // On a first run, keeps the "first_run_tabs" of the initial preferences in
  // the user-data folder; nothing otherwise.
  void LoadInitialPreferences();

  content::ContentBrowserClient& browser_client_;
  std::vector<GURL> initial_first_run_tabs_;
  std::unique_ptr<StartupBrowserCreator> browser_creator_;
  std::vector<std::unique_ptr<content::WebContentsImpl>> first_window_tabs_;
};
