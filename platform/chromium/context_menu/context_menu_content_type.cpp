/*
 * Answers whether a group of menu items fits a click. SupportsGroup first applies the tables for
 * developer-tools pages, which can only take groups away, and then SupportsGroupInternal tests the
 * click's own data. Groups are judged independently, so one click can open several: a linked image
 * gets both the link and the image groups.
 */
#include "platform/chromium/context_menu/context_menu_content_type.hpp"

#include <algorithm>
#include <iterator>

namespace content {
namespace {

using Group = ContextMenuContentType::ItemGroup;
using Kind = ContextMenuContentType::PageKind;
using blink::ContextMenuDataMediaType;
using blink::FormControlType;

constexpr const char kDevToolsScheme[] = "devtools";

// The only groups a developer-tools page offers: its own items, its text
// fields and its selection, and the developer items.
constexpr Group kDevToolsGroups[] = {
    Group::ITEM_GROUP_CUSTOM,          Group::ITEM_GROUP_EDITABLE,  Group::ITEM_GROUP_COPY,
    Group::ITEM_GROUP_SEARCH_PROVIDER, Group::ITEM_GROUP_DEVELOPER,
};
// What a developer-tools page that supplied its own items offers while no
// text is selected.
constexpr Group kDevToolsCustomGroups[] = {Group::ITEM_GROUP_CUSTOM, Group::ITEM_GROUP_DEVELOPER};

// The form controls that autofill offers entries for. A text area or an
// editable region that is no form control holds free text, not a form value.
constexpr FormControlType kAutofillFields[] = {
    FormControlType::kInputText,     FormControlType::kInputSearch,    FormControlType::kInputEmail,
    FormControlType::kInputUrl,      FormControlType::kInputTelephone, FormControlType::kInputNumber,
    FormControlType::kInputPassword,
};

template <typename T, std::size_t N>
bool Contains(const T (&table)[N], T value) {
  return std::find(std::begin(table), std::end(table), value) != std::end(table);
}

}  // namespace

// Only a reference to the parameters is kept, so they must outlive this object.
ContextMenuContentType::ContextMenuContentType(const ContextMenuParams& params, PageKind page_kind)
    : params_(params), page_kind_(page_kind) {}

bool ContextMenuContentType::SupportsGroup(ItemGroup group) const {
  if (params_.page_url.SchemeIs(kDevToolsScheme)) {
    // Selected text brings back the wider table: with custom items and a selection the copy group
    // can pass, without the selection only the custom and developer groups can.
    const bool own_items_only = !params_.custom_items.empty() && params_.selection_text.empty();
    if (own_items_only ? !Contains(kDevToolsCustomGroups, group) : !Contains(kDevToolsGroups, group)) return false;
  }
  return SupportsGroupInternal(group);
}

bool ContextMenuContentType::SupportsGroupInternal(ItemGroup group) const {
  // The unfiltered address is tested, so a link whose usable address was filtered out still counts
  // as a link.
  const bool has_link = !params_.unfiltered_link_url.is_empty();
  const bool has_selection = !params_.selection_text.empty();
  const ContextMenuDataMediaType media = params_.media_type;

  switch (group) {
    case ITEM_GROUP_CUSTOM:
      return !params_.custom_items.empty();
    // The page group is for clicks on nothing in particular: a link, media, a selection or an
    // editable field each rules it out.
    case ITEM_GROUP_PAGE:
      return !has_link && media == ContextMenuDataMediaType::kNone && !has_selection && !params_.is_editable &&
             !params_.page_url.is_empty();
    case ITEM_GROUP_LINK:
      return has_link;
    case ITEM_GROUP_MEDIA_IMAGE:
    case ITEM_GROUP_SEARCHWEBFORIMAGE:
      return media == ContextMenuDataMediaType::kImage;
    case ITEM_GROUP_MEDIA_VIDEO:
      return media == ContextMenuDataMediaType::kVideo;
    case ITEM_GROUP_MEDIA_AUDIO:
      return media == ContextMenuDataMediaType::kAudio;
    case ITEM_GROUP_MEDIA_CANVAS:
      return media == ContextMenuDataMediaType::kCanvas;
    case ITEM_GROUP_MEDIA_PLUGIN:
      return media == ContextMenuDataMediaType::kPlugin;
    case ITEM_GROUP_EDITABLE:
      return params_.is_editable;
    // Selected text in an editable field is left to the editable group, so copy and editable never
    // pass together.
    case ITEM_GROUP_COPY:
      return has_selection && !params_.is_editable;
    case ITEM_GROUP_SEARCH_PROVIDER:
    case ITEM_GROUP_PARTIAL_TRANSLATE:
      return has_selection;
    case ITEM_GROUP_PRINT:
      return has_selection || media == ContextMenuDataMediaType::kImage;
    case ITEM_GROUP_AUTOFILL:
      // The presence test must come before the dereference, because an editable region that is no
      // form control has no kind.
      return params_.is_editable && params_.form_control_type.has_value() &&
             Contains(kAutofillFields, *params_.form_control_type);
    case ITEM_GROUP_ALL_EXTENSION:
      return page_kind_ == Kind::kWebPage;
    case ITEM_GROUP_CURRENT_EXTENSION:
      return page_kind_ != Kind::kWebPage;
    // Both pass here, yet a developer-tools page still loses print preview, as neither of its
    // tables lists it.
    case ITEM_GROUP_DEVELOPER:
    case ITEM_GROUP_PRINT_PREVIEW:
      return true;
    case ITEM_GROUP_DEVTOOLS_UNPACKED_EXT:
      return page_kind_ == Kind::kUnpackedAppPage;
  }
  return false;
}

}  // namespace content
