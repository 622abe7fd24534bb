// output.h — where the painter writes: pictures under resource/Data/Textures of
// the program folder, a few files at fixed places, and animation sheets (full
// frames in a grid) for the frame packer with the list of its jobs.
#pragma once

#include <string>
#include <vector>

namespace paint {

class Output {
public:
    Output(std::string dist, std::string sheets) : dist_(std::move(dist)), sheets_(std::move(sheets)) {}

    std::string Texture(const std::string& name) const { return dist_ + "/resource/Data/Textures/" + name + ".png"; }
    std::string File(const std::string& relative) const { return dist_ + "/" + relative; }

    // Where to save the sheet of an animation; the frame packer turns it into
    // Textures/<name>.png and XML/Frames/<name>.xml under resource/Data.
    std::string Sheet(const std::string& name, int cellWidth, int cellHeight, int count) const;
    // Writes the frame packer's job list (call once, after every sheet).
    void WriteJobs() const;

private:
    std::string dist_;
    std::string sheets_;
    mutable std::vector<std::string> jobs_;
};

}  // namespace paint
