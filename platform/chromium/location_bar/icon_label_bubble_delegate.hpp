#pragma once

// What an icon with a label in the location bar asks of the bar it sits in.
class IconLabelBubbleDelegate {
 public:
  // The height the bar gives its icons.
  virtual int GetIconLabelBubbleHeight() const = 0;

 protected:
  virtual ~IconLabelBubbleDelegate() = default;
};
