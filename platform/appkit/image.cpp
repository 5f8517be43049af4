/*
 * Makes images from icon files or from symbol names. A file is read whole, checked by its
 * eight-byte header and then moved into the image; the symbol path reads no file and refuses only
 * an empty name.
 */
#include "platform/appkit/image.hpp"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

namespace appkit {
namespace {

constexpr std::size_t kHeaderSize = 8;

bool isIconImage(const std::vector<std::byte>& data) {
  if (data.size() < kHeaderSize) return false;
  if (std::memcmp(data.data(), "icns", 4) != 0) return false;
  std::uint64_t length = 0;
  // Assembles the big-endian length whatever the host's byte order: bytes 00 00 01 2C give 300, so
  // the file must be exactly 300 bytes long.
  for (std::size_t i = 4; i < kHeaderSize; ++i) length = (length << 8) | std::to_integer<std::uint64_t>(data[i]);
  return length == data.size();
}

// The whole file, or nothing when it cannot be opened or read to its end
// (a folder opens but does not read).
std::optional<std::vector<std::byte>> readFile(const std::string& path) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) return std::nullopt;
  std::vector<std::byte> data;
  std::byte chunk[16384];
  for (;;) {
    const std::size_t got = std::fread(chunk, 1, sizeof chunk, file.get());
    data.insert(data.end(), chunk, chunk + got);
    // A short read means either the end or an error, which ferror tells apart below. A file of
    // exactly 16384 bytes needs a second read that returns 0.
    if (got < sizeof chunk) break;
  }
  if (std::ferror(file.get())) return std::nullopt;
  return data;
}

}  // namespace

std::optional<NSImage> NSImage::initWithContentsOfFile(const std::string& path) {
  std::optional<std::vector<std::byte>> data = readFile(path);
  if (!data || !isIconImage(*data)) return std::nullopt;
  return NSImage(path, std::move(*data));
}

std::optional<NSImage> NSImage::imageWithPrivateSystemSymbolName(const NSString& name,
                                                                 const std::optional<NSString>& description) {
  if (name.empty()) return std::nullopt;
  return NSImage(name, description);
}

}  // namespace appkit
