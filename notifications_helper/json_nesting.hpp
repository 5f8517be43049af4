#pragma once

#include <cstddef>
#include <string_view>

namespace notifications_helper {

// True when the JSON text `text` opens more than `limit` arrays and objects
// inside one another. Brackets inside strings do not count. For text that
// is not JSON the answer means nothing; the parser rejects such text anyway.
bool jsonNestsDeeperThan(std::string_view text, std::size_t limit);

}  // namespace notifications_helper
