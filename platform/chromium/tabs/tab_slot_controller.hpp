#pragma once

#include "platform/chromium/views/mouse_event.hpp"

class Tab;

// What a tab asks of the tab strip it stands in.
class TabSlotController {
 public:
  enum class CloseTabSource { kFromMouse, kFromTouch };
  enum class EndDragReason { kComplete, kCaptureLost };

  virtual bool IsActiveTab(const Tab* tab) const = 0;
  // Whether some tab of the split is the active tab.
  virtual bool IsSplitActive(int split) const = 0;
  virtual bool IsTabSelected(const Tab* tab) const = 0;

  // Makes the tab the active one and the only one selected.
  virtual void SelectTab(Tab* tab, const ui::MouseEvent& event) = 0;
  // Selects every tab from the anchor to this one.
  virtual void ExtendSelectionTo(Tab* tab) = 0;
  virtual void ToggleSelected(Tab* tab) = 0;
  virtual void CloseTab(Tab* tab, CloseTabSource source) = 0;
  // Ends a drag of tabs, if one is going on.
  virtual void EndDrag(EndDragReason reason) = 0;

 protected:
  virtual ~TabSlotController() = default;
};
