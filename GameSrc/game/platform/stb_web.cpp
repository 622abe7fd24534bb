// stb_web.cpp — the image decoder's and writer's code for the browser build
// (natively it comes from the system's stb library).
#ifdef __EMSCRIPTEN__
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#endif
