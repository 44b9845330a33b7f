#pragma once
// When the window host runs its frames: frame k of a schedule is due at
// start + k * 1000 / rate milliseconds, so rounding never drifts. A late frame
// does not make the next ones come in a burst: deadlines already missed are
// skipped, and the schedule keeps its phase. A new rate starts a new schedule.
namespace platform {

class FramePacer {
public:
    /// Starts the schedule at `now` with the first frame due at once. A rate of 0
    /// (or below) has no frames.
    void restart(double rate, double now);
    [[nodiscard]] double rate() const { return _rate; }
    [[nodiscard]] bool isDue(double now) const { return _rate > 0 && now >= dueAt(); }
    /// When the next frame is due (meaningless at rate 0).
    [[nodiscard]] double dueAt() const;
    /// Milliseconds to wait from `now` until the next frame, 0 when it is due.
    [[nodiscard]] double waitFrom(double now) const;
    /// The frame due has run; `now` is when it ended.
    void frameDone(double now);

private:
    double _rate = 0;
    double _start = 0;
    long long _frame = 0;
};

} // namespace platform
