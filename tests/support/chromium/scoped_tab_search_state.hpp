#pragma once

#include "platform/chromium/tabs/tab_search_feature.hpp"
#include "platform/chromium/variations/variations_service.hpp"

#include <optional>
#include <string>

namespace test_support {

// Starts a test with the process's tab-search answers forgotten and the
// given variations country, and forgets them again at its end, so that
// each test works them out from its own features and switches.
class ScopedTabSearchState {
 public:
  explicit ScopedTabSearchState(std::string country = {}) {
    Forget();
    variations::VariationsService::Get()->SetLatestCountryForTesting(std::move(country));
  }
  ~ScopedTabSearchState() {
    Forget();
    variations::VariationsService::Get()->SetLatestCountryForTesting({});
  }
  ScopedTabSearchState(const ScopedTabSearchState&) = delete;
  ScopedTabSearchState& operator=(const ScopedTabSearchState&) = delete;

 private:
  static void Forget() {
    features::ResetHasTabSearchToolbarButtonForTesting();
    tabs::SetTabSearchTrailingTabstripForTesting(std::nullopt);
  }
};

}  // namespace test_support
