#pragma once

#include "platform/chromium/base/histogram_recorder.hpp"
#include "platform/chromium/base/trace_log.hpp"
#include "platform/chromium/content/frame_tree_node.hpp"
#include "platform/chromium/url/gurl.hpp"

#include <memory>
#include <vector>

namespace content {

class ContentBrowserClient;
class NavigationRequest;
class NavigationThrottleRegistryImpl;
class NavigationURLLoader;

// A browser tab: its frames, the browser client its navigations ask for
// throttles, the network they load from, and the tab's trace and
// histograms.
class WebContentsImpl {
 public:
  // `url_loader` may be null: every request then gets a response. Both must
  // outlive the tab.
  explicit WebContentsImpl(ContentBrowserClient& client, NavigationURLLoader* url_loader = nullptr);
  ~WebContentsImpl();

  WebContentsImpl(const WebContentsImpl&) = delete;
  WebContentsImpl& operator=(const WebContentsImpl&) = delete;

  FrameTreeNode& primary_main_frame() { return *frames_.front(); }
  // Adds a subframe of `parent`, showing an empty document.
  FrameTreeNode& AddChildFrame(FrameTreeNode& parent);

  // Starts a navigation of `frame` to `url` and runs it as far as it goes.
  // The frame owns the navigation until its next one.
  NavigationRequest& Navigate(FrameTreeNode& frame, const GURL& url);

  // Asks the browser client for a navigation's throttles, inside the trace
  // event "WebContentsImpl::CreateThrottlesForNavigation".
  void CreateThrottlesForNavigation(NavigationThrottleRegistryImpl& registry);

  NavigationURLLoader* url_loader() const { return url_loader_; }
  base::trace_event::TraceLog& trace_log() { return trace_log_; }
  base::HistogramRecorder& histograms() { return histograms_; }

 private:
  ContentBrowserClient& client_;
  NavigationURLLoader* url_loader_;
  base::trace_event::TraceLog trace_log_;
  base::HistogramRecorder histograms_;
  std::vector<std::unique_ptr<FrameTreeNode>> frames_;
};

}  // namespace content
