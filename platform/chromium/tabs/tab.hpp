#pragma once

#include "platform/chromium/tabs/tab_renderer_data.hpp"
#include "platform/chromium/tabs/tab_slot_controller.hpp"
#include "platform/chromium/views/view.hpp"

class AlertIndicatorButton;
class TabCloseButton;
class TabIcon;
namespace views {
class Label;
}

// One tab of the tab strip: its favicon, alert indicator, close button and
// title. Each layout first works out which of the three controls show (the
// icon-visibility update), then places them. This is a UI thread class.
//
// The constructor's, UpdateIconVisibility's, Layout's and
// OnMouseReleased's bodies are the browser build's (login_browser/tab/): a
// program that links this class links login_browser_tab too.
class Tab : public views::View {
 public:
  // A tab's width when there is room for it.
  static constexpr int kStandardWidth = 200;
  // Room between a tab's edges and its contents, on each side.
  static constexpr int kHorizontalInset = 16;
  // Room between the favicon or alert indicator and the title.
  static constexpr int kTitleSpacing = 6;

  // `controller` outlives the tab.
  explicit Tab(TabSlotController* controller);
  ~Tab() override;

  const char* GetClassName() const override { return "Tab"; }

  // Takes what the page shows, and lays the tab out again. A tab that stops
  // being pinned keeps its pinned layout until its unpin animation ends.
  void SetData(TabRendererData data);
  const TabRendererData& data() const { return data_; }
  void EndUnpinAnimation();

  bool IsActive() const { return controller_->IsActiveTab(this); }
  bool IsSelected() const { return controller_->IsTabSelected(this); }

  // A closing tab is animating out of the strip.
  void set_closing(bool closing) { closing_ = closing; }
  bool closing() const { return closing_; }

  // The tab's bounds less its insets: where its controls go.
  gfx::Rect GetContentsBounds() const;

  void Layout() override;

  // The layout state the last icon-visibility update worked out.
  bool center_icon() const { return center_icon_; }
  bool showing_icon() const { return showing_icon_; }
  bool showing_alert_indicator() const { return showing_alert_indicator_; }
  bool showing_close_button() const { return showing_close_button_; }

  TabIcon* icon() const { return icon_; }
  AlertIndicatorButton* alert_indicator_button() const { return alert_indicator_button_; }
  TabCloseButton* close_button() const { return close_button_; }
  views::Label* title() const { return title_; }

 protected:
  gfx::Size CalculatePreferredSize() const override;
  bool OnMousePressed(const ui::MouseEvent& event) override;
  void OnMouseReleased(const ui::MouseEvent& event) override;

 private:
  // Works out the four flags of the layout state from the tab's size,
  // kind and data.
  void UpdateIconVisibility();
  // The close button's press: records the user action and closes the tab.
  void CloseButtonPressed();
  // Whether the event asks to add the tab to the selection (command on
  // macOS, control elsewhere).
  static bool IsSelectionModifierDown(const ui::MouseEvent& event);

  TabSlotController* const controller_;
  TabRendererData data_;
  bool closing_ = false;
  bool keeps_pinned_layout_ = false;

  // The layout state, in the order the layout reads it.
  bool center_icon_ = false;
  bool showing_icon_ = false;
  bool showing_alert_indicator_ = false;
  bool showing_close_button_ = false;

  TabIcon* icon_ = nullptr;
  AlertIndicatorButton* alert_indicator_button_ = nullptr;
  TabCloseButton* close_button_ = nullptr;
  views::Label* title_ = nullptr;
};
