#pragma once

#include "platform/chromium/location_bar/location_bar_model.hpp"
#include "platform/chromium/views/button.hpp"
#include "platform/chromium/views/drag_controller.hpp"

#include <string>

// The leading icon of the location bar: it shows the page's security state
// (a lock, a warning with its label, a file or product icon) and, when
// clicked, opens the page-information bubble. What the icon and label show
// follows the bar's model at each update; where it stands and whether it
// shows is the bar's layout's business.
class LocationIconView : public views::Button {
 public:
  class Delegate {
   public:
    virtual const LocationBarModel& GetLocationBarModel() const = 0;
    // The icon was clicked: open the page-information bubble.
    virtual void OnLocationIconPressed() = 0;

   protected:
    virtual ~Delegate() = default;
  };

  explicit LocationIconView(Delegate* delegate);

  const char* GetClassName() const override { return "LocationIconView"; }

  // Takes the icon and label from the model as it is now.
  void Update();

  void set_drag_controller(views::DragController* drag_controller) { drag_controller_ = drag_controller; }
  views::DragController* drag_controller() const { return drag_controller_; }

  const std::string& icon_name() const { return icon_name_; }
  const std::u16string& label_text() const { return label_text_; }

 protected:
  gfx::Size CalculatePreferredSize() const override;

 private:
  Delegate* delegate_;
  views::DragController* drag_controller_ = nullptr;
  std::string icon_name_;
  std::u16string label_text_;
};
