/*
 * Builds the image-description entry from two values read through the proxy: whether a screen
 * reader runs and whether the preference is on. InitMenu picks the entry's shape from them, and
 * the check mark is worked out from the preference again when asked. Neither value is cached, so
 * the check mark follows the preference even after the menu is built.
 */
#include "platform/chromium/context_menu/accessibility_labels_menu_observer.hpp"

#include "platform/chromium/context_menu/context_menu_source.hpp"
#include "platform/chromium/context_menu/lens_overlay_settings_policy_value.hpp"
#include "platform/chromium/menus/command_ids.hpp"
#include "platform/chromium/menus/context_menu_strings.hpp"
#include "platform/chromium/menus/l10n_util.hpp"
#include "platform/chromium/prefs/pref_names.hpp"

AccessibilityLabelsMenuObserver::AccessibilityLabelsMenuObserver(RenderViewContextMenuProxy* proxy) : proxy_(proxy) {}

void AccessibilityLabelsMenuObserver::InitMenu(const content::ContextMenuParams& /*params*/) {
  if (!ShouldShowLabelsItem()) return;
  if (LabelsEnabled()) {
    proxy_->AddCheckItem(IDC_CONTENT_CONTEXT_ACCESSIBILITY_LABELS_TOGGLE,
                         l10n_util::GetStringUTF16(IDS_CONTENT_CONTEXT_ACCESSIBILITY_LABELS));
    return;
  }
  // The model is a member because the menu is given its address; emptying it first keeps a second
  // InitMenu from listing both choices twice.
  submenu_model_.Clear();
  submenu_model_.AddItem(IDC_CONTENT_CONTEXT_ACCESSIBILITY_LABELS_TOGGLE,
                         l10n_util::GetStringUTF16(IDS_CONTENT_CONTEXT_ACCESSIBILITY_LABELS_ALWAYS));
  submenu_model_.AddItem(IDC_CONTENT_CONTEXT_ACCESSIBILITY_LABELS_TOGGLE_ONCE,
                         l10n_util::GetStringUTF16(IDS_CONTENT_CONTEXT_ACCESSIBILITY_LABELS_ONCE));
  proxy_->AddSubMenu(IDC_CONTENT_CONTEXT_ACCESSIBILITY_LABELS,
                     l10n_util::GetStringUTF16(IDS_CONTENT_CONTEXT_ACCESSIBILITY_LABELS), &submenu_model_);
}

bool AccessibilityLabelsMenuObserver::IsCommandIdSupported(int command_id) const {
  return command_id == IDC_CONTENT_CONTEXT_ACCESSIBILITY_LABELS ||
         command_id == IDC_CONTENT_CONTEXT_ACCESSIBILITY_LABELS_TOGGLE ||
         command_id == IDC_CONTENT_CONTEXT_ACCESSIBILITY_LABELS_TOGGLE_ONCE;
}

bool AccessibilityLabelsMenuObserver::IsCommandIdChecked(int command_id) const {
  // Only the toggle id can be checked. The submenu reuses that id for its "always" choice, which
  // starts unchecked because the preference is off there.
  return command_id == IDC_CONTENT_CONTEXT_ACCESSIBILITY_LABELS_TOGGLE && LabelsEnabled();
}

bool AccessibilityLabelsMenuObserver::ShouldShowLabelsItem() const { return proxy_->GetSource().screen_reader_enabled; }

bool AccessibilityLabelsMenuObserver::LabelsEnabled() const {
  return proxy_->GetSource().profile.GetPrefs()->GetBoolean(prefs::kAccessibilityImageLabelsEnabled);
}
