/*
 * Turns the text form of a level into a LevelSave, or into a failure that names the line and
 * column at fault. Parser cuts the text into lines, reads them in turn as "key: value", and lets
 * the board key take the map rows that follow it. Those rows stay text until the last line is
 * read, and then become the terrain and pipe grids. The helpers give up by throwing a Fault, which
 * LevelSource::parse catches. Lines and words are views into the caller's text, which must stay
 * alive while the Parser is in use.
 */
#include "level-source/LevelSource.hpp"

#include "constants/AnimalTypes.hpp"
#include "constants/PipeTypes.hpp"
#include "constants/TerrainSets.hpp"
#include "constants/EffectTypes.hpp"
#include "settings/GameConstants.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace zozizav {

namespace {

constexpr int COLUMNS = GameConstants::GRID_TILES_WIDE;
constexpr int ROWS = GameConstants::GRID_TILES_HIGH;
constexpr std::string_view BLANKS = " \t";

struct PieceSymbol {
    char symbol;
    const std::string* kind;
};

// Read in both directions, by pieceOf and symbolOf, so a new piece needs just one entry here, plus
// its character in the message of resolveBoard. The entries hold addresses, so building the table
// does not read the strings, which may be initialised later if they are defined in another source
// file.
const std::array<PieceSymbol, 9> PIECES = {{
    {LevelSource::BARE, &PipeTypes::NONE},
    {'-', &PipeTypes::HORIZONTAL},
    {'|', &PipeTypes::VERTICAL},
    {'J', &PipeTypes::BEND_LEFT_UP},
    {'L', &PipeTypes::BEND_UP_RIGHT},
    {'r', &PipeTypes::BEND_RIGHT_DOWN},
    {'7', &PipeTypes::BEND_DOWN_LEFT},
    {'=', &PipeTypes::HORIZONTAL_RESEVOIR},
    {'H', &PipeTypes::VERTICAL_RESEVOIR},
}};

// Pairs a key of the source with the member of ThreatLists that it fills. The pointer to member
// lets keyLine treat these keys in one branch, applying it to the level being built.
struct ThreatKey {
    const char* key;
    ThreatLists::List ThreatLists::*list;
};

const std::array<ThreatKey, 8> THREAT_KEYS = {{
    {"graffiti", &ThreatLists::farmerThreatForGraffiti},
    {"failedBomber", &ThreatLists::farmerThreatForFailedBomber},
    {"crackBomber", &ThreatLists::farmerThreatForCrackBomber},
    {"protesters", &ThreatLists::farmerThreatForProtester},
    {"pairProtesters", &ThreatLists::farmerThreatForRandomTargetProtester},
    {"treeHugger", &ThreatLists::treesForTreeHugger},
    {"injunction", &ThreatLists::farmerThreatForInunction},
    {"fine", &ThreatLists::farmerThreatForFine},
}};

// What a faulty source is refused with; it never leaves this file.
struct Fault {
    int line;
    int column;
    std::string what;
};

// A piece of one line with the column (from 1) at which it starts, so that
// every fault can point into the source.
struct Span {
    std::string_view text;
    int line = 0;
    int column = 0;

    // Moves the column along with the text: from a span at column 5, sub(3) starts at column 8. An
    // offset equal to the length gives an empty span, while a larger one makes substr throw
    // std::out_of_range, which is not a Fault and so would not become a failure result.
    [[nodiscard]] Span sub(std::size_t from, std::size_t count = std::string_view::npos) const
    {
        return {text.substr(from, count), line, column + static_cast<int>(from)};
    }
    [[nodiscard]] Span trimmed() const
    {
        const std::size_t first = text.find_first_not_of(BLANKS);
        if (first == std::string_view::npos) {
            // With nothing but blanks the span is empty and placed just past them, so a fault
            // about a missing value points to where the value would have been.
            return {{}, line, column + static_cast<int>(text.size())};
        }
        const std::size_t last = text.find_last_not_of(BLANKS);
        return sub(first, last - first + 1);
    }
    [[noreturn]] void fail(const std::string& what) const { throw Fault{line, column, what}; }
    [[noreturn]] void failAt(std::size_t offset, const std::string& what) const
    {
        throw Fault{line, column + static_cast<int>(offset), what};
    }
};

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Compares the strings, not the pointers; callers pass addresses just to avoid copying the names
// into the list.
bool isOneOf(std::string_view id, std::initializer_list<const std::string*> kinds)
{
    return std::any_of(kinds.begin(), kinds.end(), [&](const std::string* kind) { return *kind == id; });
}

// Splits at blanks, keeping each word's column.
std::vector<Span> words(const Span& span)
{
    std::vector<Span> out;
    std::size_t at = 0;
    while (true) {
        const std::size_t first = span.text.find_first_not_of(BLANKS, at);
        if (first == std::string_view::npos) {
            return out;
        }
        std::size_t end = span.text.find_first_of(BLANKS, first);
        if (end == std::string_view::npos) {
            end = span.text.size();
        }
        // A word is never empty, since it starts at a character that is not blank. An empty or
        // blank span therefore gives an empty vector.
        out.push_back(span.sub(first, end - first));
        at = end;
    }
}

int wholeNumber(const Span& span, int least, int most, std::string_view what)
{
    int value = 0;
    const char* begin = span.text.data();
    const char* end = begin + span.text.size();
    auto [stop, error] = std::from_chars(begin, end, value);
    // from_chars takes the longest number it can, so stop must have reached the end, or "12x"
    // would pass as 12. A number too large for int sets error and gets this message too. The minus
    // sign is refused by hand because from_chars accepts it for int, and "-0" would otherwise pass
    // the range check. The test for empty text comes first, since front() needs a character.
    if (span.text.empty() || error != std::errc() || stop != end || span.text.front() == '-') {
        span.fail(std::string(what) + " must be a whole number from " + std::to_string(least) + " to "
                  + std::to_string(most) + ", not " + quoted(span.text));
    }
    if (value < least || value > most) {
        span.fail(std::string(what) + " must be from " + std::to_string(least) + " to " + std::to_string(most)
                  + ", not " + std::to_string(value));
    }
    return value;
}

struct Placed {
    std::string kind;
    int i = 0;
    int j = 0;
};

// "<kind> at <column>,<row>"; the kind may hold blanks.
Placed placed(const Span& value, std::string_view what)
{
    // The last " at " is the separator, so a kind may contain those words itself. For "deer at
    // 3,4" it is found at 4, the kind is "deer", and the place starts at offset 8, past the four
    // characters, giving i = 3 and j = 4. The blanks around "at" must be spaces; a tab is not
    // matched.
    const std::size_t at = value.text.rfind(" at ");
    if (at == std::string_view::npos) {
        value.fail("expected \"<" + std::string(what) + "> at <column>,<row>\"");
    }
    const Span kind = value.sub(0, at).trimmed();
    if (kind.text.empty()) {
        value.fail("expected a " + std::string(what) + " before \"at\"");
    }
    const Span where = value.sub(at + 4).trimmed();
    const std::size_t comma = where.text.find(',');
    if (comma == std::string_view::npos) {
        where.fail("expected <column>,<row>, not " + quoted(where.text));
    }
    Placed out;
    out.kind = std::string(kind.text);
    out.i = wholeNumber(where.sub(0, comma).trimmed(), 0, COLUMNS - 1, "the column");
    out.j = wholeNumber(where.sub(comma + 1).trimmed(), 0, ROWS - 1, "the row");
    return out;
}

class Parser {
public:
    explicit Parser(std::string_view text)
    {
        int number = 0;
        std::size_t at = 0;
        // With <= in place of <, an empty text still gives one empty line, so _lines is never
        // empty and endOfText can use back(). A text that ends in a newline gets an empty last
        // line for the same reason, and faults about the end of the text point there.
        while (at <= text.size()) {
            std::size_t end = text.find('\n', at);
            if (end == std::string_view::npos) {
                end = text.size();
            }
            std::string_view line = text.substr(at, end - at);
            if (!line.empty() && line.back() == '\r') {
                // A carriage return is not among BLANKS, so trimming would leave it on the last
                // word of a line with Windows line ends.
                line.remove_suffix(1);
            }
            // The comment goes before anything else: "#" is never content.
            if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) {
                line = line.substr(0, hash);
            }
            // Empty lines are kept as well, so that the numbers match the source.
            _lines.push_back({line, ++number, 1});
            at = end + 1;
        }
    }

    // Good for one call on each Parser: the level is moved out at the end, and the keys, legend
    // and rows seen are not reset.
    LevelSave parse(const std::string& name)
    {
        _level.name = name;
        for (_next = 0; _next < _lines.size();) {
            // _next is advanced before the line is handled, because board() reads on from it and
            // leaves it after the last row taken. The loop then goes on with the line behind the
            // map.
            const Span line = _lines[_next++].trimmed();
            if (!line.text.empty()) {
                keyLine(line);
            }
        }
        if (!_seen.contains("start")) {
            endOfText().fail("the level has no \"start:\"");
        }
        if (!_seen.contains("end")) {
            endOfText().fail("the level has no \"end:\"");
        }
        if (_rows.empty()) {
            endOfText().fail("the level has no \"board:\"");
        }
        // Waits until every line is read, so a legend entry may stand below the board that uses
        // it.
        resolveBoard();
        return std::move(_level);
    }

private:
    struct Row {
        Span terrain;
        std::optional<Span> pieces;
    };
    [[nodiscard]] Span endOfText() const
    {
        const Span& last = _lines.back();
        return {{}, last.line, 1};
    }

    void keyLine(const Span& line)
    {
        const std::size_t colon = line.text.find(':');
        if (colon == std::string_view::npos) {
            line.fail("expected \"key: value\", not " + quoted(line.text));
        }
        const Span key = line.sub(0, colon).trimmed();
        const Span value = line.sub(colon + 1).trimmed();
        if (key.text.empty()) {
            line.fail("a key is missing before \":\"");
        }
        const std::string name(key.text);
        const bool repeatable = name == "animal" || name == "effect" || name == "legend";
        // emplace leaves an existing entry alone, so on a repeat _seen still holds the line of the
        // first use, which the message quotes.
        if (!repeatable && !_seen.emplace(name, key.line).second) {
            key.fail(quoted(name) + " is given twice (first on line " + std::to_string(_seen[name]) + ")");
        }

        if (name == "start") {
            Placed start = placed(value, "start kind");
            if (!isOneOf(start.kind, {&PipeTypes::START_LEFT, &PipeTypes::START_UP, &PipeTypes::START_RIGHT,
                                      &PipeTypes::START_DOWN})) {
                value.fail("unknown start kind " + quoted(start.kind)
                           + " (startLeft, startUp, startRight or startDown)");
            }
            _level.startType = start.kind;
            _level.startI = start.i;
            _level.startJ = start.j;
        } else if (name == "end") {
            Placed end = placed(value, "end kind");
            if (!isOneOf(end.kind, {&PipeTypes::END_LEFT, &PipeTypes::END_UP, &PipeTypes::END_RIGHT,
                                    &PipeTypes::END_DOWN})) {
                value.fail("unknown end kind " + quoted(end.kind) + " (endLeft, endUp, endRight or endDown)");
            }
            _level.endType = end.kind;
            _level.endI = end.i;
            _level.endJ = end.j;
        } else if (name == "defectChance") {
            _level.percentChangeForBrokenPipes = percent(value);
        } else if (name == "maxDefects") {
            _level.maxLeaks = wholeNumber(value, 0, COLUMNS * ROWS, "the most defects");
        } else if (name == "dumpTruck") {
            if (value.text != "on" && value.text != "off") {
                value.fail("the dump truck is \"on\" or \"off\", not " + quoted(value.text));
            }
            _level.dumpTruckEnabled = value.text == "on";
        } else if (name == "animal") {
            Placed animal = placed(value, "animal");
            if (!isOneOf(animal.kind, {&AnimalTypes::COW, &AnimalTypes::DEER, &AnimalTypes::BUNNY,
                                       &AnimalTypes::FISH, &AnimalTypes::SHEEP})) {
                value.fail("unknown animal " + quoted(animal.kind) + " (cow, deer, bunny, fish or sheep)");
            }
            _level.animals.push_back({animal.kind, animal.i, animal.j});
        } else if (name == "effect") {
            Placed effect = placed(value, "effect");
            if (!isOneOf(effect.kind, {&EffectTypes::CHILDREN_PLAYING, &EffectTypes::BIRD_ROOSTING,
                                       &EffectTypes::STATIONARY_PROTESTERS_30_SECONDS,
                                       &EffectTypes::STATIONARY_PROTESTERS_45_SECONDS,
                                       &EffectTypes::STATIONARY_PROTESTERS_60_SECONDS})) {
                value.fail("unknown effect " + quoted(effect.kind)
                           + " (ChildrenPlaying, BirdRoosting or 30, 45 or 60 second stationary protesters)");
            }
            _level.effects.push_back({effect.kind, effect.i, effect.j});
        } else if (name == "legend") {
            legend(value);
        } else if (name == "board") {
            if (!value.text.empty()) {
                value.fail("the map starts on the line after \"board:\"");
            }
            board();
        } else if (const ThreatKey* threats = threatKey(name)) {
            // An empty value adds nothing to the list. "0 2 5" adds three levels in that order,
            // and a fault points to the word that is wrong.
            for (const Span& word : words(value)) {
                (_level.threats.*(threats->list)).push_back(wholeNumber(word, 0, 5, "a threat level"));
            }
        } else {
            key.fail("unknown key " + quoted(name));
        }
    }

    static const ThreatKey* threatKey(std::string_view name)
    {
        for (const ThreatKey& key : THREAT_KEYS) {
            if (name == key.key) {
                return &key;
            }
        }
        return nullptr;
    }

    static double percent(const Span& value)
    {
        double number = 0;
        const char* begin = value.text.data();
        const char* end = begin + value.text.size();
        auto [stop, error] = std::from_chars(begin, end, number);
        // from_chars also reads "inf" and "nan" as floating-point numbers, so they need the
        // isfinite test; a nan would slip through the range check below, where both comparisons
        // are false.
        if (value.text.empty() || error != std::errc() || stop != end || !std::isfinite(number)) {
            value.fail("the defect chance must be a number, not " + quoted(value.text));
        }
        if (number < 0 || number > 100) {
            value.fail("the defect chance is a percentage from 0 to 100, not " + std::string(value.text));
        }
        return number;
    }

    void legend(const Span& value)
    {
        // The value arrives trimmed, so three characters with a blank in second place mean that a
        // kind follows. In "g  grass" the symbol is g, and both blanks are trimmed off before the
        // kind is looked up.
        if (value.text.size() < 3 || (value.text[1] != ' ' && value.text[1] != '\t')) {
            value.fail("expected \"legend: <character> <terrain kind>\"");
        }
        const char symbol = value.text.front();
        if (symbol == LevelSource::BARE) {
            value.fail("\".\" is bare ground and cannot be given another terrain");
        }
        // The cast keeps bytes above 0x7F from turning negative where char is signed. The colon is
        // barred because board() takes a line that contains one for the next key.
        if (static_cast<unsigned char>(symbol) < 0x21 || static_cast<unsigned char>(symbol) > 0x7E || symbol == ':') {
            value.fail("a map character must be a visible ASCII character other than \":\"");
        }
        const Span kind = value.sub(1).trimmed();
        if (!TerrainSets::isIn(TerrainSets::ALL_TYPES, std::string(kind.text))) {
            kind.fail("unknown terrain kind " + quoted(kind.text));
        }
        const auto [entry, added] = _legend.emplace(symbol, std::make_pair(std::string(kind.text), value.line));
        if (!added) {
            value.fail("\"" + std::string(1, symbol) + "\" is already in the legend (line "
                       + std::to_string(entry->second.second) + ")");
        }
    }

    void board()
    {
        // Stops as soon as ROWS rows are in. A row too many is left to parse(), where keyLine
        // refuses it for having no colon.
        while (_rows.size() < static_cast<std::size_t>(ROWS)) {
            if (_next >= _lines.size()) {
                endOfText().fail("the board has " + std::to_string(_rows.size()) + " rows, not "
                                 + std::to_string(ROWS));
            }
            const Span line = _lines[_next].trimmed();
            if (line.text.empty()) {
                ++_next;
                continue;
            }
            // No map character is ":", so this is the next key: the map ended early.
            if (line.text.find(':') != std::string_view::npos) {
                line.fail("the board has " + std::to_string(_rows.size()) + " rows, not " + std::to_string(ROWS));
            }
            ++_next;
            const std::vector<Span> parts = words(line);
            if (parts.size() > 2) {
                parts[2].fail("a board row is the terrain and the pieces, 11 characters each; this is more");
            }
            for (const Span& part : parts) {
                // resolveBoard indexes both parts up to COLUMNS - 1 without checking again, so it
                // relies on this exact length.
                if (part.text.size() != static_cast<std::size_t>(COLUMNS)) {
                    part.fail("a board row has " + std::to_string(COLUMNS) + " characters, not "
                              + std::to_string(part.text.size()));
                }
            }
            // parts[0] exists because blank lines were skipped above. A row without a second part
            // is valid and has no pieces.
            _rows.push_back({parts[0], parts.size() > 1 ? std::optional<Span>(parts[1]) : std::nullopt});
        }
    }

    void resolveBoard()
    {
        // The grids are indexed by column first and row second, the other way round from the text:
        // the third character of the first row goes to [2][0]. Both start out filled with NONE, so
        // bare ground and rows without pieces need no further writing.
        _level.terrainTypes.assign(COLUMNS, std::vector<std::string>(ROWS, TerrainSets::NONE));
        _level.pipeTypes.assign(COLUMNS, std::vector<std::string>(ROWS, PipeTypes::NONE));
        for (int j = 0; j < ROWS; ++j) {
            const Row& row = _rows[static_cast<std::size_t>(j)];
            for (int i = 0; i < COLUMNS; ++i) {
                const auto column = static_cast<std::size_t>(i);
                const char ground = row.terrain.text[column];
                if (ground != LevelSource::BARE) {
                    const auto entry = _legend.find(ground);
                    if (entry == _legend.end()) {
                        // The offset is added to the column where the terrain starts, so the fault
                        // names the very character: offset 4 in a row that begins at column 1 is
                        // reported as column 5.
                        row.terrain.failAt(column, "\"" + std::string(1, ground) + "\" is not in the legend");
                    }
                    _level.terrainTypes[column][static_cast<std::size_t>(j)] = entry->second.first;
                }
                if (row.pieces) {
                    const char symbol = row.pieces->text[column];
                    const std::optional<std::string> piece = LevelSource::pieceOf(symbol);
                    if (!piece) {
                        row.pieces->failAt(column, "\"" + std::string(1, symbol)
                                                       + "\" is not a piece (. - | J L r 7 = H)");
                    }
                    _level.pipeTypes[column][static_cast<std::size_t>(j)] = *piece;
                }
            }
        }
    }

    std::vector<Span> _lines;
    std::size_t _next = 0;
    LevelSave _level;
    std::map<std::string, int> _seen;
    // Terrain kind for each map character, with the line that defined it, kept for the message
    // about a second definition.
    std::map<char, std::pair<std::string, int>> _legend;
    std::vector<Row> _rows;
};

} // namespace

platform::Result<LevelSave> LevelSource::parse(std::string_view text, const std::string& name)
{
    // Only a Fault becomes a failure, written as "line:column: reason", for example "7:3: unknown
    // key ...". Other exceptions, such as running out of memory, pass on to the caller.
    try {
        return platform::Result<LevelSave>::success(Parser(text).parse(name));
    } catch (const Fault& fault) {
        return platform::Result<LevelSave>::failure(std::to_string(fault.line) + ":" + std::to_string(fault.column)
                                                   + ": " + fault.what);
    }
}

// Bare ground is a known symbol and gives PipeTypes::NONE; an empty optional means the character
// is not in the table at all.
std::optional<std::string> LevelSource::pieceOf(char symbol)
{
    for (const PieceSymbol& piece : PIECES) {
        if (piece.symbol == symbol) {
            return *piece.kind;
        }
    }
    return std::nullopt;
}

// The reverse of pieceOf. Kinds without a table entry give an empty optional, so a caller must
// check before using the character.
std::optional<char> LevelSource::symbolOf(const std::string& piece)
{
    for (const PieceSymbol& entry : PIECES) {
        if (*entry.kind == piece) {
            return entry.symbol;
        }
    }
    return std::nullopt;
}

} // namespace zozizav
