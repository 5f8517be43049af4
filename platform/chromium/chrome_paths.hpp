#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace base {
class CommandLine;
}

namespace chrome {

// The folder name of the browser build's user data.
inline constexpr std::string_view kUserDataDirName = "Tovanu Login";

// The browser's user-data folder: the value of "user-data-dir" when it is
// given (made absolute), else the build's folder under the user's
// configuration folder ($XDG_CONFIG_HOME, else $HOME/.config). Empty when
// none of them can be determined.
std::optional<std::filesystem::path> GetUserDataDirectory(const base::CommandLine& command_line);

}  // namespace chrome
