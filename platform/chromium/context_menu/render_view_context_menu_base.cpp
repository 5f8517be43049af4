/*
 * Builds the entries that page context menus share and answers whether an entry is checked. Init
 * runs InitMenu, which asks the content type whether the page's custom items belong in this menu
 * and, if so, appends them from the stored parameters. Appending and the checked lookup both map a
 * page's action number through ConvertToCustomCommandId, so their ids agree.
 */
#include "platform/chromium/context_menu/render_view_context_menu_base.hpp"

#include "platform/chromium/menus/command_ids.hpp"

// Members initialise in declaration order, so params_ must stay declared before content_type_,
// which is built from it.
RenderViewContextMenuBase::RenderViewContextMenuBase(ContextMenuSource& source,
                                                     const content::ContextMenuParams& params)
    : source_(source),
      params_(params),
      content_type_(std::make_unique<content::ContextMenuContentType>(params_, source.page_kind)),
      menu_model_(this) {}

RenderViewContextMenuBase::~RenderViewContextMenuBase() = default;

// A virtual call from the constructor would not reach a derived class's InitMenu, so this has to
// run after construction.
void RenderViewContextMenuBase::Init() { InitMenu(); }

void RenderViewContextMenuBase::InitMenu() {
  if (content_type_->SupportsGroup(content::ContextMenuContentType::ITEM_GROUP_CUSTOM)) {
    AppendCustomItems();
    if (!params_.selection_text.empty()) menu_model_.AddSeparator(ui::NORMAL_SEPARATOR);
  }
}

bool RenderViewContextMenuBase::IsCommandIdChecked(int command_id) const {
  for (const RenderViewContextMenuObserver* observer : observers_) {
    // The first observer that supports the id decides, even when its answer is false; the page's
    // items are then not consulted.
    if (observer->IsCommandIdSupported(command_id)) return observer->IsCommandIdChecked(command_id);
  }
  for (const content::MenuItem& item : params_.custom_items) {
    if (item.type == content::MenuItem::CHECKABLE_OPTION && ConvertToCustomCommandId(item.action) == command_id) {
      return item.checked;
    }
  }
  return false;
}

void RenderViewContextMenuBase::AddMenuItem(int command_id, const std::u16string& title) {
  menu_model_.AddItem(command_id, title);
}

void RenderViewContextMenuBase::AddCheckItem(int command_id, const std::u16string& title) {
  menu_model_.AddCheckItem(command_id, title);
}

void RenderViewContextMenuBase::AddSeparator() { menu_model_.AddSeparator(ui::NORMAL_SEPARATOR); }

void RenderViewContextMenuBase::AddSubMenu(int command_id, const std::u16string& label, ui::MenuModel* model) {
  menu_model_.AddSubMenu(command_id, label, model);
}

void RenderViewContextMenuBase::AddObserver(RenderViewContextMenuObserver* observer) { observers_.push_back(observer); }

int RenderViewContextMenuBase::ConvertToCustomCommandId(int action) {
  // The page chooses the number; checked before adding, so that no number
  // can overflow or reach the browser's own commands.
  if (action < 0 || action > IDC_CONTENT_CONTEXT_CUSTOM_LAST - IDC_CONTENT_CONTEXT_CUSTOM_FIRST) return -1;
  // Action 0 gives the first custom id, and the largest accepted action gives exactly
  // IDC_CONTENT_CONTEXT_CUSTOM_LAST.
  return IDC_CONTENT_CONTEXT_CUSTOM_FIRST + action;
}

void RenderViewContextMenuBase::AppendCustomItems() {
  for (const content::MenuItem& item : params_.custom_items) {
    if (item.type == content::MenuItem::SEPARATOR) {
      menu_model_.AddSeparator(ui::NORMAL_SEPARATOR);
      continue;
    }
    const int command_id = ConvertToCustomCommandId(item.action);
    // An item whose number is out of range is dropped; the items after it are still added.
    if (command_id < 0) continue;
    if (item.type == content::MenuItem::CHECKABLE_OPTION) {
      menu_model_.AddCheckItem(command_id, item.label);
    } else {
      menu_model_.AddItem(command_id, item.label);
    }
  }
}
