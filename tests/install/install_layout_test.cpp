// Where the game finds its content and writes its files: the build's folder,
// the two installed layouts, a read-only program folder, and the user's state
// folder from the environment.
#include "platform/install_layout.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace fs = std::filesystem;

namespace {

bool Writable(const std::string&) { return true; }
bool ReadOnly(const std::string&) { return false; }

// A scratch tree under the test program's folder; its name holds a space and
// non-ASCII letters, as a player's home folder may.
class InstallLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::current_path() / "layout tree Jürgen";
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override { fs::remove_all(root); }

    std::string Folder(const std::string& relative) {
        fs::create_directories(root / relative);
        std::string folder = (root / relative).lexically_normal().string();
        return folder.back() == '/' ? folder : folder + "/";
    }

    fs::path root;
};

TEST_F(InstallLayoutTest, ContentAndWrittenFilesInEachLayout) {
    struct Case {
        const char* name;
        const char* program;        // program folder, relative to the tree
        const char* resourceAt;     // where resource/ is made (nullptr: nowhere)
        bool (*writable)(const std::string&);
        const char* content;        // expected content folder
        bool installed;
        bool writesBesideProgram;
    };
    const Case cases[] = {
        {"build folder", "build/dist/", "build/dist/", Writable, "build/dist/", false, true},
        {"read-only build folder", "ro/dist/", "ro/dist/", ReadOnly, "ro/dist/", false, false},
        {"games/ with share/games/furrowly/", "usr/games/", "usr/share/games/furrowly/", Writable,
         "usr/share/games/furrowly/", true, false},
        {"bin/ with share/furrowly/", "opt/x/bin/", "opt/x/share/furrowly/", Writable, "opt/x/share/furrowly/", true,
         false},
        {"no content anywhere", "bare/bin/", nullptr, Writable, "bare/bin/", false, true},
    };
    const std::string state = Folder("state/Quillmoor/Furrowly");
    for (const Case& c : cases) {
        const std::string program = Folder(c.program);
        if (c.resourceAt) Folder(std::string(c.resourceAt) + "resource");
        const platform::InstallLayout layout = platform::FindInstallLayout(program, state, c.writable);
        EXPECT_EQ(layout.programFolder, program) << c.name;
        EXPECT_EQ(layout.contentFolder, Folder(c.content)) << c.name;
        EXPECT_EQ(layout.installed, c.installed) << c.name;
        EXPECT_EQ(layout.writeFolder, c.writesBesideProgram ? program : state) << c.name;
    }
}

TEST_F(InstallLayoutTest, ResourceBesideTheProgramWinsOverAnInstalledCopy) {
    const std::string program = Folder("usr/games/");
    Folder("usr/games/resource");
    Folder("usr/share/games/furrowly/resource");
    const auto layout = platform::FindInstallLayout(program, Folder("state"), Writable);
    EXPECT_EQ(layout.contentFolder, program);
    EXPECT_FALSE(layout.installed);
}

// Sets an environment variable for one scope (nullopt: unset), restoring it after.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) setenv(name, value->c_str(), 1);
        else unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(GameStateFolder, FollowsXdgStateHomeElseTheHomeFolder) {
    struct Case {
        std::optional<std::string> xdgStateHome;
        const char* expected;
    };
    const Case cases[] = {
        {"/var/tmp/state dir", "/var/tmp/state dir/Quillmoor/Furrowly/"},
        {"/var/tmp/state/", "/var/tmp/state/Quillmoor/Furrowly/"},
        {std::nullopt, "/home/Zoë K/.local/state/Quillmoor/Furrowly/"},
        {"", "/home/Zoë K/.local/state/Quillmoor/Furrowly/"},
        // A relative value is invalid by the XDG rules and is ignored.
        {"relative/state", "/home/Zoë K/.local/state/Quillmoor/Furrowly/"},
    };
    ScopedEnv home("HOME", "/home/Zoë K");
    for (const Case& c : cases) {
        ScopedEnv state("XDG_STATE_HOME", c.xdgStateHome);
        EXPECT_EQ(platform::GameStateFolder(), c.expected) << c.xdgStateHome.value_or("(unset)");
    }
}

}  // namespace
