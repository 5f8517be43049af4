#pragma once

// Works out what the app-menu icon should tell the user (nothing, or an
// upgrade at some severity) and sends it to its delegate.
class AppMenuIconController {
 public:
  enum class IconType { kNone, kUpgradeNotification };
  enum class Severity { kNone, kLow, kMedium, kHigh };

  struct TypeAndSeverity {
    IconType type = IconType::kNone;
    Severity severity = Severity::kNone;

    friend bool operator==(const TypeAndSeverity&, const TypeAndSeverity&) = default;
  };

  class Delegate {
   public:
    virtual void UpdateTypeAndSeverity(TypeAndSeverity type_and_severity) = 0;

   protected:
    virtual ~Delegate() = default;
  };

  explicit AppMenuIconController(Delegate* delegate) : delegate_(delegate) {}

  // Sends the delegate what the icon should show now.
  void UpdateDelegate() { delegate_->UpdateTypeAndSeverity(type_and_severity_); }

  // An upgrade is waiting: the delegate hears of it at once.
  void SetUpgradeSeverity(Severity severity) {
    type_and_severity_ = {severity == Severity::kNone ? IconType::kNone : IconType::kUpgradeNotification, severity};
    UpdateDelegate();
  }

 private:
  Delegate* delegate_;
  TypeAndSeverity type_and_severity_;
};
