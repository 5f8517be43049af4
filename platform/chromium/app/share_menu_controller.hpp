#pragma once

#include "platform/appkit/object.hpp"

#include <string>

// The delegate of the File menu's Share submenu: on the platform it fills
// the submenu with the system's sharing services each time it opens. The
// stand-in only stands where the submenu's delegate is.
//
// This is a UI thread class.
class ShareMenuController : public appkit::NSObject {
 public:
  // appkit::NSObject:
  std::string description() const override { return "ShareMenuController"; }
};
