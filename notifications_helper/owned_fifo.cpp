/*
 * Keeps the identity of the daemon's own FIFO in globals, which both the ordinary cleanup and the
 * signal handler compare with the path before deleting it.
 */
#include "notifications_helper/owned_fifo.hpp"

#include "notifications_helper/fifo_path.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>

namespace notifications_helper {
namespace {

// Written once, before `owned` is set; read by the signal handler.
dev_t ownedDevice = 0;
ino_t ownedInode = 0;
std::atomic<bool> owned{false};
static_assert(std::atomic<bool>::is_always_lock_free, "read in a signal handler");

}  // namespace

void rememberOwnedFifo(dev_t device, ino_t inode) {
  ownedDevice = device;
  ownedInode = inode;
  // Pairs with the acquire load in `removeOwnedFifo`: whoever sees true also sees both numbers.
  owned.store(true, std::memory_order_release);
}

void removeOwnedFifo() {
  if (!owned.load(std::memory_order_acquire)) return;
  struct stat info {};
  // `lstat` examines a link itself, not its target.
  if (::lstat(kFifoPath, &info) != 0) return;
  if (!S_ISFIFO(info.st_mode) || info.st_dev != ownedDevice || info.st_ino != ownedInode) return;
  ::unlink(kFifoPath);
}

}  // namespace notifications_helper
