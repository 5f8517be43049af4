#include "image.hpp"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

namespace appkit {
namespace {

constexpr std::size_t kHeaderSize = 8;

bool isIconImage(const std::vector<std::byte>& data) {
  if (data.size() < kHeaderSize) return false;
  if (std::memcmp(data.data(), "icns", 4) != 0) return false;
  std::uint64_t length = 0;
  for (std::size_t i = 4; i < kHeaderSize; ++i) length = (length << 8) | std::to_integer<std::uint64_t>(data[i]);
  return length == data.size();
}

}  // namespace

std::optional<NSImage> NSImage::initWithContentsOfFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (file.bad()) return std::nullopt;
  std::vector<std::byte> data(bytes.size());
  if (!bytes.empty()) std::memcpy(data.data(), bytes.data(), bytes.size());
  if (!isIconImage(data)) return std::nullopt;
  return NSImage(path, std::move(data));
}

}  // namespace appkit
