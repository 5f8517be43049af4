#pragma once

// Told when a browser command it watches is enabled or disabled.
class CommandObserver {
 public:
  virtual void EnabledStateChangedForCommand(int id, bool enabled) = 0;

 protected:
  virtual ~CommandObserver() = default;
};
