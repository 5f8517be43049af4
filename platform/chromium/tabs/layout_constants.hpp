#pragma once

// Sizes the browser window's views share, some larger in touch mode.
enum LayoutConstant {
  // A tab's height; a tab shorter than this shows no icons.
  TAB_HEIGHT,
  // Room between the tab strip and the controls beside it.
  TAB_STRIP_PADDING,
};

int GetLayoutConstant(LayoutConstant constant);
