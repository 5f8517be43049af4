/*
 * Stores the number, then picks the form of the menu entry from the length of the device list,
 * which is read through the proxy on each call.
 */
#include "platform/chromium/context_menu/click_to_call_context_menu_observer.hpp"

#include "platform/chromium/context_menu/context_menu_source.hpp"
#include "platform/chromium/menus/command_ids.hpp"
#include "platform/chromium/menus/context_menu_strings.hpp"
#include "platform/chromium/menus/l10n_util.hpp"

#include <algorithm>

ClickToCallContextMenuObserver::ClickToCallContextMenuObserver(RenderViewContextMenuProxy* proxy) : proxy_(proxy) {}

void ClickToCallContextMenuObserver::BuildMenu(const std::string& phone_number) {
  // Stored before the device check, so phone_number() returns the latest number even when no item
  // is added.
  phone_number_ = phone_number;
  const std::vector<std::u16string>& devices = proxy_->GetSource().call_devices;
  if (devices.empty()) return;
  if (devices.size() == 1) {
    proxy_->AddMenuItem(
        IDC_CONTENT_CONTEXT_SHARING_CLICK_TO_CALL_SINGLE_DEVICE,
        l10n_util::GetStringFUTF16(IDS_CONTENT_CONTEXT_SHARING_CLICK_TO_CALL_SINGLE_DEVICE, devices[0]));
    return;
  }
  sub_menu_model_.Clear();
  const std::size_t shown = std::min(devices.size(), kMaxDevicesShown);
  for (std::size_t i = 0; i < shown; ++i) {
    // The command id carries the device's index in the list: with 12 devices, 10 are shown and the
    // last gets the first id plus 9.
    sub_menu_model_.AddItem(IDC_CONTENT_CONTEXT_SHARING_SUBMENU_FIRST + static_cast<int>(i), devices[i]);
  }
  proxy_->AddSubMenu(IDC_CONTENT_CONTEXT_SHARING_CLICK_TO_CALL_MULTIPLE_DEVICES,
                     l10n_util::GetStringUTF16(IDS_CONTENT_CONTEXT_SHARING_CLICK_TO_CALL_MULTIPLE_DEVICES),
                     &sub_menu_model_);
}
