#pragma once

#include <string_view>

// The browser's first-run state.
namespace first_run {

// The file in the user-data folder whose presence means a run has been made.
inline constexpr std::string_view kSentinelFile = "First Run";

// True on a first run: when "force-first-run" is given, or when the user-data
// folder holds no "First Run" file and "no-first-run" is not given. A folder
// that cannot be determined counts as holding the file. Computed from the
// process's command line at the first call and kept for the process.
bool IsFirstRunLaunch();

// Writes the empty "First Run" file into the user-data folder (creating the
// folder if needed). False when there is no folder or the file cannot be
// written.
bool CreateSentinel();

// Forgets the kept answer, as a fresh process would.
void ResetCachedStateForTesting();

}  // namespace first_run
