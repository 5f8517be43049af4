#include "bench/login_browser/allocation_counter.hpp"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> allocation_count{0};

}  // namespace

namespace bench {

std::size_t AllocationCount() { return allocation_count.load(std::memory_order_relaxed); }

}  // namespace bench

// The replacements live apart from their callers so that no caller sees
// both malloc and free inlined as one allocation pair.
void* operator new(std::size_t size) {
  allocation_count.fetch_add(1, std::memory_order_relaxed);
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
