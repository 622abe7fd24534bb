// process_memory.h — how the process keeps its heap. A software OpenGL driver
// allocates several megabytes for every frame and frees them at its end; with
// the C library's default thresholds that memory is handed back to the system
// after each frame and faulted in again the next, which costs most of a frame.
#pragma once

namespace platform {

// The heap keeps freed memory for reuse instead of returning it between frames.
// Large blocks stay in the heap up to this size; the top of the heap is given
// back only when this much lies free.
inline constexpr int HEAP_MMAP_THRESHOLD = 64 * 1024 * 1024;
inline constexpr int HEAP_TRIM_THRESHOLD = 1024 * 1024 * 1024;

// Sets the thresholds above; true when the C library took them.
bool KeepHeapBetweenFrames();

}  // namespace platform
