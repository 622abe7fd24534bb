// paint — draws every picture of the game with cairo into the program folder.
// Usage: paint <program folder>
#include <cstdio>

#include "output.h"
#include "particle_pictures.h"
#include "shell_pictures.h"
#include "tool_error.h"

int main(int argc, char** argv) {
    tools::SetToolName("paint");
    if (argc != 2) {
        std::fprintf(stderr, "usage: paint <program folder>\n");
        return 2;
    }
    paint::Output out{argv[1]};
    paint::PaintShellPictures(out);
    paint::PaintParticlePictures(out);
    return 0;
}
