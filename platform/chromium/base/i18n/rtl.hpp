#pragma once

namespace base::i18n {

// Whether the interface language is written right to left. The process
// decides it once from its locale at start-up; a test sets it.
bool IsRTL();
void SetRTLForTesting(bool rtl);

}  // namespace base::i18n
