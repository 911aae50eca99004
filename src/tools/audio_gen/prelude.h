#pragma once
// The menu and game music: J. S. Bach's Prelude in C major (BWV 846, public domain), played from
// note data by a synthetic piano.

#include "synth.h"

namespace vorrald::audio {

// The whole piece, starting and ending on silence so that a looping player restarts it cleanly.
Signal renderPrelude();

}  // namespace vorrald::audio
