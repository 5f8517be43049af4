#pragma once

#include <string>

namespace l10n_util {

// The localized text of the string id, as the resources hold it; empty for
// an id the resources do not have.
std::u16string GetStringUTF16(int message_id);

// The same text with `argument` at its first placeholder ("$1").
std::u16string GetStringFUTF16(int message_id, const std::u16string& argument);

// A resource text made fit for a macOS menu, left to right: a four-character
// group "(", "&", any character, ")" (a mnemonic in parentheses) is dropped
// whole; any other "&" is dropped, but "&&" becomes one "&"; "..." becomes
// the ellipsis "…".
std::u16string FixUpMenuTitle(const std::u16string& label);

// The localized text, fixed up, as a menu title.
std::u16string GetNSStringWithFixup(int message_id);
std::u16string GetNSStringFWithFixup(int message_id, const std::u16string& argument);

}  // namespace l10n_util
