// The texts that name the product: the build carries the name "Tovanu Login".
#include "platform/chromium/menus/product_strings.hpp"

namespace {

constexpr LocalizedString kProductStrings[] = {
    {IDS_PRODUCT_NAME, u"Tovanu Login"},
};

}  // namespace

std::span<const LocalizedString> ProductStrings() { return kProductStrings; }
