#pragma once

#include <string>
#include <utility>

namespace variations {

// The part of the variations service the browser's views read: the country
// the latest variations seed was fetched for, as a lower-case code ("us"),
// or empty while there is none. One per process; a test sets the country.
class VariationsService {
 public:
  static VariationsService* Get();

  const std::string& GetLatestCountry() const { return latest_country_; }
  void SetLatestCountryForTesting(std::string country) { latest_country_ = std::move(country); }

 private:
  std::string latest_country_;
};

}  // namespace variations
