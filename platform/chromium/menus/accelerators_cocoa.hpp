#pragma once

#include "platform/chromium/menus/accelerator.hpp"

#include <map>
#include <memory>
#include <span>

// The commands of the platform's accelerator list whose accelerators the
// command accelerator map keeps. The browser build defines them (a program
// that links this library links the build's main-menu change too).
std::span<const int> GetMenuAcceleratorCommands();

// The process's map from command tag to accelerator, from which the main
// menu's items take their key equivalents. It is made once, on first use,
// from the entries of the platform's accelerator list whose commands the
// build keeps, plus two entries it always sets itself: full screen (F with
// Command, Control and Function) and close window (W with Command, and with
// Shift unless the process is an installed web app's). Under a right-to-left
// interface language it exchanges the entries of back and forward.
//
// This is a UI thread class; only its creation is safe from any thread: a
// caller that comes while another creates the map waits for it.
class AcceleratorsCocoa {
 public:
  using AcceleratorMap = std::map<int, ui::Accelerator>;

  static AcceleratorsCocoa* GetInstance();

  // Keeps whether the process is an installed web app's, for a map made
  // later, and sets the close-window entry of an existing map at once.
  static void SetInstalledWebApp(bool installed_web_app);

  // A map made as the process's would be, from `kept_commands`.
  static std::unique_ptr<AcceleratorsCocoa> CreateForTesting(std::span<const int> kept_commands, bool right_to_left,
                                                             bool installed_web_app);
  // Forgets the process's map and the kept flag, so the next use makes a
  // new one.
  static void ResetForTesting();
  // Runs `hook` inside the making of the process's map (null: nothing).
  static void SetCreationHookForTesting(void (*hook)());

  // The command's entry; null when the map has none. An entry may name no
  // key (back and forward after the right-to-left exchange).
  const ui::Accelerator* GetAcceleratorForCommand(int command_id) const;

  const AcceleratorMap& accelerator_map() const { return accelerators_; }

 private:
  AcceleratorsCocoa(std::span<const int> kept_commands, bool right_to_left, bool installed_web_app);

  void SetCloseWindowAccelerator(bool installed_web_app);

  AcceleratorMap accelerators_;
};
