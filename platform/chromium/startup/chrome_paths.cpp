/*
 * Resolves the user-data folder from the command line first and the environment second. The folder
 * is neither created nor checked for existence here, so callers do that themselves.
 */
#include "platform/chromium/startup/chrome_paths.hpp"

#include "platform/chromium/base/command_line.hpp"
#include "platform/chromium/startup/chrome_constants.hpp"
#include "platform/chromium/startup/chrome_switches.hpp"

#include <cstdlib>
#include <system_error>

namespace chrome {
namespace {

// An environment variable that holds an absolute path.
std::optional<std::filesystem::path> AbsolutePathFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  // An unset, empty or relative value counts as absent, so XDG_CONFIG_HOME=conf falls through to
  // HOME.
  if (value == nullptr || value[0] != '/') return std::nullopt;
  return std::filesystem::path(value);
}

}  // namespace

std::optional<std::filesystem::path> GetUserDataDirectory(const base::CommandLine& command_line) {
  const std::string given = command_line.GetSwitchValueASCII(switches::kUserDataDir);
  if (!given.empty()) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(given, error);
    // A switch that was given but cannot be made absolute ends the search instead of falling back
    // to the environment's folder.
    if (error) return std::nullopt;
    return absolute;
  }
  if (auto config = AbsolutePathFromEnvironment("XDG_CONFIG_HOME")) return *config / kBrowserProductName;
  if (auto home = AbsolutePathFromEnvironment("HOME")) return *home / ".config" / kBrowserProductName;
  return std::nullopt;
}

}  // namespace chrome
