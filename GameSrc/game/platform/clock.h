// clock.h — the millisecond clock and sleeping. A virtual mode makes runs
// deterministic and fast: time moves only when the loop sleeps, spins or
// pumps messages, never by itself.
#pragma once

#include <cstdint>

namespace platform {

class Clock {
public:
    // Milliseconds since an arbitrary start (wraps like the system's 32-bit clock).
    static uint32_t NowMs();
    static void SleepMs(uint32_t ms);
    // One step of an active wait (real mode: yields; virtual mode: +1 ms).
    static void SpinTick();
    // Called once per pass of the message pump (virtual mode: + the pump step).
    static void OnPump();

    // Virtual mode: time starts at startMs and advances by pumpStepMs at every
    // pump pass, by the slept amount in SleepMs and by 1 ms per SpinTick.
    static void SetVirtual(bool on, uint32_t pumpStepMs = 0, uint32_t startMs = 1000);
    static bool IsVirtual();
    static void Advance(uint32_t ms);  // virtual mode only
    static void SetPumpStep(uint32_t ms);
};

}  // namespace platform
