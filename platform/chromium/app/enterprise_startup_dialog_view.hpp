#pragma once

namespace policy {

// The dialog shown while the machine-level cloud-management enrollment runs
// at start-up.
class EnterpriseStartupDialogView {
 public:
  explicit EnterpriseStartupDialogView(bool showing = true) : showing_(showing) {}

  bool IsShowing() const { return showing_; }
  void Close() { showing_ = false; }

 private:
  bool showing_;
};

}  // namespace policy
