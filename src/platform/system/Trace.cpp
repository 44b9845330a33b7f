/*
 * Sends each line to the innermost capture, or to standard error when there is none. One mutex
 * guards both the capture pointer and the captured lines.
 */
#include "platform/system/Trace.hpp"

#include <cstdio>
#include <mutex>

namespace platform {

namespace {
// Built on first use, so tracing also works during static initialization.
std::mutex& traceMutex()
{
    static std::mutex mutex;
    return mutex;
}
TraceCapture* g_capture = nullptr;
} // namespace

void trace(std::string_view line)
{
    std::lock_guard lock(traceMutex());
    if (g_capture) {
        g_capture->_lines.emplace_back(line);
        return;
    }
    // The precision bounds the print, as a string_view need not end in a null.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

TraceCapture::TraceCapture()
{
    std::lock_guard lock(traceMutex());
    _previous = g_capture;
    g_capture = this;
}

// Captures must end in reverse order of creation, or g_capture would point to a destroyed one.
TraceCapture::~TraceCapture()
{
    std::lock_guard lock(traceMutex());
    g_capture = _previous;
}

std::vector<std::string> TraceCapture::lines() const
{
    std::lock_guard lock(traceMutex());
    return _lines;
}

bool TraceCapture::contains(std::string_view text) const
{
    std::lock_guard lock(traceMutex());
    for (const auto& line : _lines) {
        if (line.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

void TraceCapture::clear()
{
    std::lock_guard lock(traceMutex());
    _lines.clear();
}

} // namespace platform
