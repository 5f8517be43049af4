/*
 * Checks which groups of context menu items are offered for a click, given what was clicked and
 * what kind of page it was on. Each row builds the click's parameters and lists the full set of
 * groups expected. The test asks about the known groups one by one, collects those offered and
 * compares the two sets, so a surplus group fails as surely as a missing one. Small helpers fill
 * in what most rows share: the page address and the groups an ordinary web page has anyway.
 */
#include "platform/chromium/context_menu/context_menu_content_type.hpp"

#include "tests/support/case_name.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <set>

namespace {

using blink::ContextMenuDataMediaType;
using blink::FormControlType;
using content::ContextMenuContentType;
using content::ContextMenuParams;
using Group = ContextMenuContentType::ItemGroup;
using Kind = ContextMenuContentType::PageKind;
using Groups = std::set<Group>;

// The test can only notice groups listed here. A group left out is never asked about, so its being
// offered by mistake would go unseen.
constexpr Group kAllGroups[] = {
    Group::ITEM_GROUP_CUSTOM,
    Group::ITEM_GROUP_PAGE,
    Group::ITEM_GROUP_LINK,
    Group::ITEM_GROUP_MEDIA_IMAGE,
    Group::ITEM_GROUP_SEARCHWEBFORIMAGE,
    Group::ITEM_GROUP_MEDIA_VIDEO,
    Group::ITEM_GROUP_MEDIA_AUDIO,
    Group::ITEM_GROUP_MEDIA_CANVAS,
    Group::ITEM_GROUP_MEDIA_PLUGIN,
    Group::ITEM_GROUP_EDITABLE,
    Group::ITEM_GROUP_COPY,
    Group::ITEM_GROUP_SEARCH_PROVIDER,
    Group::ITEM_GROUP_PRINT,
    Group::ITEM_GROUP_PARTIAL_TRANSLATE,
    Group::ITEM_GROUP_AUTOFILL,
    Group::ITEM_GROUP_ALL_EXTENSION,
    Group::ITEM_GROUP_CURRENT_EXTENSION,
    Group::ITEM_GROUP_DEVELOPER,
    Group::ITEM_GROUP_DEVTOOLS_UNPACKED_EXT,
    Group::ITEM_GROUP_PRINT_PREVIEW,
};

// What every ordinary web page offers, whatever was clicked.
const Groups kEveryWebPage = {Group::ITEM_GROUP_ALL_EXTENSION, Group::ITEM_GROUP_DEVELOPER,
                              Group::ITEM_GROUP_PRINT_PREVIEW};

// Works on its own copy, so the shared set is not changed. For an image row it joins three groups
// with the three common ones and gives six. A group present in both sets counts once.
Groups With(Groups groups, const Groups& more = kEveryWebPage) {
  groups.insert(more.begin(), more.end());
  return groups;
}

// Gives the click a page address, by default that of an ordinary web page. The address matters:
// the row without one expects only the common groups and no page group.
ContextMenuParams On(ContextMenuParams params, const char* page = "https://mail.example/") {
  params.page_url = GURL(page);
  return params;
}

struct GroupCase {
  const char* name = "";
  ContextMenuParams params = {};
  // Only the extension and unpacked app rows change this. The developer-tools rows keep kWebPage,
  // so those pages must be recognized by their address and not by their kind.
  Kind kind = Kind::kWebPage;
  // The complete expected set, not just the additions. Rows for extension and developer-tools
  // pages write it out without With, because such pages lack some of the common groups.
  Groups groups = {};
};

// Lets GoogleTest print the row's name on failure instead of dumping the bytes of the struct.
void PrintTo(const GroupCase& row, std::ostream* out) { *out << row.name; }

// Like the shared set above, this must be defined before the table, which copies it while the
// file's objects are being initialized in order.
const GURL kLink("https://help.example/");
// Stands for items the page itself adds to its menu. On an ordinary page they come in addition to
// the page group and do not replace it.
const std::vector<content::MenuItem> kOwnItems = {{.label = u"Own", .action = 1}};
constexpr const char kDevTools[] = "devtools://devtools/bundled/inspector.html";

// clang-format off
const GroupCase kGroupCases[] = {
    {.name = "EmptyPageSpace", .params = On({}), .groups = With({Group::ITEM_GROUP_PAGE})},
    {.name = "PageWithoutAddress", .params = {}, .groups = kEveryWebPage},
    {.name = "Link", .params = On({.link_url = kLink, .unfiltered_link_url = kLink}),
     .groups = With({Group::ITEM_GROUP_LINK})},
    {.name = "LinkTheRendererFiltered", .params = On({.unfiltered_link_url = GURL("javascript:x()")}),
     .groups = With({Group::ITEM_GROUP_LINK})},
    {.name = "Image", .params = On({.media_type = ContextMenuDataMediaType::kImage}),
     .groups = With({Group::ITEM_GROUP_MEDIA_IMAGE, Group::ITEM_GROUP_SEARCHWEBFORIMAGE, Group::ITEM_GROUP_PRINT})},
    {.name = "Video", .params = On({.media_type = ContextMenuDataMediaType::kVideo}),
     .groups = With({Group::ITEM_GROUP_MEDIA_VIDEO})},
    {.name = "Audio", .params = On({.media_type = ContextMenuDataMediaType::kAudio}),
     .groups = With({Group::ITEM_GROUP_MEDIA_AUDIO})},
    {.name = "Canvas", .params = On({.media_type = ContextMenuDataMediaType::kCanvas}),
     .groups = With({Group::ITEM_GROUP_MEDIA_CANVAS})},
    {.name = "Plugin", .params = On({.media_type = ContextMenuDataMediaType::kPlugin}),
     .groups = With({Group::ITEM_GROUP_MEDIA_PLUGIN})},
    {.name = "Selection", .params = On({.selection_text = u"x"}),
     .groups = With({Group::ITEM_GROUP_COPY, Group::ITEM_GROUP_SEARCH_PROVIDER, Group::ITEM_GROUP_PRINT,
                     Group::ITEM_GROUP_PARTIAL_TRANSLATE})},
    {.name = "SelectionInTextField",
     .params = On({.selection_text = u"x", .is_editable = true, .form_control_type = FormControlType::kInputText}),
     .groups = With({Group::ITEM_GROUP_EDITABLE, Group::ITEM_GROUP_AUTOFILL, Group::ITEM_GROUP_SEARCH_PROVIDER,
                     Group::ITEM_GROUP_PRINT, Group::ITEM_GROUP_PARTIAL_TRANSLATE})},
    {.name = "PasswordField", .params = On({.is_editable = true, .form_control_type = FormControlType::kInputPassword}),
     .groups = With({Group::ITEM_GROUP_EDITABLE, Group::ITEM_GROUP_AUTOFILL})},
    {.name = "TextArea", .params = On({.is_editable = true, .form_control_type = FormControlType::kTextArea}),
     .groups = With({Group::ITEM_GROUP_EDITABLE})},
    {.name = "EditableRegion", .params = On({.is_editable = true}), .groups = With({Group::ITEM_GROUP_EDITABLE})},
    {.name = "OwnItems", .params = On({.custom_items = kOwnItems}),
     .groups = With({Group::ITEM_GROUP_CUSTOM, Group::ITEM_GROUP_PAGE})},
    {.name = "ExtensionPage", .params = On({}, "chrome-extension://app/main.html"), .kind = Kind::kExtensionPage,
     .groups = {Group::ITEM_GROUP_PAGE, Group::ITEM_GROUP_CURRENT_EXTENSION, Group::ITEM_GROUP_DEVELOPER,
                Group::ITEM_GROUP_PRINT_PREVIEW}},
    {.name = "UnpackedAppPage", .params = On({}, "chrome-extension://app/main.html"), .kind = Kind::kUnpackedAppPage,
     .groups = {Group::ITEM_GROUP_PAGE, Group::ITEM_GROUP_CURRENT_EXTENSION, Group::ITEM_GROUP_DEVELOPER,
                Group::ITEM_GROUP_DEVTOOLS_UNPACKED_EXT, Group::ITEM_GROUP_PRINT_PREVIEW}},
    // A developer-tools page keeps only its own items, its fields, its
    // selection and the developer items.
    {.name = "DevToolsPage", .params = On({}, kDevTools), .groups = {Group::ITEM_GROUP_DEVELOPER}},
    {.name = "DevToolsImage", .params = On({.media_type = ContextMenuDataMediaType::kImage}, kDevTools),
     .groups = {Group::ITEM_GROUP_DEVELOPER}},
    {.name = "DevToolsSelectionInField",
     .params = On({.selection_text = u"x", .is_editable = true, .form_control_type = FormControlType::kInputText,
                   .custom_items = kOwnItems}, kDevTools),
     .groups = {Group::ITEM_GROUP_CUSTOM, Group::ITEM_GROUP_EDITABLE, Group::ITEM_GROUP_SEARCH_PROVIDER,
                Group::ITEM_GROUP_DEVELOPER}},
    {.name = "DevToolsSelection", .params = On({.selection_text = u"x"}, kDevTools),
     .groups = {Group::ITEM_GROUP_COPY, Group::ITEM_GROUP_SEARCH_PROVIDER, Group::ITEM_GROUP_DEVELOPER}},
    {.name = "DevToolsOwnItemsInField",
     .params = On({.is_editable = true, .custom_items = kOwnItems}, kDevTools),
     .groups = {Group::ITEM_GROUP_CUSTOM, Group::ITEM_GROUP_DEVELOPER}},
};
// clang-format on

class ContentTypeTest : public testing::TestWithParam<GroupCase> {};

// For selected text on a web page, for example, the row expects copy, search, print and partial
// translation plus the three common groups, seven in all. With the same selection in a text field,
// the editing and autofill groups take the place of copy, which makes eight.
TEST_P(ContentTypeTest, OffersExactlyTheseGroups) {
  const ContextMenuContentType content_type(GetParam().params, GetParam().kind);
  Groups offered;
  for (Group group : kAllGroups) {
    // Each group is decided independently, so the order of the list has no effect on the result.
    if (content_type.SupportsGroup(group)) offered.insert(group);
  }
  // Comparing whole sets lets GoogleTest print both on a mismatch, which shows at once which
  // groups differ.
  EXPECT_EQ(offered, GetParam().groups);
}

INSTANTIATE_TEST_SUITE_P(Rows, ContentTypeTest, testing::ValuesIn(kGroupCases), test_support::CaseName());

}  // namespace
