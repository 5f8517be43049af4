#pragma once

// What a tab's alert indicator can tell of, most pressing first.
enum class TabAlertState {
  kMediaRecording,
  kTabCapturing,
  kBluetoothConnected,
  kUsbConnected,
  kPipPlaying,
  kAudioPlaying,
  kAudioMuting,
};
