// glyphbake — the font converter: turns a text font description (.fnt) into
// the binary .bmf file the game's bitmap fonts read.
// Usage: glyphbake input_file_name [output_file_name] | glyphbake --version
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <system_error>

#include "fnt_converter.h"
#include "furrowly_version.h"

namespace {

namespace fs = std::filesystem;

void ShowUsageAndWait() {
    std::cout << "Runefont Convetter\n"
              << "Example: glyphbake.exe input_file_name [output_file_name]\n";
    std::cout.flush();
    std::string enter;
    std::getline(std::cin, enter);
}

// Replaces each lowercase ".fnt" found anywhere in the path, not just at the end: "a.fnt.fnt"
// becomes "a.bmf.bmf". A name without it comes back unchanged, and main then refuses it through
// SameFile.
std::string DefaultOutputName(std::string name) {
    const std::string from = ".fnt";
    const std::string to = ".bmf";
    for (size_t at = name.find(from); at != std::string::npos; at = name.find(from, at + to.size()))
        name.replace(at, from.size(), to);
    return name;
}

// The error_code overload makes a missing path or a failed lookup return false instead of
// throwing. The probe then shows whether the file can be opened at all.
bool IsReadableFile(const std::string& name) {
    std::error_code error;
    if (!fs::is_regular_file(name, error)) return false;
    std::ifstream probe(name, std::ios::binary);
    return probe.is_open();
}

// Equal strings settle it without touching the disk. Otherwise the file system decides, which
// catches two spellings of one path; an output that does not exist yet counts as different.
bool SameFile(const std::string& a, const std::string& b) {
    if (a == b) return true;
    std::error_code error;
    return fs::equivalent(a, b, error);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--version") {
        std::cout << "glyphbake " << FURROWLY_VERSION_TEXT << '\n';
        return 0;
    }
    if (argc < 2 || !IsReadableFile(argv[1])) {
        ShowUsageAndWait();
        return 1;
    }
    const std::string input = argv[1];
    const std::string output = argc >= 3 ? argv[2] : DefaultOutputName(input);
    // This has to come before the output stream is opened, because std::ios::trunc would empty the
    // input file.
    if (SameFile(input, output)) {
        std::cerr << "glyphbake: the output \"" << output
                  << "\" is the input file; give another output name.\n";
        return 1;
    }

    std::cout << "Convert \"" << input << "\" to \"" << output << "\".\n";
    std::ifstream in(input);
    std::ofstream out(output, std::ios::binary | std::ios::trunc);
    if (!in || !out) {
        std::cerr << "glyphbake: cannot " << (!in ? "read \"" + input : "create \"" + output) << "\".\n";
        return 1;
    }
    try {
        glyphbake::FntConverter converter(in, out, std::cout);
        converter.Run();
        // Closing flushes the buffered bytes, so a write error that shows up only then still
        // reaches the check below and goes through the same clean-up.
        out.close();
        if (out.fail()) throw glyphbake::ConversionError("cannot write the output file");
    } catch (const glyphbake::ConversionError& error) {
        std::cerr << "glyphbake: " << input << ": " << error.what() << '\n';
        // A half-written font must not be mistaken for a finished one.
        out.close();
        // A failed removal is ignored, since the conversion error has already been reported and
        // the exit code is 1 either way.
        std::error_code ignored;
        fs::remove(output, ignored);
        return 1;
    }
    std::cout << "End.\n";
    return 0;
}
