// music — composes one music stream of the game from its recipe and writes it
// as Ogg Vorbis. Usage: music <recipes file> <stream name> <output file>
#include <cstdio>
#include <string>

#include "audio_out.h"
#include "composer.h"
#include "renderer.h"
#include "song_recipe.h"
#include "tool_error.h"

int main(int argc, char** argv) {
    tools::SetToolName("music");
    if (argc != 4) {
        std::fprintf(stderr, "usage: music <recipes file> <stream name> <output file>\n");
        return 2;
    }
    constexpr float kQuality = 0.25f;
    for (const music::SongRecipe& recipe : music::ReadSongRecipes(argv[1])) {
        if (recipe.name != argv[2]) continue;
        tools::Samples samples = music::Render(music::Compose(recipe));
        tools::WriteOgg(argv[3], samples, tools::kSampleRate, 2, kQuality);
        return 0;
    }
    tools::Fail("no recipe for stream '%s' in %s", argv[2], argv[1]);
}
