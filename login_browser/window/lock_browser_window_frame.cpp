#include "login_browser/window/lock_browser_window_frame.hpp"

namespace {

void HideAndDisable(appkit::NSWindow& window, appkit::NSWindowButton kind) {
  appkit::NSButton* button = window.standardWindowButton(kind);
  if (button == nullptr) return;
  button->setHidden(true);
  button->setEnabled(false);
}

}  // namespace

void LockBrowserWindowFrame(appkit::NSWindow& window, BrowserView& browser_view) {
  HideAndDisable(window, appkit::NSWindowMiniaturizeButton);
  HideAndDisable(window, appkit::NSWindowZoomButton);

  if (window.respondsToSelector(appkit::WindowSelector::setCollectionBehavior)) {
    window.setCollectionBehavior(window.collectionBehavior() & ~appkit::NSWindowCollectionBehaviorFullScreenPrimary);
  }
  if (window.respondsToSelector(appkit::WindowSelector::setMovable)) window.setMovable(false);
  if (window.respondsToSelector(appkit::WindowSelector::setMovableByWindowBackground)) {
    window.setMovableByWindowBackground(false);
  }

  // Each change the widget hears of applies the window's size limits again
  // from all four, so resize goes first and maximize second: from then on
  // no re-application brings back the resizable bit, the zoom button or
  // full-screen-primary.
  browser_view.SetCanResize(false);
  browser_view.SetCanMaximize(false);
  browser_view.SetCanFullscreen(false);
  browser_view.SetCanMinimize(false);

  if (window.respondsToSelector(appkit::WindowSelector::setShowsResizeIndicator)) {
    window.setShowsResizeIndicator(false);
  }

  const appkit::NSRect frame = window.frame();
  if (!appkit::NSIsEmptyRect(frame)) {
    window.setMinSize(frame.size);
    window.setMaxSize(frame.size);
  }
}
