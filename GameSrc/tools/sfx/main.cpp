// sfx — synthesises every sound effect, ambient sound and building work sound of the game.
// Usage: sfx <output folder>
#include <cstdio>
#include <string>

#include "audio_out.h"
#include "building_sounds.h"
#include "effects.h"
#include "tool_error.h"

int main(int argc, char** argv) {
    tools::SetToolName("sfx");
    if (argc != 2) {
        std::fprintf(stderr, "usage: sfx <output folder>\n");
        return 2;
    }
    constexpr float kOggQuality = 0.3f;
    for (const sfx::Effect& effect : sfx::AllEffects()) {
        tools::Samples samples = effect.make();
        const std::string path = std::string(argv[1]) + "/" + effect.file;
        if (effect.ogg)
            tools::WriteOgg(path, samples, tools::kSampleRate, 1, kOggQuality);
        else
            tools::WriteWav(path, samples, tools::kSampleRate, 1);
    }
    sfx::WriteBuildingSounds(argv[1]);
    return 0;
}
