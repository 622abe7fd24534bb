// heap_settings.h — how the C library's heap treats memory freed between frames.
//
// A software OpenGL driver allocates its frame's working memory (binned
// triangles, scene data) while the frame is built and frees it once the frame
// is drawn. With the C library's defaults the top of the heap is handed back
// to the system after every frame and faulted in again on the next: a plain
// program drawing 10 000 small sprites a frame took about 1 200 page faults a
// frame and ran at a quarter of its speed.
#pragma once

namespace platform {

// Freed memory at the top of the heap up to this size stays in the process.
constexpr int HEAP_TRIM_THRESHOLD = 64 * 1024 * 1024;
// Blocks from this size up get their own mapping (the C library's largest
// fixed setting on 64-bit systems); smaller ones come from the heap and are
// reused, instead of being mapped and faulted in anew every time.
constexpr int HEAP_MMAP_THRESHOLD = 32 * 1024 * 1024;

// Sets both thresholds; called once before the video driver starts. False when
// the C library refused one of them (the heap then keeps its defaults).
bool KeepFrameMemory();

// Hands the heap's free pages back to the system, wherever they lie. With the
// thresholds above the heap otherwise keeps the high-water mark of the largest
// level for good; called between levels, where a few milliseconds go unseen.
void ReturnFreeMemory();

}  // namespace platform
