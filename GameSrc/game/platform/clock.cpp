// clock.cpp — real and virtual millisecond clocks.
#include "clock.h"

#ifdef __EMSCRIPTEN__
#include "browser.h"
#endif

#include <chrono>
#include <thread>

namespace platform {

namespace {
// Answers time queries either from the steady clock, counted from g_start, or from a counter that
// the calls below move by hand.
bool g_virtual = false;
uint32_t g_virtualNow = 0;
uint32_t g_pumpStep = 0;
const auto g_start = std::chrono::steady_clock::now();
}  // namespace

uint32_t Clock::NowMs() {
    if (g_virtual) return g_virtualNow;
    auto elapsed = std::chrono::steady_clock::now() - g_start;
    // The cast wraps after about 49.7 days; unsigned differences between two readings stay right
    // across the wrap.
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

void Clock::SleepMs(uint32_t ms) {
    if (g_virtual) {
        g_virtualNow += ms;
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void Clock::SpinTick() {
    if (g_virtual) {
        g_virtualNow += 1;
        return;
    }
    std::this_thread::yield();
}

void Clock::OnPump() {
#ifdef __EMSCRIPTEN__
    GiveTurnToBrowser();  // the loop's one place per pass to let the page run
#endif
    if (g_virtual) g_virtualNow += g_pumpStep;
}

void Clock::SetVirtual(bool on, uint32_t pumpStepMs, uint32_t startMs) {
    // Overwrites the pump step as well, so SetPumpStep has to come after this call to have effect.
    g_virtual = on;
    g_pumpStep = pumpStepMs;
    g_virtualNow = startMs;
}

bool Clock::IsVirtual() { return g_virtual; }
void Clock::Advance(uint32_t ms) { if (g_virtual) g_virtualNow += ms; }
void Clock::SetPumpStep(uint32_t ms) { g_pumpStep = ms; }

}  // namespace platform
