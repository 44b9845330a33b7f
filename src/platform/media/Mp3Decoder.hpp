#pragma once
// Decodes a whole mp3 file into a SoundBuffer with libmpg123, at the file's
// own rate and channel count. Blocking: the loader runs it on its worker.
#include "platform/media/SoundBuffer.hpp"

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

namespace platform {

class Mp3Decoder {
public:
    struct Result {
        std::shared_ptr<const SoundBuffer> buffer; ///< null on failure
        std::string error;                         ///< why it failed, for the trace
    };

    /// One file may not decode to more than this (the budget of all sounds),
    /// so that a hostile file cannot exhaust memory.
    static constexpr std::size_t MAX_DECODED_BYTES = 160u * 1024u * 1024u;

    /// Never throws for a bad file. A file whose tag announces more samples
    /// than it holds is refused as cut off. `cancel` is polled between
    /// frames; once set the result is a failure.
    [[nodiscard]] static Result decode(const std::filesystem::path& file,
                                       const std::atomic<bool>* cancel = nullptr);
};

} // namespace platform
