#include "platform/foundation/file_manager.hpp"

#include <sys/stat.h>

namespace foundation {

const FileManager& FileManager::defaultManager() {
  static const FileManager manager;
  return manager;
}

bool FileManager::fileExistsAtPath(const std::string& path) const {
  // A path with a NUL byte in it names no file.
  if (path.empty() || path.find('\0') != std::string::npos) return false;
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0;  // stat follows symbolic links
}

}  // namespace foundation
