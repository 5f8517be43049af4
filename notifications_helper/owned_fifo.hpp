#pragma once

#include <sys/types.h>

namespace notifications_helper {

// The FIFO path is shared by every run of the helper, so whoever exits must
// not delete a FIFO that a later run made there. A daemon remembers which
// file it made (its device and inode); the path is deleted only while it
// still names that file. A process that made none, as the one-shot modes,
// deletes nothing.

// Remembers the FIFO this process made at the FIFO path.
void rememberOwnedFifo(dev_t device, ino_t inode);

// Deletes the FIFO path if it still names the FIFO this process made.
// Async-signal-safe: only lstat and unlink.
void removeOwnedFifo();

}  // namespace notifications_helper
