#pragma once

#include "platform/chromium/context_menu/accessibility_labels_menu_observer.hpp"
#include "platform/chromium/context_menu/autofill_context_menu_manager.hpp"
#include "platform/chromium/context_menu/click_to_call_context_menu_observer.hpp"
#include "platform/chromium/context_menu/context_menu_matcher.hpp"
#include "platform/chromium/context_menu/password_manual_fallback_context_menu_manager.hpp"
#include "platform/chromium/context_menu/print_preview_context_menu_observer.hpp"
#include "platform/chromium/context_menu/render_view_context_menu_base.hpp"
#include "platform/chromium/context_menu/spelling_menu_observer.hpp"
#include "platform/chromium/menus/element_identifier.hpp"

#include <memory>
#include <string>

// The context menu of a web page in a browser tab. Its initialisation asks
// the content type which groups apply to what was clicked and appends the
// items of each group in a fixed order; the browser build supplies that
// initialisation and the steps it edits, this class the state they read and
// every step the platform keeps. This is a UI thread class.
class RenderViewContextMenu : public RenderViewContextMenuBase {
 public:
  // Anchors of items that help bubbles point at.
  static constexpr ui::ElementIdentifier kExitFullscreenMenuItem{"RenderViewContextMenu::kExitFullscreenMenuItem"};
  static constexpr ui::ElementIdentifier kRegionSearchItem{"RenderViewContextMenu::kRegionSearchItem"};
  static constexpr ui::ElementIdentifier kSearchForImageItem{"RenderViewContextMenu::kSearchForImageItem"};
  static constexpr ui::ElementIdentifier kSearchForVideoFrameItem{"RenderViewContextMenu::kSearchForVideoFrameItem"};
  static constexpr ui::ElementIdentifier kComposeMenuItem{"RenderViewContextMenu::kComposeMenuItem"};
  static constexpr ui::ElementIdentifier kGlicReloadMenuItem{"RenderViewContextMenu::kGlicReloadMenuItem"};
  static constexpr ui::ElementIdentifier kGlicCloseMenuItem{"RenderViewContextMenu::kGlicCloseMenuItem"};

  // The icon of the items that search with Lens.
  static constexpr const char* kLensIcon = "lens";

  RenderViewContextMenu(ContextMenuSource& source, const content::ContextMenuParams& params);
  ~RenderViewContextMenu() override;

  // ui::SimpleMenuModel::Delegate:
  bool IsCommandIdChecked(int command_id) const override;

 protected:
  // RenderViewContextMenuBase:
  void InitMenu() override;

 private:
  // The steps that the browser build edits.
  void AppendPageItems();
  void AppendLinkItems();
  void AppendPluginItems();
  void AppendLinkToTextItems();
  void AppendSearchProvider();
  void AppendPrintItem();
  void AppendDeveloperItems();

  // The platform's steps, in the order the initialisation calls them.
  void AppendPasswordItems();
  void AppendImageItems();
  void AppendSearchWebForImageItems();
  void AppendVideoItems();
  void AppendAudioItems();
  void AppendCanvasItems();
  void AppendSpellingAndSearchSuggestionItems();
  void AppendAutofillItems();
  void AppendPasswordManualFallbackItems();
  void AppendEditableItems();
  void AppendGlicItems();
  void AppendCopyItem();
  void AppendSharingItems();
  void AppendPartialTranslateItem();
  void AppendLanguageSettings();
  void AppendPlatformEditableItems();
  void AppendRotationItems();
  void AppendAllExtensionItems();
  void AppendCurrentExtensionItems();
  void AppendAccessibilityLabelsItems();
  void AppendDevtoolsForUnpackedExtensions();
  void AppendPrintPreviewItems();

  // The platform's items that the page-items step offers.
  void AppendLiveCaptionItem();
  void AppendRegionSearchItem();
  void AppendSendTabToSelfItem();
  void AppendTranslateItem();
  // The click-to-call items for the link, else for the selected text.
  void AppendClickToCallItem();

  // Adds an item that searches for what was clicked, with the default
  // search engine there: Lens's label and icon when the window offers Lens,
  // else the engine's label naming the engine (no name when the profile has
  // no engine).
  void AppendSearchItem(int command_id, int lens_label, int engine_label, ui::ElementIdentifier identifier);
  // Adds an item and gives it `identifier`.
  void AddItemWithIdentifier(int command_id, const std::u16string& label, ui::ElementIdentifier identifier);

  // The platform's answers that the steps read.
  const ContextMenuBrowserWindow* GetBrowser() const;
  bool IsFullscreen() const;
  // Whether the window offers Lens: its overlay can run and the policy
  // preference "lens.policy.lens_overlay_settings" allows it.
  bool IsLensOverlayAvailable() const;
  bool IsRegionSearchEnabled() const;
  bool IsDefaultSearchEngineGoogle() const;
  bool IsInGlicPanel() const;
  // Whether the clicked plugin shows the whole page.
  bool IsFullPagePlugin() const;
  bool IsDevToolsURL(const GURL& url) const;
  bool CanTranslatePage() const;
  bool IsForceAppMode() const;
  // Whether the clicked field is one that the emoji picker may fill.
  bool IsEmojiAllowedForField() const;

  std::unique_ptr<SpellingMenuObserver> spelling_suggestions_menu_observer_;
  std::unique_ptr<ClickToCallContextMenuObserver> click_to_call_context_menu_observer_;
  std::unique_ptr<AccessibilityLabelsMenuObserver> accessibility_labels_menu_observer_;
  std::unique_ptr<PrintPreviewContextMenuObserver> print_preview_menu_observer_;
  ContextMenuMatcher extension_items_;
  AutofillContextMenuManager autofill_context_menu_manager_;
  PasswordManualFallbackContextMenuManager password_manual_fallback_context_menu_manager_;
  ui::SimpleMenuModel platform_editable_submenu_model_;
};
