/*
 * Hands the registry to the base throttle and keeps the name pointer uncopied.
 */
#include "platform/chromium/content/platform_navigation_throttle.hpp"

namespace content {

PlatformNavigationThrottle::PlatformNavigationThrottle(NavigationThrottleRegistryImpl& registry, const char* name)
    : NavigationThrottle(registry), name_(name) {}

}  // namespace content
