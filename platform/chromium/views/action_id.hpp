#pragma once

namespace actions {

// Names one action of a window's action tree (tab search, translate, ...).
using ActionId = int;

}  // namespace actions
