#pragma once

#include <filesystem>
#include <optional>

namespace base {
class CommandLine;
}

namespace chrome {

// The browser's user-data folder: the value of "user-data-dir" when it is
// given (made absolute), else the folder named after the build's product
// (kBrowserProductName) under the user's configuration folder
// ($XDG_CONFIG_HOME, else $HOME/.config). Empty when none of them can be
// determined.
std::optional<std::filesystem::path> GetUserDataDirectory(const base::CommandLine& command_line);

}  // namespace chrome
