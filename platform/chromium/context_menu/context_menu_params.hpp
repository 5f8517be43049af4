#pragma once

#include "platform/chromium/url/gurl.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace blink {

// What kind of media the click was on.
enum class ContextMenuDataMediaType {
  kNone,
  kImage,
  kVideo,
  kAudio,
  kCanvas,
  kPlugin,
};

// The state of the clicked media, as bits of `ContextMenuParams::media_flags`.
enum ContextMenuDataMediaFlags : std::uint32_t {
  kMediaNone = 0,
  kMediaLoop = 1u << 0,
  kMediaControls = 1u << 1,
  kMediaCanRotate = 1u << 2,
  kMediaPictureInPicture = 1u << 3,
};

// The kind of form control an editable field is.
enum class FormControlType {
  kInputText,
  kInputSearch,
  kInputEmail,
  kInputUrl,
  kInputTelephone,
  kInputNumber,
  kInputPassword,
  kTextArea,
};

}  // namespace blink

namespace content {

// One item that the page asked to show in its context menu.
struct MenuItem {
  enum Type {
    OPTION,
    CHECKABLE_OPTION,
    SEPARATOR,
  };

  Type type = OPTION;
  std::u16string label = {};
  // The page's own number for the item; the menu turns it into a command id
  // of the custom range.
  int action = 0;
  bool checked = false;
};

// What the renderer reports about a right-click: what is under the pointer,
// what is selected and what page it is in.
struct ContextMenuParams {
  // The link's address as the menu may use it; empty when the click was not
  // on a link, or when the renderer filtered the address out.
  GURL link_url = {};
  // The link's address as written, empty only when the click was not on a
  // link.
  GURL unfiltered_link_url = {};
  std::u16string link_text = {};

  blink::ContextMenuDataMediaType media_type = blink::ContextMenuDataMediaType::kNone;
  std::uint32_t media_flags = blink::kMediaNone;
  // The media's source address.
  GURL src_url = {};
  // Whether an image has been loaded; false while it is still loading or
  // failed to.
  bool has_image_contents = false;

  GURL page_url = {};
  GURL frame_url = {};

  std::u16string selection_text = {};
  bool is_editable = false;
  // The field's form-control kind; absent for an editable region that is not
  // a form control.
  std::optional<blink::FormControlType> form_control_type = {};
  std::u16string misspelled_word = {};
  std::vector<std::u16string> dictionary_suggestions = {};

  std::vector<MenuItem> custom_items = {};
};

}  // namespace content
