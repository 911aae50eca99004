#pragma once

namespace vorrald {

// Describes the game's controls (the items whose `Accessible.role` is a button) to assistive
// technology in place of Qt Quick's own description, which never reports a control disabled: ours
// reports one disabled when its item is, or when its `isEnabled` property is false (a button
// without an action), keeping the name, role, extents and press action. The window lists no node
// of a page whose `seen` is false (covered by another page, or leaving). Call it before the first
// view is built; calling it again does nothing more.
void installAccessibleControls();

}  // namespace vorrald
