#pragma once

#include "platform/appkit/application.hpp"
#include "platform/appkit/system_version.hpp"
#include "platform/chromium/base/i18n/rtl.hpp"
#include "platform/chromium/menus/accelerators_cocoa.hpp"
#include "platform/chromium/menus/main_menu_builder.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace main_menu_test {

// A process's application object with a fresh command accelerator map that
// keeps what the login browser keeps, on a system of the version the test
// sets.
class MainMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    appkit::NSApplication::resetSharedApplication();
    app_ = &appkit::NSApplication::sharedApplication();
    base::i18n::SetRTLForTesting(false);
    AcceleratorsCocoa::ResetForTesting();
  }

  void TearDown() override {
    AcceleratorsCocoa::ResetForTesting();
    base::i18n::SetRTLForTesting(false);
    appkit::NSApplication::resetSharedApplication();
  }

  void SetMacOSMajorVersion(int major) {
    version_.reset();
    version_.emplace(major);
  }

  std::shared_ptr<appkit::NSMenu> Build(bool is_pwa, const std::u16string& product_name = u"Web Browser") {
    return chrome::BuildMainMenu(app_, &controller_, product_name, is_pwa);
  }

  appkit::NSApplication* app_ = nullptr;
  appkit::NSObject controller_;
  std::optional<appkit::ScopedMacOSMajorVersion> version_;
};

}  // namespace main_menu_test
