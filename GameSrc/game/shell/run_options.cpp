// run_options.cpp — the game's options for scripted and headless runs.
#include "run_options.h"

#include "game_globals.h"
#include "input_script.h"
#include "memory_log.h"
#include "profiles.h"
#include "../engine/engine.h"
#include "../platform/clock.h"
#include "../platform/files.h"
#include "../platform/input_injection.h"
#include "../platform/install_layout.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

namespace {

struct RunState {
    RunOptions options;
    std::vector<ScriptedEvent> events;
    size_t nextEvent = 0;
    int frame = 0;
    std::unique_ptr<std::ofstream> record;
    std::unique_ptr<CMemoryLog> memoryLog;
};

RunState g_run;

// What `--demo` plays when no script is given: the first screens, then the
// autoplayer plays the first level to its end screen and leaves the game.
const char* const DEMO_SNAPSHOTS = "20,60,150,300,900,1800,3000,4200";
constexpr int DEMO_FRAME_LIMIT = 6000;
constexpr int DEMO_LEVEL = 1;
constexpr int MAX_LEVEL_NUMBER = 50;
constexpr int MAX_DRAW_EVERY = 1000;

bool ParseFrameList(const std::string& text, std::vector<int>* frames) {
    std::istringstream in(text);
    std::string item;
    while (std::getline(in, item, ',')) {
        char* end = nullptr;
        long v = std::strtol(item.c_str(), &end, 10);
        if (item.empty() || *end || v < 0) return false;
        frames->push_back(static_cast<int>(v));
    }
    return !frames->empty();
}

bool ReadFile(const std::string& path, std::string* text) {
    std::ifstream in(platform::FilePath(path), std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    *text = s.str();
    return true;
}

}  // namespace

std::string RunOptionsUsage() {
    return "Usage: game [options]\n"
           "Without options the game starts as usual.\n"
           "  --demo                 headless-friendly demo: the autoplayer plays level 1 on the\n"
           "                         virtual clock, with snapshots and a frame limit\n"
           "  --virtual-clock[=MS]   every loop pass advances MS milliseconds (default 16); no sleeping\n"
           "  --input FILE           play timed input events from FILE (see below)\n"
           "  --record FILE          record the real input into FILE (same format)\n"
           "  --snapshots F1,F2,...  write shotNNN.bmp after these frames\n"
           "  --frames N             end the game after N frames\n"
           "  --draw-every N         draw one frame in N (and every snapshot frame): faster test runs\n"
           "  --profile-dir DIR      keep the player profiles under DIR instead of $XDG_DATA_HOME\n"
           "  --level N              after loading, enter level N (1..50) as the map would\n"
           "  --autoplay LEVELS      the autoplayer plays these levels (1,9,20 or all) and reports;\n"
           "                         the game exits with 1 when one of them was not won\n"
           "  --memory-log FILE      write the resident memory and the level to FILE each game minute\n"
           "  --version              the game's version and build\n"
           "  --help                 this text\n"
           "Input file lines: <frame> move X Y | down|up|dblclick BUTTON X Y | click X Y |\n"
           "  wheel N | keydown|keyup|key KEY | close | snapshot   (BUTTON 1 left, 2 right, 4 middle)\n";
}

std::string RunOptionsFiles() {
    const platform::InstallLayout& layout = platform::ThisInstall();
    const std::string profiles = platform::NativePath(CProfiles::DefaultFolder()) + "/";
    return "Files:\n"
           "  content (read only)                 " + layout.contentFolder + "\n"
           "  game.log, Options.ini, shotNNN.bmp  " + layout.writeFolder + "\n"
           "  Profiles.xml (the players)          " + profiles + "\n"
           "  (with --profile-dir DIR the profiles are in DIR/Quillmoor/Furrowly/)\n";
}

bool ParseRunOptions(int argc, char** argv, RunOptions* out, std::string* error) {
    RunOptions o;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&](std::string* dst) {
            if (i + 1 >= argc) {
                *error = arg + " needs a value";
                return false;
            }
            *dst = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "--demo") {
            o.demo = true;
            o.virtualClock = true;
        } else if (arg == "--virtual-clock") {
            o.virtualClock = true;
        } else if (arg.rfind("--virtual-clock=", 0) == 0) {
            o.virtualClock = true;
            long ms = std::strtol(arg.c_str() + 16, nullptr, 10);
            if (ms <= 0 || ms > 1000) {
                *error = "--virtual-clock takes 1..1000 milliseconds";
                return false;
            }
            o.stepMs = static_cast<unsigned>(ms);
        } else if (arg == "--input") {
            if (!value(&o.inputScript)) return false;
            o.virtualClock = true;
        } else if (arg == "--record") {
            if (!value(&o.recordPath)) return false;
        } else if (arg == "--snapshots") {
            if (!value(&v)) return false;
            if (!ParseFrameList(v, &o.snapshotFrames)) {
                *error = "--snapshots takes frame numbers separated by commas";
                return false;
            }
        } else if (arg == "--frames") {
            if (!value(&v)) return false;
            o.frameLimit = std::atoi(v.c_str());
            if (o.frameLimit <= 0) {
                *error = "--frames takes a positive number";
                return false;
            }
        } else if (arg == "--draw-every") {
            if (!value(&v)) return false;
            o.drawEvery = std::atoi(v.c_str());
            if (o.drawEvery < 1 || o.drawEvery > MAX_DRAW_EVERY) {
                *error = "--draw-every takes 1..1000";
                return false;
            }
        } else if (arg == "--level") {
            if (!value(&v)) return false;
            o.level = std::atoi(v.c_str());
            if (o.level < 1 || o.level > MAX_LEVEL_NUMBER) {
                *error = "--level takes a level number 1..50";
                return false;
            }
        } else if (arg == "--autoplay") {
            if (!value(&v)) return false;
            if (v == "all") {
                for (int n = 1; n <= MAX_LEVEL_NUMBER; ++n) o.autoplayLevels.push_back(n);
            } else if (!ParseFrameList(v, &o.autoplayLevels) ||
                       std::any_of(o.autoplayLevels.begin(), o.autoplayLevels.end(),
                                   [](int n) { return n < 1 || n > MAX_LEVEL_NUMBER; })) {
                *error = "--autoplay takes level numbers 1..50 separated by commas, or all";
                return false;
            }
            o.virtualClock = true;
        } else if (arg == "--memory-log") {
            if (!value(&o.memoryLogPath)) return false;
        } else if (arg == "--profile-dir") {
            if (!value(&o.profileFolder)) return false;
        } else {
            *error = "unknown option " + arg;
            return false;
        }
    }
    if (o.demo) {
        if (o.snapshotFrames.empty()) ParseFrameList(DEMO_SNAPSHOTS, &o.snapshotFrames);
        if (!o.frameLimit) o.frameLimit = DEMO_FRAME_LIMIT;
        if (o.autoplayLevels.empty() && o.inputScript.empty()) o.autoplayLevels.push_back(DEMO_LEVEL);
    }
    *out = o;
    return true;
}

bool ApplyRunOptions(const RunOptions& options, std::string* error) {
    g_run = RunState{};
    g_run.options = options;
    if (options.virtualClock) platform::Clock::SetVirtual(true, options.stepMs);
    if (!options.profileFolder.empty()) platform::SetAppDataFolder(options.profileFolder);
    if (!options.inputScript.empty()) {
        std::string text;
        if (!ReadFile(options.inputScript, &text)) {
            *error = "cannot read " + options.inputScript;
            return false;
        }
        if (!ParseInputScript(text, &g_run.events, error)) {
            *error = options.inputScript + ": " + *error;
            return false;
        }
    }
    if (!options.recordPath.empty()) {
        g_run.record = std::make_unique<std::ofstream>(platform::FilePath(options.recordPath));
        if (!*g_run.record) {
            *error = "cannot write " + options.recordPath;
            return false;
        }
    }
    if (!options.memoryLogPath.empty()) {
        g_run.memoryLog = std::make_unique<CMemoryLog>();
        if (!g_run.memoryLog->Open(options.memoryLogPath)) {
            *error = "cannot write " + options.memoryLogPath;
            return false;
        }
    }
    return true;
}

static void InjectDue(Engine* engine, int frame) {
    while (g_run.nextEvent < g_run.events.size() && g_run.events[g_run.nextEvent].frame <= frame) {
        const ScriptedEvent& e = g_run.events[g_run.nextEvent];
        if (e.kind == "snapshot") {
            if (e.frame > g_run.frame) break;  // taken after its frame was drawn
            engine->System_Snapshot(nullptr);
        } else {
            InjectScriptedEvent(e);
        }
        ++g_run.nextEvent;
    }
}

bool RunOptionsFrame(Engine* engine) {
    ++g_run.frame;
    if (g_run.memoryLog) g_run.memoryLog->Frame(platform::Clock::NowMs(), CurrentLevel + 1);
    if (g_run.frame == 1) {
        if (g_run.record) {
            platform::RecordInput([](const std::string& line) {
                *g_run.record << g_run.frame << ' ' << line << '\n';
                g_run.record->flush();
            });
        }
        InjectDue(engine, 1);
    }
    return g_run.options.frameLimit > 0 && g_run.frame > g_run.options.frameLimit;
}

void RunOptionsAfterRender(Engine* engine) {
    for (int f : g_run.options.snapshotFrames)
        if (f == g_run.frame) engine->System_Snapshot(nullptr);
    // Events of the next frame go into the queue now: the next pass's message pump delivers them.
    InjectDue(engine, g_run.frame + 1);
}

int RunOptionsFrameNumber() { return g_run.frame; }

bool RunOptionsDrawsThisFrame() {
    const std::vector<int>& shots = g_run.options.snapshotFrames;
    return g_run.frame % g_run.options.drawEvery == 0 ||
           std::find(shots.begin(), shots.end(), g_run.frame) != shots.end();
}

const std::vector<int>& AutoplayLevels() { return g_run.options.autoplayLevels; }

int TakeRequestedLevel() {
    const int level = g_run.options.level;
    g_run.options.level = 0;
    return level;
}
