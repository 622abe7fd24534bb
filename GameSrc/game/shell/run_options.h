// run_options.h — command-line options of the game for tests, demos and bug
// reports: a virtual clock, scripted input, snapshots at chosen frames, a
// frame limit and another profile folder. Without options the game runs
// exactly as a player starts it.
#pragma once

#include <string>
#include <vector>

class Engine;

struct RunOptions {
    bool demo = false;
    bool virtualClock = false;
    unsigned stepMs = 16;              // virtual time per loop pass
    std::string inputScript;           // timed input events (see input_script.h)
    std::string recordPath;            // record real input into this file
    std::vector<int> snapshotFrames;   // shotNNN.bmp after these frames
    int frameLimit = 0;                // 0: no limit
    int drawEvery = 1;                 // draw one frame in this many (snapshot frames always)
    std::string profileFolder;         // instead of $XDG_DATA_HOME
    int level = 0;                     // 1-based level entered after loading; 0 none
    std::vector<int> autoplayLevels;   // 1-based levels the autoplayer plays, in order
    std::string memoryLogPath;         // resident memory each game minute into this file
    bool help = false;
    bool version = false;
};

// Parses the options; false with an error text on a bad option.
bool ParseRunOptions(int argc, char** argv, RunOptions* out, std::string* error);
std::string RunOptionsUsage();
// Where the game reads its content and writes its files, for --help.
std::string RunOptionsFiles();
// Applies what must be in place before the engine exists (clock, folders, script).
bool ApplyRunOptions(const RunOptions& options, std::string* error);
// At the start of every frame: feeds the frame's scripted input; true when
// the run should end (frame limit reached).
bool RunOptionsFrame(Engine* engine);
// At the end of every render: takes the snapshots due after this frame.
void RunOptionsAfterRender(Engine* engine);
// Frames run so far.
int RunOptionsFrameNumber();
// Whether this frame is drawn (--draw-every; snapshot frames always are).
bool RunOptionsDrawsThisFrame();
// The 1-based level asked for with --level (0: none). Taking it clears it,
// so the level is entered once.
int TakeRequestedLevel();
// The levels of --autoplay (empty: no autoplayer).
const std::vector<int>& AutoplayLevels();
