#pragma once

#include "platform/appkit/string.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace appkit {

// An image read from a file, or one of the system's symbol images. Only
// Apple icon images ("icns") load from a file: the file must be readable,
// start with the magic "icns" and carry its own length, big-endian, in
// bytes 4 to 7, equal to the file's size.
class NSImage {
 public:
  // The image in the file at `path`; empty (nil) when the file cannot be
  // read or is not an icon image.
  static std::optional<NSImage> initWithContentsOfFile(const std::string& path);

  // The system's symbol image of that name, with the accessibility
  // description given (none when nil); nil for an empty name.
  static std::optional<NSImage> imageWithPrivateSystemSymbolName(const NSString& name,
                                                                 const std::optional<NSString>& description);

  // Empty for a symbol image.
  const std::string& path() const { return path_; }
  const std::vector<std::byte>& data() const { return data_; }
  // The symbol's name and description; empty for an image from a file.
  const NSString& symbolName() const { return symbolName_; }
  const std::optional<NSString>& accessibilityDescription() const { return accessibilityDescription_; }

 private:
  NSImage(std::string path, std::vector<std::byte> data) : path_(std::move(path)), data_(std::move(data)) {}
  NSImage(NSString symbolName, std::optional<NSString> description)
      : symbolName_(std::move(symbolName)), accessibilityDescription_(std::move(description)) {}

  std::string path_;
  std::vector<std::byte> data_;
  NSString symbolName_;
  std::optional<NSString> accessibilityDescription_;
};

}  // namespace appkit
