/*
 * Works out each deadline from the start, the rate and a frame number, which frameDone moves on.
 */
#include "platform/host/FramePacer.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

void FramePacer::restart(double rate, double now)
{
    _rate = rate > 0 ? rate : 0;
    _start = now;
    _frame = 0;
}

double FramePacer::dueAt() const { return _rate > 0 ? _start + double(_frame) * 1000.0 / _rate : _start; }

double FramePacer::waitFrom(double now) const { return std::max(0.0, dueAt() - now); }

void FramePacer::frameDone(double now)
{
    if (_rate <= 0) {
        return;
    }
    ++_frame;
    // At rate 50 from 0, a frame ending at 65 gives floor(3.25) + 1 = 4, due at 80.
    if (dueAt() <= now) {
        // Behind: the next frame is the first deadline still ahead.
        _frame = static_cast<long long>(std::floor((now - _start) * _rate / 1000.0)) + 1;
    }
}

} // namespace platform
