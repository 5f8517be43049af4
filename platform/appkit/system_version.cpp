/*
 * Holds the reported version in one process-wide atomic, which scoped overrides swap and put back.
 */
#include "platform/appkit/system_version.hpp"

#include <atomic>

namespace appkit {
namespace {

std::atomic<int> gMajorVersion{kDefaultMacOSMajorVersion};

}  // namespace

int MacOSMajorVersion() { return gMajorVersion.load(); }

// Nested overrides must end in reverse order, because each restores the value it found.
ScopedMacOSMajorVersion::ScopedMacOSMajorVersion(int major) : previous_(gMajorVersion.exchange(major)) {}

ScopedMacOSMajorVersion::~ScopedMacOSMajorVersion() { gMajorVersion.store(previous_); }

}  // namespace appkit
