#pragma once
// Writes a BitmapData to a PNG file through cairo: for screenshots, test
// captures and tools. (The game's own files go through the exact encoder of
// the media module.) An opaque bitmap is written without an alpha channel.
#include <string>

namespace platform {

class BitmapData;

/// False (with a trace line) when the bitmap is empty or the file cannot be written.
[[nodiscard]] bool writePng(const BitmapData& bitmap, const std::string& path);

} // namespace platform
