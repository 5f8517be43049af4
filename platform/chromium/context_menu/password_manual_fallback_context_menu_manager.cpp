/*
 * Adds at most one item to the page menu, through the proxy given at construction. The click's
 * parameters go unused, so the caller decides for which clicks this step runs.
 */
#include "platform/chromium/context_menu/password_manual_fallback_context_menu_manager.hpp"

#include "platform/chromium/base/feature_list.hpp"
#include "platform/chromium/context_menu/context_menu_features.hpp"
#include "platform/chromium/context_menu/context_menu_source.hpp"
#include "platform/chromium/menus/command_ids.hpp"
#include "platform/chromium/menus/context_menu_strings.hpp"
#include "platform/chromium/menus/l10n_util.hpp"

PasswordManualFallbackContextMenuManager::PasswordManualFallbackContextMenuManager(RenderViewContextMenuProxy* proxy)
    : proxy_(proxy) {}

void PasswordManualFallbackContextMenuManager::AppendItems(const content::ContextMenuParams& /*params*/) {
  // Both conditions are read at each call, since nothing about the feature or the driver is kept.
  if (!base::FeatureList::IsEnabled(password_manager::features::kPasswordManualFallbackAvailable) ||
      !proxy_->GetSource().password_manager.has_value()) {
    return;
  }
  proxy_->AddMenuItem(IDC_CONTENT_CONTEXT_AUTOFILL_FALLBACK_PASSWORDS,
                      l10n_util::GetStringUTF16(IDS_CONTENT_CONTEXT_AUTOFILL_FALLBACK_PASSWORDS));
}
