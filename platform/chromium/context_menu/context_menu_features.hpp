#pragma once

#include "platform/chromium/base/feature_list.hpp"

// The features that change what the page context menu offers, each at its
// default state in this build of the platform, declared in the namespace of
// the platform area that owns it.

namespace lens::features {
// Searching an image goes to Lens on its own, not to a results page.
inline constexpr base::Feature kLensStandalone{"LensStandalone", base::FEATURE_ENABLED_BY_DEFAULT};
// The region-search item uses the other wording of its label.
inline constexpr base::Feature kLensOverlayEntrypointLabelAlt{"LensOverlayEntrypointLabelAlt",
                                                              base::FEATURE_DISABLED_BY_DEFAULT};
}  // namespace lens::features

namespace media {
inline constexpr base::Feature kContextMenuSaveVideoFrameAs{"ContextMenuSaveVideoFrameAs",
                                                            base::FEATURE_DISABLED_BY_DEFAULT};
inline constexpr base::Feature kContextMenuCopyVideoFrame{"ContextMenuCopyVideoFrame",
                                                          base::FEATURE_ENABLED_BY_DEFAULT};
inline constexpr base::Feature kContextMenuSearchForVideoFrame{"ContextMenuSearchForVideoFrame",
                                                               base::FEATURE_ENABLED_BY_DEFAULT};
// The page menu offers to turn live captions on or off.
inline constexpr base::Feature kLiveCaptionRightClick{"LiveCaptionRightClick", base::FEATURE_DISABLED_BY_DEFAULT};
}  // namespace media

namespace chrome_pdf::features {
// PDF documents are shown by the viewer in a frame of the page.
inline constexpr base::Feature kPdfOopif{"PdfOopif", base::FEATURE_ENABLED_BY_DEFAULT};
}  // namespace chrome_pdf::features

namespace password_manager::features {
// Password entries come with autofill's manual fallback, not on their own.
inline constexpr base::Feature kPasswordManualFallbackAvailable{"PasswordManualFallbackAvailable",
                                                                base::FEATURE_ENABLED_BY_DEFAULT};
}  // namespace password_manager::features

namespace features {
// The Glic assistant panel.
inline constexpr base::Feature kGlic{"Glic", base::FEATURE_DISABLED_BY_DEFAULT};
inline constexpr base::Feature kWebAuthnUsePasskeyFromAnotherDeviceInContextMenu{
    "WebAuthnUsePasskeyFromAnotherDeviceInContextMenu", base::FEATURE_DISABLED_BY_DEFAULT};
}  // namespace features
