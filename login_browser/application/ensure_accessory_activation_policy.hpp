#pragma once

// Puts the application into the accessory activation policy (no Dock icon,
// no menu bar) unless it already is in it. On the main thread the policy is
// read and, if needed, set at once; from any other thread the same check
// and set is queued to the main thread and the call returns without
// waiting. Keeps no state: every run reads the current policy anew.
void EnsureAccessoryActivationPolicy();
