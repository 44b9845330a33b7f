#pragma once
// One named sound of a manager: its variants (one is picked at random per
// play) and its play rules.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zozizav {

class Sound;
class SoundChannel;

class SoundTrigger {
public:
    explicit SoundTrigger(std::string in_name) : name(std::move(in_name)) {}

    const std::string name;
    /// An instance goes on with a fresh variant each time a pass ends, and never completes.
    bool isLoopingSound = false;
    /// A new play first stops the oldest running instance.
    bool isInterruptableBySelf = false;
    /// A play is ignored while an instance is active.
    bool isSingleton = false;
    /// At most this many active instances; 0: no limit.
    int instanceLimit = 0;

    /// Appends a variant (embedded or loaded). A null sound is a std::logic_error.
    void addSound(std::shared_ptr<Sound> sound);
    /// The variant, or null outside 0 to numSounds() - 1.
    [[nodiscard]] std::shared_ptr<Sound> getSound(int index) const;
    [[nodiscard]] int numSounds() const { return static_cast<int>(_sounds.size()); }
    /// -1 without variants, else a uniform draw of 0 to numSounds() - 1.
    [[nodiscard]] int pickRandomIndex() const;
    /// Plays variant `index` once from `startPosition` milliseconds; null for a missing
    /// variant or when it cannot play.
    [[nodiscard]] std::shared_ptr<SoundChannel> playIndex(int index, double volume, double pan,
                                                          std::int64_t startPosition = 0) const;

private:
    std::vector<std::shared_ptr<Sound>> _sounds;
};

} // namespace zozizav
