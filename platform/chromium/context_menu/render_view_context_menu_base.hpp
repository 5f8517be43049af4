#pragma once

#include "platform/chromium/context_menu/context_menu_content_type.hpp"
#include "platform/chromium/context_menu/context_menu_params.hpp"
#include "platform/chromium/context_menu/context_menu_source.hpp"
#include "platform/chromium/context_menu/render_view_context_menu_observer.hpp"
#include "platform/chromium/context_menu/render_view_context_menu_proxy.hpp"
#include "platform/chromium/menus/simple_menu_model.hpp"

#include <memory>
#include <string>
#include <vector>

// The part of a page context menu that every kind of page shares: the
// parameters of the right-click, the content type that decides the groups,
// the menu model and the observers. A menu is built once per right-click and
// discarded when it closes. This is a UI thread class.
class RenderViewContextMenuBase : public ui::SimpleMenuModel::Delegate, public RenderViewContextMenuProxy {
 public:
  // `source` must outlive the menu.
  RenderViewContextMenuBase(ContextMenuSource& source, const content::ContextMenuParams& params);
  ~RenderViewContextMenuBase() override;

  RenderViewContextMenuBase(const RenderViewContextMenuBase&) = delete;
  RenderViewContextMenuBase& operator=(const RenderViewContextMenuBase&) = delete;

  // Builds the menu's items.
  void Init();

  const ui::SimpleMenuModel& menu_model() const { return menu_model_; }
  const content::ContextMenuParams& params() const { return params_; }
  // The observers the menu registered, in the order it did.
  const std::vector<RenderViewContextMenuObserver*>& observers() const { return observers_; }

  // ui::SimpleMenuModel::Delegate:
  bool IsCommandIdChecked(int command_id) const override;

  // RenderViewContextMenuProxy:
  void AddMenuItem(int command_id, const std::u16string& title) override;
  void AddCheckItem(int command_id, const std::u16string& title) override;
  void AddSeparator() override;
  void AddSubMenu(int command_id, const std::u16string& label, ui::MenuModel* model) override;
  ContextMenuSource& GetSource() override { return source_; }

 protected:
  // The base step: the page's own items, then a separator when text is
  // selected, since more items follow for the selection.
  virtual void InitMenu();

  // Registers an observer that the menu owns.
  void AddObserver(RenderViewContextMenuObserver* observer);

  // The command id of a page's own item, or -1 when the item's number would
  // leave the page's range.
  static int ConvertToCustomCommandId(int action);

  ContextMenuSource& source_;
  content::ContextMenuParams params_;
  std::unique_ptr<content::ContextMenuContentType> content_type_;
  ui::SimpleMenuModel menu_model_;
  std::vector<RenderViewContextMenuObserver*> observers_;

 private:
  void AppendCustomItems();
};
