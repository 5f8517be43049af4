/*
 * Decides from two switches and a sentinel file whether this launch is a first run, and keeps the
 * answer behind a mutex. Once IsFirstRunLaunch has been asked, CreateSentinel changes what the
 * next process finds, not what this one is told.
 */
#include "platform/chromium/startup/first_run.hpp"

#include "platform/chromium/base/command_line.hpp"
#include "platform/chromium/startup/chrome_paths.hpp"
#include "platform/chromium/startup/chrome_switches.hpp"

#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <system_error>

namespace first_run {
namespace {

struct CachedState {
  std::mutex mutex;
  // Empty means not worked out yet, which a plain bool could not tell from a kept false.
  std::optional<bool> is_first_run;
};

CachedState& Cached() {
  static CachedState state;
  return state;
}

bool SentinelPresent(const base::CommandLine& command_line) {
  const std::optional<std::filesystem::path> user_data = chrome::GetUserDataDirectory(command_line);
  // With no folder a sentinel could never be stored, so answering false would make every such
  // launch a first run.
  if (!user_data) return true;
  std::error_code error;
  // This overload returns false on an error instead of throwing, so a folder that cannot be
  // examined counts as having no sentinel.
  return std::filesystem::exists(*user_data / kSentinelFile, error);
}

}  // namespace

bool IsFirstRunLaunch() {
  CachedState& cached = Cached();
  const std::lock_guard lock(cached.mutex);
  if (!cached.is_first_run) {
    const base::CommandLine& command_line = base::CommandLine::ForCurrentProcess();
    const bool forced = command_line.HasSwitch(switches::kForceFirstRun);
    const bool suppressed = command_line.HasSwitch(switches::kNoFirstRun);
    // Force wins when both switches are given, and then the disk is not consulted at all.
    cached.is_first_run = forced || (!SentinelPresent(command_line) && !suppressed);
  }
  return *cached.is_first_run;
}

bool CreateSentinel() {
  const std::optional<std::filesystem::path> user_data =
      chrome::GetUserDataDirectory(base::CommandLine::ForCurrentProcess());
  if (!user_data) return false;
  std::error_code error;
  std::filesystem::create_directories(*user_data, error);
  if (error) return false;
  std::ofstream sentinel(*user_data / kSentinelFile, std::ios::binary | std::ios::trunc);
  // Closing first flushes the file, so the check below covers a failed open and a failed close
  // alike.
  sentinel.close();
  return !sentinel.fail();
}

void ResetCachedStateForTesting() {
  CachedState& cached = Cached();
  const std::lock_guard lock(cached.mutex);
  cached.is_first_run.reset();
}

}  // namespace first_run
