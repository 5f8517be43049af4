#pragma once

#include "platform/chromium/context_menu/context_menu_params.hpp"

namespace content {

// Decides which groups of items a context menu offers for what was clicked.
// The menu asks once per group while it builds itself.
class ContextMenuContentType {
 public:
  enum ItemGroup {
    ITEM_GROUP_CUSTOM,
    ITEM_GROUP_PAGE,
    ITEM_GROUP_LINK,
    ITEM_GROUP_MEDIA_IMAGE,
    ITEM_GROUP_SEARCHWEBFORIMAGE,
    ITEM_GROUP_MEDIA_VIDEO,
    ITEM_GROUP_MEDIA_AUDIO,
    ITEM_GROUP_MEDIA_CANVAS,
    ITEM_GROUP_MEDIA_PLUGIN,
    ITEM_GROUP_EDITABLE,
    ITEM_GROUP_COPY,
    ITEM_GROUP_SEARCH_PROVIDER,
    ITEM_GROUP_PRINT,
    ITEM_GROUP_PARTIAL_TRANSLATE,
    ITEM_GROUP_AUTOFILL,
    ITEM_GROUP_ALL_EXTENSION,
    ITEM_GROUP_CURRENT_EXTENSION,
    ITEM_GROUP_DEVELOPER,
    ITEM_GROUP_DEVTOOLS_UNPACKED_EXT,
    ITEM_GROUP_PRINT_PREVIEW,
  };

  // What the page that was clicked belongs to.
  enum class PageKind {
    kWebPage,
    // A page of an installed extension or app.
    kExtensionPage,
    // A page of an app loaded unpacked, for its developer.
    kUnpackedAppPage,
  };

  explicit ContextMenuContentType(const ContextMenuParams& params, PageKind page_kind = PageKind::kWebPage);

  bool SupportsGroup(ItemGroup group) const;

 private:
  bool SupportsGroupInternal(ItemGroup group) const;

  const ContextMenuParams& params_;
  PageKind page_kind_;
};

}  // namespace content
