// The game as a Linux player gets it: the Debian package's control data and
// layout, its desktop entry and metainfo, the installed game run headless with
// read-only program and content folders (its files in the player's folders),
// a state folder that cannot be made, and the termination signals in every
// state of the game.
#include <tinyxml2.h>

#include <regex>
#include <set>
#include <sstream>

#include "install/installed_game_fixture.h"
#include "shell/run_options.h"

using namespace install_test;

namespace {

const char* const APP_ID = "com.quillmoor.Furrowly";

// The log's lines about resources that could not be found or loaded.
std::set<std::string> MissingResources(const std::string& log) {
    std::set<std::string> lines;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("Can't find", 0) == 0 || line.rfind("Can't load", 0) == 0) lines.insert(line);
    return lines;
}

TEST_F(InstalledGame, PackageNamesItsLibrariesAndInstallsTheUsualLayout) {
    std::string depends;
    ASSERT_EQ(Shell("dpkg-deb -f " + Quoted(Package().deb) + " Depends", &depends), 0) << depends;
    for (const char* library : {"libsdl2-2.0-0", "libepoxy0", "libopenmpt0", "libvorbisfile3", "libgl1"})
        EXPECT_NE(depends.find(library), std::string::npos) << "Depends lacks " << library << ": " << depends;

    const fs::path usr = Package().root / "usr";
    for (const std::string& file : std::vector<std::string>{"games/game", "bin/glyphbake", "share/games/furrowly/resource/resource.res", "share/games/furrowly/Datalogo.png",
          "share/man/man6/game.6.gz", "share/applications/" + std::string(APP_ID) + ".desktop",
          "share/metainfo/" + std::string(APP_ID) + ".metainfo.xml"})
        EXPECT_TRUE(fs::is_regular_file(usr / file)) << file;
    for (int size : {48, 64, 128, 256}) {
        const std::string side = std::to_string(size);
        EXPECT_TRUE(fs::is_regular_file(usr / "share/icons/hicolor" / (side + "x" + side) / "apps" /
                                        (std::string(APP_ID) + ".png")))
            << size;
    }

    // Both programs name the build's version.
    for (const char* program : {"games/game", "bin/glyphbake"}) {
        std::string version;
        EXPECT_EQ(Shell(Quoted(usr / program) + " --version", &version), 0) << version;
        EXPECT_EQ(version.rfind(fs::path(program).filename().string() + " " + FURROWLY_VERSION_VALUE, 0), 0u)
            << version;
    }
}

TEST_F(InstalledGame, DesktopEntryAndMetainfoValidate) {
    const fs::path share = Package().root / "usr/share";
    const fs::path desktop = share / "applications" / (std::string(APP_ID) + ".desktop");
    const fs::path metainfo = share / "metainfo" / (std::string(APP_ID) + ".metainfo.xml");
    std::string output;
    EXPECT_EQ(Shell("desktop-file-validate " + Quoted(desktop), &output), 0) << output;
    EXPECT_EQ(Shell("appstreamcli validate --no-net " + Quoted(metainfo), &output), 0) << output;

    const std::string entry = ReadBytes(desktop);
    EXPECT_NE(entry.find("\nExec=/usr/games/game\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nIcon=" + std::string(APP_ID) + "\n"), std::string::npos) << entry;
    // The newest release of the metainfo is this build's version.
    EXPECT_NE(ReadBytes(metainfo).find("<release version=\"" + std::string(FURROWLY_VERSION_VALUE) + "\""),
              std::string::npos);
}

TEST(ManualPage, DescribesEveryOptionOfTheHelp) {
    const std::string page = ReadBytes(fs::path(std::getenv("FURROWLY_SOURCE_DIR")) / "packaging/game.6.in");
    const std::string usage = RunOptionsUsage();
    const std::regex option("--([a-z-]+)");
    int count = 0;
    for (auto it = std::sregex_iterator(usage.begin(), usage.end(), option); it != std::sregex_iterator(); ++it) {
        std::string roff = "\\-\\-";
        for (char c : (*it)[1].str()) roff += c == '-' ? std::string("\\-") : std::string(1, c);
        EXPECT_NE(page.find(roff), std::string::npos) << "game.6 lacks --" << (*it)[1];
        ++count;
    }
    EXPECT_GT(count, 5);
}

TEST_F(InstalledGame, DemoRunsWithItsFilesInThePlayersFolders) {
    const auto before = TreeListing(Package().root);

    std::string help;
    ASSERT_EQ(Shell("HOME=" + Quoted(home) + " XDG_STATE_HOME= XDG_DATA_HOME= " + Quoted(Package().Game()) + " --help",
                    &help),
              0);
    EXPECT_NE(help.find(Package().Content().string() + "/"), std::string::npos) << help;
    EXPECT_NE(help.find(StateFolder().string() + "/"), std::string::npos) << help;
    EXPECT_NE(help.find(ProfileDocument().parent_path().string() + "/"), std::string::npos) << help;

    // The scripted demo up to the main menu and a little way past it.
    const std::vector<std::string> demo = {"--demo", "--frames", "900"};
    ASSERT_EQ(Run(demo), 0) << Output();
    const std::string log = ReadLogAscii(StateFolder() / "game.log");
    for (const char* line : {"Engine Started..", "Content: ", "Init done.", "Finishing..", "The End."})
        EXPECT_NE(log.find(line), std::string::npos) << "game.log lacks \"" << line << "\"";
    // The installed game finds all that the game in the build's folder finds.
    const fs::path buildGame = BuildFolderGame(folder / "build folder");
    env["HOME"] = (folder / "build home").string();
    ASSERT_EQ(Run(demo, buildGame), 0) << Output();
    EXPECT_EQ(MissingResources(log), MissingResources(ReadLogAscii(buildGame.parent_path() / "game.log")));
    EXPECT_TRUE(fs::exists(StateFolder() / "Options.ini"));
    EXPECT_TRUE(fs::exists(StateFolder() / "shot000.bmp"));
    EXPECT_TRUE(fs::exists(StateFolder() / "shot003.bmp"));
    EXPECT_TRUE(fs::exists(ProfileDocument()));

    EXPECT_EQ(TreeListing(Package().root), before) << "the game wrote beside its program or content";
    EXPECT_TRUE(fs::is_empty(cwd)) << "the game wrote into its current folder";
}

TEST_F(InstalledGame, StateFolderThatCannotBeMadeIsReportedAndTheGameStillRuns) {
    // A file stands where the state folder should begin.
    const fs::path blocker = folder / "state-is-a-file";
    std::ofstream(blocker) << "not a folder";
    env["XDG_STATE_HOME"] = blocker.string();
    env["XDG_DATA_HOME"] = (folder / "data").string();

    ASSERT_EQ(Run({"--virtual-clock", "--frames", "120"}), 0) << Output();
    const std::string output = Output();
    EXPECT_NE(output.find("cannot write to " + blocker.string() + "/Quillmoor/Furrowly/"), std::string::npos)
        << output;
    EXPECT_NE(output.find("Not a directory"), std::string::npos) << output;
    EXPECT_TRUE(fs::exists(folder / "data/Quillmoor/Furrowly/Profiles.xml")) << "the profile is still saved";
}

// A snapshot written into a named pipe holds the game at the end of a chosen
// frame until the pipe is read: the game is then known to be in the state of
// that frame when the signal comes. The game names its next snapshot after the
// number of shot???.bmp files already there, so the pipe is shot001.bmp.
class HeldGame {
public:
    explicit HeldGame(const fs::path& stateFolder) {
        fs::create_directories(stateFolder);
        pipePath_ = stateFolder / "shot001.bmp";
        if (mkfifo(pipePath_.c_str(), 0600) == 0) fd_ = ::open(pipePath_.c_str(), O_RDONLY | O_NONBLOCK);
    }
    ~HeldGame() {
        if (fd_ >= 0) ::close(fd_);
    }
    bool Ready() const { return fd_ >= 0; }

    // Waits until the game writes its snapshot (true) or ends first (false).
    bool WaitForSnapshot(pid_t pid) {
        const auto deadline = Clock::now() + std::chrono::minutes(2);
        while (Clock::now() < deadline) {
            pollfd p{fd_, POLLIN, 0};
            if (poll(&p, 1, 20) > 0 && (p.revents & POLLIN)) return true;
            if (waitpid(pid, nullptr, WNOHANG) == pid) return false;
        }
        return false;
    }

    // Reads the snapshot to its end, which lets the game go on.
    void Release(Clock::time_point deadline) {
        char buffer[65536];
        while (Clock::now() < deadline) {
            const ssize_t n = ::read(fd_, buffer, sizeof buffer);
            if (n == 0) return;  // the game closed the file
            if (n < 0) {
                pollfd p{fd_, POLLIN, 0};
                poll(&p, 1, 10);
            }
        }
    }

private:
    fs::path pipePath_;
    int fd_ = -1;
};

TEST_F(InstalledGame, TerminationSignalEndsEveryStateAsANormalExit) {
    struct Case {
        const char* state;
        std::vector<std::string> options;
        int frame;
    };
    // The frames of each state on the virtual clock, as the end-to-end runs know them.
    const Case cases[] = {
        {"splash", {"--virtual-clock"}, 30},
        {"startup loading", {"--virtual-clock"}, 450},
        {"main menu", {"--virtual-clock"}, 600},
        {"level", {"--level", "1", "--virtual-clock=40"}, 750},
    };
    for (const Case& c : cases) {
        home = folder / c.state;
        env["HOME"] = home.string();
        HeldGame held(StateFolder());
        ASSERT_TRUE(held.Ready()) << c.state;
        std::vector<std::string> options = c.options;
        for (const std::string& o : {std::string("--snapshots"), std::to_string(c.frame), std::string("--frames"),
                                     std::to_string(c.frame + 300)})
            options.push_back(o);
        const pid_t pid = Start(options);
        ASSERT_TRUE(held.WaitForSnapshot(pid)) << c.state << ": the game ended early\n" << Output();

        kill(pid, SIGTERM);
        const auto signalled = Clock::now();
        held.Release(signalled + std::chrono::seconds(1));
        const std::optional<int> status = WaitUntil(pid, signalled + std::chrono::seconds(1));
        if (!status) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            FAIL() << c.state << ": still running a second after SIGTERM";
        }
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << c.state << ": status " << *status;

        const std::string log = ReadLogAscii(StateFolder() / "game.log");
        EXPECT_NE(log.find("Ending on signal 15"), std::string::npos) << c.state << "\n" << log;
        const size_t end = log.rfind("The End.");
        EXPECT_TRUE(end != std::string::npos && log.find_first_not_of("\r\n", end + 8) == std::string::npos)
            << c.state << ": the log does not end with its last line\n" << log;

        tinyxml2::XMLDocument profiles;
        ASSERT_EQ(profiles.LoadFile(ProfileDocument().string().c_str()), tinyxml2::XML_SUCCESS) << c.state << ": " << ProfileDocument();
        EXPECT_NE(profiles.FirstChildElement("Profile"), nullptr) << c.state;
    }
}

TEST_F(InstalledGame, SecondSignalEndsTheGameAtOnce) {
    HeldGame held(StateFolder());
    ASSERT_TRUE(held.Ready());
    const pid_t pid = Start({"--virtual-clock", "--snapshots", "600", "--frames", "900"});
    ASSERT_TRUE(held.WaitForSnapshot(pid)) << Output();
    // The game stays held in its snapshot: only the second signal can end it now.
    kill(pid, SIGTERM);
    kill(pid, SIGINT);
    // Held, the game cannot end by the first signal's clean exit at all, so
    // the limit only allows for a loaded machine's scheduling.
    const std::optional<int> status = WaitUntil(pid, Clock::now() + std::chrono::seconds(5));
    if (!status) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        FAIL() << "still running five seconds after the second signal";
    }
    EXPECT_TRUE(WIFSIGNALED(*status)) << "status " << *status;
}

}  // namespace
