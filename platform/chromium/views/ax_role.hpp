#pragma once

namespace ax::mojom {

// What a view is to assistive technology.
enum class Role { kNone, kButton, kGroup, kTabList, kToolbar };

}  // namespace ax::mojom
