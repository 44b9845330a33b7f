#pragma once
// The ids of the fill kinds: the gas passing through one pipe kind from one
// open side to the other. Each id is also the name of its animation.
#include <string>

namespace zozizav {

class FillTypes {
public:
    FillTypes() = delete;

    static inline const std::string NONE = "noFill";
    static inline const std::string HORIZONTAL_RIGHT = "horizontalFillRight";
    static inline const std::string HORIZONTAL_LEFT = "horizontalFillLeft";
    static inline const std::string VERTICAL_UP = "verticalFillUp";
    static inline const std::string VERTICAL_DOWN = "verticalFillDown";
    static inline const std::string BEND_RIGHT_UP = "bendFillRightToUp";
    static inline const std::string BEND_UP_LEFT = "bendFillUpToLeft";
    static inline const std::string BEND_LEFT_DOWN = "bendFillLeftToDown";
    static inline const std::string BEND_DOWN_RIGHT = "bendFillDownToRight";
    static inline const std::string BEND_UP_RIGHT = "bendFillUpToRight";
    static inline const std::string BEND_RIGHT_DOWN = "bendFillRightToDown";
    static inline const std::string BEND_DOWN_LEFT = "bendFillDownToLeft";
    static inline const std::string BEND_LEFT_UP = "bendFillLeftToUp";
    static inline const std::string HORIZONTAL_RIGHT_RESEVOIR = "Horizontalreservoirfillright";
    static inline const std::string HORIZONTAL_LEFT_RESEVOIR = "Horizontalreservoirfillleft";
    static inline const std::string VERTICAL_UP_RESEVOIR = "VerticalReservoirFillUp";
    static inline const std::string VERTICAL_DOWN_RESEVOIR = "VerticalReservoirFillDown";
};

} // namespace zozizav
