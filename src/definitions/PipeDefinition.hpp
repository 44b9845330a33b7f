#pragma once
// The catalog record of one pipe kind: its art and the fill that enters or
// leaves through each of its sides. Sides are 0 left, 1 top, 2 right, 3 bottom.
#include "constants/FillTypes.hpp"
#include "constants/PipeTypes.hpp"

#include <array>
#include <string>

namespace zozizav {

class PipeDefinition {
public:
    std::string type = PipeTypes::NONE;
    std::string assetClass;
    std::string buildAssetClass;
    std::string bluePrintAsset;
    /// Fill-animation frames per update, before the level's multiplier.
    double fillSpeed = 1;

    /// Records that `fillType` enters through `startSide` and leaves through `exitSide`.
    void addFillType(const std::string& fillType, int startSide, int exitSide);
    /// The fill entering through `side`; FillTypes::NONE where the kind is closed.
    /// A side outside 0 to 3 is a programming error (std::out_of_range).
    [[nodiscard]] const std::string& getFillByStart(int side) const;
    /// The fill leaving through `side`; FillTypes::NONE where the kind is closed.
    [[nodiscard]] const std::string& getFillByEnd(int side) const;

private:
    std::array<std::string, 4> _fillsByStart{FillTypes::NONE, FillTypes::NONE, FillTypes::NONE, FillTypes::NONE};
    std::array<std::string, 4> _fillsByExit{FillTypes::NONE, FillTypes::NONE, FillTypes::NONE, FillTypes::NONE};
};

} // namespace zozizav
