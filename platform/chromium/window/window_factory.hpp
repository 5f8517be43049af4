#pragma once

#include "platform/chromium/window/native_widget_mac_ns_window.hpp"
#include "platform/chromium/window/native_widget_ns_window_params.hpp"

#include <memory>

namespace views {

// The content rectangle every new widget window is made with; the window
// gets its real bounds later.
inline constexpr appkit::NSRect kPlaceholderContentRect = {{0, 0}, {1, 1}};

// Makes the window the parameters describe: its class, on the placeholder
// content rectangle with the style mask, buffered and not deferred; not
// released when closed; then the three flags.
std::unique_ptr<NativeWidgetMacNSWindow> CreateNativeWidgetNSWindow(const NativeWidgetNSWindowParams& params);

}  // namespace views
