#pragma once

#include <string>
#include <string_view>

namespace ui {

// The icon of a menu item: the name of one of the browser's vector icons,
// or none.
class ImageModel {
 public:
  ImageModel() = default;

  static ImageModel FromVectorIcon(std::string_view icon_name) {
    ImageModel model;
    model.vector_icon_name_ = icon_name;
    return model;
  }

  bool IsEmpty() const { return vector_icon_name_.empty(); }
  const std::string& vector_icon_name() const { return vector_icon_name_; }

  friend bool operator==(const ImageModel&, const ImageModel&) = default;

 private:
  std::string vector_icon_name_;
};

}  // namespace ui
