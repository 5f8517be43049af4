#pragma once

#include "platform/chromium/menus/localized_string.hpp"

#include <span>

// The string ids whose texts name the product. The product name is the
// browser build's, so these texts are the build's too: it defines the table
// (login_browser/main_menu/), and a program that links this library links
// the build's main-menu change with it.

// The localized product name, which the browser's start-up passes to the
// main menu.
inline constexpr int IDS_PRODUCT_NAME = 103;

std::span<const LocalizedString> ProductStrings();
