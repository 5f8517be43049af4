#pragma once

namespace views {

// Keys of the properties a view carries for others to read: each key is a
// type of its own, so View::SetProperty takes the value type that goes with
// it.
struct ElementIdentifierKey {};
struct MarginsKey {};
struct ViewIgnoredByLayoutKey {};
struct CrossAxisAlignmentKey {};
struct FlexBehaviorKey {};

// The view's element identifier (ui::ElementIdentifier).
inline constexpr ElementIdentifierKey kElementIdentifierKey;
// Space a layout keeps free around the view (gfx::Insets).
inline constexpr MarginsKey kMarginsKey;
// The layout neither places nor sizes the view, nor keeps room for it
// (bool); its owner places it.
inline constexpr ViewIgnoredByLayoutKey kViewIgnoredByLayoutKey;
// Where a layout puts the view across its main axis (LayoutAlignment).
inline constexpr CrossAxisAlignmentKey kCrossAxisAlignmentKey;
// How a flexible layout grows and shrinks the view (FlexSpecification).
inline constexpr FlexBehaviorKey kFlexBehaviorKey;

enum class LayoutAlignment { kStart, kCenter, kEnd, kStretch };

}  // namespace views
