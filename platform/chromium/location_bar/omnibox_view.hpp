#pragma once

#include "platform/chromium/views/view.hpp"

#include <string>
#include <utility>

// The text field of the location bar. In keyword mode the text goes to
// the search engine of the selected keyword.
class OmniboxView : public views::View {
 public:
  const char* GetClassName() const override { return "OmniboxViewViews"; }

  void EnterKeywordMode(std::u16string keyword) { keyword_ = std::move(keyword); }
  void ExitKeywordMode() { keyword_.clear(); }
  bool is_keyword_selected() const { return !keyword_.empty(); }
  const std::u16string& keyword() const { return keyword_; }

 private:
  std::u16string keyword_;
};
