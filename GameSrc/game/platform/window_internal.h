// window_internal.h — what the platform's own files know about the window.
#pragma once

struct SDL_Window;

struct PlatformWindow {
    SDL_Window* sdl = nullptr;
};
