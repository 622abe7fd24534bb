// installed_game_fixture.h — the Debian package of this build, unpacked into a
// fresh root once per test program, and runs of the game installed there:
// headless, with a home folder of its own and read-only program and content
// folders.
#pragma once

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace install_test {

using Clock = std::chrono::steady_clock;

inline std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// game.log is UTF-16; the lines checked here are ASCII.
inline std::string ReadLogAscii(const fs::path& p) {
    std::string bytes = ReadBytes(p), text;
    for (size_t i = 2; i + 1 < bytes.size(); i += 2) text += bytes[i + 1] == 0 ? bytes[i] : '?';
    return text;
}

// Runs a shell command; its standard output and error in *output.
inline int Shell(const std::string& command, std::string* output = nullptr) {
    std::string text;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return -1;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) text.append(buffer, n);
    const int status = pclose(pipe);
    if (output) *output = text;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline std::string Quoted(const fs::path& p) { return "'" + p.string() + "'"; }

// Every file and folder under a root with its size and time, to see that nothing changed.
inline std::map<std::string, std::string> TreeListing(const fs::path& root) {
    std::map<std::string, std::string> listing;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        struct stat st;
        if (::lstat(entry.path().c_str(), &st) != 0) continue;
        listing[entry.path().string()] = std::to_string(st.st_size) + "/" + std::to_string(st.st_mtim.tv_sec) + "." +
                                         std::to_string(st.st_mtim.tv_nsec);
    }
    return listing;
}

// The package, unpacked once for the whole test program.
struct InstalledPackage {
    fs::path work;     // everything of these tests
    fs::path deb;      // the built package
    fs::path root;     // where it is unpacked
    std::string problem;  // why it could not be made (empty when it was)

    fs::path Game() const { return root / "usr/games/game"; }
    fs::path Content() const { return root / "usr/share/games/furrowly"; }
};

inline InstalledPackage& Package() {
    static InstalledPackage package;
    return package;
}

// Builds the .deb of this build with CPack and unpacks it with dpkg -x; the
// program and content folders are then made read-only.
inline void MakePackage() {
    InstalledPackage& p = Package();
    p.work = fs::current_path() / "installed";
    if (fs::exists(p.work)) Shell("chmod -R u+w " + Quoted(p.work));
    fs::remove_all(p.work);
    fs::create_directories(p.work / "package");
    std::string output;
    const std::string cpack = std::string(FURROWLY_CPACK_VALUE) + " -G DEB --config " +
                              Quoted(fs::path(FURROWLY_BUILD_DIR_VALUE) / "CPackConfig.cmake") + " -B " +
                              Quoted(p.work / "package");
    if (Shell(cpack, &output) != 0) {
        p.problem = "cpack failed:\n" + output;
        return;
    }
    for (const auto& entry : fs::directory_iterator(p.work / "package"))
        if (entry.path().extension() == ".deb") p.deb = entry.path();
    if (p.deb.empty()) {
        p.problem = "cpack made no .deb:\n" + output;
        return;
    }
    p.root = p.work / "root";
    if (Shell("dpkg-deb -x " + Quoted(p.deb) + " " + Quoted(p.root), &output) != 0) {
        p.problem = "dpkg-deb -x failed:\n" + output;
        return;
    }
    Shell("chmod -R a-w " + Quoted(p.root / "usr/games") + " " + Quoted(p.Content()));
}

// One run of the installed game: its own home folder (no XDG variables, so the
// defaults under the home folder apply) and an empty current folder.
class InstalledGame : public ::testing::Test {
protected:
    // A build without content (the sanitizer build) has no game to install.
    static bool ContentBuilt() {
        const char* built = std::getenv("FURROWLY_CONTENT_BUILT");
        return built && std::string(built) == "1";
    }

    static void SetUpTestSuite() {
        if (ContentBuilt() && Package().root.empty() && Package().problem.empty()) MakePackage();
    }

    void SetUp() override {
        if (!ContentBuilt()) GTEST_SKIP() << "this build makes no content";
        ASSERT_TRUE(Package().problem.empty()) << Package().problem;
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        folder = Package().work / ("run_" + name);
        fs::remove_all(folder);
        // A home folder whose path holds a space and non-ASCII letters.
        home = folder / "home of Zoë Ødegård";
        cwd = folder / "cwd";
        fs::create_directories(home);
        fs::create_directories(cwd);
        env["HOME"] = home.string();
        env["XDG_STATE_HOME"] = std::nullopt;
        env["XDG_DATA_HOME"] = std::nullopt;
        env["XDG_CONFIG_HOME"] = std::nullopt;
    }

    fs::path StateFolder() const { return home / ".local/state/Quillmoor/Furrowly"; }
    fs::path ProfileDocument() const { return home / ".local/share/Quillmoor/Furrowly/Profiles.xml"; }

    // Starts the game (the installed one unless another is named) with these
    // options; its output goes to run.out.
    pid_t Start(const std::vector<std::string>& options, const fs::path& program = Package().Game()) {
        std::vector<std::string> args = {program.string()};
        args.insert(args.end(), options.begin(), options.end());
        std::map<std::string, std::string> merged;
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            const size_t eq = entry.find('=');
            if (eq != std::string::npos) merged[entry.substr(0, eq)] = entry.substr(eq + 1);
        }
        for (const auto& [name, value] : env) {
            if (value) merged[name] = *value;
            else merged.erase(name);
        }
        std::vector<std::string> envText;
        for (const auto& [name, value] : merged) envText.push_back(name + "=" + value);
        std::vector<char*> argv, envp;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        for (auto& e : envText) envp.push_back(e.data());
        envp.push_back(nullptr);
        const std::string outPath = (folder / "run.out").string();

        const pid_t pid = fork();
        if (pid == 0) {
            const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (out < 0 || ::chdir(cwd.c_str()) != 0) _exit(127);
            dup2(out, 1);
            dup2(out, 2);
            execve(argv[0], argv.data(), envp.data());
            _exit(127);
        }
        return pid;
    }

    // Waits for a started game until the deadline; its wait status, or nullopt when it still runs.
    static std::optional<int> WaitUntil(pid_t pid, Clock::time_point deadline) {
        for (;;) {
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) return status;
            if (Clock::now() >= deadline) return std::nullopt;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    // Runs the game to its end (at most four minutes) and gives its exit code (-1: no normal exit).
    int Run(const std::vector<std::string>& options, const fs::path& program = Package().Game()) {
        const pid_t pid = Start(options, program);
        std::optional<int> status = WaitUntil(pid, Clock::now() + std::chrono::minutes(4));
        if (!status) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            return -1;
        }
        return WIFEXITED(*status) ? WEXITSTATUS(*status) : -1;
    }

    std::string Output() const { return ReadBytes(folder / "run.out"); }

    // The game as the build's folder holds it: a copy of the program beside the built content.
    fs::path BuildFolderGame(const fs::path& at) const {
        const fs::path dist = std::getenv("FURROWLY_DIST");
        fs::create_directories(at);
        fs::copy_file(dist / "game", at / "game");
        fs::create_directory_symlink(dist / "resource", at / "resource");
        fs::create_symlink(dist / "Datalogo.png", at / "Datalogo.png");
        return at / "game";
    }

    fs::path folder, home, cwd;
    std::map<std::string, std::optional<std::string>> env;
};

}  // namespace install_test
