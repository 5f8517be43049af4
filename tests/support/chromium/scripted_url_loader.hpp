#pragma once

#include "platform/chromium/content/navigation_url_loader.hpp"
#include "platform/chromium/url/gurl.hpp"

#include <map>
#include <string>
#include <utility>

namespace test_support {

// A network that answers each URL as the test says, and with a response
// where it says nothing.
class ScriptedURLLoader : public content::NavigationURLLoader {
 public:
  void Answer(const std::string& url, content::NavigationResponse response) {
    answers_.insert_or_assign(GURL(url).spec(), std::move(response));
  }

  content::NavigationResponse Load(const GURL& url) override {
    const auto it = answers_.find(url.spec());
    return it == answers_.end() ? content::NavigationResponse::Ok() : it->second;
  }

 private:
  std::map<std::string, content::NavigationResponse> answers_;
};

}  // namespace test_support
