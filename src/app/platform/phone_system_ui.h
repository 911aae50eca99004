#pragma once

class QWindow;

namespace vorrald {

// Phones: the system bars hidden (shown for a moment by a swipe from the edge) and the screen held
// in portrait or upside-down portrait. Desktop systems ignore both.
void enterImmersiveFullScreen(QWindow& window);
void restrictToPortrait();

}  // namespace vorrald
