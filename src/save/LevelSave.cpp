/*
 * Turns a level into an AMF3 record and back. encode goes through toAmf; decode parses the bytes
 * and passes the value to fromAmf, which reads member by member through a RecordReader and
 * collects remarks on bad entries in the caller's notes. Table shape is not judged during
 * decoding: normaliseTables does that as a separate step, so a decoded level may hold tables of
 * other sizes until it has run. registerClassAliases has to come before the conversions, which
 * otherwise throw.
 */
#include "save/LevelSave.hpp"

#include "constants/PipeTypes.hpp"
#include "constants/TerrainTypes.hpp"
#include "platform/formats/Amf3ClassAliases.hpp"
#include "platform/formats/Amf3Reader.hpp"
#include "platform/formats/Amf3Writer.hpp"
#include "save/RecordReader.hpp"
#include "settings/GameConstants.hpp"
#include "settings/GameSettings.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

namespace zozizav {

using platform::amf::Array;
using platform::amf::Object;
using platform::amf::Value;

namespace {

// Pairs a member name in the record with its ThreatLists field, so that toAmf and fromAmf walk one
// table and cannot disagree about a name. A new list needs an entry here to be saved and loaded.
struct ThreatMember {
    const char* name;
    ThreatLists::List ThreatLists::*list;
};

// In the order in which they stand in the record.
constexpr std::array<ThreatMember, 8> THREAT_MEMBERS = {{
    {"farmerThreatForGraffiti", &ThreatLists::farmerThreatForGraffiti},
    {"farmerThreatForFailedBomber", &ThreatLists::farmerThreatForFailedBomber},
    {"farmerThreatForCrackBomber", &ThreatLists::farmerThreatForCrackBomber},
    {"farmerThreatForProtester", &ThreatLists::farmerThreatForProtester},
    {"farmerThreatForRandomTargetProtester", &ThreatLists::farmerThreatForRandomTargetProtester},
    {"farmerThreatForInunction", &ThreatLists::farmerThreatForInunction},
    {"farmerThreatForFine", &ThreatLists::farmerThreatForFine},
    {"treesForTreeHugger", &ThreatLists::treesForTreeHugger},
}};

// Throws because a missing registration is a mistake in the start-up order, not bad level data,
// which comes back as a failed Result.
void requireAliases()
{
    for (std::string_view alias : {LevelSave::CLASS_ALIAS, SavedAnimal::CLASS_ALIAS, SavedEffect::CLASS_ALIAS}) {
        if (!platform::amf::isRegisteredClassAlias(alias)) {
            throw std::logic_error("Level records used before LevelSave::registerClassAliases(): \""
                                   + std::string(alias) + "\" is not registered");
        }
    }
}

Value textOrNull(const std::string& text)
{
    // An empty text is written as null, so name, startType and endType put no empty strings in the
    // file.
    return text.empty() ? Value(nullptr) : Value(text);
}

Value tableToAmf(const LevelSave::Table& table)
{
    // The outer list is columns and the inner one rows, so table[3][5] is column 3, row 5. The
    // table is written in the shape it has; nothing is padded here.
    Array columns;
    columns.dense.reserve(table.size());
    for (const auto& column : table) {
        Array cells;
        cells.dense.reserve(column.size());
        for (const std::string& id : column) {
            cells.dense.emplace_back(id);
        }
        columns.dense.emplace_back(std::move(cells));
    }
    return columns;
}

template <typename Record>
Value recordsToAmf(const std::vector<Record>& records)
{
    Array array;
    array.dense.reserve(records.size());
    for (const Record& record : records) {
        array.dense.push_back(record.toAmf());
    }
    return array;
}

Value threatsToAmf(const LevelSave::ThreatList& list)
{
    // The levels go out as numbers, so an entry read from the text " 3" is saved as 3.
    Array array;
    array.dense.assign(list.begin(), list.end());
    return array;
}

// Columns that are not lists become empty columns and ids that are not texts
// become `none`; the shape is left to normaliseTables.
LevelSave::Table tableFromAmf(RecordReader& reader, std::string_view member, const std::string& none)
{
    LevelSave::Table table;
    const Array* columns = reader.array(member);
    if (!columns) {
        return table;
    }
    std::size_t badColumns = 0;
    std::size_t badIds = 0;
    table.reserve(columns->dense.size());
    for (const Value& columnValue : columns->dense) {
        // Added before the column is checked, so a bad one still takes its place and the columns
        // after it keep their index.
        std::vector<std::string>& column = table.emplace_back();
        const Array* cells = columnValue.asArray();
        if (!cells) {
            ++badColumns;
            continue;
        }
        column.reserve(cells->dense.size());
        for (const Value& cell : cells->dense) {
            const std::string* id = cell.asString();
            if (!id) {
                ++badIds;
            }
            column.push_back(id ? *id : none);
        }
    }
    // One note per kind of fault with a count, not one per cell, so a badly damaged table does not
    // flood the notes.
    if (badColumns > 0) {
        reader.note(member, std::to_string(badColumns) + " column(s) not a list; taken as empty");
    }
    if (badIds > 0) {
        reader.note(member, std::to_string(badIds) + " id(s) not a text; taken as \"" + none + "\"");
    }
    return table;
}

// Dropped entries close up, so later records move to lower indexes in the result, while the notes
// use the index in the file.
template <typename Record>
std::vector<Record> recordsFromAmf(RecordReader& reader, std::string_view member)
{
    std::vector<Record> records;
    const Array* array = reader.array(member);
    if (!array) {
        return records;
    }
    records.reserve(array->dense.size());
    for (std::size_t i = 0; i < array->dense.size(); ++i) {
        std::string context = reader.where(member) + "[" + std::to_string(i) + "].";
        if (auto record = Record::fromAmf(array->dense[i], context, reader.notes())) {
            records.push_back(std::move(*record));
        } else {
            reader.note(std::string(member) + "[" + std::to_string(i) + "]",
                        RecordReader::describe(array->dense[i]) + ", not a " + std::string(Record::CLASS_ALIAS)
                            + "; dropped");
        }
    }
    return records;
}

// A threat level written as a decimal text, as the editor writes them: " 3",
// "3", "3.0". Nothing for any other text.
std::optional<std::int32_t> wholeNumberFromText(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\n";
    std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    // Cuts blanks at both ends: in " 3 " the first and the last non-blank both stand at 1, so the
    // length is 1 - 1 + 1 = 1 and "3" is left.
    text = text.substr(first, text.find_last_not_of(blanks) - first + 1);
    // from_chars takes a leading minus but not a plus, so "+3" loses its sign first.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    double number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up: "3x" stops at the x and is refused, as is a lone "+", which
    // is empty by now.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return Value(number).asInt(); // refuses NaN, infinities, fractions and huge values
}

LevelSave::ThreatList threatsFromAmf(RecordReader& reader, std::string_view member)
{
    LevelSave::ThreatList list;
    const Array* array = reader.array(member);
    if (!array) {
        return list;
    }
    list.reserve(array->dense.size());
    for (std::size_t i = 0; i < array->dense.size(); ++i) {
        const Value& entry = array->dense[i];
        std::optional<std::int32_t> level = entry.asInt();
        // Texts are tried when the entry is not itself a whole number: 3 and " 3" both give 3,
        // while "3.5" gives nothing and is dropped with a note below.
        if (!level) {
            if (const std::string* text = entry.asString()) {
                level = wholeNumberFromText(*text);
            }
        }
        // Tested before adding and just for a usable entry, so a list of exactly the maximum
        // passes without a note and unusable entries take up no room.
        if (level && list.size() >= LevelSave::MAX_THREAT_ENTRIES) {
            // Each entry can send a walker at once; a hostile file could hold millions.
            reader.note(std::string(member), "more than " + std::to_string(LevelSave::MAX_THREAT_ENTRIES) +
                                                 " entries; the rest dropped");
            break;
        }
        if (level) {
            list.push_back(*level);
        } else {
            // No threat level could ever equal it, so it could never fire.
            reader.note(std::string(member) + "[" + std::to_string(i) + "]",
                        RecordReader::describe(entry) + ", not a 32-bit whole number; dropped");
        }
    }
    return list;
}

// Changes the table in place and returns whether it had to. One note describes the shape found; a
// table already right gets none.
bool normaliseTable(LevelSave::Table& table, std::string_view member, const std::string& none,
                    std::vector<std::string>& notes)
{
    constexpr auto columns = static_cast<std::size_t>(GameConstants::GRID_TILES_WIDE);
    constexpr auto rows = static_cast<std::size_t>(GameConstants::GRID_TILES_HIGH);
    // Starting at the largest value lets min find the shortest column. An empty table has no
    // column to lower it, so it starts at 0 and the note reads "0 column(s) of 0 id(s)".
    std::size_t fewest = table.empty() ? 0 : std::numeric_limits<std::size_t>::max();
    std::size_t most = 0;
    for (const auto& column : table) {
        fewest = std::min(fewest, column.size());
        most = std::max(most, column.size());
    }
    if (table.size() == columns && fewest == rows && most == rows) {
        return false;
    }
    std::string shape = std::to_string(table.size()) + " column(s) of "
        + (fewest == most ? std::to_string(most) : std::to_string(fewest) + " to " + std::to_string(most));
    notes.push_back(std::string(member) + ": " + shape + " id(s), not 11 x 10; padded with \"" + none
                    + "\" and cut to 11 x 10");
    // Extra columns fall off the end and missing ones come in empty, to be filled whole by the
    // loop. A table of 12 columns of 9 loses its last column, and the 11 left gain one `none` each
    // at the end.
    table.resize(columns);
    for (auto& column : table) {
        column.resize(rows, none);
    }
    return true;
}

} // namespace

void LevelSave::registerClassAliases()
{
    platform::amf::registerClassAlias(std::string(CLASS_ALIAS));
    platform::amf::registerClassAlias(std::string(SavedAnimal::CLASS_ALIAS));
    platform::amf::registerClassAlias(std::string(SavedEffect::CLASS_ALIAS));
}

Value LevelSave::toAmf() const
{
    requireAliases();
    Object record{std::string(CLASS_ALIAS)};
    record.sealed.set("name", textOrNull(name));
    record.sealed.set("percentChangeForBrokenPipes", percentChangeForBrokenPipes);
    record.sealed.set("maxLeaks", maxLeaks);
    record.sealed.set("startType", textOrNull(startType));
    record.sealed.set("startI", startI);
    record.sealed.set("startJ", startJ);
    record.sealed.set("endType", textOrNull(endType));
    record.sealed.set("endI", endI);
    record.sealed.set("endJ", endJ);
    record.sealed.set("dumpTruckEnabled", dumpTruckEnabled);
    record.sealed.set("pipeTypes", tableToAmf(pipeTypes));
    record.sealed.set("terrainTypes", tableToAmf(terrainTypes));
    record.sealed.set("animals", recordsToAmf(animals));
    record.sealed.set("effects", recordsToAmf(effects));
    for (const ThreatMember& member : THREAT_MEMBERS) {
        record.sealed.set(member.name, threatsToAmf(threats.*member.list));
    }
    return record;
}

platform::Bytes LevelSave::encode() const
{
    return platform::amf::write(toAmf());
}

platform::Result<LevelSave> LevelSave::fromAmf(const Value& value, std::vector<std::string>& notes)
{
    requireAliases();
    const Object* object = value.asObject();
    // A wrong class is the one thing that fails the level here; trouble in a member further down
    // does not.
    if (!object || object->className != CLASS_ALIAS) {
        return platform::Result<LevelSave>::failure("not a LevelSave record but " + RecordReader::describe(value));
    }
    LevelSave level;
    RecordReader reader(*object, {}, notes);
    reader.read("name", level.name);
    reader.read("percentChangeForBrokenPipes", level.percentChangeForBrokenPipes);
    reader.read("maxLeaks", level.maxLeaks);
    reader.read("startType", level.startType);
    reader.read("startI", level.startI);
    reader.read("startJ", level.startJ);
    reader.read("endType", level.endType);
    reader.read("endI", level.endI);
    reader.read("endJ", level.endJ);
    reader.read("dumpTruckEnabled", level.dumpTruckEnabled);
    level.pipeTypes = tableFromAmf(reader, "pipeTypes", PipeTypes::NONE);
    level.terrainTypes = tableFromAmf(reader, "terrainTypes", TerrainTypes::NONE);
    level.animals = recordsFromAmf<SavedAnimal>(reader, "animals");
    level.effects = recordsFromAmf<SavedEffect>(reader, "effects");
    for (const ThreatMember& member : THREAT_MEMBERS) {
        level.threats.*member.list = threatsFromAmf(reader, member.name);
    }
    return platform::Result<LevelSave>::success(std::move(level));
}

platform::Result<LevelSave> LevelSave::decode(std::span<const std::uint8_t> bytes, std::vector<std::string>& notes)
{
    // Checked before parsing, although fromAmf checks again, so the bytes are not read with the
    // aliases missing.
    requireAliases();
    platform::amf::ReadResult read = platform::amf::read(bytes);
    if (!read) {
        return platform::Result<LevelSave>::failure(read.error);
    }
    return fromAmf(*read.value, notes);
}

bool LevelSave::normaliseTables(std::vector<std::string>& notes)
{
    // Both calls run before the ||, which would otherwise skip the terrain table once the pipe
    // table had been changed.
    bool pipes = normaliseTable(pipeTypes, "pipeTypes", PipeTypes::NONE, notes);
    bool terrain = normaliseTable(terrainTypes, "terrainTypes", TerrainTypes::NONE, notes);
    return pipes || terrain;
}


} // namespace zozizav
