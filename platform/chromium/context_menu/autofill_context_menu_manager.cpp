/*
 * Adds the address-filling item for a form field unless it is a password field.
 */
#include "platform/chromium/context_menu/autofill_context_menu_manager.hpp"

#include "platform/chromium/context_menu/context_menu_source.hpp"
#include "platform/chromium/menus/command_ids.hpp"
#include "platform/chromium/menus/context_menu_strings.hpp"
#include "platform/chromium/menus/l10n_util.hpp"

AutofillContextMenuManager::AutofillContextMenuManager(RenderViewContextMenuProxy* proxy) : proxy_(proxy) {}

void AutofillContextMenuManager::AppendItems(const content::ContextMenuParams& params) {
  // A password field is never filled from an address.
  if (params.form_control_type == blink::FormControlType::kInputPassword) return;
  // A field without a form-control kind also gets here, since an empty optional never equals a
  // value; this method does not test for one.
  proxy_->AddMenuItem(IDC_CONTENT_CONTEXT_AUTOFILL_ADDRESS,
                      l10n_util::GetStringUTF16(IDS_CONTENT_CONTEXT_AUTOFILL_ADDRESS));
}
