/*
 * Defines the shared constants that identify browser window controls, grouped by the area they
 * stand in. Being inline constexpr, each is a single object across the program and is ready before
 * any dynamic initialization runs. Each string repeats its constant's name; the compiler does not
 * compare the two, so a rename has to change both.
 */
#pragma once

#include "platform/chromium/views/element_identifier.hpp"

// The element identifiers of a browser window's controls, by which bubbles,
// in-product help and tests find them.

// Toolbar.
inline constexpr ui::ElementIdentifier kToolbarBackButtonElementId{"kToolbarBackButtonElementId"};
// The toolbar group runs in the order in which ToolbarView declares its control pointers.
inline constexpr ui::ElementIdentifier kToolbarForwardButtonElementId{"kToolbarForwardButtonElementId"};
inline constexpr ui::ElementIdentifier kReloadButtonElementId{"kReloadButtonElementId"};
inline constexpr ui::ElementIdentifier kToolbarHomeButtonElementId{"kToolbarHomeButtonElementId"};
inline constexpr ui::ElementIdentifier kToolbarSplitTabsToolbarButtonElementId{
    "kToolbarSplitTabsToolbarButtonElementId"};
// The location bar counts here as one control of the toolbar; the controls inside it have their
// own group at the end.
inline constexpr ui::ElementIdentifier kLocationBarElementId{"kLocationBarElementId"};
inline constexpr ui::ElementIdentifier kToolbarExtensionsContainerElementId{"kToolbarExtensionsContainerElementId"};
inline constexpr ui::ElementIdentifier kPinnedToolbarActionsContainerElementId{
    "kPinnedToolbarActionsContainerElementId"};
// Grouped with the toolbar because ToolbarView holds the tab search button, not the tab strip.
inline constexpr ui::ElementIdentifier kTabSearchButtonElementId{"kTabSearchButtonElementId"};
inline constexpr ui::ElementIdentifier kToolbarBatterySaverButtonElementId{"kToolbarBatterySaverButtonElementId"};
inline constexpr ui::ElementIdentifier kToolbarPerformanceInterventionButtonElementId{
    "kToolbarPerformanceInterventionButtonElementId"};
inline constexpr ui::ElementIdentifier kToolbarMediaButtonElementId{"kToolbarMediaButtonElementId"};
inline constexpr ui::ElementIdentifier kToolbarAvatarButtonElementId{"kToolbarAvatarButtonElementId"};
inline constexpr ui::ElementIdentifier kToolbarOverflowButtonElementId{"kToolbarOverflowButtonElementId"};
inline constexpr ui::ElementIdentifier kToolbarAppMenuButtonElementId{"kToolbarAppMenuButtonElementId"};

// Tab strip region.
inline constexpr ui::ElementIdentifier kNewTabButtonElementId{"kNewTabButtonElementId"};
inline constexpr ui::ElementIdentifier kTabStripRegionElementId{"kTabStripRegionElementId"};

// Location bar.
inline constexpr ui::ElementIdentifier kLocationIconElementId{"kLocationIconElementId"};
inline constexpr ui::ElementIdentifier kBookmarkStarViewElementId{"kBookmarkStarViewElementId"};
inline constexpr ui::ElementIdentifier kInstallPwaElementId{"kInstallPwaElementId"};
