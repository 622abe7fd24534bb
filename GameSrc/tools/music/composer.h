// composer.h — turns a song recipe into a score: chords from the progressions,
// a melody built from a repeated motif over the chords, bass, accompaniment
// and drums in the recipe's feel.
#pragma once

#include "score.h"
#include "song_recipe.h"

namespace music {

Score Compose(const SongRecipe& recipe);

}  // namespace music
