/*
 * Decides whether a type has left the icon container: the feature must be on, and then either
 * "enable_all" or the type's own parameter, false by default, must be true.
 */
#include "platform/chromium/location_bar/page_actions_migration.hpp"

#include "platform/chromium/location_bar/page_action_icon_kind.hpp"

bool IsPageActionMigrated(PageActionIconType type) {
  const std::optional<PageActionIconKind> kind = FindPageActionIconKind(type);
  // The null check has to come first, because the pointer serves as a parameter name below. It
  // also keeps "enable_all" from moving a type that has no parameter.
  if (!kind || kind->migration_param == nullptr) return false;
  if (!base::FeatureList::IsEnabled(features::kPageActionsMigration)) return false;
  if (features::kPageActionsMigrationEnableAll.Get()) return true;
  const base::FeatureParam<bool> own{&features::kPageActionsMigration, kind->migration_param, false};
  return own.Get();
}
