/*
 * Tracks what a frame shows and owns its latest navigation; the two commit methods update URL,
 * error flag and page content together so they stay in step.
 */
#include "platform/chromium/content/frame_tree_node.hpp"

#include "platform/chromium/content/navigation_request.hpp"
#include "platform/chromium/content/url_constants.hpp"

#include <utility>

namespace content {

FrameTreeNode::FrameTreeNode(FrameTreeNode* parent) : parent_(parent), current_url_(kAboutBlankURL) {}

FrameTreeNode::~FrameTreeNode() = default;

void FrameTreeNode::CommitDocument(const GURL& url) {
  current_url_ = url;
  is_error_page_ = false;
  error_page_content_.clear();
}

void FrameTreeNode::CommitErrorPage(const GURL& url, std::string content) {
  current_url_ = url;
  is_error_page_ = true;
  error_page_content_ = std::move(content);
}

// Destroys the previous request with its registry and throttles, so pointers taken from
// navigation_request() must not be used after this call.
void FrameTreeNode::SetNavigationRequest(std::unique_ptr<NavigationRequest> navigation) {
  navigation_request_ = std::move(navigation);
}

}  // namespace content
