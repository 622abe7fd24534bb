// Fuzzes glyphbake's reading of text font descriptions: any text converts or
// stops with a conversion error, never crashes. glyphbake shares no code with
// the game, so its two source files are compiled into this target directly.
#include "../GameSrc/tools/glyphbake/bmf_writer.cpp"
#include "../GameSrc/tools/glyphbake/fnt_converter.cpp"

#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::ostringstream out, console;
    glyphbake::FntConverter converter(in, out, console);
    try {
        converter.Run();
    } catch (const glyphbake::ConversionError&) {
    }
    return 0;
}
