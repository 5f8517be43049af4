#pragma once

#include <cstdint>

// The icons a location bar's icon container can hold. The values are the
// platform's; values not named here (7, 12, 13, 16, 17, 18, 27, 33) make
// no view.
enum class PageActionIconType : std::int32_t {
  kBookmarkStar = 0,
  kClickToCall = 1,
  kCookieControls = 2,
  kFileSystemAccess = 3,
  kFind = 4,
  kMemorySaver = 5,
  kIntentPicker = 6,
  kManagePasswords = 8,
  kPaymentsOfferNotification = 9,
  kPriceTracking = 10,
  kPwaInstall = 11,
  kSaveAutofillAddress = 14,
  kSaveCard = 15,
  kSmsRemoteFetcher = 19,
  kTranslate = 20,
  kVirtualCardEnroll = 21,
  kFilledCardInformation = 22,
  kZoom = 23,
  kSaveIban = 24,
  kMandatoryReauth = 25,
  kPriceInsights = 26,
  kProductSpecifications = 28,
  kLensOverlay = 29,
  kDiscounts = 30,
  kOptimizationGuide = 31,
  kCollaborationMessaging = 32,
  kLensOverlayHomework = 34,
  kAiMode = 35,
};
