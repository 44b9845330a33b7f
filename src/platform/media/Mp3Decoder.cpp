/*
 * Decodes an mp3 in one pass: the path is checked, a libmpg123 handle is opened and its output
 * format pinned, then decoded chunks are appended until the stream ends. Every early exit returns
 * a null buffer with a reason, and the handle's owner frees it on each of them. Samples move into
 * a SoundBuffer only after the trimming and length checks at the end, so a caller never receives
 * part of a sound.
 */
#include "platform/media/Mp3Decoder.hpp"

#include <mpg123.h>

#include <array>
#include <cstring>
#include <system_error>
#include <vector>

namespace platform {

namespace {

struct HandleDeleter {
    void operator()(mpg123_handle* handle) const { mpg123_delete(handle); }
};
using Handle = std::unique_ptr<mpg123_handle, HandleDeleter>;

Mp3Decoder::Result failure(std::string reason) { return {nullptr, std::move(reason)}; }

// Accept every rate mpg123 knows, mono or stereo, but only as signed 16-bit,
// so that the file keeps its own rate and channel count.
void acceptSigned16(mpg123_handle* handle)
{
    // A new handle already accepts a default set of formats; without clearing it, the additions
    // below would restrict nothing.
    mpg123_format_none(handle);
    const long* rates = nullptr;
    std::size_t count = 0;
    mpg123_rates(&rates, &count);
    for (std::size_t i = 0; i < count; ++i) {
        mpg123_format(handle, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    }
}

} // namespace

Mp3Decoder::Result Mp3Decoder::decode(const std::filesystem::path& file, const std::atomic<bool>* cancel)
{
    std::error_code ec;
    auto status = std::filesystem::status(file, ec);
    // The error_code overload turns a failed lookup into a result here instead of an exception.
    if (ec || !std::filesystem::exists(status)) {
        return failure("no such file");
    }
    if (!std::filesystem::is_regular_file(status)) {
        return failure("not a file");
    }

    // With no handle there is nothing to ask for a message, so the reason comes back through this
    // code.
    int error = MPG123_OK;
    Handle handle(mpg123_new(nullptr, &error));
    if (!handle) {
        return failure(std::string("mp3 decoder unavailable: ") + mpg123_plain_strerror(error));
    }
    mpg123_param(handle.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
    acceptSigned16(handle.get());
    if (mpg123_open(handle.get(), file.c_str()) != MPG123_OK) {
        return failure("cannot open the file");
    }
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    // This reads as far as the first audio frame, so data without one fails here, before any
    // sample memory is reserved.
    if (mpg123_getformat(handle.get(), &rate, &channels, &encoding) != MPG123_OK || rate <= 0 ||
        (channels != 1 && channels != 2)) {
        return failure("not an mp3 file");
    }
    // Lock the format: a stream that changes it midway is refused below.
    mpg123_format_none(handle.get());
    mpg123_format(handle.get(), rate, channels, MPG123_ENC_SIGNED_16);

    // With an encoder tag the length is exact, which tells a cut-off file.
    long encoderDelay = -1;
    double unused = 0;
    // The delay stays negative when the file has no encoder tag; the length below is then only an
    // estimate.
    mpg123_getstate(handle.get(), MPG123_ENC_DELAY, &encoderDelay, &unused);
    const off_t announced = mpg123_length(handle.get());
    const std::size_t frameBytes = sizeof(std::int16_t) * static_cast<std::size_t>(channels);

    std::vector<std::int16_t> samples;
    // Reserving only saves reallocations. Three minutes of 44.1 kHz stereo is 7,938,000 frames of
    // 4 bytes, about 32 MB, and is reserved; an announcement above the limit is ignored, and the
    // loop's own check decides.
    if (announced > 0 && static_cast<std::size_t>(announced) * frameBytes <= MAX_DECODED_BYTES) {
        samples.reserve(static_cast<std::size_t>(announced) * static_cast<std::size_t>(channels));
    }
    std::array<unsigned char, 16384> chunk{};
    for (;;) {
        if (cancel && cancel->load(std::memory_order_relaxed)) {
            return failure("cancelled");
        }
        std::size_t got = 0;
        int result = mpg123_read(handle.get(), chunk.data(), chunk.size(), &got);
        // Data can arrive together with a status other than MPG123_OK, so it is stored before the
        // status is looked at.
        if (got > 0) {
            if ((samples.size() * sizeof(std::int16_t)) + got > MAX_DECODED_BYTES) {
                return failure("too long to keep in memory");
            }
            std::size_t old = samples.size();
            samples.resize(old + got / sizeof(std::int16_t));
            std::memcpy(samples.data() + old, chunk.data(), got - got % sizeof(std::int16_t));
        }
        if (result == MPG123_DONE) {
            break;
        }
        // This status can also report the format already in use, so only a real difference ends
        // the decoding.
        if (result == MPG123_NEW_FORMAT) {
            long newRate = 0;
            int newChannels = 0;
            mpg123_getformat(handle.get(), &newRate, &newChannels, &encoding);
            if (newRate != rate || newChannels != channels) {
                return failure("the format changes inside the file");
            }
            continue;
        }
        if (result != MPG123_OK) {
            return failure(std::string("damaged mp3 data: ") + mpg123_strerror(handle.get()));
        }
    }
    // SoundBuffer throws on a partial frame, so a stray half is dropped: 7 stereo samples become
    // 6, which is 3 frames.
    samples.resize(samples.size() - samples.size() % static_cast<std::size_t>(channels));
    const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
    if (frames == 0) {
        return failure("no audio in the file");
    }
    // Only a tagged file is judged: 300,000 frames of an announced 441,000 is refused, while more
    // than announced passes.
    if (encoderDelay >= 0 && announced > 0 && frames < static_cast<std::size_t>(announced)) {
        return failure("cut off: " + std::to_string(frames) + " of " + std::to_string(announced) +
                       " samples");
    }
    samples.shrink_to_fit();
    return {std::make_shared<const SoundBuffer>(static_cast<int>(rate), channels, std::move(samples)), {}};
}

} // namespace platform
