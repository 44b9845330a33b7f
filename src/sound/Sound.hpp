#pragma once
// One playable sound of a trigger: a loaded mp3 file (known by its URL) or an
// embedded sound class, which is the mp3 file sounds/music/<class>.mp3 of the
// application folder, decoded on the loader's worker from the moment the
// sound is made. A channel asked of a sound that is still decoding waits and
// starts, from the position asked, once the decode is done; one whose decode
// failed stays silent.
#include "platform/media/SoundBuffer.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zozizav {

class SoundChannel;
class SoundOutput;

class Sound : public std::enable_shared_from_this<Sound> {
public:
    /// Where the embedded sound classes lie, relative to the application folder.
    static constexpr const char* EMBEDDED_FOLDER = "sounds/music/";

    /// A sound whose file has been loaded. A null buffer is a std::logic_error.
    [[nodiscard]] static std::shared_ptr<Sound> loaded(std::shared_ptr<SoundOutput> output, std::string url,
                                                       std::shared_ptr<const platform::SoundBuffer> buffer);
    /// An embedded sound class; its decode starts now. An empty name is a std::logic_error.
    [[nodiscard]] static std::shared_ptr<Sound> embedded(std::shared_ptr<SoundOutput> output,
                                                         std::string className);

    /// The class name of an embedded sound, else "".
    [[nodiscard]] const std::string& className() const { return _className; }
    /// The URL (relative to the application folder) of a loaded sound, else "".
    [[nodiscard]] const std::string& url() const { return _url; }
    [[nodiscard]] bool isReady() const { return _buffer != nullptr; }
    [[nodiscard]] bool hasFailed() const { return _failed; }
    [[nodiscard]] const std::shared_ptr<const platform::SoundBuffer>& buffer() const { return _buffer; }

    /// A new channel playing the sound once from `startMs` at `volume` and `pan`; null when
    /// the sound failed or no voice is free.
    [[nodiscard]] std::shared_ptr<SoundChannel> play(std::int64_t startMs, double volume, double pan);

    /// Private to the factories.
    struct Key {
        explicit Key() = default;
    };
    Sound(Key, std::shared_ptr<SoundOutput> output, std::string className, std::string url);

private:
    void decoded(std::shared_ptr<const platform::SoundBuffer> buffer);
    void failed(const std::string& reason);

    std::shared_ptr<SoundOutput> _output;
    std::string _className;
    std::string _url;
    std::shared_ptr<const platform::SoundBuffer> _buffer;
    bool _failed = false;
    // Channels asked for before the decode was done, in the order asked.
    std::vector<std::weak_ptr<SoundChannel>> _waiting;
};

} // namespace zozizav
