#pragma once

namespace vorrald {

// A little after a round's screen has gone (its views, its scene graph and the render thread's
// copies are freed by then), gives back what the round left behind:
// - the scene graph's caches (the renderer's pool of batches with their vertex buffers, pipelines,
//   staging data), kept for good otherwise: the window's next frame frees them, and builds again
//   the little the main menu needs;
// - then, with glibc, the memory the process has freed: glibc keeps freed pages that lie below
//   memory still in use, and they would stay counted against the game until some later round
//   reused them. Elsewhere the allocator gives memory back by itself.
void returnFreedMemorySoon();

}  // namespace vorrald
