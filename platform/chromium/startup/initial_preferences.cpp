/*
 * Extracts the first-run tab list from JSON; FromFile loads the whole file and leaves the parsing
 * to FromJSON. A missing file, malformed text or a value of the wrong type yields an empty list,
 * not an exception.
 */
#include "platform/chromium/startup/initial_preferences.hpp"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <string>

namespace installer {

InitialPreferences InitialPreferences::FromJSON(std::string_view text) {
  InitialPreferences preferences;
  // With exceptions off, malformed text parses to a discarded value, which fails the object check
  // below.
  const nlohmann::json root = nlohmann::json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (!root.is_object()) return preferences;
  const auto tabs = root.find("first_run_tabs");
  if (tabs == root.end() || !tabs->is_array()) return preferences;
  for (const nlohmann::json& entry : *tabs) {
    if (entry.is_string()) preferences.first_run_tabs_.emplace_back(entry.get_ref<const std::string&>());
  }
  return preferences;
}

InitialPreferences InitialPreferences::FromFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return {};
  const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  return FromJSON(text);
}

}  // namespace installer
