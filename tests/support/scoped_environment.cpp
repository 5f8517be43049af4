/*
 * Saves each variable's previous value before changing it, and puts the saved values back on
 * destruction.
 */
#include "tests/support/scoped_environment.hpp"

#include <cstdlib>

namespace test_support {
namespace {

void Apply(const std::string& name, const std::optional<std::string>& value) {
  if (value) {
    ::setenv(name.c_str(), value->c_str(), 1);
  } else {
    ::unsetenv(name.c_str());
  }
}

}  // namespace

ScopedEnvironment::~ScopedEnvironment() {
  // Newest first, so a name set twice ends at its oldest value.
  for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) Apply(it->first, it->second);
}

void ScopedEnvironment::Set(const std::string& name, std::optional<std::string> value) {
  const char* old = std::getenv(name.c_str());
  // Copied before Apply, which may invalidate `old`; nullopt means unset, not empty.
  saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
  Apply(name, value);
}

}  // namespace test_support
