#pragma once

#include "platform/chromium/views/label.hpp"

#include <string>
#include <utility>

// The leading bubble that names the search engine the omnibox is in keyword
// mode for ("Search Example").
class SelectedKeywordView : public views::Label {
 public:
  SelectedKeywordView() { SetPreferredSize(gfx::Size{kWidth, kHeight}); }

  const char* GetClassName() const override { return "SelectedKeywordView"; }

  void SetKeyword(std::u16string keyword) { SetText(u"Search " + std::move(keyword)); }

  static constexpr int kWidth = 96;
  static constexpr int kHeight = 20;
};
