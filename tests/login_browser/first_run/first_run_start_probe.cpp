// Runs the login browser's start-up as a real process and prints what it
// queued and what its first window shows:
//   queued <url>             each first-run tab, in order
//   tab <url> shows <url>    each tab of the first window and its document
#include "platform/chromium/base/command_line.hpp"
#include "platform/chromium/browser/chrome_content_browser_client.hpp"
#include "platform/chromium/content/frame_tree_node.hpp"
#include "platform/chromium/content/navigation_request.hpp"
#include "platform/chromium/startup/chrome_browser_main_parts.hpp"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  base::CommandLine::Init(std::vector<std::string>(argv, argv + argc));
  ChromeContentBrowserClient browser_client;
  ChromeBrowserMainParts parts(browser_client);

  parts.PreCreateThreads();
  for (const GURL& url : parts.browser_creator()->first_run_tabs()) std::printf("queued %s\n", url.spec().c_str());

  parts.PreMainMessageLoopRun();
  for (const auto& tab : parts.first_window_tabs()) {
    const content::FrameTreeNode& frame = tab->primary_main_frame();
    std::printf("tab %s shows %s\n", frame.navigation_request()->redirect_chain().front().spec().c_str(),
                frame.current_url().spec().c_str());
  }
  return 0;
}
