#include "platform/chromium/location_bar/location_icon_view.hpp"

#include <string_view>

namespace {

constexpr int kIconWidth = 16;
// A label takes this much room per character, in this stand-in's font.
constexpr int kLabelCharacterWidth = 7;

struct IconFor {
  std::string_view scheme;
  security_state::SecurityLevel level;
  const char* icon_name;
  const char16_t* label;
};

// Read in order; the first row whose scheme begins the address and whose
// level matches (or is NONE for any level of that scheme) wins.
constexpr IconFor kIcons[] = {
    {.scheme = "https:", .level = security_state::SECURE, .icon_name = "lock", .label = u""},
    {.scheme = "https:", .level = security_state::DANGEROUS, .icon_name = "dangerous", .label = u"Dangerous site"},
    {.scheme = "chrome:", .level = security_state::NONE, .icon_name = "product", .label = u""},
    {.scheme = "file:", .level = security_state::NONE, .icon_name = "file", .label = u"File"},
    {.scheme = "", .level = security_state::NONE, .icon_name = "not_secure", .label = u"Not secure"},
};

}  // namespace

LocationIconView::LocationIconView(Delegate* delegate) : delegate_(delegate) {
  SetCallback([this] { delegate_->OnLocationIconPressed(); });
}

void LocationIconView::Update() {
  const LocationBarModel& model = delegate_->GetLocationBarModel();
  for (const IconFor& row : kIcons) {
    if (!std::string_view(model.url).starts_with(row.scheme)) continue;
    if (row.level != security_state::NONE && row.level != model.security_level) continue;
    icon_name_ = row.icon_name;
    label_text_ = row.label;
    return;
  }
}

gfx::Size LocationIconView::CalculatePreferredSize() const {
  const int label_width = static_cast<int>(label_text_.size()) * kLabelCharacterWidth;
  return gfx::Size{kIconWidth + label_width, kIconWidth};
}
