// renderer.h — plays a score into stereo samples: every note through its
// instrument voice, a small reverb, and a final level. Loops are rendered in a
// circle, so sound that rings past the end continues at the start and the loop
// joins without a click.
#pragma once

#include "score.h"
#include "synth.h"

namespace music {

// Interleaved stereo at tools::kSampleRate.
tools::Samples Render(const Score& score);

}  // namespace music
