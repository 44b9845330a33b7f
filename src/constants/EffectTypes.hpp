#pragma once
// The ids of the tile effects: the key of a tile's slot and the `type` of a
// level file's effect record. Level files hold five of them
// (GameSettings::effectsToSaveWithLevels); the rest live only during play.
#include <string>

namespace zozizav {

class EffectTypes {
public:
    EffectTypes() = delete;

    static inline const std::string PROTESTERS_10_SECONDS = "10 second protesters";
    static inline const std::string PROTESTERS_20_SECONDS = "20 second protesters";
    static inline const std::string PROTESTERS_30_SECONDS = "30 second protesters";
    static inline const std::string STATIONARY_PROTESTERS_30_SECONDS = "30 second stationary protesters";
    static inline const std::string STATIONARY_PROTESTERS_45_SECONDS = "45 second stationary protesters";
    static inline const std::string STATIONARY_PROTESTERS_60_SECONDS = "60 second stationary protesters";
    static inline const std::string GRAFFITI = "TileGraffiti";
    static inline const std::string TIME_BOMB_FOR_FAILURE = "TimeBombForFailure";
    static inline const std::string TIME_BOMB_FOR_CRACK = "TimeBombOnPipeForCrack";
    static inline const std::string TIME_BOMB_FOR_EXPLOSION = "TimeBombOnPipeForExplosion";
    static inline const std::string FINE = "FineOnTile";
    static inline const std::string INJUNCTION = "InjunctionOnTile";
    static inline const std::string WIND_ON_CORN = "WindOnCorn";
    static inline const std::string CHILDREN_PLAYING = "ChildrenPlaying";
    /// The right-hand tile of a children pair; never stored, rebuilt from the left half.
    static inline const std::string CHILDREN_PLAYING_SECOND_TILE = "ChildrenPlayingOnSecondTile";
    static inline const std::string CHILDREN_BALL = "ChildrensBallEffect";
    static inline const std::string CRACKED_PIPE = "CrackedPipe";
    static inline const std::string LEAK = "LeakingPipe";
    static inline const std::string OPEN_PIPE_LEAK = "OpenPipeLeak";
    static inline const std::string WATER_LEAK = "LeakOnWater";
    static inline const std::string PIPELINE_EXPLOSION = "PipelineExplosion";
    static inline const std::string POISONED_TILE = "PoisonedTile";
    static inline const std::string PIPE_REPAIR = "PipeRepair";
    static inline const std::string BIRD_ROOSTING = "BirdRoosting";
    static inline const std::string BEAR = "BearSurprise";
};

} // namespace zozizav
