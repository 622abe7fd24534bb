// main.cpp — the game's entry: engine set-up, the frame loop, and the exit
// path that tears down a running level and deletes every object. Options for
// scripted and headless runs are described by `game --help`; without options
// the game starts as a player starts it.
#include <cstdio>
#include <string>

#include "autoplay/autoplayer.h"
#include "engine/engine.h"
#include "furrowly_version.h"
#include "platform/termination_signals.h"
#include "platform/window.h"
#include "screens/comics/comics.h"
#include "shell/display_mapping.h"
#include "shell/game_globals.h"
#include "game_setup.h"
#include "level_lifecycle.h"
#include "shell/run_options.h"

namespace {
constexpr int AUTOPLAY_LOST_STATUS = 1;  // 2 is a bad command line
}  // namespace

int main(int argc, char** argv) {
    RunOptions options;
    std::string error;
    if (!ParseRunOptions(argc, argv, &options, &error)) {
        std::fprintf(stderr, "game: %s\n\n%s", error.c_str(), RunOptionsUsage().c_str());
        return 2;
    }
    if (options.help) {
        std::fputs((RunOptionsUsage() + RunOptionsFiles()).c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("game %s\n", FURROWLY_VERSION_TEXT);
        return 0;
    }
    if (!ApplyRunOptions(options, &error)) {
        std::fprintf(stderr, "game: %s\n", error.c_str());
        return 2;
    }

    // SIGTERM, SIGINT and SIGHUP end the frame loop; the exit path below runs as usual.
    platform::CatchTerminationSignals();
    platform::DesktopSize(&desktopWidth, &desktopHeight);
    SetupEngine();
    if (!gEngine) return 0;
    if (gEngine->System_Initiate()) {
        InitGame();
        gEngine->System_Start();
    }
    if (int signal = platform::TerminationSignal()) gEngine->System_Log(L"Ending on signal %d", signal);

    // A running opening or closing sequence has no level behind it: it is only closed.
    const int comicsKind = gComics ? gComics->Kind() : CComics::NONE;
    if (currentState == GameState::Comics && (comicsKind == CComics::OPENING || comicsKind == CComics::CLOSING))
        gComics->Close();
    else if (currentState == GameState::Level || currentState == GameState::Comics)
        TeardownLevel();
    // An autoplayer run that lost a level ends with a failing status, for scripts and CI.
    const int status = gAutoplayer && gAutoplayer->AnyLevelLost() ? AUTOPLAY_LOST_STATUS : 0;
    ShutdownGame();
    gEngine->System_Shutdown();
    gEngine->Release();
    gEngine = nullptr;
    return status;
}
