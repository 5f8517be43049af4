/*
 * Keeps the view tree and drives layout and mouse input through it. Two lists describe the
 * children: children_ holds raw pointers in sibling order, owned_children_ holds ownership, and
 * InsertChild and TakeChild must change both together. A change of size runs Layout, whose manager
 * sets the children's bounds and so carries layout down the tree.
 */
#include "platform/chromium/views/view.hpp"

#include <algorithm>

namespace views {

View::View() = default;
View::~View() = default;

std::optional<std::size_t> View::GetIndexOf(const View* child) const {
  const auto found = std::find(children_.begin(), children_.end(), child);
  if (found == children_.end()) return std::nullopt;
  return static_cast<std::size_t>(found - children_.begin());
}

// Setting the current value again does nothing; a real change calls the hook but does not lay out
// the parent.
void View::SetVisible(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  VisibilityChanged();
}

bool View::IsDrawn() const {
  for (const View* view = this; view != nullptr; view = view->parent_) {
    if (!view->visible_) return false;
  }
  return true;
}

void View::SetEnabled(bool enabled) { enabled_ = enabled; }

void View::SetPaintToLayer() {
  if (!layer_) layer_ = std::make_unique<ui::Layer>();
}

void View::SetBoundsRect(const gfx::Rect& bounds) {
  // Compared before bounds_ is overwritten. A move alone needs no layout, because children's
  // bounds are relative to this view.
  const bool resized = bounds.width != bounds_.width || bounds.height != bounds_.height;
  bounds_ = bounds;
  if (resized) Layout();
}

gfx::Size View::GetPreferredSize() const { return preferred_size_ ? *preferred_size_ : CalculatePreferredSize(); }

gfx::Size View::CalculatePreferredSize() const {
  return layout_manager_ ? layout_manager_->GetPreferredSize(this) : gfx::Size{};
}

void View::Layout() {
  if (layout_manager_) layout_manager_->Layout(this);
}

void View::OnMouseEvent(const ui::MouseEvent& event) {
  if (!enabled_) return;
  if (event.type() == ui::MouseEvent::Type::kPressed) {
    OnMousePressed(event);
  } else {
    OnMouseReleased(event);
  }
}

bool View::OnMousePressed(const ui::MouseEvent&) { return false; }

void View::OnMouseReleased(const ui::MouseEvent&) {}

void View::InsertChild(std::unique_ptr<View> view, std::size_t index) {
  // An index past the end is clamped, so the view is appended.
  index = std::min(index, children_.size());
  view->parent_ = this;
  // The raw pointer is stored before the move below empties `view`. Ownership is appended whatever
  // the index, so the order of owned_children_ says nothing about sibling order.
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), view.get());
  owned_children_.push_back(std::move(view));
}

std::unique_ptr<View> View::TakeChild(View* child) {
  std::erase(children_, child);
  const auto owned = std::find_if(owned_children_.begin(), owned_children_.end(),
                                  [child](const std::unique_ptr<View>& view) { return view.get() == child; });
  if (owned == owned_children_.end()) return nullptr;
  // Ownership is moved out before the erase, which would otherwise destroy the child. A pointer
  // that is not a child has already returned null.
  std::unique_ptr<View> taken = std::move(*owned);
  owned_children_.erase(owned);
  taken->parent_ = nullptr;
  return taken;
}

}  // namespace views
