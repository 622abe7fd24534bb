/*
 * Builds the sheet paths and collects packing jobs: each Sheet call appends one line to jobs_, and
 * WriteJobs writes the list in one go, so sheets requested later are missing from it.
 */
#include "output.h"

#include "tool_error.h"

namespace paint {

std::string Output::Sheet(const std::string& name, int cellWidth, int cellHeight, int count) const {
    // The fields are separated by spaces, so names must not contain any.
    jobs_.push_back(name + ".png " + std::to_string(cellWidth) + " " + std::to_string(cellHeight) + " " +
                    std::to_string(count) + " Textures/" + name + ".png XML/Frames/" + name + ".xml");
    return sheets_ + "/" + name + ".png";
}

void Output::WriteJobs() const {
    std::string text = "# sheet cellWidth cellHeight count texture document (written by paint)\n";
    for (const std::string& job : jobs_) text += job + "\n";
    tools::WriteWholeFile(sheets_ + "/frames.txt", text);
}

}  // namespace paint
