#pragma once
// The readable source of one shipped level (levels/NN.txt), from which
// tools/levelc makes the level file and which the level checks read too.
//
// A source is read line by line. "#" starts a comment that runs to the end of
// the line; blank lines are skipped. Every other line is "key: value":
//
//   start: startRight at 0,4      the start kind and its tile (column,row)
//   end: endLeft at 10,6          the end kind and its tile
//   defectChance: 10              percent chance that a laid pipe hides a defect, 0 to 100 (default 0)
//   maxDefects: 2                 most pipes laid with a defect, 0 to 110 (default 0)
//   dumpTruck: off                on or off (default on)
//   animal: deer at 3,2           cow, deer, bunny, fish or sheep; any number of lines
//   effect: BirdRoosting at 7,7   ChildrenPlaying (the left tile of the pair), BirdRoosting,
//                                 30, 45 or 60 second stationary protesters; any number
//   legend: T Tree1               a map character and the terrain kind it stands for
//   board:                        the map, on the next 10 lines that are not blank
//
// The eight threat lists hold farmer threat levels, 0 to 5, separated by
// blanks; a level listed twice fires twice, and an empty value or a missing
// key is an empty list:
//
//   graffiti        farmerThreatForGraffiti               a vandal sprays the tile that raised the threat
//   failedBomber    farmerThreatForFailedBomber           a bomber whose bomb fails
//   crackBomber     farmerThreatForCrackBomber            a bomber who cracks a pipe
//   protesters      farmerThreatForProtester              three walking protesters
//   pairProtesters  farmerThreatForRandomTargetProtester  two walking protesters
//   treeHugger      treesForTreeHugger                    one walking protester
//   injunction      farmerThreatForInunction              an injunction on the tile
//   fine            farmerThreatForFine                   a fine on the tile
//
// Start kinds name the gas's way, not the side it comes in by: "startRight"
// lets the gas in through the tile's left side, "startLeft" through its right,
// "startDown" through its top, "startUp" through its bottom. End kinds alike:
// "endRight" is won when the gas leaves through the left side, "endLeft"
// through the right, "endDown" through the top, "endUp" through the bottom.
//
// Each map row is the row's terrain, 11 characters from column 0 to 10, then
// optionally blanks and its pre-laid pieces, 11 more:
//
//   board:
//     TT..~~.....   ...........
//     T...~~..b..   ---7.......
//
// Terrain characters are the file's own legend; "." is bare ground and may
// not be redefined, nor may "#" or ":" be used. Pieces are fixed:
//   .  none          -  horizontal       |  vertical
//   J  bend0 (left and top)      L  bend1 (top and right)
//   r  bend2 (right and bottom)  7  bend3 (bottom and left)
//   =  horizontalResevoir        H  verticalResevoir
//
// The source is strict: an unknown key or kind, a key given twice (but
// animal, effect and legend), a number out of range, a map of the wrong size
// or a character the legend lacks is refused with its line and column.
#include "platform/storage/Result.hpp"
#include "save/LevelSave.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace zozizav {

class LevelSource {
public:
    LevelSource() = delete;

    static constexpr std::string_view EXTENSION = ".txt";
    /// Map characters for no terrain and no piece.
    static constexpr char BARE = '.';

    /// The level the text describes, under `name` (a shipped level takes its
    /// file's name). A fault gives "line:column: what is wrong", both from 1.
    [[nodiscard]] static platform::Result<LevelSave> parse(std::string_view text, const std::string& name);

    /// The pipe kind of a map character, or nothing for a character that is none.
    [[nodiscard]] static std::optional<std::string> pieceOf(char symbol);
    /// The map character of a pipe kind ("noTile" gives BARE); nothing for an unknown kind.
    [[nodiscard]] static std::optional<char> symbolOf(const std::string& piece);
};

} // namespace zozizav
