/*
 * Gives the clip ids that effects pass to playAnimation a single named home, as strings that every
 * file including this header shares.
 */
#pragma once
// Animation ids that several effects play.
#include <string>

namespace zozizav {

class EffectAnimations {
public:
    EffectAnimations() = delete;

    static inline const std::string PIPE_BOMB = "bomb";
    static inline const std::string PIPE_REPAIR = "pipefix";
    // Holds the same id as CRACKED_PIPE_LEAK, so both leaks play one clip until either string is
    // changed.
    static inline const std::string OPEN_PIPE_LEAK = "gasleaksmallTransparent";
    static inline const std::string CRACKED_PIPE_LEAK = "gasleaksmallTransparent";
    static inline const std::string EXPLOSION_BIG = "Effectsbigexplosion";
    static inline const std::string EXPLOSION_FOR_CRACK = "EffectsSmallExplosion";
    static inline const std::string EXPLOSION_FOR_FAILURE = "failedExplosion";
    static inline const std::string GRAFFITI = "GraffitiClip";
    // The ball while the children play; CHILD_BALL_STATIC is the one left lying after they run
    // home.
    static inline const std::string CHILD_BALL = "kidsball";
    static inline const std::string CHILD_BLUE_PLAYING = "kidblueplaying";
    static inline const std::string CHILD_RED_PLAYING = "kidredplaying";
    static inline const std::string CHILD_BALL_STATIC = "ball";
    static inline const std::string WIND_ON_CORN = "wheatsectionblowing";
    static inline const std::string INJUNCTION = "injunction";
    static inline const std::string FINE = "fine";
    static inline const std::string BIRD_ROOSTING = "birdroosting";
};

} // namespace zozizav
