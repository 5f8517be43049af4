#pragma once

#include "platform/foundation/json.hpp"

#include <cstdio>
#include <string>
#include <vector>

namespace notifications_helper {

// A stream the code under test writes to, and the lines found in it.
class OutputCapture {
 public:
  OutputCapture() : file_(std::tmpfile()) {}
  ~OutputCapture() { std::fclose(file_); }
  OutputCapture(const OutputCapture&) = delete;
  OutputCapture& operator=(const OutputCapture&) = delete;

  std::FILE* file() const { return file_; }

  std::string text() const {
    std::fflush(file_);
    const long end = std::ftell(file_);
    std::string bytes(static_cast<std::size_t>(end), '\0');
    std::rewind(file_);
    const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), file_);
    bytes.resize(got);
    std::fseek(file_, 0, SEEK_END);
    return bytes;
  }

  // Every line, which must each end in "\n", parsed as JSON.
  std::vector<foundation::JSONValue> lines() const {
    std::vector<foundation::JSONValue> out;
    const std::string all = text();
    std::size_t start = 0;
    for (std::size_t end; (end = all.find('\n', start)) != std::string::npos; start = end + 1) {
      out.push_back(foundation::JSONValue::parse(all.substr(start, end - start)));
    }
    if (start != all.size()) out.push_back("<unterminated line>");
    return out;
  }

 private:
  std::FILE* file_;
};

}  // namespace notifications_helper
