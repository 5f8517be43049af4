#pragma once

namespace appkit {

// The major version of the macOS the process runs on (14, 15, 26, …). Code
// that uses an interface of a newer system asks it first.
int MacOSMajorVersion();

// Sets the version that `MacOSMajorVersion` reports, for the life of the
// object, and puts the previous one back afterwards. Without one, the
// version is `kDefaultMacOSMajorVersion`.
class ScopedMacOSMajorVersion {
 public:
  explicit ScopedMacOSMajorVersion(int major);
  ~ScopedMacOSMajorVersion();
  ScopedMacOSMajorVersion(const ScopedMacOSMajorVersion&) = delete;
  ScopedMacOSMajorVersion& operator=(const ScopedMacOSMajorVersion&) = delete;

 private:
  int previous_;
};

inline constexpr int kDefaultMacOSMajorVersion = 15;

}  // namespace appkit
