#pragma once

namespace vorrald {

// Hands the memory that the process has freed back to the system, a little after a round's screen
// has gone (its views, its scene graph and the render thread's copies are freed by then). glibc
// keeps freed pages that lie below memory still in use: after a round they would stay counted
// against the game until some later round reused them, and a long session would seem to grow.
// Elsewhere the allocator gives memory back by itself, and this does nothing.
void returnFreedMemorySoon();

}  // namespace vorrald
