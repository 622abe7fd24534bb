// bench_resources.cpp — loading 200 small files from a zip pack against
// loading the same files from the disk, and parsing a resource script of 2000
// declarations.
//
// The pack is made at start-up with the standard zip tool from files written
// next to the benchmark program.
#include "engine/engine.h"
#include "engine/resource_manager.h"
#include "platform/files.h"
#include "platform/text.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int FILE_COUNT = 200;
constexpr int DECLARATION_COUNT = 2000;
const char* const FILE_FOLDER = "bench_files";
const char* const PACK_NAME = "bench_files.zip";

struct Fixture {
    Engine* engine = nullptr;
    std::vector<std::wstring> names;  // engine names relative to the program folder
    std::wstring pack;
    bool ready = false;
};

// Writes the files and the pack once per run.
Fixture& Files() {
    static Fixture fixture = [] {
        Fixture f;
        f.engine = engineCreate(ENGINE_VERSION);
        const std::string folder = platform::NativePath(f.engine->Resource_MakePath(nullptr));
        std::filesystem::remove_all(folder + FILE_FOLDER);
        std::filesystem::remove(folder + PACK_NAME);
        std::filesystem::create_directories(folder + FILE_FOLDER);
        for (int i = 0; i < FILE_COUNT; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "file%03d.xml", i);
            std::ofstream out(folder + FILE_FOLDER + "/" + name, std::ios::binary);
            // 0.5 to 4 KB of text, like the game's small documents.
            for (int line = 0; line < 10 + (i * 7) % 90; ++line)
                out << "<Item Name=\"item" << line << "\" Value=\"" << i * line << "\"/>\n";
            f.names.push_back(platform::Utf8ToWide(std::string(FILE_FOLDER) + "\\" + name));
        }
        const std::string command = "cd '" + folder + "' && zip -q -r '" + PACK_NAME + "' " + FILE_FOLDER;
        f.ready = std::system(command.c_str()) == 0;
        f.pack = platform::Utf8ToWide(PACK_NAME);
        return f;
    }();
    return fixture;
}

// Loads every file once; counts the bytes.
int64_t LoadAll(Fixture& f) {
    int64_t bytes = 0;
    for (const std::wstring& name : f.names) {
        uint32_t size = 0;
        void* data = f.engine->Resource_Load(name.c_str(), &size);
        if (data) bytes += size;
        f.engine->Resource_Free(data);
    }
    return bytes;
}

void BM_Load200FromDisk(benchmark::State& state) {
    Fixture& f = Files();
    f.engine->Resource_RemoveAllPacks();
    int64_t bytes = 0;
    for (auto _ : state) bytes += LoadAll(f);
    state.SetItemsProcessed(state.iterations() * FILE_COUNT);
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_Load200FromDisk)->Unit(benchmark::kMillisecond);

void BM_Load200FromPack(benchmark::State& state) {
    Fixture& f = Files();
    if (!f.ready || !f.engine->Resource_AttachPack(f.pack.c_str())) {
        state.SkipWithError("could not make or attach the pack (is zip installed?)");
        return;
    }
    int64_t bytes = 0;
    for (auto _ : state) bytes += LoadAll(f);
    f.engine->Resource_RemoveAllPacks();
    state.SetItemsProcessed(state.iterations() * FILE_COUNT);
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_Load200FromPack)->Unit(benchmark::kMillisecond);

// A script of every kind, with bases, lists and comments, as the game's script has.
std::string MakeScript(int declarations) {
    std::string script = "; generated\n";
    for (int i = 0; i < declarations; ++i) {
        const std::string n = std::to_string(i);
        switch (i % 5) {
        case 0:
            script += "Texture tex" + n + " { filename = \"Data\\Pictures\\tex" + n + ".png\" resgroup = 3 }\n";
            break;
        case 1:
            script += "Sprite spr" + n + " { texture = tex" + std::to_string(i - 1) +
                      " rect = 0, 0, 64, 64 hotspot = 32, 32 blendmode = COLORADD, ALPHABLEND color = FFFFFFFF }\n";
            break;
        case 2:
            script += "Animation anim" + n + " { texture = tex" + std::to_string(i - 2) +
                      " rect = 0, 0, 32, 32 frames = 10 fps = 12 mode = FORWARD, LOOP zorder = 0.5 }\n";
            break;
        case 3:
            script += "Sound snd" + n + " { filename = \"Data\\Sounds\\snd" + n + ".wav\" } ; effect\n";
            break;
        default:
            script += "Resource doc" + n + " { filename = \"Data\\XML\\doc" + n + ".xml\" resgroup = 0 }\n";
            break;
        }
    }
    return script;
}

void BM_ParseScript2000(benchmark::State& state) {
    Files();  // the engine
    const std::string script = MakeScript(DECLARATION_COUNT);
    for (auto _ : state) {
        ResourceManager manager;
        manager.ParseScriptText(L"bench.res", script.data(), script.size());
        benchmark::DoNotOptimize(manager.Find(RES_TEXTURE, L"tex0"));
    }
    state.SetItemsProcessed(state.iterations() * DECLARATION_COUNT);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(script.size()));
}
BENCHMARK(BM_ParseScript2000)->Unit(benchmark::kMillisecond);

}  // namespace
