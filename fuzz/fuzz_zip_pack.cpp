// fuzz_zip_pack.cpp — feeds arbitrary bytes to the zip pack reader: attaching
// the pack, walking and reading every entry with and without a password, and
// loading names through the engine's pack search.
#include "engine/engine.h"
#include "platform/text.h"
#include "platform/zip_pack.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {

constexpr int MAX_ENTRIES_READ = 64;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Engine* engine = engineCreate(ENGINE_VERSION);
    static const std::string path = "/tmp/fuzz_zip_pack_" + std::to_string(getpid()) + ".zip";

    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);

    platform::ZipPack zip;
    if (zip.Open(path)) {
        int count = 0;
        for (bool more = zip.GoToFirst(); more && count < MAX_ENTRIES_READ; more = zip.GoToNext(), ++count) {
            for (const char* password : {static_cast<const char*>(nullptr), "fuzz"}) {
                uint32_t length = 0;
                if (void* entry = zip.ReadEntry(password, &length)) engine->Resource_Free(entry);
            }
        }
        zip.Close();
    }

    const std::wstring pack = platform::Utf8ToWide(path);
    if (engine->Resource_AttachPack(pack.c_str(), L"fuzz")) {
        uint32_t length = 0;
        for (const wchar_t* name : {L"a", L"A.TXT", L"data\\x.png"})
            if (void* entry = engine->Resource_Load(name, &length)) engine->Resource_Free(entry);
        if (void* entry = engine->Resource_LoadUtf8("a", &length)) engine->Resource_Free(entry);
        engine->Resource_RemovePack(pack.c_str());
    }
    return 0;
}
