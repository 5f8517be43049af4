/*
 * Sets the window's permissions from the browser and keeps can fullscreen up to date. It needs
 * both the browser's permission and the setting, so turning the setting on cannot override a
 * browser that forbids it.
 */
#include "platform/chromium/window/browser_view.hpp"

BrowserView::BrowserView(Browser& browser, FullscreenAllowedPref& fullscreen_allowed)
    : browser_(&browser), fullscreen_allowed_(&fullscreen_allowed) {
  SetCanResize(browser.can_resize());
  SetCanMaximize(browser.can_maximize());
  SetCanFullscreen(FullscreenAllowed());
  SetCanMinimize(true);
  fullscreen_watch_ = fullscreen_allowed.AddWatcher([this] { SetCanFullscreen(FullscreenAllowed()); });
}

bool BrowserView::FullscreenAllowed() const { return browser_->can_fullscreen() && fullscreen_allowed_->GetValue(); }
