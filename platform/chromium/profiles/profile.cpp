/*
 * Fills a new preference registry for each profile before its preference service is built, so no
 * two profiles share a registry.
 */
#include "platform/chromium/profiles/profile.hpp"

#include "platform/chromium/profiles/browser_prefs.hpp"

namespace {

std::unique_ptr<PrefRegistrySimple> MakeProfileRegistry() {
  auto registry = std::make_unique<PrefRegistrySimple>();
  RegisterProfilePrefs(registry.get());
  return registry;
}

}  // namespace

Profile::Profile(ProfileType type) : type_(type), prefs_(MakeProfileRegistry()) {}
