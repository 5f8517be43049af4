#pragma once

#include "platform/chromium/url/gurl.hpp"

#include <memory>
#include <string>

namespace content {

class NavigationRequest;

// A frame of a tab: the main frame or a subframe, the document it shows, and
// its latest navigation.
class FrameTreeNode {
 public:
  // A frame starts with an empty document ("about:blank").
  explicit FrameTreeNode(FrameTreeNode* parent);
  ~FrameTreeNode();

  FrameTreeNode(const FrameTreeNode&) = delete;
  FrameTreeNode& operator=(const FrameTreeNode&) = delete;

  bool IsMainFrame() const { return parent_ == nullptr; }
  FrameTreeNode* parent() const { return parent_; }

  const GURL& current_url() const { return current_url_; }
  bool is_error_page() const { return is_error_page_; }
  const std::string& error_page_content() const { return error_page_content_; }

  void CommitDocument(const GURL& url);
  void CommitErrorPage(const GURL& url, std::string content);

  // The frame's latest navigation; the frame owns it until the next one.
  NavigationRequest* navigation_request() const { return navigation_request_.get(); }
  void SetNavigationRequest(std::unique_ptr<NavigationRequest> navigation);

 private:
  FrameTreeNode* parent_;
  GURL current_url_;
  bool is_error_page_ = false;
  std::string error_page_content_;
  std::unique_ptr<NavigationRequest> navigation_request_;
};

}  // namespace content
