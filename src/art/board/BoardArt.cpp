/*
 * Fills one table with drawable resources and answers lookups from it by id or by class name. The
 * first query through any of the public functions builds the table: build() runs the four adders
 * in turn, and library() keeps the result as a constant for later queries. The adders work mainly
 * from rows of data, copying a row's parameters into the callback that calls a drawer class. A new
 * picture of a known sort is therefore usually one more row.
 */
#include "art/board/BoardArt.hpp"

#include "art/board/FillAnimator.hpp"
#include "art/board/BackgroundDrawer.hpp"
#include "art/board/BuildingDrawer.hpp"
#include "art/board/MarkerDrawer.hpp"
#include "art/board/PipeDrawer.hpp"
#include "art/board/PlantDrawer.hpp"
#include "art/board/PropDrawer.hpp"
#include "art/board/RoadDrawer.hpp"
#include "art/board/TileJoins.hpp"
#include "art/board/TileLooks.hpp"
#include "art/board/WaterDrawer.hpp"
#include "art/kit/ArtTable.hpp"
#include "art/kit/DrawnClip.hpp"
#include "art/kit/Rng.hpp"

namespace zozizav {

namespace {

using Piece = PipeDrawer::Piece;

// Wraps a callback as a clip of one frame. The callback still receives a frame number, which the
// still pictures here leave unnamed and unused.
ArtResource still(const std::string& className, DrawnClip::Draw draw)
{
    return DrawnClip::resource(className, 1, std::move(draw));
}

// Registers each pipe piece three times, as itself, its build clip and its blueprint, then the
// fills and cracks. Id and class name are the same string for all of these.
void addPipes(ArtTable& lib)
{
    struct PieceRow {
        const char* piece;
        const char* build;
        const char* blueprint;
        Piece kind;
    };
    const PieceRow pieces[] = {
        {"horizontal", "pipeBuildBhorizontal", "blueprint_horizontal", Piece::Horizontal},
        {"vertical", "pipeBuildBVertical", "blueprint_vertical", Piece::Vertical},
        {"bend0", "pipeBuildBTopLeft", "blueprint_TopLeft", Piece::Bend0},
        {"bend1", "pipeBuildBTopRight", "blueprint_TopRight", Piece::Bend1},
        {"bend2", "pipeBuildBrass_bottomRight", "blueprint_bottomRight", Piece::Bend2},
        {"bend3", "pipeBuildBrass_bottomLeft", "blueprint_bottomLeft", Piece::Bend3},
        {"horizontalResevoir", "pipeBuildBrass_horizReservoir", "blueprint_horizReservoir",
         Piece::HorizontalReservoir},
        {"verticalResevoir", "pipeBuildBrass_vertReservoir", "blueprint_vertReservoir", Piece::VerticalReservoir},
    };
    for (const PieceRow& row : pieces) {
        // The callbacks capture this copy by value, because row and the pieces array end with this
        // function while the table keeps the resources.
        const Piece kind = row.kind;
        lib.add(row.piece, still(row.piece, [kind](Canvas& c, int) { PipeDrawer::piece(c, kind); }));
        // The drawer counts build frames from 0 and the clip from 1, hence f - 1; the fill and
        // crack clips below shift the same way.
        lib.add(row.build, DrawnClip::resource(row.build, PipeDrawer::BUILD_FRAMES, [kind](Canvas& c, int f) {
            PipeDrawer::build(c, kind, f - 1);
        }));
        lib.add(row.blueprint, still(row.blueprint, [kind](Canvas& c, int) { PipeDrawer::blueprint(c, kind); }));
    }

    struct FillRow {
        const char* id;
        Piece kind;
        int entry;
        int exit;
    };
    // Sides are numbered 0 left, 1 top, 2 right, 3 bottom. A name tells where the flow heads, so
    // "verticalFillUp" enters at 3 and leaves at 1. Each piece has two rows with entry and exit
    // swapped, and both sides must be open ends of that piece: Bend1 joins top and right, so it
    // takes 2 to 1 and 1 to 2.
    const FillRow fills[] = {
        {"horizontalFillRight", Piece::Horizontal, 0, 2},
        {"horizontalFillLeft", Piece::Horizontal, 2, 0},
        {"verticalFillUp", Piece::Vertical, 3, 1},
        {"verticalFillDown", Piece::Vertical, 1, 3},
        {"bendFillRightToUp", Piece::Bend1, 2, 1},
        {"bendFillUpToLeft", Piece::Bend0, 1, 0},
        {"bendFillLeftToDown", Piece::Bend3, 0, 3},
        {"bendFillDownToRight", Piece::Bend2, 3, 2},
        {"bendFillUpToRight", Piece::Bend1, 1, 2},
        {"bendFillRightToDown", Piece::Bend2, 2, 3},
        {"bendFillDownToLeft", Piece::Bend3, 3, 0},
        {"bendFillLeftToUp", Piece::Bend0, 0, 1},
        {"Horizontalreservoirfillright", Piece::HorizontalReservoir, 0, 2},
        {"Horizontalreservoirfillleft", Piece::HorizontalReservoir, 2, 0},
        {"VerticalReservoirFillUp", Piece::VerticalReservoir, 3, 1},
        {"VerticalReservoirFillDown", Piece::VerticalReservoir, 1, 3},
    };
    for (const FillRow& row : fills) {
        const FillRow r = row;
        lib.add(r.id, DrawnClip::resource(r.id, FillAnimator::FRAMES, [r](Canvas& c, int f) {
            FillAnimator::draw(c, r.kind, r.entry, r.exit, f - 1);
        }));
    }

    struct CrackRow {
        const char* id;
        Piece kind;
        int side;
    };
    // The side uses the same numbering as the fills. Straight pieces and reservoirs get a row for
    // each wall the flow runs along, so a horizontal one has 1 and 3; a bend has a single row,
    // with side 0.
    const CrackRow cracks[] = {
        {"crackhorizontaltop", Piece::Horizontal, 1},
        {"crackhorizontalbottom", Piece::Horizontal, 3},
        {"crackverticalleft", Piece::Vertical, 0},
        {"crackverticalright", Piece::Vertical, 2},
        {"crackReshorizontaltop", Piece::HorizontalReservoir, 1},
        {"crackReshorizontalbottom", Piece::HorizontalReservoir, 3},
        {"crackResverticalleft", Piece::VerticalReservoir, 0},
        {"crackResverticalright", Piece::VerticalReservoir, 2},
        {"crackbendtopleft", Piece::Bend0, 0},
        {"crackbendtopright", Piece::Bend1, 0},
        {"crackbendbottomright", Piece::Bend2, 0},
        {"crackbendbottomleft", Piece::Bend3, 0},
    };
    for (const CrackRow& row : cracks) {
        const CrackRow r = row;
        lib.add(r.id, DrawnClip::resource(r.id, PipeDrawer::CRACK_FRAMES, [r](Canvas& c, int f) {
            PipeDrawer::crack(c, r.kind, r.side, f - 1);
        }));
    }
    lib.add("pipe_crackingstraight01",
            DrawnClip::resource("pipe_crackingstraight01", PipeDrawer::CRACKING_FRAMES,
                                [](Canvas& c, int f) { PipeDrawer::cracking(c, Piece::Horizontal, f - 1); }));
    lib.add("pipe_crackingbend01",
            DrawnClip::resource("pipe_crackingbend01", PipeDrawer::CRACKING_FRAMES,
                                [](Canvas& c, int f) { PipeDrawer::cracking(c, Piece::Bend0, f - 1); }));
}

// Registers the buildings, props and plants. Where an id differs from its class name, as with
// trees and bushes, the id goes to add() and the class name to the resource.
void addTerrain(ArtTable& lib)
{
    lib.add("TerrainBarn1", still("TerrainBarn1", [](Canvas& c, int) { BuildingDrawer::barn(c); }));
    lib.add("TerrainBarn2", still("TerrainBarn2", [](Canvas& c, int) { BuildingDrawer::stable(c); }));
    lib.add("TerrainHouse", still("TerrainHouse", [](Canvas& c, int) { BuildingDrawer::farmhouse(c); }));
    lib.add("TerrainSilo", still("TerrainSilo", [](Canvas& c, int) { BuildingDrawer::silo(c); }));
    lib.add("ghostbarn", still("ghostbarn", [](Canvas& c, int) { BuildingDrawer::ghostBarn(c); }));
    lib.add("bungalow", still("bungalow", [](Canvas& c, int) { BuildingDrawer::bungalow(c); }));
    lib.add("church", still("church", [](Canvas& c, int) { BuildingDrawer::church(c); }));
    lib.add("store", still("store", [](Canvas& c, int) { BuildingDrawer::store(c); }));
    lib.add("splitlevel", still("splitlevel", [](Canvas& c, int) { BuildingDrawer::splitLevel(c); }));
    // Props at the scale of the houses beside them: a mailbox is waist-high, a bale a
    // little more, each standing where it stood.
    lib.add("mailbox", still("mailbox", [](Canvas& c, int) {
        Canvas small = c.scaled(0.66, 0.66, 33, 59);
        PropDrawer::mailbox(small);
    }));
    lib.add("haybales", still("haybales", [](Canvas& c, int) {
        Canvas small = c.scaled(0.82, 0.82, 32, 57);
        PropDrawer::hayBales(small);
    }));
    lib.add("tractor", still("tractor", [](Canvas& c, int) { PropDrawer::tractor(c); }));
    lib.add("treeswing", still("treeswing", [](Canvas& c, int) { PropDrawer::treeSwing(c); }));
    for (int i = 1; i <= 4; ++i) {
        // Tree 3 gets the id "TREE_3" and the class "tree03". The fixed "0" suits single digits
        // only: a tenth tree would come out as "tree010". The bushes below are named the same way.
        const std::string cls = "tree0" + std::to_string(i);
        lib.add("TREE_" + std::to_string(i), still(cls, [i](Canvas& c, int) { TileLooks::tree(c, i, 0); }));
    }
    for (int i = 1; i <= 6; ++i) {
        const std::string cls = "bush0" + std::to_string(i);
        lib.add("BUSH_" + std::to_string(i), still(cls, [i](Canvas& c, int) { TileLooks::bush(c, i, 0); }));
    }
    lib.add("CornTerrainpng",
            DrawnClip::bitmap("CornTerrainpng", 65, 65, [](Canvas& c, int) { PlantDrawer::corn(c); }));
    lib.alias("CornTerrain", "CornTerrainpng");
    // Id and class differ here too. The frame number goes to the drawer as it comes, without the
    // shift the pipe clips need.
    lib.add("wheatsectionblowing", DrawnClip::resource("cornblowing", PlantDrawer::WIND_FRAMES,
                                                       [](Canvas& c, int f) { PlantDrawer::cornInWind(c, f); }));
    lib.add("GrassTerrain", still("GrassTerrain", [](Canvas& c, int) { PlantDrawer::grass(c); }));
}

// Turns each row of the tile join table into one still picture, choosing the drawer by the row's
// kind.
void addWaterAndRoads(ArtTable& lib)
{
    for (const TileJoins::Row& row : TileJoins::all()) {
        const std::string id = row.id, cls = row.artClass;
        // Seeding from the class name ties the random detail to the picture rather than to its
        // place in the table, so reordering rows does not change a tile. Renaming a class does
        // change its seed.
        const unsigned seed = Rng::hash(cls);
        if (row.kind == TileJoins::Kind::Water) {
            const WaterDrawer::Style style = WaterDrawer::styleFor(cls);
            const unsigned wet = row.wetCorners;
            lib.add(id, still(cls, [wet, style, seed](Canvas& c, int) { WaterDrawer::draw(c, wet, style, seed); }));
            continue;
        }
        // Collects the first two sides that carry an edge, in side order: edges on 1 and 3 give a
        // = 1 and b = 3. The n < 2 test keeps a third edge from writing past the array. Unfilled
        // entries stay 0, which is itself a side number, so a road row needs two edges to be
        // described fully.
        int sides[2] = {0, 0}, n = 0;
        for (int s = 0; s < 4; ++s) {
            if (row.edges[std::size_t(s)] != TileJoins::Edge::None && n < 2) {
                sides[n++] = s;
            }
        }
        const int a = sides[0], b = sides[1];
        // Water rows have already left the loop, so any kind other than DirtRoad is drawn by
        // road().
        const bool dirt = row.kind == TileJoins::Kind::DirtRoad;
        lib.add(id, still(cls, [a, b, dirt, seed](Canvas& c, int) {
            if (dirt) {
                RoadDrawer::dirtRoad(c, a, b, seed);
            } else {
                RoadDrawer::road(c, a, b, seed);
            }
        }));
    }
}

void addBackgroundsAndMarkers(ArtTable& lib)
{
    lib.add("backgroundStaticpng", BackgroundDrawer::staticResource());
    lib.alias("backgroundStatic", "backgroundStaticpng");
    lib.add("BACKGROUND", BackgroundDrawer::animatedResource());
    lib.add("startMarker", DrawnClip::resource("startMarker", MarkerDrawer::BEACON_FRAMES,
                                               [](Canvas& c, int f) { MarkerDrawer::beacon(c, f); }));
    // The start and end kinds: the gas enters a "startLeft" tile through its right side and
    // heads left; it leaves an "endLeft" tile through its right side, heading right.
    struct Pin {
        const char* name;
        bool start;
        int heading;
    };
    // Headings are 0 left, 1 up, 2 right, 3 down. A start pin heads the way it is named; an end
    // pin heads the opposite way, two steps round: "endUp" is (1 + 2) % 4 = 3.
    const Pin pins[] = {{"startLeft", true, 0}, {"startUp", true, 1}, {"startRight", true, 2}, {"startDown", true, 3},
                        {"endLeft", false, 2},  {"endUp", false, 3},  {"endRight", false, 0}, {"endDown", false, 1}};
    for (const Pin& p : pins) {
        const bool start = p.start;
        const int heading = p.heading;
        // These have no registry id, so they are added by class alone and are reported by
        // classOnly().
        lib.addClassOnly(still(p.name, [start, heading](Canvas& c, int) {
            if (start) {
                MarkerDrawer::startPin(c, heading);
            } else {
                MarkerDrawer::endPin(c, heading);
            }
        }));
    }
}

// The adders do not depend on one another's entries: each alias names a picture added just before
// it in the same function.
ArtTable build()
{
    ArtTable lib;
    addPipes(lib);
    addTerrain(lib);
    addWaterAndRoads(lib);
    addBackgroundsAndMarkers(lib);
    return lib;
}

const ArtTable& library()
{
    // A local static is built once, on the first call, even if several threads arrive together.
    // Nothing run by build() may call back into BoardArt, since re-entering this initialisation is
    // undefined behaviour.
    static const ArtTable lib = build();
    return lib;
}

} // namespace

const ArtResource* BoardArt::find(std::string_view idOrClass)
{
    return library().find(idOrClass);
}

std::vector<std::string> BoardArt::ids()
{
    return library().ids();
}

std::vector<std::string> BoardArt::classOnly()
{
    return library().classOnly();
}

// For example, "TREE_1" gives "tree01" and "wheatsectionblowing" gives "cornblowing".
std::string BoardArt::classOf(std::string_view id)
{
    return library().classOf(id);
}

} // namespace zozizav
