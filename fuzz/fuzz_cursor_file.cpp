// Cursor files (.cur and .ani) from untrusted bytes.
#include <cstddef>
#include <cstdint>

#include "platform/cursor.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    platform::CursorImage image;
    platform::ParseCursorFile(data, size, &image);
    platform::CursorAnimation animation;
    platform::ParseAnimatedCursor(data, size, &animation);
    return 0;
}
