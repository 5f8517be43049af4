#pragma once

namespace notifications_helper {

// Registers the helper's own application bundle with Launch Services, so the
// notification service knows the application its notifications come from.
// Skipped when the bundle has no URL; the outcome is not looked at.
void RegisterHelperBundle();

}  // namespace notifications_helper
