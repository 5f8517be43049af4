/*
 * Checks the right-click menu that RenderViewContextMenu builds, comparing it as lines of text,
 * whole or in part. A test fills a ContextMenuSource with the browser's state and builds the menu
 * from that source and the ContextMenuParams of the click; source, features and command line must
 * all be in place before the build. Tables of rows drive the parameterized suites, while single
 * tests cover cases that need several builds, recorded histograms or the observers. The last suite
 * runs the right-click rows again under each combination of features and switches, looking only
 * for commands that must not appear.
 */
#include "platform/chromium/context_menu/render_view_context_menu.hpp"

#include "platform/chromium/base/command_line.hpp"
#include "platform/chromium/base/feature_list.hpp"
#include "platform/chromium/base/scoped_feature_list.hpp"
#include "platform/chromium/base/user_action_tester.hpp"
#include "platform/chromium/context_menu/context_menu_features.hpp"
#include "platform/chromium/context_menu/context_menu_switches.hpp"
#include "platform/chromium/context_menu/lens_overlay_settings_policy_value.hpp"
#include "platform/chromium/menus/command_ids.hpp"
#include "platform/chromium/prefs/pref_names.hpp"

#include "tests/support/case_name.hpp"
#include "tests/support/chromium/menu_description.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using blink::ContextMenuDataMediaType;
using blink::FormControlType;
using content::ContextMenuParams;
using content::MenuItem;
using test_support::CommandIdsOf;
using test_support::DescribeMenu;
using Lines = std::vector<std::string>;

constexpr const char kPage[] = "https://mail.example/login";
// Rows for a PDF that fills the tab use this as the page's address and, the viewer frame aside, as
// the plugin's source too; an embedded document keeps kPage as its page and has a source of its
// own.
constexpr const char kPdf[] = "https://mail.example/terms.pdf";

// The commands that the login browser's page menu never offers, whatever
// was clicked: opening, saving or copying a link, saving, printing or
// casting the page, QR codes, searching the web for a selection, and the
// developer commands.
constexpr int kNeverOffered[] = {
    IDC_CONTENT_CONTEXT_OPENLINKNEWTAB,
    IDC_CONTENT_CONTEXT_OPENLINKNEWWINDOW,
    IDC_CONTENT_CONTEXT_OPENLINKOFFTHERECORD,
    IDC_CONTENT_CONTEXT_SAVELINKAS,
    IDC_CONTENT_CONTEXT_COPYLINKLOCATION,
    IDC_CONTENT_CONTEXT_COPYLINKTEXT,
    IDC_CONTENT_CONTEXT_LINK_BLOCK_9,
    IDC_CONTENT_CONTEXT_LINK_BLOCK_10,
    IDC_CONTENT_CONTEXT_LINK_BLOCK_11,
    IDC_SAVE_PAGE,
    IDC_PRINT,
    IDC_ROUTE_MEDIA,
    IDC_CONTENT_CONTEXT_GENERATE_QR_CODE,
    IDC_CONTENT_CONTEXT_GOTOURL,
    IDC_CONTENT_CONTEXT_SEARCHWEBFOR,
    IDC_CONTENT_CONTEXT_SEARCHWEBFORNEWTAB,
    IDC_VIEW_SOURCE,
    IDC_CONTENT_CONTEXT_VIEWFRAMESOURCE,
    IDC_CONTENT_CONTEXT_RELOADFRAME,
    IDC_CONTENT_CONTEXT_INSPECTELEMENT,
};
// Changing the list means changing this count as well, so a command cannot drop out of the check
// unnoticed.
static_assert(std::size(kNeverOffered) == 20);

// The menu's ids for the numbers it never offers, as the table gives them.
static_assert(IDC_CONTENT_CONTEXT_OPENLINKNEWTAB == 50100 && IDC_CONTENT_CONTEXT_COPYLINKTEXT == 50107);
static_assert(IDC_SAVE_PAGE == 35004 && IDC_PRINT == 35003 && IDC_ROUTE_MEDIA == 35011 && IDC_VIEW_SOURCE == 35002);
static_assert(IDC_CONTENT_CONTEXT_INSPECTELEMENT == 50162 && IDC_CONTENT_CONTEXT_GENERATE_QR_CODE == 51034);

// The page's items as the platform adds them for ordinary web pages, with
// the region-search item a browser window with Lens gives.
const Lines kPageItems = {
    "33000 &Back", "33001 &Forward", "33002 &Reload", "---", "50174 Search with Google Lens #kRegionSearchItem @lens",
};
// The macOS submenu of editable fields.
const Lines kWritingDirectionSubmenu = {"50250 Writing Direction >", "  50251 &Default", "  50252 &Left to Right",
                                        "  50253 &Right to Left"};

// Joins the parts in order and adds nothing between them, so a part must carry its own "---" where
// a separator is due: the full-screen row ends its first part with one, giving the item, "---",
// then the page's items.
Lines Join(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// The browser every row runs in: a browser window, Google as the default
// search engine, a page the translate service can translate into English,
// and one other device that can place calls.
void SetUpOrdinaryBrowser(ContextMenuSource& source) {
  // With Lens available, Google gives an image search the number 50127 and a video frame search
  // 50134; another engine gives 50124 and 50135.
  source.default_search_engine =
      DefaultSearchEngine{.short_name = u"Google", .is_google = true, .has_image_search_provider = true};
  // A selection's translate item hangs on several of these at once. Without can_translate_page it
  // is gone; without accepts_target_language_for_selection the item 50179 gives way to 50161, the
  // one labelled Translate to English.
  source.translate = TranslateService{
      .can_translate_page = true, .target_language_name = u"English", .accepts_target_language_for_selection = true};
  // One device gives the single item 51030 with its name in it; two or more give the submenu 51031
  // instead.
  source.call_devices = {u"Pixel"};
}

// A browser that makes every contributor speak: full screen, send to
// devices, a password manager that knows the field, compose, extensions, a
// screen reader with image descriptions, several devices.
void SetUpBusyBrowser(ContextMenuSource& source) {
  // The ordinary browser comes first: its search engine and translate service stay, while the
  // device list below replaces its single device.
  SetUpOrdinaryBrowser(source);
  source.browser->is_fullscreen = true;
  source.browser->send_tab_to_self_offered = true;
  // knows_field lets the suggest and manage items appear on a field that is not of password type,
  // which the test of all contributors relies on with its plain text field.
  source.password_manager = PasswordManagerDriver{.knows_field = true,
                                                  .manual_generation_available = true,
                                                  .can_show_password_manager = true,
                                                  .passkey_from_another_device_usable = true};
  source.call_devices = {u"Pixel", u"Tablet"};
  source.compose_offered = true;
  // %s takes the selected text: with "Call 555 0100" selected, the item reads Save "Call 555 0100"
  // to notes. Extension items are numbered from 49000.
  source.extension_items = {{.extension_id = "notes", .title = u"Save \"%s\" to notes"}};
  source.screen_reader_enabled = true;
  source.profile.GetPrefs()->SetBoolean(prefs::kLiveCaptionEnabled, true);
  // With this preference on, the image descriptions item is one checked entry, 50201; with it off
  // it is a submenu with 50201 and 50202.
  source.profile.GetPrefs()->SetBoolean(prefs::kAccessibilityImageLabelsEnabled, true);
  // These two lines alone add nothing: the panel's Reload and Close items also need the kGlic
  // feature, as the panel's own test shows by turning it off.
  source.glic_enabled = true;
  source.is_glic_panel_page = true;
}

// Works on its own copy, so rows can pass a temporary and shared params stay as they were. Page
// and frame get the same address, which overwrites whatever the caller put in those two fields, so
// no row describes a click in a frame with an address of its own.
ContextMenuParams OnPage(ContextMenuParams params, const char* page = kPage) {
  params.page_url = GURL(page);
  params.frame_url = GURL(page);
  return params;
}

// One right-click and the complete menu it must give. An empty menu is a real expectation, not a
// gap: a click on a plain link, for example, must offer nothing.
struct RightClick {
  const char* name = "";
  ContextMenuParams params = {};
  // The whole menu under the features' defaults in the ordinary browser.
  Lines menu = {};
  // This describes the tab's contents, not the click, so it lies outside params and the tests copy
  // it into the source before building.
  std::string contents_mime_type = "text/html";
};

// GoogleTest finds PrintTo through the row's namespace and uses it in its messages; without it a
// row would be shown as raw bytes.
void PrintTo(const RightClick& row, std::ostream* out) { *out << row.name; }

// Objects of one file are initialized in the order they are defined, so these addresses, like
// kPageItems and the writing direction submenu, must stand above the table that copies them.
const GURL kLink("https://help.example/reset");
const GURL kImage("https://mail.example/logo.png");

// clang-format off
const RightClick kRightClicks[] = {
    {.name = "EmptyPageSpace", .params = OnPage({}), .menu = kPageItems},
    {.name = "Link",
     .params = OnPage({.link_url = kLink, .unfiltered_link_url = kLink, .link_text = u"Forgot password?"}),
     .menu = {}},
    {.name = "LinkWithoutAddress",
     .params = OnPage({.unfiltered_link_url = GURL("javascript:void(0)"), .selection_text = u"call 555 0100"}),
     .menu = {"50150 &Copy", "50179 Translate Selection to English"}},
    {.name = "TelephoneLink",
     .params = OnPage({.link_url = GURL("tel:+1-555-0100"), .unfiltered_link_url = GURL("tel:+1-555-0100")}),
     .menu = {"51030 Call from Pixel"}},
    {.name = "ImageInsideLink",
     .params = OnPage({.link_url = kLink, .unfiltered_link_url = kLink,
                       .media_type = ContextMenuDataMediaType::kImage, .src_url = kImage,
                       .has_image_contents = true}),
     .menu = {"50123 Open &Image in New Tab", "50120 Sa&ve Image As...", "50122 Cop&y Image",
              "50121 C&opy Image Address",
              "50127 Search Image with Google Lens #kSearchForImageItem @lens"}},
    // The link's calling item is kept apart from the media's items.
    {.name = "ImageInsideTelephoneLink",
     .params = OnPage({.link_url = GURL("tel:5550100"), .unfiltered_link_url = GURL("tel:5550100"),
                       .media_type = ContextMenuDataMediaType::kImage, .src_url = kImage,
                       .has_image_contents = true}),
     .menu = {"51030 Call from Pixel", "---", "50123 Open &Image in New Tab", "50120 Sa&ve Image As...",
              "50122 Cop&y Image", "50121 C&opy Image Address",
              "50127 Search Image with Google Lens #kSearchForImageItem @lens"}},
    {.name = "ImageStillLoading",
     .params = OnPage({.media_type = ContextMenuDataMediaType::kImage, .src_url = kImage}),
     .menu = {"50126 &Load Image", "50123 Open &Image in New Tab", "50120 Sa&ve Image As...",
              "50122 Cop&y Image", "50121 C&opy Image Address"}},
    // The copy item keeps apart from the image's items before it.
    {.name = "ImageInsideSelectedText",
     .params = OnPage({.media_type = ContextMenuDataMediaType::kImage, .src_url = kImage,
                       .has_image_contents = true, .selection_text = u"Welcome"}),
     .menu = {"50123 Open &Image in New Tab", "50120 Sa&ve Image As...", "50122 Cop&y Image",
              "50121 C&opy Image Address",
              "50127 Search Image with Google Lens #kSearchForImageItem @lens", "---", "50150 &Copy",
              "50179 Translate Selection to English"}},
    {.name = "SelectedText",
     .params = OnPage({.selection_text = u"Two-step verification"}),
     .menu = {"50150 &Copy", "50179 Translate Selection to English"}},
    {.name = "SelectedTelephoneNumber",
     .params = OnPage({.selection_text = u"Call +1 555 0100"}),
     .menu = {"50150 &Copy", "---", "51030 Call from Pixel", "---", "50179 Translate Selection to English"}},
    {.name = "SelectedTextInEditableField",
     .params = OnPage({.selection_text = u"name@mail.example", .is_editable = true,
                       .form_control_type = FormControlType::kInputEmail}),
     .menu = Join({{"50220 Emoji && Symbols", "---", "50246 Fill Address", "50154 &Undo", "50155 &Redo", "---",
                    "50151 Cu&t", "50150 &Copy", "50152 &Paste", "50157 Paste and Match &Style",
                    "50156 Select &All", "---", "50179 Translate Selection to English", "---",
                    "50164 Language Settings"}, kWritingDirectionSubmenu})},
    // A region that is no form control takes emoji, and autofill has no
    // entries for it.
    {.name = "EditableRegion",
     .params = OnPage({.is_editable = true}),
     .menu = Join({{"50220 Emoji && Symbols", "---", "50154 &Undo", "50155 &Redo", "---", "50151 Cu&t",
                    "50150 &Copy", "50152 &Paste", "50157 Paste and Match &Style", "50156 Select &All", "---",
                    "50164 Language Settings"}, kWritingDirectionSubmenu})},
    {.name = "EditableField",
     .params = OnPage({.is_editable = true, .form_control_type = FormControlType::kTextArea}),
     .menu = Join({{"50220 Emoji && Symbols", "---", "50154 &Undo", "50155 &Redo", "---", "50151 Cu&t",
                    "50150 &Copy", "50152 &Paste", "50157 Paste and Match &Style", "50156 Select &All", "---",
                    "50164 Language Settings"}, kWritingDirectionSubmenu})},
    {.name = "PasswordField",
     .params = OnPage({.is_editable = true, .form_control_type = FormControlType::kInputPassword}),
     .menu = Join({{"50154 &Undo", "50155 &Redo", "---", "50151 Cu&t", "50150 &Copy", "50152 &Paste",
                    "50157 Paste and Match &Style", "50156 Select &All", "---", "50164 Language Settings"},
                   kWritingDirectionSubmenu})},
    {.name = "EditableFieldWithMisspelledWord",
     .params = OnPage({.is_editable = true, .form_control_type = FormControlType::kTextArea,
                       .misspelled_word = u"pasword",
                       .dictionary_suggestions = {u"password", u"passwords", u"pas word", u"Pasword"}}),
     .menu = {"41000 password", "41001 passwords", "41002 pas word", "---", "41030 &Add to Dictionary", "---",
              "50154 &Undo", "50155 &Redo", "---", "50151 Cu&t", "50150 &Copy", "50152 &Paste"}},
    {.name = "Video",
     .params = OnPage({.media_type = ContextMenuDataMediaType::kVideo, .media_flags = blink::kMediaControls,
                       .src_url = GURL("https://mail.example/welcome.webm")}),
     .menu = {"50140 [ ] &Loop", "50141 [x] Show &Controls", "---", "50136 Open &Video in New Tab",
              "50131 Sa&ve Video As...", "50133 Copy Video Fra&me", "50132 C&opy Video Address",
              "50137 [ ] &Picture in Picture",
              "50134 Search Video Frame with Google Lens #kSearchForVideoFrameItem @lens"}},
    {.name = "Audio",
     .params = OnPage({.media_type = ContextMenuDataMediaType::kAudio, .media_flags = blink::kMediaLoop,
                       .src_url = GURL("https://mail.example/chime.ogg")}),
     .menu = {"50140 [x] &Loop", "50141 [ ] Show &Controls", "---", "50136 Open &Audio in New Tab",
              "50131 Sa&ve Audio As...", "50132 C&opy Audio Address"}},
    {.name = "Canvas",
     .params = OnPage({.media_type = ContextMenuDataMediaType::kCanvas}),
     .menu = {"50120 Sa&ve Image As...", "50122 Cop&y Image"}},
    {.name = "FullPagePdf",
     .params = OnPage({.media_type = ContextMenuDataMediaType::kPlugin, .src_url = GURL(kPdf)}, kPdf),
     .menu = kPageItems, .contents_mime_type = "application/pdf"},
    {.name = "PdfInTheViewerFrame",
     .params = OnPage({.media_type = ContextMenuDataMediaType::kPlugin,
                       .src_url = GURL("chrome-extension://pdf/index.html")}, kPdf),
     .menu = kPageItems, .contents_mime_type = "application/pdf"},
    {.name = "FullPagePdfThatCanRotate",
     .params = OnPage({.media_type = ContextMenuDataMediaType::kPlugin, .media_flags = blink::kMediaCanRotate,
                       .src_url = GURL(kPdf)}, kPdf),
     .menu = Join({kPageItems, {"---", "50142 Rotate &Clockwise", "50143 Rotate C&ounterclockwise"}}),
     .contents_mime_type = "application/pdf"},
    // A plugin document of any kind that is the page itself.
    {.name = "FullPagePluginOfAnotherKind",
     .params = OnPage({.media_type = ContextMenuDataMediaType::kPlugin,
                       .src_url = GURL("https://mail.example/tour.swf")}, "https://mail.example/tour.swf"),
     .menu = kPageItems, .contents_mime_type = "application/x-shockwave-flash"},
    {.name = "LinkInFullPagePdf",
     .params = OnPage({.link_url = kLink, .unfiltered_link_url = kLink, .media_type = ContextMenuDataMediaType::kPlugin,
                       .src_url = GURL(kPdf)}, kPdf),
     .menu = {}, .contents_mime_type = "application/pdf"},
    // A form field of the document: the field's items, without the page's
    // nor the field's language items.
    {.name = "FieldInFullPagePdf",
     .params = OnPage({.media_type = ContextMenuDataMediaType::kPlugin, .src_url = GURL(kPdf), .is_editable = true,
                       .form_control_type = FormControlType::kTextArea}, kPdf),
     .menu = {"50220 Emoji && Symbols", "---", "50154 &Undo", "50155 &Redo", "---", "50151 Cu&t", "50150 &Copy",
              "50152 &Paste", "50157 Paste and Match &Style", "50156 Select &All"},
     .contents_mime_type = "application/pdf"},
    {.name = "FullPagePdfWithSelection",
     .params = OnPage({.media_type = ContextMenuDataMediaType::kPlugin, .src_url = GURL(kPdf),
                       .selection_text = u"Terms"}, kPdf),
     .menu = {"50150 &Copy", "50179 Translate Selection to English"}, .contents_mime_type = "application/pdf"},
    {.name = "EmbeddedPluginThatCanRotate",
     .params = OnPage({.media_type = ContextMenuDataMediaType::kPlugin, .media_flags = blink::kMediaCanRotate,
                       .src_url = GURL("https://cdn.example/slides.pdf")}),
     .menu = {"50142 Rotate &Clockwise", "50143 Rotate C&ounterclockwise"}},
    {.name = "EmbeddedPluginThatCannotRotate",
     .params = OnPage({.media_type = ContextMenuDataMediaType::kPlugin,
                       .src_url = GURL("https://cdn.example/slides.pdf")}),
     .menu = {}},
    {.name = "DevToolsPage",
     .params = OnPage({}, "devtools://devtools/bundled/inspector.html"),
     .menu = {}},
    {.name = "DevToolsPageWithSelection",
     .params = OnPage({.selection_text = u"Elements"}, "devtools://devtools/bundled/inspector.html"),
     .menu = {"50150 &Copy"}},
    {.name = "DevToolsPageWithItsOwnItems",
     .params = OnPage({.is_editable = true,
                       .custom_items = {{.label = u"Clear console", .action = 7}}},
                      "devtools://devtools/bundled/inspector.html"),
     .menu = {"47007 Clear console"}},
    {.name = "PageWithItsOwnItems",
     .params = OnPage({.custom_items = {{.label = u"Archive", .action = 1},
                                        {.type = MenuItem::SEPARATOR},
                                        {.type = MenuItem::CHECKABLE_OPTION, .label = u"Starred", .action = 2,
                                         .checked = true},
                                        // Numbers past the page's range never reach the browser's commands.
                                        {.label = u"Open elsewhere", .action = 3100},
                                        {.label = u"Negative", .action = -1}}}),
     .menu = Join({{"47001 Archive", "---", "47002 [x] Starred"}, kPageItems})},
    // The calling item keeps apart from the page's own items.
    {.name = "PageWithItsOwnItemsAndTelephoneLink",
     .params = OnPage({.link_url = GURL("tel:5550100"), .unfiltered_link_url = GURL("tel:5550100"),
                       .custom_items = {{.label = u"Archive", .action = 1}}}),
     .menu = {"47001 Archive", "---", "51030 Call from Pixel"}},
    // The page's own items keep apart from the field's first item.
    {.name = "PageWithItsOwnItemsAndSelectionInField",
     .params = OnPage({.selection_text = u"Inbox", .is_editable = true, .form_control_type = FormControlType::kTextArea,
                       .custom_items = {{.label = u"Archive", .action = 1}}}),
     .menu = Join({{"47001 Archive", "---", "50220 Emoji && Symbols", "---", "50154 &Undo", "50155 &Redo", "---",
                    "50151 Cu&t", "50150 &Copy", "50152 &Paste", "50157 Paste and Match &Style",
                    "50156 Select &All", "---", "50179 Translate Selection to English", "---",
                    "50164 Language Settings"}, kWritingDirectionSubmenu})},
    {.name = "PageWithItsOwnItemsAndSelection",
     .params = OnPage({.selection_text = u"Inbox", .custom_items = {{.label = u"Archive", .action = 1000}}}),
     .menu = {"48000 Archive", "---", "50150 &Copy", "50179 Translate Selection to English"}},
};
// clang-format on

class ContextMenuTest : public testing::Test {
 protected:
  // Each test starts with the program name alone on the command line, so switches set by an
  // earlier test cannot change its menu.
  ContextMenuTest() { base::CommandLine::Init({"Tovanu Login"}); }
  ~ContextMenuTest() override { base::CommandLine::Init({}); }

  // Builds a menu for one click from the current source_ and returns it as text. Tests may change
  // source_ and call this again, but nothing here resets the source: settings made before the
  // first build still hold in the second, and histogram samples are not cleared either.
  Lines Build(const ContextMenuParams& params) {
    menu_ = std::make_unique<RenderViewContextMenu>(source_, params);
    menu_->Init();
    // The text form is what the tables spell out: the command number, "[x]" or "[ ]" for checkable
    // items, the label, then marks after "#" and "@" and "(new)" where present. Submenu titles end
    // in ">" and their items follow, indented by two spaces.
    return DescribeMenu(menu_->menu_model());
  }

  // Declared before menu_, so that on destruction the menu goes first and the source it was built
  // from is still there.
  ContextMenuSource source_;
  std::unique_ptr<RenderViewContextMenu> menu_;
};

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second testing::Test.
class RightClickTest : public ContextMenuTest, public testing::WithParamInterface<RightClick> {};

TEST_P(RightClickTest, GivesExactlyTheseItems) {
  SetUpOrdinaryBrowser(source_);
  source_.contents_mime_type = GetParam().contents_mime_type;
  // Rows with items of the page's own show how those are numbered: 47000 plus the action, so 1
  // gives 47001 and 1000 gives 48000. An action of 3100 would land on 50100, the number of the
  // command that opens a link in a new tab, and its row expects it to be left out, as it does for
  // -1.
  EXPECT_EQ(Build(GetParam().params), GetParam().menu);
}

// The last argument names each test. GoogleTest requires such names to be unique within the suite
// and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rows, RightClickTest, testing::ValuesIn(kRightClicks), test_support::CaseName());

// A right-click on empty page space in a browser in another state.
struct PageState {
  const char* name = "";
  // Null leaves the ordinary browser as it is. Being a plain function pointer, it takes only
  // lambdas that capture nothing.
  void (*set_up)(ContextMenuSource& source) = nullptr;
  std::vector<base::test::FeatureRef> enabled = {};
  std::vector<std::string> switches = {};
  Lines menu = {};
};

void PrintTo(const PageState& row, std::ostream* out) { *out << row.name; }

// clang-format off
const PageState kPageStates[] = {
    {.name = "FullScreen",
     .set_up = [](ContextMenuSource& source) { source.browser->is_fullscreen = true; },
     .menu = Join({{"50177 E&xit Full Screen #kExitFullscreenMenuItem", "---"}, kPageItems})},
    {.name = "LiveCaptionOff", .enabled = {media::kLiveCaptionRightClick},
     .menu = {"33000 &Back", "33001 &Forward", "33002 &Reload", "---", "53251 Turn On Live Caption",
              "50174 Search with Google Lens #kRegionSearchItem @lens"}},
    {.name = "LiveCaptionOn",
     .set_up = [](ContextMenuSource& source) {
       // Only the wording follows this preference: the item keeps number 53251 and reads Turn Off
       // where the row before it reads Turn On.
       source.profile.GetPrefs()->SetBoolean(prefs::kLiveCaptionEnabled, true);
     },
     .enabled = {media::kLiveCaptionRightClick},
     .menu = {"33000 &Back", "33001 &Forward", "33002 &Reload", "---", "53251 Turn Off Live Caption",
              "50174 Search with Google Lens #kRegionSearchItem @lens"}},
    {.name = "LensOverlayDisabledByPolicy",
     .set_up = [](ContextMenuSource& source) {
       // The preference holds an integer, so the scoped enum needs the cast. The separator is
       // expected to go with the region-search item, since nothing would follow it.
       source.profile.GetPrefs()->SetInteger(prefs::kLensOverlaySettings, static_cast<int>(lens::prefs::LensOverlaySettingsPolicyValue::kDisabled));
     },
     .menu = {"33000 &Back", "33001 &Forward", "33002 &Reload"}},
    {.name = "LensOverlayNotSupported",
     .set_up = [](ContextMenuSource& source) { source.browser->lens_overlay_supported = false; },
     .menu = {"33000 &Back", "33001 &Forward", "33002 &Reload"}},
    {.name = "TabKindLeftOutByLens",
     .set_up = [](ContextMenuSource& source) { source.browser->active_tab_excluded_from_lens = true; },
     .menu = {"33000 &Back", "33001 &Forward", "33002 &Reload"}},
    {.name = "LensLabelAlternative", .enabled = {lens::features::kLensOverlayEntrypointLabelAlt},
     .menu = {"33000 &Back", "33001 &Forward", "33002 &Reload", "---",
              "50174 Search Your Screen with Google Lens #kRegionSearchItem @lens"}},
    {.name = "SendTabToDevices",
     .set_up = [](ContextMenuSource& source) { source.browser->send_tab_to_self_offered = true; },
     .menu = Join({kPageItems, {"---", "35016 Send to Your Devices"}})},
    {.name = "TranslateScriptSwitch", .switches = {"--translate-script-url=https://translate.example/t.js"},
     .menu = Join({kPageItems, {"50161 Translate to English"}})},
    {.name = "TranslateScriptSwitchOnPageThatCannotBeTranslated",
     .set_up = [](ContextMenuSource& source) { source.translate->can_translate_page = false; },
     .switches = {"--translate-script-url=https://translate.example/t.js"},
     .menu = kPageItems},
    {.name = "NoBrowserWindow",
     .set_up = [](ContextMenuSource& source) { source.browser.reset(); },
     .enabled = {media::kLiveCaptionRightClick},
     .switches = {"--translate-script-url=https://translate.example/t.js"},
     .menu = {"33000 &Back", "33001 &Forward", "33002 &Reload", "---", "53251 Turn On Live Caption",
              "50161 Translate to English"}},
};
// clang-format on

class PageStateTest : public ContextMenuTest, public testing::WithParamInterface<PageState> {};

TEST_P(PageStateTest, PageItemsFollowTheBrowser) {
  SetUpOrdinaryBrowser(source_);
  // Runs after the ordinary set-up, which would otherwise overwrite the row's change. Rows that
  // reach into source.translate also need the service to be there already.
  if (GetParam().set_up) GetParam().set_up(source_);
  // The feature states hold while this object lives, so it stays in scope until the menu has been
  // built.
  base::test::ScopedFeatureList feature_list;
  feature_list.InitWithFeatures(GetParam().enabled, {});
  std::vector<std::string> argv = {"Tovanu Login"};
  argv.insert(argv.end(), GetParam().switches.begin(), GetParam().switches.end());
  // Replaces the line set by the fixture, and must come before Build for the switches to count.
  base::CommandLine::Init(argv);
  EXPECT_EQ(Build(OnPage({})), GetParam().menu);
}

INSTANTIATE_TEST_SUITE_P(States, PageStateTest, testing::ValuesIn(kPageStates), test_support::CaseName());

// Twelve devices are offered and ten entries expected, so the rest are dropped without a further
// item.
TEST_F(ContextMenuTest, TelephoneLinkWithSeveralDevicesListsTenAtMost) {
  SetUpOrdinaryBrowser(source_);
  // The ordinary browser's Pixel would otherwise take the first of the ten places.
  source_.call_devices.clear();
  for (int i = 1; i <= 12; ++i)
    source_.call_devices.push_back(u"Phone " + std::u16string(1, static_cast<char16_t>(u'A' + i - 1)));
  const GURL tel("tel:5550100");
  Lines expected = {"51031 Call from >"};
  // Entries count up from 2150: 0 gives 2150 Phone A, 9 gives 2159 Phone J. The two leading spaces
  // mark a submenu entry.
  for (int i = 0; i < 10; ++i)
    expected.push_back("  " + std::to_string(2150 + i) + " Phone " + std::string(1, static_cast<char>('A' + i)));
  EXPECT_EQ(Build(OnPage({.link_url = tel, .unfiltered_link_url = tel})), expected);
}

// Each half takes away one condition and leaves the other met, so either alone must empty the
// menu.
TEST_F(ContextMenuTest, TelephoneLinkOffersNothingWithoutDevicesOrWithCallsTurnedOff) {
  SetUpOrdinaryBrowser(source_);
  const GURL tel("tel:5550100");
  source_.profile.GetPrefs()->SetBoolean(prefs::kClickToCallEnabled, false);
  EXPECT_EQ(Build(OnPage({.link_url = tel, .unfiltered_link_url = tel})), Lines{});
  // Calling is turned on again before the devices go; otherwise the second build would pass
  // because of the preference.
  source_.profile.GetPrefs()->SetBoolean(prefs::kClickToCallEnabled, true);
  source_.call_devices.clear();
  EXPECT_EQ(Build(OnPage({.link_url = tel, .unfiltered_link_url = tel})), Lines{});
}

TEST_F(ContextMenuTest, PasswordItemsComeFirstWithoutTheManualFallback) {
  SetUpOrdinaryBrowser(source_);
  // knows_field is not set here; the password type of the field is enough for the suggest and
  // manage items.
  source_.password_manager =
      PasswordManagerDriver{.manual_generation_available = true, .can_show_password_manager = true};
  base::test::ScopedFeatureList feature_list;
  // With the manual fallback on, the password entries would come with autofill's items rather than
  // at the top.
  feature_list.InitWithFeatures({}, {password_manager::features::kPasswordManualFallbackAvailable});
  const Lines menu = Build(OnPage({.is_editable = true, .form_control_type = FormControlType::kInputPassword}));
  // Stops the test before the iterators below could run past the end of a shorter menu.
  ASSERT_GE(menu.size(), 4u);
  // Undo right after the separator also shows that a password field gets no emoji item.
  EXPECT_EQ(Lines(menu.begin(), menu.begin() + 4),
            (Lines{"50176 Suggest Password...", "50178 Manage Passwords", "---", "50154 &Undo"}));
  // One sample goes with the suggest item; a second recording would fail here as well.
  EXPECT_EQ(source_.histograms.GetSamples("PasswordGeneration.Event"), std::vector<int>{14});
}

TEST_F(ContextMenuTest, PasskeyFromAnotherDeviceEndsThePasswordItems) {
  SetUpOrdinaryBrowser(source_);
  source_.password_manager = PasswordManagerDriver{.knows_field = true, .passkey_from_another_device_usable = true};
  base::test::ScopedFeatureList feature_list;
  feature_list.InitWithFeatures({features::kWebAuthnUsePasskeyFromAnotherDeviceInContextMenu},
                                {password_manager::features::kPasswordManualFallbackAvailable});
  const Lines menu = Build(OnPage({.is_editable = true, .form_control_type = FormControlType::kInputText}));
  ASSERT_GE(menu.size(), 3u);
  EXPECT_EQ(Lines(menu.begin(), menu.begin() + 3),
            (Lines{"50194 Use a Passkey from Another Device", "---", "50220 Emoji && Symbols"}));
  // Nothing is recorded when the suggest item is not offered.
  EXPECT_TRUE(source_.histograms.GetSamples("PasswordGeneration.Event").empty());
}

TEST_F(ContextMenuTest, ManualFallbackPutsThePasswordEntriesBeforeAutofill) {
  SetUpOrdinaryBrowser(source_);
  source_.password_manager =
      PasswordManagerDriver{.manual_generation_available = true, .can_show_password_manager = true};
  // No feature list is set, so this depends on kPasswordManualFallbackAvailable being on by
  // default. The driver's offers then add nothing at the top: the emoji item comes first and 50245
  // stands beside autofill's address entry.
  const Lines menu = Build(OnPage({.is_editable = true, .form_control_type = FormControlType::kInputText}));
  EXPECT_EQ(Lines(menu.begin(), menu.begin() + 5),
            (Lines{"50220 Emoji && Symbols", "---", "50245 Passwords", "50246 Fill Address", "50154 &Undo"}));
  EXPECT_TRUE(source_.histograms.GetSamples("PasswordGeneration.Event").empty());
}

// The password step's conditions: which field, which features, what the
// driver offers. Each row right-clicks a field with a password manager
// driver; the menu's first items show what the step added.
struct PasswordStep {
  const char* name = "";
  // With the manual fallback off, two routes lead to the suggest and manage items: a field of
  // password type or knows_field. The passkey item needs neither, only its feature and
  // passkey_from_another_device_usable; its row uses a plain text field that the manager does not
  // know.
  PasswordManagerDriver driver = {};
  FormControlType field = FormControlType::kInputText;
  // False turns the feature off rather than leaving its default in force; the same goes for
  // passkey_feature.
  bool manual_fallback = false;
  bool passkey_feature = false;
  // Only the start of the menu. Rows go on past the password items to the next item, which shows
  // where the group ends.
  Lines first_items = {};
};

void PrintTo(const PasswordStep& row, std::ostream* out) { *out << row.name; }

// clang-format off
const PasswordStep kPasswordSteps[] = {
    {.name = "FieldTheManagerKnows",
     .driver = {.knows_field = true, .manual_generation_available = true, .can_show_password_manager = true},
     .first_items = {"50176 Suggest Password...", "50178 Manage Passwords", "---", "50220 Emoji && Symbols"}},
    {.name = "FieldNeitherPasswordNorKnown",
     .driver = {.manual_generation_available = true, .can_show_password_manager = true},
     .first_items = {"50220 Emoji && Symbols", "---", "50246 Fill Address"}},
    {.name = "OnlyThePasswordManager", .driver = {.can_show_password_manager = true},
     .field = FormControlType::kInputPassword, .first_items = {"50178 Manage Passwords", "---", "50154 &Undo"}},
    {.name = "PasskeyWithoutItsFeature",
     .driver = {.knows_field = true, .passkey_from_another_device_usable = true},
     .first_items = {"50220 Emoji && Symbols", "---", "50246 Fill Address"}},
    {.name = "PasskeyWithItsFeatureOnAnyField", .driver = {.passkey_from_another_device_usable = true},
     .passkey_feature = true,
     .first_items = {"50194 Use a Passkey from Another Device", "---", "50220 Emoji && Symbols"}},
    // With the manual fallback the step adds nothing: the entries come with
    // autofill's.
    {.name = "ManualFallbackLeavesTheStepEmpty",
     .driver = {.knows_field = true, .manual_generation_available = true, .can_show_password_manager = true,
                .passkey_from_another_device_usable = true},
     .field = FormControlType::kInputPassword, .manual_fallback = true, .passkey_feature = true,
     .first_items = {"50245 Passwords", "50154 &Undo"}},
};
// clang-format on

class PasswordStepTest : public ContextMenuTest, public testing::WithParamInterface<PasswordStep> {};

TEST_P(PasswordStepTest, AddsThesePasswordItems) {
  SetUpOrdinaryBrowser(source_);
  source_.password_manager = GetParam().driver;
  // Each of the two features goes into one of these lists, so a row's outcome does not depend on
  // their defaults.
  std::vector<base::test::FeatureRef> enabled;
  std::vector<base::test::FeatureRef> disabled;
  (GetParam().manual_fallback ? enabled : disabled)
      .push_back(password_manager::features::kPasswordManualFallbackAvailable);
  (GetParam().passkey_feature ? enabled : disabled)
      .push_back(features::kWebAuthnUsePasskeyFromAnotherDeviceInContextMenu);
  base::test::ScopedFeatureList feature_list;
  feature_list.InitWithFeatures(enabled, disabled);
  const Lines menu = Build(OnPage({.is_editable = true, .form_control_type = GetParam().field}));
  const std::size_t count = GetParam().first_items.size();
  ASSERT_GE(menu.size(), count) << testing::PrintToString(menu);
  EXPECT_EQ(Lines(menu.begin(), menu.begin() + static_cast<std::ptrdiff_t>(count)), GetParam().first_items);
}

INSTANTIATE_TEST_SUITE_P(Rows, PasswordStepTest, testing::ValuesIn(kPasswordSteps), test_support::CaseName());

TEST_F(ContextMenuTest, ComposeIsOfferedAsNewAndCounted) {
  // Has to exist before Build, since it reports only actions recorded while it is alive.
  base::UserActionTester user_actions;
  SetUpOrdinaryBrowser(source_);
  source_.compose_offered = true;
  const Lines menu = Build(OnPage({.is_editable = true, .form_control_type = FormControlType::kTextArea}));
  EXPECT_EQ(Lines(menu.begin(), menu.begin() + 4),
            (Lines{"50220 Emoji && Symbols", "50230 Help Me Write #kComposeMenuItem (new)", "---", "50154 &Undo"}));
  // One sample for the one time the menu was built with the item; the seen action below is
  // likewise expected once.
  EXPECT_EQ(source_.histograms.GetSamples("Compose.ContextMenu.CTR"), std::vector<int>{0});
  EXPECT_EQ(user_actions.actions(), Lines{"Compose.ContextMenu.ItemSeen"});
}

TEST_F(ContextMenuTest, AppModeLeavesOutSpellingEmojiComposeAndLanguageSettings) {
  base::UserActionTester user_actions;
  SetUpOrdinaryBrowser(source_);
  source_.compose_offered = true;
  base::CommandLine::Init({"Tovanu Login", "--force-app-mode"});
  // The misspelled word still shortens the menu although its suggestions are left out: the list
  // ends at Paste. The next build has no misspelled word and goes on with Paste and Match Style
  // and Select All.
  EXPECT_EQ(Build(OnPage({.is_editable = true,
                          .form_control_type = FormControlType::kTextArea,
                          .misspelled_word = u"pasword",
                          .dictionary_suggestions = {u"password"}})),
            (Lines{"50154 &Undo", "50155 &Redo", "---", "50151 Cu&t", "50150 &Copy", "50152 &Paste"}));
  // Language Settings goes in this mode, but the separator before it and the writing direction
  // submenu stay.
  EXPECT_EQ(Build(OnPage({.is_editable = true, .form_control_type = FormControlType::kTextArea})),
            Join({{"50154 &Undo", "50155 &Redo", "---", "50151 Cu&t", "50150 &Copy", "50152 &Paste",
                   "50157 Paste and Match &Style", "50156 Select &All", "---"},
                  kWritingDirectionSubmenu}));
  // Compose is offered by the source, so an empty list shows that an item held back is not counted
  // as seen either.
  EXPECT_TRUE(user_actions.actions().empty());
}

TEST_F(ContextMenuTest, GlicPanelOffersItsOwnItemsAndNoImageTab) {
  SetUpOrdinaryBrowser(source_);
  source_.glic_enabled = true;
  source_.is_glic_panel_page = true;
  base::test::ScopedFeatureList feature_list;
  feature_list.InitWithFeatures({features::kGlic}, {});
  EXPECT_EQ(Build(OnPage({.media_type = ContextMenuDataMediaType::kCanvas})),
            (Lines{"50120 Sa&ve Image As...", "50122 Cop&y Image", "50232 &Reload #kGlicReloadMenuItem",
                   "50231 &Close #kGlicCloseMenuItem"}));
  // A canvas has no item for opening in a new tab even outside the panel, so an image is needed to
  // see that it is left out.
  const Lines image =
      Build(OnPage({.media_type = ContextMenuDataMediaType::kImage, .src_url = kImage, .has_image_contents = true}));
  // The text must match the label in the image rows exactly; after a change of wording this count
  // would be 0 whatever the menu held.
  EXPECT_EQ(std::count(image.begin(), image.end(), "50123 Open &Image in New Tab"), 0) << testing::PrintToString(image);
  // The panel's items come before the selection's copy item.
  EXPECT_EQ(Build(OnPage({.selection_text = u"Summary"})),
            (Lines{"50232 &Reload #kGlicReloadMenuItem", "50231 &Close #kGlicCloseMenuItem", "---", "50150 &Copy",
                   "50179 Translate Selection to English"}));
  // The source still describes a panel with Glic enabled, so the feature alone accounts for the
  // missing items.
  feature_list.InitWithFeatures({}, {features::kGlic});
  EXPECT_EQ(Build(OnPage({.media_type = ContextMenuDataMediaType::kCanvas})),
            (Lines{"50120 Sa&ve Image As...", "50122 Cop&y Image"}));
}

// The steps build on one another: each changes the same source or the features further, and the
// search item, when offered, is the last line of the image's menu.
TEST_F(ContextMenuTest, ImageSearchFollowsTheEngineAndLens) {
  SetUpOrdinaryBrowser(source_);
  const ContextMenuParams image =
      OnPage({.media_type = ContextMenuDataMediaType::kImage, .src_url = kImage, .has_image_contents = true});
  // Another engine with Lens available: the label names Lens while the number is 50124, not the
  // 50127 Google gets.
  source_.default_search_engine = DefaultSearchEngine{.short_name = u"Search", .has_image_search_provider = true};
  EXPECT_EQ(Build(image).back(), "50124 Search Image with Google Lens #kSearchForImageItem @lens");
  // Without Lens the label falls back to the engine's name, which is "Search" here, hence the
  // doubled word.
  source_.browser->lens_overlay_supported = false;
  EXPECT_EQ(Build(image).back(), "50124 &Search Search for Image #kSearchForImageItem");
  // Neither Lens nor an engine that can search images is left, so the item goes and the image's
  // address item becomes the last line.
  source_.default_search_engine->has_image_search_provider = false;
  EXPECT_EQ(Build(image).back(), "50121 C&opy Image Address");
  // Google is back, but the window's Lens support is still off from above, so the last build has
  // both that and the kLensStandalone feature off and names the engine.
  source_.default_search_engine =
      DefaultSearchEngine{.short_name = u"Google", .is_google = true, .has_image_search_provider = true};
  base::test::ScopedFeatureList feature_list;
  feature_list.InitWithFeatures({}, {lens::features::kLensStandalone});
  EXPECT_EQ(Build(image).back(), "50124 &Search Google for Image #kSearchForImageItem");
}

TEST_F(ContextMenuTest, ImageDescriptionsFollowTheMenuAndGoWhenAlone) {
  SetUpOrdinaryBrowser(source_);
  source_.screen_reader_enabled = true;
  // A link click gives no items of its own, and image descriptions alone must not make a menu.
  EXPECT_EQ(Build(OnPage({.link_url = kLink, .unfiltered_link_url = kLink})), Lines{});
  // The preference is off here, so the user is given the choice between always and once; turned on
  // below, the submenu becomes a checked item.
  EXPECT_EQ(Build(OnPage({.media_type = ContextMenuDataMediaType::kCanvas})),
            (Lines{"50120 Sa&ve Image As...", "50122 Cop&y Image", "---", "50200 Get Image Descriptions >",
                   "  50201 Always", "  50202 Just Once"}));
  source_.profile.GetPrefs()->SetBoolean(prefs::kAccessibilityImageLabelsEnabled, true);
  EXPECT_EQ(Build(OnPage({.media_type = ContextMenuDataMediaType::kCanvas})),
            (Lines{"50120 Sa&ve Image As...", "50122 Cop&y Image", "---", "50201 [x] Get Image Descriptions"}));
  // On a developer tools page the item is left out though the screen reader and the preference are
  // both on.
  EXPECT_EQ(Build(OnPage({.selection_text = u"Elements"}, "devtools://devtools/bundled/inspector.html")),
            Lines{"50150 &Copy"});
}

TEST_F(ContextMenuTest, ExtensionItemsShowTheSelectionCut) {
  SetUpOrdinaryBrowser(source_);
  source_.extension_items = {{.extension_id = "notes", .title = u"Save \"%s\""},
                             {.extension_id = "tr", .title = u"Look up"}};
  // Longer than the 50 characters that the menu shows: of the 60, 50 are expected, with no dots to
  // mark the cut.
  const std::u16string selection(60, u'x');
  const Lines menu = Build(OnPage({.selection_text = selection}));
  EXPECT_EQ(Lines(menu.end() - 2, menu.end()), (Lines{"49000 Save \"" + std::string(50, 'x') + "\"", "49001 Look up"}));
  // On an extension's own page only its items come, the selection cut the same.
  source_.page_kind = content::ContextMenuContentType::PageKind::kExtensionPage;
  // The page's address names the extension "notes", and with only its item shown, Save is the last
  // line; the other extension's Look up would stand after it.
  EXPECT_EQ(Build(OnPage({.selection_text = selection}, "chrome-extension://notes/main.html")).back(),
            "49000 Save \"" + std::string(50, 'x') + "\"");
}

TEST_F(ContextMenuTest, UnpackedAppPageOffersItsDeveloperCommands) {
  SetUpOrdinaryBrowser(source_);
  source_.page_kind = content::ContextMenuContentType::PageKind::kUnpackedAppPage;
  // The page belongs to "app", so the item of "other" must not appear.
  source_.extension_items = {{.extension_id = "app", .title = u"Refresh"},
                             {.extension_id = "other", .title = u"Other"}};
  EXPECT_EQ(
      Build(OnPage({}, "chrome-extension://app/main.html")),
      Join({kPageItems,
            {"49000 Refresh", "---", "50172 &Reload App", "50173 Re&start App", "50171 Inspect &Background Page"}}));
}

TEST_F(ContextMenuTest, ObserversAreRegisteredOnFirstUse) {
  SetUpOrdinaryBrowser(source_);
  Build(OnPage({.selection_text = u"555 0100 1"}));
  const auto& observers = menu_->observers();
  ASSERT_EQ(observers.size(), 3u);
  // dynamic_cast gives null for an observer of another class, so these lines check the order of
  // registration as well.
  EXPECT_NE(dynamic_cast<ClickToCallContextMenuObserver*>(observers[0]), nullptr);
  // The screen reader is off in this browser, so this observer is present although it adds no
  // item.
  EXPECT_NE(dynamic_cast<AccessibilityLabelsMenuObserver*>(observers[1]), nullptr);
  EXPECT_NE(dynamic_cast<PrintPreviewContextMenuObserver*>(observers[2]), nullptr);
}

// A right-click in a browser whose services, features or switches differ
// from the ordinary one, for the groups that depend on them.
struct Variant {
  const char* name = "";
  ContextMenuParams params = {};
  void (*set_up)(ContextMenuSource& source) = nullptr;
  std::vector<base::test::FeatureRef> enabled = {};
  // A feature named in neither list keeps its default.
  std::vector<base::test::FeatureRef> disabled = {};
  Lines menu = {};
};

void PrintTo(const Variant& row, std::ostream* out) { *out << row.name; }

const ContextMenuParams kSelection = OnPage({.selection_text = u"Bienvenue"});
// The flags appear in the menu's check marks: loop and picture in picture are set and show "[x]",
// controls are not and show "[ ]".
const ContextMenuParams kVideo = OnPage({.media_type = ContextMenuDataMediaType::kVideo,
                                         .media_flags = blink::kMediaLoop | blink::kMediaPictureInPicture,
                                         .src_url = GURL("https://mail.example/welcome.webm")});
// The items that come before the frame's copy item. Save Frame As would stand between the last
// two, so the row that enables it spells out its whole menu.
const Lines kVideoItems = {"50140 [x] &Loop", "50141 [ ] Show &Controls", "---", "50136 Open &Video in New Tab",
                           "50131 Sa&ve Video As..."};

// With an engine other than Google a selection also loses its translate item, as the first row
// shows, though the translate service is still there.
void UseOtherEngine(ContextMenuSource& source) {
  source.default_search_engine = DefaultSearchEngine{.short_name = u"Seek", .has_image_search_provider = true};
}

// clang-format off
const Variant kVariants[] = {
    {.name = "SelectionWithOtherEngine", .params = kSelection, .set_up = &UseOtherEngine, .menu = {"50150 &Copy"}},
    {.name = "SelectionOnPageThatCannotBeTranslated", .params = kSelection,
     .set_up = [](ContextMenuSource& source) { source.translate->can_translate_page = false; },
     .menu = {"50150 &Copy"}},
    {.name = "SelectionWithoutTranslateService", .params = kSelection,
     .set_up = [](ContextMenuSource& source) { source.translate.reset(); }, .menu = {"50150 &Copy"}},
    {.name = "SelectionTranslatedAsPage", .params = kSelection,
     .set_up = [](ContextMenuSource& source) { source.translate->accepts_target_language_for_selection = false; },
     .menu = {"50150 &Copy", "50161 Translate to English"}},
    {.name = "VideoWithEveryFrameFeature", .params = kVideo,
     .enabled = {media::kContextMenuSaveVideoFrameAs},
     .menu = {"50140 [x] &Loop", "50141 [ ] Show &Controls", "---", "50136 Open &Video in New Tab",
              "50130 Save &Frame As...", "50131 Sa&ve Video As...", "50133 Copy Video Fra&me",
              "50132 C&opy Video Address", "50137 [x] &Picture in Picture",
              "50134 Search Video Frame with Google Lens #kSearchForVideoFrameItem @lens"}},
    {.name = "VideoWithoutFrameFeatures", .params = kVideo,
     .disabled = {media::kContextMenuCopyVideoFrame, media::kContextMenuSearchForVideoFrame},
     .menu = Join({kVideoItems, {"50132 C&opy Video Address", "50137 [x] &Picture in Picture"}})},
    {.name = "VideoFrameSearchWithOtherEngineAndNoLens", .params = kVideo,
     .set_up = [](ContextMenuSource& source) {
       UseOtherEngine(source);
       source.browser->lens_overlay_supported = false;
     },
     .menu = Join({kVideoItems, {"50133 Copy Video Fra&me", "50132 C&opy Video Address",
                                 "50137 [x] &Picture in Picture",
                                 "50135 Search Video Frame with Seek #kSearchForVideoFrameItem"}})},
    // Unlike an image's search, a frame's needs no engine that can search
    // images: with Lens it searches with Lens.
    {.name = "VideoFrameSearchWithoutEngine", .params = kVideo,
     .set_up = [](ContextMenuSource& source) { source.default_search_engine.reset(); },
     .menu = Join({kVideoItems, {"50133 Copy Video Fra&me", "50132 C&opy Video Address",
                                 "50137 [x] &Picture in Picture",
                                 "50135 Search Video Frame with Google Lens #kSearchForVideoFrameItem @lens"}})},
    {.name = "VideoFrameSearchWithEngineThatCannotSearchImages", .params = kVideo,
     .set_up = [](ContextMenuSource& source) {
       // No image search provider is given, yet the frame's item stays; an image's item would go,
       // as the image search test shows.
       source.default_search_engine = DefaultSearchEngine{.short_name = u"Seek"};
       source.browser->lens_overlay_supported = false;
     },
     .menu = Join({kVideoItems, {"50133 Copy Video Fra&me", "50132 C&opy Video Address",
                                 "50137 [x] &Picture in Picture",
                                 "50135 Search Video Frame with Seek #kSearchForVideoFrameItem"}})},
    {.name = "VideoFrameSearchWithoutEngineOrLens", .params = kVideo,
     .set_up = [](ContextMenuSource& source) {
       // No engine is left to name, so the label ends after "with" and two spaces stand before the
       // "#".
       source.default_search_engine.reset();
       // Removing the window takes Lens away with it, so the flag need not be cleared.
       source.browser.reset();
     },
     .menu = Join({kVideoItems, {"50133 Copy Video Fra&me", "50132 C&opy Video Address",
                                 "50137 [x] &Picture in Picture",
                                 "50135 Search Video Frame with  #kSearchForVideoFrameItem"}})},
    {.name = "PdfInTheViewerFrameWithoutTheFrameFeature",
     .params = OnPage({.media_type = ContextMenuDataMediaType::kPlugin,
                       .src_url = GURL("chrome-extension://pdf/index.html")}, kPdf),
     .set_up = [](ContextMenuSource& source) { source.contents_mime_type = "application/pdf"; },
     .disabled = {chrome_pdf::features::kPdfOopif}, .menu = {}},
    {.name = "PluginGuestOfThePage",
     .params = OnPage({.media_type = ContextMenuDataMediaType::kPlugin,
                       .src_url = GURL("https://cdn.example/slides.pdf")}),
     .set_up = [](ContextMenuSource& source) { source.is_plugin_guest = true; }, .menu = kPageItems},
};
// clang-format on

class VariantTest : public ContextMenuTest, public testing::WithParamInterface<Variant> {};

TEST_P(VariantTest, GivesExactlyTheseItems) {
  SetUpOrdinaryBrowser(source_);
  if (GetParam().set_up) GetParam().set_up(source_);
  base::test::ScopedFeatureList feature_list;
  feature_list.InitWithFeatures(GetParam().enabled, GetParam().disabled);
  // Two plugin rows mirror the right-click table: with kPdfOopif off the viewer's frame gives
  // nothing where the default gives the page's items, and a guest plugin gives the page's items
  // where an embedded one gives none.
  EXPECT_EQ(Build(GetParam().params), GetParam().menu);
}

INSTANTIATE_TEST_SUITE_P(Rows, VariantTest, testing::ValuesIn(kVariants), test_support::CaseName());

TEST_F(ContextMenuTest, EveryContributorSpeaksInThePlatformsOrder) {
  // Full screen and send-to-devices are set as well, but this click is on a field and the page's
  // items, theirs among them, are absent from the list below.
  SetUpBusyBrowser(source_);
  base::test::ScopedFeatureList feature_list;
  // The password step speaks only with the manual fallback off; the passkey item and the panel's
  // items each need their feature on.
  feature_list.InitWithFeatures({features::kGlic, features::kWebAuthnUsePasskeyFromAnotherDeviceInContextMenu},
                                {password_manager::features::kPasswordManualFallbackAvailable});
  // One click meets the conditions of all these groups: a text field, a selection, and a telephone
  // number inside that selection. The two devices become the submenu entries 2150 and 2151.
  EXPECT_EQ(
      Build(OnPage(
          {.selection_text = u"Call 555 0100", .is_editable = true, .form_control_type = FormControlType::kInputText})),
      Join({{// Passwords.
             "50176 Suggest Password...", "50178 Manage Passwords", "50194 Use a Passkey from Another Device", "---",
             // The field's first part, autofill, the field's second part.
             "50220 Emoji && Symbols", "50230 Help Me Write #kComposeMenuItem (new)", "---", "50246 Fill Address",
             "50154 &Undo", "50155 &Redo", "---", "50151 Cu&t", "50150 &Copy", "50152 &Paste",
             "50157 Paste and Match &Style", "50156 Select &All", "---",
             // Glic, calling the selected number, translating it.
             "50232 &Reload #kGlicReloadMenuItem", "50231 &Close #kGlicCloseMenuItem", "---", "51031 Call from >",
             "  2150 Pixel", "  2151 Tablet", "---", "50179 Translate Selection to English",
             // The field's third part.
             "---", "50164 Language Settings"},
            kWritingDirectionSubmenu,
            {// Extensions, image descriptions.
             "49000 Save \"Call 555 0100\" to notes", "---", "50201 [x] Get Image Descriptions"}}));
  EXPECT_EQ(source_.histograms.GetSamples("PasswordGeneration.Event"), std::vector<int>{14});
}

// Every feature the menu reads; each combination of their states is tried.
const base::Feature* const kMenuFeatures[] = {
    &lens::features::kLensStandalone,
    &lens::features::kLensOverlayEntrypointLabelAlt,
    &media::kContextMenuSaveVideoFrameAs,
    &media::kContextMenuCopyVideoFrame,
    &media::kContextMenuSearchForVideoFrame,
    &media::kLiveCaptionRightClick,
    &chrome_pdf::features::kPdfOopif,
    &password_manager::features::kPasswordManualFallbackAvailable,
    &features::kGlic,
    &features::kWebAuthnUsePasskeyFromAnotherDeviceInContextMenu,
};
// Taken from the table, so a new entry is tried without further change, at the price of twice as
// many menus. The bit masks below are unsigned, which bounds the count as well.
constexpr std::size_t kFeatureCount = std::size(kMenuFeatures);
const std::string_view kMenuSwitches[] = {switches::kForceAppMode, switches::kTranslateScriptURL};

// set_up is called without a null check, so unlike in the rows above it must be given.
struct Browser {
  const char* name;
  void (*set_up)(ContextMenuSource& source);
};

void PrintTo(const Browser& browser, std::ostream* out) { *out << browser.name; }

constexpr Browser kBrowsers[] = {
    {"Ordinary", &SetUpOrdinaryBrowser},
    {"Busy", &SetUpBusyBrowser},
};

class NeverOfferedTest : public testing::TestWithParam<Browser> {};

// Runs through the states as two bit masks, one for features and one for switches, and builds a
// menu for each right-click row in each state. The rows' expected menus are not used here, since
// they hold for the default features in the ordinary browser.
TEST_P(NeverOfferedTest, NoRightClickUnderAnyFeaturesOrSwitchesOffersThem) {
  std::size_t menus = 0;
  // Bit i stands for kMenuFeatures[i]: 5, with bits 0 and 2 set, enables kLensStandalone and
  // kContextMenuSaveVideoFrameAs and disables the other eight.
  for (unsigned features = 0; features < (1u << kFeatureCount); ++features) {
    std::vector<base::test::FeatureRef> enabled;
    std::vector<base::test::FeatureRef> disabled;
    for (std::size_t i = 0; i < kFeatureCount; ++i) {
      ((features >> i) & 1u ? enabled : disabled).push_back(*kMenuFeatures[i]);
    }
    base::test::ScopedFeatureList feature_list;
    feature_list.InitWithFeatures(enabled, disabled);
    for (unsigned switches = 0; switches < (1u << std::size(kMenuSwitches)); ++switches) {
      std::vector<std::string> argv = {"Tovanu Login"};
      for (std::size_t i = 0; i < std::size(kMenuSwitches); ++i) {
        if ((switches >> i) & 1u) argv.push_back("--" + std::string(kMenuSwitches[i]) + "=x");
      }
      base::CommandLine::Init(argv);
      for (const RightClick& row : kRightClicks) {
        // A fresh source for each row keeps counts and preferences of one menu out of the next.
        ContextMenuSource source;
        GetParam().set_up(source);
        source.contents_mime_type = row.contents_mime_type;
        RenderViewContextMenu menu(source, row.params);
        menu.Init();
        ++menus;
        for (int id : CommandIdsOf(menu.menu_model())) {
          // ASSERT ends the test at the first offender, instead of repeating it in thousands of
          // combinations; the masks in the message tell which state to rebuild.
          ASSERT_EQ(std::find(std::begin(kNeverOffered), std::end(kNeverOffered), id), std::end(kNeverOffered))
              << row.name << " offers " << id << " with features " << features << " and switches " << switches;
        }
      }
    }
  }
  // This suite has no ContextMenuTest destructor to clear the command line.
  base::CommandLine::Init({});
  // Guards against loops that never ran: 10 features and 2 switches make 4096 states, and with 34
  // rows 139264 menus for each browser.
  EXPECT_EQ(menus, (std::size_t{1} << (kFeatureCount + std::size(kMenuSwitches))) * std::size(kRightClicks));
}

INSTANTIATE_TEST_SUITE_P(Browsers, NeverOfferedTest, testing::ValuesIn(kBrowsers), test_support::CaseName());

}  // namespace
