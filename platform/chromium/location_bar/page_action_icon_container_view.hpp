#pragma once

#include "platform/chromium/location_bar/page_action_icon_controller.hpp"
#include "platform/chromium/location_bar/page_action_icon_params.hpp"
#include "platform/chromium/views/view.hpp"

// The location bar's trailing icons, in the order of the list it was given,
// from the leading edge, with the given spacing between them.
class PageActionIconContainerView : public views::View {
 public:
  explicit PageActionIconContainerView(const PageActionIconParams& params);

  const char* GetClassName() const override { return "PageActionIconContainerView"; }

  PageActionIconController* controller() { return &controller_; }
  int between_icon_spacing() const { return between_icon_spacing_; }

  void Layout() override;

 protected:
  gfx::Size CalculatePreferredSize() const override;

 private:
  PageActionIconController controller_;
  int between_icon_spacing_;
};
