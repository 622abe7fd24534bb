// fuzz_profiles.cpp — the profile store on any Profiles.xml: opening it (or
// keeping it aside), loading the first profile, recording a win, saving the
// settings. Whatever the store saved must read back with the same name and
// settings.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine.h"
#include "platform/files.h"
#include "shell/profiles.h"

namespace {

namespace fs = std::filesystem;

struct Fixture {
    Engine* engine = engineCreate(ENGINE_VERSION);
    fs::path folder = fs::temp_directory_path() / ("fuzz_profiles_" + std::to_string(::getpid()));
    Fixture() {
        engine->System_SetStateString(ENGINE_INIFILE, platform::EnginePath((folder / "Options.ini").string()).c_str());
    }
    ~Fixture() {
        std::error_code error;
        fs::remove_all(folder, error);
        engine->Release();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Fixture fixture;
    std::error_code error;
    fs::remove_all(fixture.folder, error);
    fs::create_directories(fixture.folder);
    std::ofstream(fixture.folder / "Profiles.xml", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const std::wstring folder = platform::EnginePath(fixture.folder.string());

    CProfiles store(fixture.engine, 1920, 1080, folder);
    store.LoadProfile(size > 0 ? data[0] % 8 : 0);
    store.RecordWonLevel(size > 1 ? data[1] % 60 : 0, 2, false, 1, 42.5f);
    store.SaveSettings();

    CProfiles reread(fixture.engine, 1920, 1080, folder);
    reread.firstLoad = false;
    reread.LoadProfile(store.currentIndex);
    if (reread.userName != store.userName || reread.musicValue != store.musicValue ||
        reread.effectValue != store.effectValue || reread.fullscreenChecked != store.fullscreenChecked ||
        reread.ProfileCount() != store.ProfileCount())
        std::abort();
    return 0;
}
