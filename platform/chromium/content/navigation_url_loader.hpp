#pragma once

#include "platform/chromium/net/net_errors.hpp"
#include "platform/chromium/url/gurl.hpp"

#include <utility>

namespace content {

// What the network answers to one request of a navigation.
struct NavigationResponse {
  enum class Kind { kResponse, kRedirect, kFailure };

  static NavigationResponse Ok() { return {}; }
  static NavigationResponse Redirect(GURL to) { return {Kind::kRedirect, std::move(to), net::OK}; }
  static NavigationResponse Failure(net::Error error) { return {Kind::kFailure, GURL(), error}; }

  Kind kind = Kind::kResponse;
  GURL redirect_url;
  net::Error net_error = net::OK;
};

// The network as navigations see it: one answer per request. A tab without
// a loader answers every request with a response.
class NavigationURLLoader {
 public:
  virtual ~NavigationURLLoader() = default;
  virtual NavigationResponse Load(const GURL& url) = 0;
};

}  // namespace content
