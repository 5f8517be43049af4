#pragma once

#include "platform/chromium/views/button.hpp"

// A trailing icon that tells of one kind of content setting the page met
// (cookies blocked, pop-ups blocked, ...); hidden until the page meets it.
class ContentSettingImageView : public views::Button {
 public:
  // The kinds of content setting the bar has an icon for.
  static constexpr int kNumImageTypes = 17;

  explicit ContentSettingImageView(int image_type) : image_type_(image_type) {
    SetVisible(false);
    SetPreferredSize(gfx::Size{16, 16});
  }

  const char* GetClassName() const override { return "ContentSettingImageView"; }
  int image_type() const { return image_type_; }

 private:
  int image_type_;
};
