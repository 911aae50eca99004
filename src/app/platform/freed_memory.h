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

// With glibc, blocks of 4 MB or more (textures, frame and layer buffers) get pages of their own,
// which go back to the system when freed. glibc would otherwise raise that size to the largest
// block freed so far: after a round's layer texture, blocks of a few megabytes would settle in the
// render thread's heap and keep it large. Called once, at the application's start.
void keepLargeBlocksApart();

}  // namespace vorrald
