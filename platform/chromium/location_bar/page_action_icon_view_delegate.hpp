#pragma once

// What a page-action icon asks of the bar it sits in.
class PageActionIconViewDelegate {
 public:
  // Whether the bar is showing a page's icons at all (false while the
  // omnibox is being edited, say).
  virtual bool ShouldHidePageActionIcons() const = 0;

 protected:
  virtual ~PageActionIconViewDelegate() = default;
};
