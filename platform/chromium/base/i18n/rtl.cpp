/*
 * Holds one process-wide direction flag, atomic so that threads may read and set it concurrently.
 */
#include "platform/chromium/base/i18n/rtl.hpp"

#include <atomic>

namespace base::i18n {
namespace {

std::atomic<bool> gRightToLeft{false};

}  // namespace

bool IsRTL() { return gRightToLeft.load(); }

void SetRTLForTesting(bool rtl) { gRightToLeft.store(rtl); }

}  // namespace base::i18n
