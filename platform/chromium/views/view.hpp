#pragma once

#include "platform/chromium/views/ax_role.hpp"
#include "platform/chromium/views/background.hpp"
#include "platform/chromium/views/element_identifier.hpp"
#include "platform/chromium/views/flex_layout_types.hpp"
#include "platform/chromium/views/insets.hpp"
#include "platform/chromium/views/layer.hpp"
#include "platform/chromium/views/layout_manager.hpp"
#include "platform/chromium/views/mouse_event.hpp"
#include "platform/chromium/views/rect.hpp"
#include "platform/chromium/views/size.hpp"
#include "platform/chromium/views/view_class_properties.hpp"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace views {

// One element of a window's view tree. A view owns its children, which
// stand in the order they were added (the order they are laid out and
// painted in); it keeps its visibility, enabled state, bounds, preferred
// size, the properties others read (element identifier, margins, layout
// flags), and whether it paints to a layer of its own. A new view is
// visible and enabled. This is a UI thread class.
class View {
 public:
  using Views = std::vector<View*>;

  View();
  virtual ~View();
  View(const View&) = delete;
  View& operator=(const View&) = delete;

  // The class's name, for the accessibility tree and for tests.
  virtual const char* GetClassName() const { return "View"; }

  // Children.
  template <typename T>
  T* AddChildView(std::unique_ptr<T> view) {
    return AddChildViewAt(std::move(view), children_.size());
  }
  // Inserts the view before the child now at `index` (at the end when
  // `index` is the number of children).
  template <typename T>
  T* AddChildViewAt(std::unique_ptr<T> view, std::size_t index) {
    T* raw = view.get();
    InsertChild(std::unique_ptr<View>(std::move(view)), index);
    return raw;
  }
  // Takes the child out of the view and hands it back.
  template <typename T>
  std::unique_ptr<T> RemoveChildViewT(T* child) {
    return std::unique_ptr<T>(static_cast<T*>(TakeChild(child).release()));
  }
  const Views& children() const { return children_; }
  View* parent() const { return parent_; }
  // The child's position among its siblings.
  std::optional<std::size_t> GetIndexOf(const View* child) const;

  // Visibility and enabled state. A view is drawn when it and every
  // ancestor are visible.
  void SetVisible(bool visible);
  bool GetVisible() const { return visible_; }
  bool IsDrawn() const;
  void SetEnabled(bool enabled);
  bool GetEnabled() const { return enabled_; }

  // Properties.
  void SetProperty(ElementIdentifierKey, ui::ElementIdentifier id) { element_id_ = id; }
  ui::ElementIdentifier GetProperty(ElementIdentifierKey) const { return element_id_; }
  void SetProperty(MarginsKey, const gfx::Insets& margins) { margins_ = margins; }
  // The margins, or null when none were set.
  const gfx::Insets* GetProperty(MarginsKey) const { return margins_ ? &*margins_ : nullptr; }
  void SetProperty(ViewIgnoredByLayoutKey, bool ignored) { ignored_by_layout_ = ignored; }
  bool GetProperty(ViewIgnoredByLayoutKey) const { return ignored_by_layout_; }
  void SetProperty(CrossAxisAlignmentKey, LayoutAlignment alignment) { cross_axis_alignment_ = alignment; }
  const LayoutAlignment* GetProperty(CrossAxisAlignmentKey) const {
    return cross_axis_alignment_ ? &*cross_axis_alignment_ : nullptr;
  }
  void SetProperty(FlexBehaviorKey, const FlexSpecification& flex) { flex_ = flex; }
  const FlexSpecification* GetProperty(FlexBehaviorKey) const { return flex_ ? &*flex_ : nullptr; }

  // Painting.
  void SetPaintToLayer();
  // The view's own layer, or null while it paints into its parent's.
  ui::Layer* layer() const { return layer_.get(); }
  void SetBackground(std::unique_ptr<Background> background) { background_ = std::move(background); }
  const Background* background() const { return background_.get(); }

  // Accessibility.
  void SetAccessibleRole(ax::mojom::Role role) { accessible_role_ = role; }
  ax::mojom::Role GetAccessibleRole() const { return accessible_role_; }
  void SetAccessibleName(std::u16string name) { accessible_name_ = std::move(name); }
  const std::u16string& GetAccessibleName() const { return accessible_name_; }

  // Size and place. A change of size lays the view out again.
  void SetBoundsRect(const gfx::Rect& bounds);
  void SetBounds(int x, int y, int width, int height) { SetBoundsRect({x, y, width, height}); }
  const gfx::Rect& bounds() const { return bounds_; }
  int x() const { return bounds_.x; }
  int width() const { return bounds_.width; }
  int height() const { return bounds_.height; }
  // The size the view would like: the one set, else what the view works
  // out for itself.
  gfx::Size GetPreferredSize() const;
  void SetPreferredSize(std::optional<gfx::Size> size) { preferred_size_ = size; }

  // Layout: places the children, through the layout manager if there is
  // one.
  template <typename T>
  T* SetLayoutManager(std::unique_ptr<T> layout_manager) {
    T* raw = layout_manager.get();
    layout_manager_ = std::move(layout_manager);
    return raw;
  }
  LayoutManager* GetLayoutManager() const { return layout_manager_.get(); }
  virtual void Layout();

  // Mouse events, as the widget delivers them: a view that is disabled takes
  // the event and does nothing with it.
  void OnMouseEvent(const ui::MouseEvent& event);

 protected:
  virtual gfx::Size CalculatePreferredSize() const;
  virtual bool OnMousePressed(const ui::MouseEvent& event);
  virtual void OnMouseReleased(const ui::MouseEvent& event);
  // Told after the visibility changed.
  virtual void VisibilityChanged() {}

 private:
  void InsertChild(std::unique_ptr<View> view, std::size_t index);
  std::unique_ptr<View> TakeChild(View* child);

  View* parent_ = nullptr;
  std::vector<std::unique_ptr<View>> owned_children_;
  Views children_;

  bool visible_ = true;
  bool enabled_ = true;
  ui::ElementIdentifier element_id_;
  std::optional<gfx::Insets> margins_;
  bool ignored_by_layout_ = false;
  std::optional<LayoutAlignment> cross_axis_alignment_;
  std::optional<FlexSpecification> flex_;
  std::unique_ptr<ui::Layer> layer_;
  std::unique_ptr<Background> background_;
  ax::mojom::Role accessible_role_ = ax::mojom::Role::kNone;
  std::u16string accessible_name_;

  gfx::Rect bounds_;
  std::optional<gfx::Size> preferred_size_;
  std::unique_ptr<LayoutManager> layout_manager_;
};

}  // namespace views
