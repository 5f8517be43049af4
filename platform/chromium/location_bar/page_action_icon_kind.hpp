/*
 * Holds one constant table that ties an icon type to the facts other code needs about it. The
 * controller looks a type up and builds a view from the row, the view keeps a copy of it, and the
 * migration check reads the same row to learn whether the type can move. A type needs a row here
 * to become an icon, since the controller skips a type without one. The order of the rows does not
 * set the order of the icons; that follows `types_enabled`.
 */
#pragma once

#include "platform/chromium/location_bar/page_action_icon_type.hpp"
#include "platform/chromium/views/browser_element_identifiers.hpp"
#include "platform/chromium/views/element_identifier.hpp"

#include <optional>
#include <span>

// What the icon controller makes for one icon type: the view's class, the
// name its metrics go under, the command a payment icon stands for, the
// element identifier the view carries, and the parameter of the
// page-actions migration that moves the type to the action container (none
// for the types that are never migrated).
struct PageActionIconKind {
  // The lookup key. The search stops at the first row with this value, so a second row for the
  // same type would never be found. The rows use designated initializers, which C++ requires in
  // declaration order, so moving a field here means reordering the rows too.
  PageActionIconType type;
  // Not unique: kClickToCall and kSmsRemoteFetcher are both "SharingIconView", and kSaveCard and
  // kSaveIban are both "SavePaymentIconView". Tell icons apart by `type`. The pointer refers to a
  // string literal, so it stays valid in copies of a row.
  const char* class_name;
  // Not unique either: kClickToCall and kSmsRemoteFetcher both have "ClickToCall". Nor does it
  // have to match the enumerator: kBookmarkStar has "BookmarksStar".
  const char* metrics_name;
  // Differs between the two types that share the payment class: 35008 for kSaveCard and 35035 for
  // kSaveIban. The other rows leave it 0, which means no command.
  int command_id = 0;
  // Set for kBookmarkStar and kPwaInstall. The other rows leave it empty, and the view's
  // constructor then sets no identifier property.
  ui::ElementIdentifier element_id = {};
  // Null keeps the type in the icon container whatever the feature says, as for kSaveCard. A
  // string such as "zoom" is the name of the feature parameter that can move this one type.
  const char* migration_param = nullptr;
};

// Every type that makes a view, each once.
inline constexpr PageActionIconKind kPageActionIconKinds[] = {
    {.type = PageActionIconType::kBookmarkStar,
     .class_name = "StarView",
     .metrics_name = "BookmarksStar",
     .element_id = kBookmarkStarViewElementId},
    {.type = PageActionIconType::kClickToCall, .class_name = "SharingIconView", .metrics_name = "ClickToCall"},
    {.type = PageActionIconType::kCookieControls,
     .class_name = "CookieControlsIconView",
     .metrics_name = "CookieControls",
     .migration_param = "cookie_controls"},
    {.type = PageActionIconType::kFileSystemAccess,
     .class_name = "FileSystemAccessIconView",
     .metrics_name = "FileSystemAccess",
     .migration_param = "file_system_access"},
    {.type = PageActionIconType::kFind, .class_name = "FindBarIcon", .metrics_name = "Find", .migration_param = "find"},
    {.type = PageActionIconType::kMemorySaver,
     .class_name = "MemorySaverChipView",
     .metrics_name = "MemorySaver",
     .migration_param = "memory_saver"},
    {.type = PageActionIconType::kIntentPicker,
     .class_name = "IntentPickerView",
     .metrics_name = "IntentPicker",
     .migration_param = "intent_picker"},
    {.type = PageActionIconType::kManagePasswords,
     .class_name = "ManagePasswordsIconViews",
     .metrics_name = "ManagePasswords",
     .migration_param = "manage_passwords"},
    {.type = PageActionIconType::kPaymentsOfferNotification,
     .class_name = "OfferNotificationIconView",
     .metrics_name = "PaymentsOfferNotification",
     .migration_param = "offer_notification"},
    {.type = PageActionIconType::kPriceTracking,
     .class_name = "PriceTrackingIconView",
     .metrics_name = "PriceTracking",
     .migration_param = "price_tracking"},
    {.type = PageActionIconType::kPwaInstall,
     .class_name = "PwaInstallView",
     .metrics_name = "PWAInstall",
     .element_id = kInstallPwaElementId,
     .migration_param = "pwa_install"},
    {.type = PageActionIconType::kSaveAutofillAddress,
     .class_name = "AddressBubblesIconView",
     .metrics_name = "SaveAutofillAddress",
     .migration_param = "save_address"},
    {.type = PageActionIconType::kSaveCard,
     .class_name = "SavePaymentIconView",
     .metrics_name = "SaveCard",
     .command_id = 35008},
    {.type = PageActionIconType::kSmsRemoteFetcher, .class_name = "SharingIconView", .metrics_name = "ClickToCall"},
    {.type = PageActionIconType::kTranslate,
     .class_name = "TranslateIconView",
     .metrics_name = "Translate",
     .migration_param = "translate"},
    {.type = PageActionIconType::kVirtualCardEnroll,
     .class_name = "VirtualCardEnrollIconView",
     .metrics_name = "VirtualCardEnroll"},
    {.type = PageActionIconType::kFilledCardInformation,
     .class_name = "FilledCardInformationIconView",
     .metrics_name = "FilledCardInformation"},
    {.type = PageActionIconType::kZoom, .class_name = "ZoomView", .metrics_name = "Zoom", .migration_param = "zoom"},
    {.type = PageActionIconType::kSaveIban,
     .class_name = "SavePaymentIconView",
     .metrics_name = "SaveIban",
     .command_id = 35035},
    {.type = PageActionIconType::kMandatoryReauth,
     .class_name = "MandatoryReauthIconView",
     .metrics_name = "MandatoryReauth",
     .migration_param = "mandatory_reauth"},
    {.type = PageActionIconType::kPriceInsights,
     .class_name = "PriceInsightsIconView",
     .metrics_name = "PriceInsights",
     .migration_param = "price_insights"},
    {.type = PageActionIconType::kProductSpecifications,
     .class_name = "ProductSpecificationsIconView",
     .metrics_name = "ProductSpecifications",
     .migration_param = "product_specifications"},
    {.type = PageActionIconType::kLensOverlay,
     .class_name = "LensOverlayPageActionIconView",
     .metrics_name = "LensOverlay",
     .migration_param = "lens_overlay"},
    {.type = PageActionIconType::kDiscounts,
     .class_name = "DiscountsIconView",
     .metrics_name = "Discounts",
     .migration_param = "discounts"},
    {.type = PageActionIconType::kOptimizationGuide,
     .class_name = "OptimizationGuideIconView",
     .metrics_name = "OptimizationGuide"},
    {.type = PageActionIconType::kCollaborationMessaging,
     .class_name = "CollaborationMessagingPageActionIconView",
     .metrics_name = "CollaborationMessaging",
     .migration_param = "collaboration_messaging"},
    {.type = PageActionIconType::kLensOverlayHomework,
     .class_name = "LensOverlayHomeworkPageActionIconView",
     .metrics_name = "LensOverlayHomework"},
    {.type = PageActionIconType::kAiMode, .class_name = "AiModePageActionIconView", .metrics_name = "AiMode"},
};

// The kind for `type`, or none for a type that makes no view.
std::optional<PageActionIconKind> FindPageActionIconKind(PageActionIconType type);
