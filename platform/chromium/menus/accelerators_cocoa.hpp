#pragma once

#include "platform/chromium/menus/accelerator.hpp"

#include <map>
#include <span>

// The process's map from command tag to accelerator, from which the main
// menu's items take their key equivalents. It is made once, on first use,
// from the entries of the platform's accelerator list whose commands the
// build keeps, plus two entries it always sets itself: full screen (F with
// Command, Control and Function) and close window (W with Command, and with
// Shift unless the process is an installed web app's). Under a right-to-left
// interface language it exchanges the entries of back and forward.
//
// This is a main-thread class; only its creation is safe from any thread:
// a caller that comes while another creates the map waits for it.
class AcceleratorsCocoa {
 public:
  using AcceleratorMap = std::map<int, ui::Accelerator>;
  // Gives, when the map is made, the commands whose accelerators of the
  // platform's list the map keeps. It must not use the map itself.
  using KeptCommandsProvider = std::span<const int> (*)();

  // The build registers its provider before the map is first used; a map
  // made without one keeps none of the list.
  static void SetKeptCommandsProvider(KeptCommandsProvider provider);

  static AcceleratorsCocoa* GetInstance();

  // Keeps whether the process is an installed web app's, for a map made
  // later, and sets the close-window entry of an existing map at once.
  static void SetInstalledWebApp(bool installed_web_app);

  // Forgets the map (and the kept flag), so the next use makes a new one.
  static void ResetForTesting();

  // The command's entry; null when the map has none. An entry may name no
  // key (back and forward after the right-to-left exchange).
  const ui::Accelerator* GetAcceleratorForCommand(int command_id) const;

  const AcceleratorMap& accelerator_map() const { return accelerators_; }

 private:
  AcceleratorsCocoa(std::span<const int> kept_commands, bool right_to_left, bool installed_web_app);

  void SetCloseWindowAccelerator(bool installed_web_app);

  AcceleratorMap accelerators_;
};
