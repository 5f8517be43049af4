/*
 * Keeps a tab's frames in one list, main frame first, and starts a navigation by giving the frame
 * a new request and then running it.
 */
#include "platform/chromium/content/web_contents_impl.hpp"

#include "platform/chromium/content/content_browser_client.hpp"
#include "platform/chromium/content/navigation_request.hpp"

namespace content {

WebContentsImpl::WebContentsImpl(ContentBrowserClient& client, NavigationURLLoader* url_loader)
    : client_(client), url_loader_(url_loader) {
  // The main frame has no parent and stays at the front, because later frames are only appended.
  frames_.push_back(std::make_unique<FrameTreeNode>(nullptr));
}

WebContentsImpl::~WebContentsImpl() {
  // Navigations refer to their tab; end them while it is whole, subframes
  // first.
  for (auto it = frames_.rbegin(); it != frames_.rend(); ++it) (*it)->SetNavigationRequest(nullptr);
}

FrameTreeNode& WebContentsImpl::AddChildFrame(FrameTreeNode& parent) {
  frames_.push_back(std::make_unique<FrameTreeNode>(&parent));
  return *frames_.back();
}

NavigationRequest& WebContentsImpl::Navigate(FrameTreeNode& frame, const GURL& url) {
  // The frame takes ownership before the navigation begins, so the reference below is read back
  // from the frame.
  frame.SetNavigationRequest(std::make_unique<NavigationRequest>(*this, frame, url));
  NavigationRequest& navigation = *frame.navigation_request();
  navigation.BeginNavigation();
  return navigation;
}

void WebContentsImpl::CreateThrottlesForNavigation(NavigationThrottleRegistryImpl& registry) {
  const base::trace_event::ScopedTraceEvent trace(trace_log_, "WebContentsImpl::CreateThrottlesForNavigation");
  client_.CreateThrottlesForNavigation(registry);
}

}  // namespace content
