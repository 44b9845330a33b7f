/*
 * Composes one fixed level from two tables, TERRAIN and PIECES, onto a 1024x768 bitmap. The
 * caller's frame function supplies each image, and it must return a bitmap because place reads its
 * width. The stacking comes purely from the order of the passes in render: low terrain, roads,
 * pipes, fills, trees and bushes, cracks, then the markers. Names matter, since prefixes and
 * substrings decide an item's layer and size.
 */
#include "SampleBoard.hpp"

#include "platform/display/Bitmap.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/PngCapture.hpp"

#include <cstdio>
#include <vector>

namespace SampleBoard {

namespace {

// Column i starts at 155 + 65 * i and row j at 120 + 65 * j, so column 10 starts at 805.
constexpr double GRID_X = 155, GRID_Y = 120, TILE = 65;

// i is the column and j the row, the reverse of the TERRAIN[j][i] index order. The start of the
// overlay's name decides whether it goes below the fills or above the trees.
struct Piece {
    int i, j;
    const char* pipe;
    const char* fill; // nullptr: none
    int fillFrame;
    const char* overlay; // a build or a crack over it
    int overlayFrame;
};

// Terrain by row, column by column ("" is bare ground).
const char* const TERRAIN[10][11] = {
    {"TREE_2", "TerrainBarn1", "TerrainSilo", "haybales", "roadvertical", "BUSH_1", "bungalow", "TREE_1", "TREE_4",
     "CornTerrain", "CornTerrain"},
    {"BUSH_4", "", "tractor", "", "roadvertical", "mailbox", "", "WATER_10", "WATER_11", "CornTerrain", "CornTerrain"},
    {"", "", "", "BUSH_2", "roadvertical", "", "TREE_3", "WATER_12", "WATER_13", "ghostbarn", "BUSH_5"},
    {"", "BUSH_3", "", "", "roadvertical", "", "", "", "treeswing", "WATER_6", "WATER_7"},
    {"TerrainHouse", "", "", "", "roadvertical", "", "TREE_1", "", "", "WATER_8", "WATER_9"},
    {"TREE_4", "", "", "GrassTerrain", "roadvertical", "", "", "BUSH_6", "church", "store", "TREE_2"},
    {"dirtroadhorizontal", "dirtroaddownleft", "TREE_1", "", "roadvertical", "", "", "", "", "", "splitlevel"},
    {"BUSH_1", "dirtroadvertical", "", "", "roadupright", "roadhorizontal", "roadhorizontal", "roaddownleft", "", "",
     ""},
    {"WATER_18", "dirtroadupleftcopy", "dirtroadhorizontal", "dirtroadhorizontal", "", "BUSH_3", "", "roadvertical",
     "CornTerrain", "CornTerrain", "CornTerrain"},
    {"", "TREE_3", "", "haybales", "", "TREE_2", "", "roadvertical", "CornTerrain", "CornTerrain", "CornTerrain"},
};

// Listed along the pipe's run from column 0, row 2 to column 10, row 7, where render puts the
// markers. The first six pieces carry a fill, the sixth at an earlier frame.
const Piece PIECES[] = {
    {0, 2, "horizontal", "horizontalFillRight", 62, nullptr, 0},
    {1, 2, "horizontal", "horizontalFillRight", 62, nullptr, 0},
    {2, 2, "bend3", "bendFillLeftToDown", 62, nullptr, 0},
    {2, 3, "vertical", "verticalFillDown", 62, nullptr, 0},
    {2, 4, "bend1", "bendFillUpToRight", 62, nullptr, 0},
    {3, 4, "horizontalResevoir", "Horizontalreservoirfillright", 40, nullptr, 0},
    {4, 4, "horizontal", nullptr, 0, nullptr, 0},
    {5, 4, "bend3", nullptr, 0, nullptr, 0},
    {5, 5, "vertical", nullptr, 0, "pipeBuildBVertical", 14},
    {5, 6, "bend1", nullptr, 0, nullptr, 0},
    {6, 6, "horizontal", nullptr, 0, nullptr, 0},
    {7, 6, "horizontal", nullptr, 0, "crackhorizontaltop", 9},
    {8, 6, "bend3", nullptr, 0, nullptr, 0},
    {8, 7, "bend1", nullptr, 0, nullptr, 0},
    {9, 7, "horizontal", nullptr, 0, nullptr, 0},
    {10, 7, "horizontal", nullptr, 0, nullptr, 0},
};

bool startsWith(const std::string& s, const char* prefix)
{
    return s.rfind(prefix, 0) == 0;
}

// "road" may stand anywhere, so dirtroadhorizontal counts too, while WATER must come first.
bool enlarged(const std::string& id)
{
    // Water and roads are shown 3 % larger and centred on their tile, as the terrain does.
    return startsWith(id, "WATER") || id.find("road") != std::string::npos;
}

void place(platform::BitmapData& stage, const std::shared_ptr<platform::BitmapData>& image, double x, double y,
           double scale = 1)
{
    auto bitmap = std::make_shared<platform::Bitmap>(image, scale != 1);
    // Moves the image back by half its growth: 65 px at 1.03 shifts by 0.975 px. The width serves
    // both axes, which centres square images. At scale 1 the shift is zero.
    const double shift = (scale - 1) / 2 * image->width();
    const platform::Matrix at{scale, 0, 0, scale, x - shift, y - shift};
    stage.draw(*bitmap, &at);
}

// Each value returned here needs its own terrainLayer call in render, or those tiles are not
// drawn. The match is case-sensitive: TREE_1 gets 8, while treeswing falls through to 3.
int depthOf(const std::string& id)
{
    if (id.find("road") != std::string::npos) {
        return 4;
    }
    if (startsWith(id, "TREE") || startsWith(id, "BUSH")) {
        return 8;
    }
    return 3;
}

} // namespace

void render(const std::string& path, const Frame& frame)
{
    platform::BitmapData stage(1024, 768, false, 0xFF000000);
    place(stage, frame("backgroundStatic", 0), 0, 16);
    // Where the HUD bar goes.
    for (int y = 0; y < 110; ++y) {
        // Brightens by one step every 6 rows: the top row is 0x1C, 0x26, 0x30 and the last is
        // 0x2E, 0x38, 0x42.
        const std::uint32_t shade = 0x1C + std::uint32_t(y / 6);
        stage.fillRect({0, double(y), 1024, 1}, 0xFF000000 | shade << 16 | (shade + 0x0A) << 8 | (shade + 0x14));
    }
    for (int j = 0; j < 10; ++j) {
        for (int i = 0; i < 11; ++i) {
            stage.fillRect({GRID_X + i * TILE, GRID_Y + j * TILE, TILE, TILE}, (i + j) % 2 ? 0xFF787944 : 0xFF717240);
        }
    }
    auto tileX = [](int i) { return GRID_X + i * TILE; };
    auto tileY = [](int j) { return GRID_Y + j * TILE; };
    // Goes over the whole board once per depth and skips empty cells and tiles of other depths.
    auto terrainLayer = [&](int depth) {
        for (int i = 0; i < 11; ++i) {
            for (int j = 0; j < 10; ++j) {
                const std::string id = TERRAIN[j][i];
                if (!id.empty() && depthOf(id) == depth) {
                    place(stage, frame(id, 0), tileX(i), tileY(j), enlarged(id) ? 1.03 : 1);
                }
            }
        }
    };
    terrainLayer(3);
    terrainLayer(4);
    for (const Piece& p : PIECES) {
        place(stage, frame(p.pipe, 0), tileX(p.i), tileY(p.j));
        // Pipes under construction belong to this pass, beneath the fills.
        if (p.overlay && std::string(p.overlay).rfind("pipeBuild", 0) == 0) {
            place(stage, frame(p.overlay, p.overlayFrame), tileX(p.i), tileY(p.j));
        }
    }
    // A pass of its own, because a fill at 1.03 reaches slightly into the next tile and would be
    // covered by a pipe drawn after it.
    for (const Piece& p : PIECES) {
        if (p.fill) {
            place(stage, frame(p.fill, p.fillFrame), tileX(p.i), tileY(p.j), 1.03);
        }
    }
    // Trees and bushes come after the pipes and fills so that they can overlap them.
    terrainLayer(8);
    for (const Piece& p : PIECES) {
        if (p.overlay && std::string(p.overlay).rfind("crack", 0) == 0) {
            place(stage, frame(p.overlay, p.overlayFrame), tileX(p.i), tileY(p.j));
        }
    }
    // The markers on the sides where the gas comes in and must go out.
    place(stage, frame("startRight", 0), tileX(0) - 32.5, tileY(2));
    // Pushed outward by half a tile: 805 + 32.5 = 837.5. The start marker is moved the same
    // distance to the left.
    place(stage, frame("endLeft", 0), tileX(10) + 32.5, tileY(7));
    if (platform::writePng(stage, path)) {
        std::printf("wrote %s\n", path.c_str());
    }
}

} // namespace SampleBoard
