#pragma once

#include "platform/chromium/content/navigation_throttle.hpp"
#include "platform/chromium/content/navigation_throttle_registry_impl.hpp"
#include "platform/chromium/net/net_errors.hpp"
#include "platform/chromium/url/gurl.hpp"

#include <optional>
#include <string>
#include <vector>

namespace content {

class FrameTreeNode;
class WebContentsImpl;

// One navigation of one frame, from its start to its commit or its end.
//
// A navigation that makes a request gets the full throttle list (the
// browser client is asked) and runs the start hooks before its first
// request; each redirect runs the redirect hooks with the same list; a
// response runs the response hooks and then commits. A navigation that
// commits without a request ("about:blank") gets the reduced list and runs
// only the commit-without-request hooks.
//
// A failure with ERR_ABORTED drops the navigation: nothing commits and the
// frame keeps its document. Any other failure commits an error page.
class NavigationRequest {
 public:
  enum class State {
    kNotStarted,
    kWillStartRequest,
    kWillRedirectRequest,
    kWillFailRequest,
    kWillProcessResponse,
    kWillCommitWithoutUrlLoader,
    kDidCommit,
    kDidCommitErrorPage,
    kCanceled,
  };

  // More redirects than this end the navigation with ERR_TOO_MANY_REDIRECTS.
  static constexpr std::size_t kMaxRedirects = 20;

  NavigationRequest(WebContentsImpl& web_contents, FrameTreeNode& frame, GURL url);
  ~NavigationRequest();

  NavigationRequest(const NavigationRequest&) = delete;
  NavigationRequest& operator=(const NavigationRequest&) = delete;

  // The URL the navigation is at now: the one it started with, or the
  // target of its latest redirect.
  const GURL& GetURL() const { return url_; }
  bool IsInMainFrame() const;
  // False for a navigation that commits without a request.
  bool NeedsUrlLoader() const;

  WebContentsImpl& web_contents() const { return web_contents_; }
  FrameTreeNode& frame_tree_node() const { return frame_; }
  NavigationThrottleRegistryImpl& throttle_registry() { return throttle_registry_; }

  // Builds the throttle list and runs the navigation as far as it goes:
  // until it commits, ends, or a throttle defers it. Runs once.
  void BeginNavigation();

  State state() const { return state_; }
  // The error the navigation ended with; net::OK while none.
  net::Error net_error() const { return net_error_; }
  // Every URL for which a request was made, in order.
  const std::vector<GURL>& requested_urls() const { return requested_urls_; }
  // The first URL and the target of each redirect.
  const std::vector<GURL>& redirect_chain() const { return redirect_chain_; }

  // Continue after `resuming_throttle` deferred the current event.
  void Resume(NavigationThrottle* resuming_throttle);
  // End the event that `cancelling_throttle` deferred, with `result`.
  void CancelDeferredNavigation(NavigationThrottle* cancelling_throttle,
                                NavigationThrottle::ThrottleCheckResult result);

  // The outcome of an event's hooks, from the registry.
  void OnNavigationEventProcessed(NavigationThrottleRegistryImpl::Event event,
                                  NavigationThrottle::ThrottleCheckResult result);

 private:
  void StartRequest();
  void OnRequestFailed(net::Error error);
  void Commit();
  void EndWithError(net::Error error, std::optional<std::string> error_page_content);

  WebContentsImpl& web_contents_;
  FrameTreeNode& frame_;
  GURL url_;
  State state_ = State::kNotStarted;
  net::Error net_error_ = net::OK;
  std::vector<GURL> requested_urls_;
  std::vector<GURL> redirect_chain_;
  NavigationThrottleRegistryImpl throttle_registry_{*this};
};

}  // namespace content
