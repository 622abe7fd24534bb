// fuzz_resource_script.cpp — feeds arbitrary text to the resource-script
// parser: every statement, error report and value conversion, and the purge
// and removal of what was declared.
#include "engine/engine.h"
#include "engine/resource_manager.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Engine* engine = [] {
        Engine* e = engineCreate(ENGINE_VERSION);
        e->System_SetStateString(ENGINE_LOGFILE, L"/dev/null");  // reports are formatted, then dropped
        return e;
    }();
    (void)engine;

    ResourceManager manager;
    manager.ParseScriptText(L"fuzz.res", reinterpret_cast<const char*>(data), size);
    manager.Find(RES_SPRITE, L"a");
    manager.PurgeGroup(0);
    manager.RemoveAll();
    return 0;
}
