#pragma once
// The pictures that run in the score card's window while the level's radio
// story plays: one short looping scene for each story, made of the same
// land, people and animals as the board, a little closer.
#include "art/kit/Canvas.hpp"

#include <span>

namespace zozizav {

class RadioScenes {
public:
    RadioScenes() = delete;

    static constexpr int FRAMES = 48;
    static constexpr int WIDTH = 300;
    static constexpr int HEIGHT = 200;

    struct Scene {
        const char* id;
        /// What stays put, drawn once.
        void (*still)(Canvas&);
        /// What moves, frame 1 .. FRAMES, looping.
        void (*moving)(Canvas&, int frame);
    };
    /// Every radio picture, by registry id.
    [[nodiscard]] static std::span<const Scene> all();
};

} // namespace zozizav
