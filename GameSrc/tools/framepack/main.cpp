// framepack — trims the frames of animation sheets and packs them into
// textures with their frames documents.
// Usage: framepack <sheet.png> <cell width> <cell height> <count> <texture.png> <document.xml>
//        framepack --list <jobs file> <sheets folder> <output folder>
//   A jobs file has one line per animation: sheet cellW cellH count texture document
//   (sheet relative to the sheets folder, outputs relative to the output folder).
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "frame_packer.h"
#include "tool_error.h"

int main(int argc, char** argv) {
    tools::SetToolName("framepack");
    if (argc == 5 && std::string(argv[1]) == "--list") {
        std::istringstream lines(tools::ReadWholeFile(argv[2]));
        std::string line;
        int number = 0;
        while (std::getline(lines, line)) {
            ++number;
            if (line.empty() || line[0] == '#') continue;
            std::istringstream fields(line);
            framepack::PackJob job;
            std::string sheet, texture, document;
            if (!(fields >> sheet >> job.cellWidth >> job.cellHeight >> job.count >> texture >> document))
                tools::Fail("%s, line %d: expected sheet cellW cellH count texture document", argv[2], number);
            job.sheet = std::string(argv[3]) + "/" + sheet;
            job.texture = std::string(argv[4]) + "/" + texture;
            job.document = std::string(argv[4]) + "/" + document;
            framepack::Pack(job);
        }
        return 0;
    }
    if (argc != 7) {
        std::fprintf(stderr,
                     "usage: framepack <sheet.png> <cell width> <cell height> <count> <texture.png> <document.xml>\n"
                     "       framepack --list <jobs file> <sheets folder> <output folder>\n");
        return 2;
    }
    framepack::PackJob job{argv[1], std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), argv[5], argv[6]};
    framepack::Pack(job);
    return 0;
}
