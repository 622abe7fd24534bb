// input_state.h — the input service's members of Engine_Impl.
#pragma once

#include "engine.h"

#include <cstdint>
#include <deque>

constexpr int KEY_TABLE_SIZE = 256;
constexpr uint16_t KEY_BIT_DOWN = 1;  // went down during this frame
constexpr uint16_t KEY_BIT_UP = 2;    // went up during this frame

struct InputState {
    float mouseX = 0.0f;
    float mouseY = 0.0f;
    int wheel = 0;
    int lastKey = 0;
    int lastChar = 0;
    bool mouseOver = false;
    bool captured = false;
    uint16_t keys[KEY_TABLE_SIZE] = {};
    std::deque<InputEvent> queue;
};
