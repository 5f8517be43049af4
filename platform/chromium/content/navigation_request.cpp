/*
 * Drives one navigation as a state machine whose steps are joined by throttle events.
 * BeginNavigation builds the list and starts the first event; the registry runs the hooks and
 * reports to OnNavigationEventProcessed, which requests, commits or ends. StartRequest turns the
 * loader's answer into the next event, so a navigation that nobody defers runs to its end inside
 * BeginNavigation, on one nested call chain. state_ is set before an event starts, because that
 * event may finish the navigation before it returns.
 */
#include "platform/chromium/content/navigation_request.hpp"

#include "platform/chromium/content/frame_tree_node.hpp"
#include "platform/chromium/content/navigation_url_loader.hpp"
#include "platform/chromium/content/url_constants.hpp"
#include "platform/chromium/content/web_contents_impl.hpp"

#include <utility>

namespace content {

using Event = NavigationThrottleRegistryImpl::Event;

NavigationRequest::NavigationRequest(WebContentsImpl& web_contents, FrameTreeNode& frame, GURL url)
    : web_contents_(web_contents), frame_(frame), url_(std::move(url)) {}

NavigationRequest::~NavigationRequest() = default;

bool NavigationRequest::IsInMainFrame() const { return frame_.IsMainFrame(); }

bool NavigationRequest::NeedsUrlLoader() const { return !url_.SchemeIs(kAboutScheme); }

void NavigationRequest::BeginNavigation() {
  // The list is built once; a second run would add the same throttles again.
  if (state_ != State::kNotStarted) return;
  redirect_chain_.push_back(url_);
  if (NeedsUrlLoader()) {
    throttle_registry_.RegisterNavigationThrottles();
    state_ = State::kWillStartRequest;
    throttle_registry_.ProcessNavigationEvent(Event::kWillStartRequest);
  } else {
    throttle_registry_.RegisterNavigationThrottlesForCommitWithoutUrlLoader();
    state_ = State::kWillCommitWithoutUrlLoader;
    throttle_registry_.ProcessNavigationEvent(Event::kWillCommitWithoutUrlLoader);
  }
}

void NavigationRequest::Resume(NavigationThrottle* resuming_throttle) {
  throttle_registry_.ResumeProcessingNavigationEvent(resuming_throttle);
}

void NavigationRequest::CancelDeferredNavigation(NavigationThrottle* cancelling_throttle,
                                                 NavigationThrottle::ThrottleCheckResult result) {
  throttle_registry_.CancelDeferredNavigation(cancelling_throttle, std::move(result));
}

void NavigationRequest::OnNavigationEventProcessed(Event event, NavigationThrottle::ThrottleCheckResult result) {
  // DEFER does not arrive here: the registry holds it back and turns a deferred cancel into a
  // failure. A failing result ends the navigation at once, without running the WillFailRequest
  // hooks.
  if (result.action() != NavigationThrottle::PROCEED) {
    EndWithError(result.net_error_code(), result.error_page_content());
    return;
  }
  switch (event) {
    case Event::kWillStartRequest:
    case Event::kWillRedirectRequest:
      StartRequest();
      return;
    case Event::kWillProcessResponse:
    case Event::kWillCommitWithoutUrlLoader:
      Commit();
      return;
    case Event::kWillFailRequest:
      // The hooks let the failure stand, so the error stored by OnRequestFailed is used; a hook
      // that fails here replaces it with its own.
      EndWithError(net_error_, std::nullopt);
      return;
  }
}

void NavigationRequest::StartRequest() {
  if (!url_.is_valid()) {
    OnRequestFailed(net::ERR_INVALID_URL);
    return;
  }
  requested_urls_.push_back(url_);
  NavigationURLLoader* loader = web_contents_.url_loader();
  NavigationResponse response = loader ? loader->Load(url_) : NavigationResponse::Ok();
  switch (response.kind) {
    case NavigationResponse::Kind::kRedirect:
      // The chain also holds the first URL, so at the 21st redirect its size is 21 and exceeds 20;
      // the 20th, at size 20, is still followed.
      if (redirect_chain_.size() > kMaxRedirects) {
        OnRequestFailed(net::ERR_TOO_MANY_REDIRECTS);
      } else if (!response.redirect_url.is_valid()) {
        OnRequestFailed(net::ERR_INVALID_REDIRECT);
      } else {
        // url_ changes before the hooks run, so they see the redirect target through GetURL; the
        // request for it waits until they proceed.
        url_ = std::move(response.redirect_url);
        redirect_chain_.push_back(url_);
        state_ = State::kWillRedirectRequest;
        throttle_registry_.ProcessNavigationEvent(Event::kWillRedirectRequest);
      }
      return;
    case NavigationResponse::Kind::kFailure:
      // A failure must carry an error; a loader that gives none still failed.
      OnRequestFailed(response.net_error == net::OK ? net::ERR_FAILED : response.net_error);
      return;
    case NavigationResponse::Kind::kResponse:
      state_ = State::kWillProcessResponse;
      throttle_registry_.ProcessNavigationEvent(Event::kWillProcessResponse);
      return;
  }
}

void NavigationRequest::OnRequestFailed(net::Error error) {
  net_error_ = error;
  state_ = State::kWillFailRequest;
  throttle_registry_.ProcessNavigationEvent(Event::kWillFailRequest);
}

void NavigationRequest::Commit() {
  frame_.CommitDocument(url_);
  state_ = State::kDidCommit;
}

void NavigationRequest::EndWithError(net::Error error, std::optional<std::string> error_page_content) {
  // A throttle that fails a navigation without naming an error still ends it.
  net_error_ = error == net::OK ? net::ERR_FAILED : error;
  // The error code decides, not the action: a CANCEL carrying ERR_FAILED commits an error page,
  // while ERR_ABORTED from a loader leaves the frame untouched.
  if (net_error_ == net::ERR_ABORTED) {
    state_ = State::kCanceled;
    return;
  }
  frame_.CommitErrorPage(url_,
                         error_page_content.value_or("net::ERR_" + std::string(net::ErrorToShortString(net_error_))));
  state_ = State::kDidCommitErrorPage;
}

}  // namespace content
