// Linked into every test program: headless drivers and the folders the tests
// read, set before any test runs (a value already in the environment wins).
#include <cstdlib>

namespace {

struct TestEnvironment {
    TestEnvironment() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        setenv("FURROWLY_SOURCE_DIR", FURROWLY_SOURCE_DIR_VALUE, 0);
        setenv("FURROWLY_DIST", FURROWLY_DIST_VALUE, 0);
        // "1" when the build makes the content: checks of it must then not skip.
        setenv("FURROWLY_CONTENT_BUILT", FURROWLY_CONTENT_BUILT_VALUE, 0);
    }
};

const TestEnvironment g_testEnvironment;

}  // namespace
