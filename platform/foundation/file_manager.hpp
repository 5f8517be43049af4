#pragma once

#include <string>

namespace foundation {

// Questions about the file system.
class FileManager {
 public:
  // The one file manager the process shares.
  static const FileManager& defaultManager();

  // Whether something exists at `path`: a file of any kind (regular file,
  // folder, FIFO, device, socket). A symbolic link counts only when what it
  // points to exists. Whether the file can be read or run is not asked.
  bool fileExistsAtPath(const std::string& path) const;

 private:
  FileManager() = default;
};

}  // namespace foundation
