#pragma once
// The record of one level as a level file holds it: name, start and end,
// hidden-defect settings, the dump-truck switch, the pipe and terrain ids of
// every tile, the animals, the placed effects and the eight lists of farmer
// threat levels at which the level's responses fire.
//
// A level file is the AMF3 encoding of this record and nothing else: an
// object of class "LevelSave" whose 22 sealed members are the fields below,
// under these names letter for letter ("percentChangeForBrokenPipes" and
// "farmerThreatForInunction" included), with nested "SavedAnimal" and
// "SavedEffect" objects. An empty text is written as null, which is how the
// format says "none".
//
// Reading is lenient, as level files are outside input: members match by name
// in any order, an absent member keeps its initial value, numbers may be
// integers or doubles, threat levels may be numbers or decimal texts, and a
// member of the wrong kind keeps its initial value with a note. Only a value
// that is not a "LevelSave" object at all is refused.
//
// Copying a live board into a record (`save`) belongs with the board.
#include "platform/formats/Amf3Value.hpp"
#include "platform/storage/Result.hpp"
#include "save/SavedAnimal.hpp"
#include "save/SavedEffect.hpp"
#include "save/ThreatLists.hpp"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zozizav {

class Grid;

class LevelSave {
public:
    /// [column][row]: 11 lists of 10 ids in a complete record.
    using Table = std::vector<std::vector<std::string>>;
    /// Farmer threat levels, 0 to 5; a value listed twice fires twice.
    using ThreatList = ThreatLists::List;

    static constexpr std::string_view CLASS_ALIAS = "LevelSave";
    /// Entries kept of each threat list read from a file; duplicates under the cap stay.
    static constexpr std::size_t MAX_THREAT_ENTRIES = 32;

    /// The level name, such as "01"; empty for none.
    std::string name;
    /// Percent chance that a laid pipe hides a defect, while fewer than maxLeaks have.
    double percentChangeForBrokenPipes = 0;
    std::int32_t maxLeaks = 0;
    /// "startLeft", "startUp", "startRight" or "startDown".
    std::string startType;
    std::int32_t startI = 0;
    std::int32_t startJ = 0;
    /// "endLeft", "endUp", "endRight" or "endDown".
    std::string endType;
    std::int32_t endI = 0;
    std::int32_t endJ = 0;
    bool dumpTruckEnabled = true;
    /// Pipe ids, "noTile" where no pipe lies.
    Table pipeTypes;
    /// Terrain ids, "NoTerrain" where none lies.
    Table terrainTypes;
    std::vector<SavedAnimal> animals;
    std::vector<SavedEffect> effects;
    ThreatLists threats;

    /// Registers "LevelSave", "SavedAnimal" and "SavedEffect" as class aliases.
    /// Start-up calls it before any level file is read or written; encoding or
    /// decoding before that is a programming error and throws std::logic_error.
    static void registerClassAliases();

    [[nodiscard]] std::string toString() const { return name; }

    /// Fills the record from a live board: its name, the dump truck's switch,
    /// every tile's piece and terrain, one effect entry per tile and kind that
    /// level files keep, the defect settings, copies of the threat lists, start
    /// and end, and the board's animals where they last stood. A board without
    /// a start or end tile leaves those coordinates as they were.
    void save(const Grid& board);

    /// The record as one AMF3 value, members in the order of the fields above.
    [[nodiscard]] platform::amf::Value toAmf() const;
    /// The bytes of a level file.
    [[nodiscard]] platform::Bytes encode() const;

    /// Builds a record from a decoded value. Fails for anything but an object
    /// of class "LevelSave"; every member that could not be taken adds a note.
    [[nodiscard]] static platform::Result<LevelSave> fromAmf(const platform::amf::Value& value,
                                                             std::vector<std::string>& notes);
    /// Decodes the bytes of a level file: one AMF3 value and nothing after it.
    [[nodiscard]] static platform::Result<LevelSave> decode(std::span<const std::uint8_t> bytes,
                                                            std::vector<std::string>& notes);

    /// Pads or cuts both tables to 11 columns of 10 ids, filling with "noTile"
    /// and "NoTerrain", so that every tile has an entry. Adds a note for each
    /// table whose shape it changed and returns whether it changed any.
    bool normaliseTables(std::vector<std::string>& notes);

    [[nodiscard]] friend bool operator==(const LevelSave& a, const LevelSave& b) = default;
};

} // namespace zozizav
