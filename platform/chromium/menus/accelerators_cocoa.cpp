/*
 * Builds and keeps the process's single map from command to accelerator. One mutex guards the
 * instance, the web app flag and the test hook, so the static functions that touch them take it
 * first. The first `GetInstance` reads the flag as it stands then, while a later
 * `SetInstalledWebApp` rewrites the one entry that depends on it. Lookups on the map itself take
 * no lock.
 */
#include "platform/chromium/menus/accelerators_cocoa.hpp"

#include "platform/chromium/base/i18n/rtl.hpp"
#include "platform/chromium/menus/accelerator_table.hpp"
#include "platform/chromium/menus/command_ids.hpp"

#include <algorithm>
#include <memory>
#include <mutex>
#include <utility>

namespace {

// The state behind the static functions; `mutex` guards the other three fields.
struct Shared {
  std::mutex mutex;
  std::unique_ptr<AcceleratorsCocoa> instance;
  bool installed_web_app = false;
  void (*creation_hook)() = nullptr;
};

// A function-local static is made on the first call, and C++ makes that step thread-safe, so the
// mutex exists before anyone can lock it.
Shared& shared() {
  static Shared state;
  return state;
}

}  // namespace

AcceleratorsCocoa* AcceleratorsCocoa::GetInstance() {
  Shared& state = shared();
  std::lock_guard lock(state.mutex);
  if (!state.instance) {
    // Runs with the mutex held. The mutex is not recursive, so a hook must not call back into the
    // static functions that lock it.
    if (state.creation_hook != nullptr) state.creation_hook();
    // Uses `new` because the constructor is private and `std::make_unique` could not reach it.
    state.instance.reset(
        new AcceleratorsCocoa(GetMenuAcceleratorCommands(), base::i18n::IsRTL(), state.installed_web_app));
  }
  return state.instance.get();
}

void AcceleratorsCocoa::SetInstalledWebApp(bool installed_web_app) {
  Shared& state = shared();
  std::lock_guard lock(state.mutex);
  state.installed_web_app = installed_web_app;
  if (state.instance) state.instance->SetCloseWindowAccelerator(installed_web_app);
}

std::unique_ptr<AcceleratorsCocoa> AcceleratorsCocoa::CreateForTesting(std::span<const int> kept_commands,
                                                                       bool right_to_left, bool installed_web_app) {
  return std::unique_ptr<AcceleratorsCocoa>(new AcceleratorsCocoa(kept_commands, right_to_left, installed_web_app));
}

void AcceleratorsCocoa::SetCreationHookForTesting(void (*hook)()) {
  Shared& state = shared();
  std::lock_guard lock(state.mutex);
  state.creation_hook = hook;
}

// Destroys the map, so pointers obtained from `GetInstance` or from its lookups dangle afterwards.
// The creation hook stays set.
void AcceleratorsCocoa::ResetForTesting() {
  Shared& state = shared();
  std::lock_guard lock(state.mutex);
  state.instance.reset();
  state.installed_web_app = false;
}

// Copies the kept rows first, then sets the two fixed entries, then exchanges back and forward.
// The exchange has to follow the loop, since it works on the entries the loop made. If only
// IDC_BACK is kept, a right-to-left map gives its key to IDC_FORWARD and leaves IDC_BACK an empty
// accelerator.
AcceleratorsCocoa::AcceleratorsCocoa(std::span<const int> kept_commands, bool right_to_left, bool installed_web_app) {
  for (const AcceleratorMapping& entry : GetAcceleratorList()) {
    if (std::find(kept_commands.begin(), kept_commands.end(), entry.command_id) == kept_commands.end()) continue;
    accelerators_.emplace(entry.command_id, ui::Accelerator(entry.keycode, entry.modifiers));
  }
  // Overwrites any entry the loop made, so this key holds whatever the list or the kept commands
  // say.
  accelerators_.insert_or_assign(
      IDC_FULLSCREEN, ui::Accelerator(ui::VKEY_F, ui::EF_COMMAND_DOWN | ui::EF_CONTROL_DOWN | ui::EF_FUNCTION_DOWN));
  SetCloseWindowAccelerator(installed_web_app);
  // Back and forward point the other way in a right-to-left layout; the
  // exchange makes an entry for each, with no key where there was none.
  if (right_to_left) std::swap(accelerators_[IDC_BACK], accelerators_[IDC_FORWARD]);
}

// Serves both the constructor and a later change of the flag, so it must replace an entry that is
// already there; `emplace` would leave the old one.
void AcceleratorsCocoa::SetCloseWindowAccelerator(bool installed_web_app) {
  const int modifiers = installed_web_app ? ui::EF_COMMAND_DOWN : ui::EF_SHIFT_DOWN | ui::EF_COMMAND_DOWN;
  accelerators_.insert_or_assign(IDC_CLOSE_WINDOW, ui::Accelerator(ui::VKEY_W, modifiers));
}

// The pointer leads into the map's own node. A later change of the close-window entry shows
// through it, because the value is assigned in place.
const ui::Accelerator* AcceleratorsCocoa::GetAcceleratorForCommand(int command_id) const {
  const auto found = accelerators_.find(command_id);
  return found == accelerators_.end() ? nullptr : &found->second;
}
