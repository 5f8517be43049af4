#pragma once

#include "platform/chromium/views/action_id.hpp"

// The tab-search action of a window's action tree.
inline constexpr actions::ActionId kActionTabSearch = 403;
