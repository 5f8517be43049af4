/*
 * Checks the view tree, the flex layout, mouse button flags and the button callback. Views are
 * built by hand and owned by their parent, so the tests keep raw pointers to children and read the
 * results from them. The layout test changes the host's bounds and reads the children's bounds
 * back, while the event tests pass hand-made events to the code that interprets them.
 */
#include "platform/chromium/views/view.hpp"

#include "platform/chromium/views/button.hpp"
#include "platform/chromium/views/flex_layout.hpp"
#include "platform/chromium/views/mouse_event.hpp"
#include "tests/support/case_name.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

namespace {

// The fixed height of 10 equals the height of the host in the layout test, so only widths matter
// there.
std::unique_ptr<views::View> Sized(int width) {
  auto view = std::make_unique<views::View>();
  view->SetPreferredSize(gfx::Size{width, 10});
  return view;
}

TEST(ViewTest, ChildrenStandInTheOrderTheyWereAddedAndCanBeTakenOut) {
  views::View parent;
  views::View* b = parent.AddChildView(Sized(2));
  // Inserting at 0 pushes b from index 0 to 1, so the final order is a, b, c although b was added
  // first.
  views::View* a = parent.AddChildViewAt(Sized(1), 0);
  views::View* c = parent.AddChildView(Sized(3));
  EXPECT_EQ(parent.children(), (views::View::Views{a, b, c}));
  EXPECT_EQ(b->parent(), &parent);
  // Removal hands ownership back to the caller. `taken` keeps the view alive, so the raw pointer b
  // can still be used in the lookup at the end.
  std::unique_ptr<views::View> taken = parent.RemoveChildViewT(b);
  EXPECT_EQ(taken.get(), b);
  EXPECT_EQ(taken->parent(), nullptr);
  EXPECT_EQ(parent.children(), (views::View::Views{a, c}));
  EXPECT_EQ(parent.GetIndexOf(c), 1u);
  EXPECT_EQ(parent.GetIndexOf(b), std::nullopt);
}

TEST(ViewTest, DrawnOnlyWhenItAndEveryAncestorAreVisible) {
  views::View root;
  views::View* child = root.AddChildView(std::make_unique<views::View>());
  EXPECT_TRUE(child->IsDrawn());
  root.SetVisible(false);
  // Hiding the root leaves the child's own flag as it was; IsDrawn() is what takes the ancestors
  // into account.
  EXPECT_TRUE(child->GetVisible());
  EXPECT_FALSE(child->IsDrawn());
}

// Each child takes its margins' room; hidden children and children the
// layout ignores take none. The flexible ones share what is left, lowest
// order first, each up to its maximum.
TEST(FlexLayoutTest, MarginsHiddenIgnoredAndFlexOrder) {
  views::View host;
  host.SetLayoutManager(std::make_unique<views::FlexLayout>());
  views::View* first = host.AddChildView(Sized(500));
  first->SetProperty(views::kFlexBehaviorKey,
                     views::FlexSpecification{.minimum = views::MinimumFlexSizeRule::kScaleToZero,
                                              .maximum = views::MaximumFlexSizeRule::kPreferred,
                                              .order = 1});
  first->SetProperty(views::kMarginsKey, gfx::Insets::TLBR(0, 0, 0, 30));
  views::View* ignored = host.AddChildView(Sized(40));
  ignored->SetProperty(views::kViewIgnoredByLayoutKey, true);
  views::View* hidden = host.AddChildView(Sized(50));
  hidden->SetVisible(false);
  views::View* last = host.AddChildView(Sized(20));
  last->SetProperty(views::kFlexBehaviorKey, views::FlexSpecification{.minimum = views::MinimumFlexSizeRule::kPreferred,
                                                                      .maximum = views::MaximumFlexSizeRule::kUnbounded,
                                                                      .order = 2});
  // Placed by hand before the host is laid out, so that finding the same bounds afterwards shows
  // the layout left this view alone.
  ignored->SetBounds(1, 2, 3, 4);

  host.SetBounds(0, 0, 300, 10);
  // Of 300, the margin takes 30 and the last child keeps its preferred 20 as its minimum, which
  // leaves 250 for the first. The last then starts at 250 + 30 = 280.
  EXPECT_EQ(first->bounds(), (gfx::Rect{0, 0, 250, 10}));
  EXPECT_EQ(last->bounds(), (gfx::Rect{280, 0, 20, 10}));
  EXPECT_EQ(ignored->bounds(), (gfx::Rect{1, 2, 3, 4}));

  host.SetBounds(0, 0, 700, 10);
  // Of 700, 650 is left after the margin and the last child's 20. The first goes up to its
  // preferred 500, and the other 150 go to the last: 20 + 150 = 170, starting at 500 + 30 = 530.
  EXPECT_EQ(first->bounds(), (gfx::Rect{0, 0, 500, 10}));
  EXPECT_EQ(last->bounds(), (gfx::Rect{530, 0, 170, 10}));
  // The ignored 40 and the hidden 50 do not count towards the preferred width.
  EXPECT_EQ(host.GetPreferredSize().width, 500 + 30 + 20);
}

struct ButtonCase {
  const char* name;
  // Mouse buttons and keyboard modifiers share this mask. Modifiers do not matter to the "only"
  // checks, but a second button does: middle with shift and command is still only middle, while
  // middle with right is neither.
  int flags;
  bool only_left;
  bool only_middle;
};

void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.name; }

const ButtonCase kButtonCases[] = {
    {"Left", ui::EF_LEFT_MOUSE_BUTTON, true, false},
    {"Middle", ui::EF_MIDDLE_MOUSE_BUTTON, false, true},
    {"MiddleWithModifiers", ui::EF_MIDDLE_MOUSE_BUTTON | ui::EF_SHIFT_DOWN | ui::EF_COMMAND_DOWN, false, true},
    {"MiddleAndRight", ui::EF_MIDDLE_MOUSE_BUTTON | ui::EF_RIGHT_MOUSE_BUTTON, false, false},
    {"MiddleAndBack", ui::EF_MIDDLE_MOUSE_BUTTON | ui::EF_BACK_MOUSE_BUTTON, false, false},
    {"MiddleAndForward", ui::EF_MIDDLE_MOUSE_BUTTON | ui::EF_FORWARD_MOUSE_BUTTON, false, false},
    {"LeftAndMiddle", ui::EF_LEFT_MOUSE_BUTTON | ui::EF_MIDDLE_MOUSE_BUTTON, false, false},
    {"NoButton", ui::EF_NONE, false, false},
};

class MouseEventTest : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(MouseEventTest, OnlyOneButtonOfTheFive) {
  const ui::MouseEvent event(ui::MouseEvent::Type::kReleased, GetParam().flags);
  EXPECT_EQ(event.IsOnlyLeftMouseButton(), GetParam().only_left);
  EXPECT_EQ(event.IsOnlyMiddleMouseButton(), GetParam().only_middle);
}

INSTANTIATE_TEST_SUITE_P(Buttons, MouseEventTest, ::testing::ValuesIn(kButtonCases), test_support::CaseName());

TEST(ButtonTest, ALeftReleaseRunsTheCallbackOnlyWhileEnabled) {
  int pressed = 0;
  views::Button button([&] { ++pressed; });
  button.OnMouseEvent(ui::MouseEvent(ui::MouseEvent::Type::kReleased, ui::EF_LEFT_MOUSE_BUTTON));
  // A middle release does not press the button, so the count stays at the one from the left
  // release.
  button.OnMouseEvent(ui::MouseEvent(ui::MouseEvent::Type::kReleased, ui::EF_MIDDLE_MOUSE_BUTTON));
  EXPECT_EQ(pressed, 1);
  button.SetEnabled(false);
  // The same event as the first one, so only the disabled state can keep the count from rising.
  button.OnMouseEvent(ui::MouseEvent(ui::MouseEvent::Type::kReleased, ui::EF_LEFT_MOUSE_BUTTON));
  EXPECT_EQ(pressed, 1);
}

}  // namespace
