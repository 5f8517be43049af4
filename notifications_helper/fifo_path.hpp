#pragma once

namespace notifications_helper {

// Where the Gmail client writes its commands; fixed and shared by all runs.
inline constexpr char kFifoPath[] = "/tmp/tovanu-for-gmail-helper.pipe";

}  // namespace notifications_helper
