#pragma once
// The debug trace: one line per recoverable problem or progress step. Lines go
// to standard error unless a TraceCapture is alive, which keeps them for a test.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

void trace(std::string_view line);

/// Collects every trace line written while it lives (from any thread).
/// Captures nest; the innermost one receives the lines.
class TraceCapture {
public:
    TraceCapture();
    ~TraceCapture();
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    [[nodiscard]] std::vector<std::string> lines() const;
    /// True when some line contains the text.
    [[nodiscard]] bool contains(std::string_view text) const;
    void clear();

private:
    friend void trace(std::string_view line);
    TraceCapture* _previous;
    std::vector<std::string> _lines;
};

} // namespace platform
