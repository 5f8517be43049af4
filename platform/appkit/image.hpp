#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace appkit {

// An image read from a file. Only Apple icon images ("icns") load: the file
// must be readable, start with the magic "icns" and carry its own length,
// big-endian, in bytes 4 to 7, equal to the file's size.
class NSImage {
 public:
  // The image in the file at `path`; empty (nil) when the file cannot be
  // read or is not an icon image.
  static std::optional<NSImage> initWithContentsOfFile(const std::string& path);

  const std::string& path() const { return path_; }
  const std::vector<std::byte>& data() const { return data_; }

 private:
  NSImage(std::string path, std::vector<std::byte> data) : path_(std::move(path)), data_(std::move(data)) {}

  std::string path_;
  std::vector<std::byte> data_;
};

}  // namespace appkit
