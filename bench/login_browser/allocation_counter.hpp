#pragma once

#include <cstddef>

namespace bench {

// How many times the program has called operator new so far. Linking
// allocation_counter.cpp replaces the global operator new with one that
// counts.
std::size_t AllocationCount();

}  // namespace bench
