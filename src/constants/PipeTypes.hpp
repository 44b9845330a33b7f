#pragma once
// The ids of the pipe kinds, of the start and end kinds, and the two fixed
// lists of pipe kinds. Level files hold these strings, so they are spelled
// exactly as they are stored ("Resevoir" included).
#include <string>
#include <vector>

namespace zozizav {

class PipeTypes {
public:
    PipeTypes() = delete;

    static inline const std::string NONE = "noTile";
    static inline const std::string HORIZONTAL = "horizontal";
    static inline const std::string VERTICAL = "vertical";
    static inline const std::string BEND_LEFT_UP = "bend0";
    static inline const std::string BEND_UP_RIGHT = "bend1";
    static inline const std::string BEND_RIGHT_DOWN = "bend2";
    static inline const std::string BEND_DOWN_LEFT = "bend3";
    static inline const std::string HORIZONTAL_RESEVOIR = "horizontalResevoir";
    static inline const std::string VERTICAL_RESEVOIR = "verticalResevoir";

    // A start kind names the side the gas enters through by the opposite word:
    // "startLeft" lets it in on the right.
    static inline const std::string START_LEFT = "startLeft";
    static inline const std::string START_UP = "startUp";
    static inline const std::string START_RIGHT = "startRight";
    static inline const std::string START_DOWN = "startDown";
    static inline const std::string END_LEFT = "endLeft";
    static inline const std::string END_UP = "endUp";
    static inline const std::string END_RIGHT = "endRight";
    static inline const std::string END_DOWN = "endDown";

    /// What the piece generator draws from, and the editor's pipe palette order.
    static inline const std::vector<std::string> TILES_FOR_PIPE_PANEL = {
        HORIZONTAL, VERTICAL, BEND_LEFT_UP, BEND_UP_RIGHT, BEND_RIGHT_DOWN, BEND_DOWN_LEFT,
        HORIZONTAL_RESEVOIR, VERTICAL_RESEVOIR};
    /// A kind's index here is its slot in the piece generator's counts.
    static inline const std::vector<std::string> FREQUENCY_ORDER = TILES_FOR_PIPE_PANEL;
};

} // namespace zozizav
