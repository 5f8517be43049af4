#pragma once

#include "platform/chromium/views/size.hpp"

namespace views {

class View;

// Places and sizes a view's children whenever the view is laid out.
class LayoutManager {
 public:
  virtual ~LayoutManager() = default;

  virtual void Layout(View* host) = 0;
  virtual gfx::Size GetPreferredSize(const View* host) const = 0;
};

}  // namespace views
