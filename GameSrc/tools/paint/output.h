// output.h — where the painter writes: pictures under resource/Data/Textures of
// the program folder, a few files at fixed places.
#pragma once

#include <string>

namespace paint {

struct Output {
    std::string dist;  // the program folder

    std::string Texture(const std::string& name) const { return dist + "/resource/Data/Textures/" + name + ".png"; }
    std::string File(const std::string& relative) const { return dist + "/" + relative; }
};

}  // namespace paint
