#pragma once

#include "platform/chromium/url/gurl.hpp"

#include <filesystem>
#include <string_view>
#include <vector>

namespace installer {

// The file in the user-data folder that holds the initial preferences.
inline constexpr std::string_view kInitialPreferencesFileName = "Initial Preferences";

// The preferences an installation gives a profile's first run: a JSON object
// whose "first_run_tabs" list names the tabs of the first window.
class InitialPreferences {
 public:
  // No preferences.
  InitialPreferences() = default;

  // Text that is not a JSON object gives no preferences.
  static InitialPreferences FromJSON(std::string_view text);
  // A file that is missing or unreadable gives no preferences.
  static InitialPreferences FromFile(const std::filesystem::path& path);

  // The URLs of "first_run_tabs", in order, valid or not; entries that are
  // not strings are left out.
  const std::vector<GURL>& GetFirstRunTabs() const { return first_run_tabs_; }

 private:
  std::vector<GURL> first_run_tabs_;
};

}  // namespace installer
