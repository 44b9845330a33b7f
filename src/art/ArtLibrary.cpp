/*
 * Maps the name of each listed art class to the resource that draws it, and answers lookups from
 * that map for the rest of the run. The map is built by the first query that needs it, so callers
 * need no set-up call and no particular order. For each row of ENTRIES the builder asks the four
 * art families in turn, and makes a placeholder from the row when none of them answers. Lookups by
 * name read the shared map directly, while the measuring query makes a sample of each resource and
 * keeps the results. The placeholder specifications come straight from the table and don't touch
 * the map.
 */
#include "art/ArtLibrary.hpp"

#include "art/PlaceholderArt.hpp"
#include "art/actors/ActorArt.hpp"
#include "art/board/BoardArt.hpp"
#include "art/characters/CharacterArt.hpp"
#include "art/screens/ScreenArt.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/MovieClip.hpp"

#include <cmath>
#include <map>
#include <stdexcept>

namespace zozizav {

namespace {

// Every art class of the game: the registry's 279 and the eight start and end
// pictures and the preloader bar, which the game makes by class, each with the
// kind, frame count and size of its placeholder, which stands in until the
// class is drawn.
constexpr ArtLibrary::Entry ENTRIES[] = {
    {"agentneutral", ArtResource::Kind::Clip, 1, 65, 65},
    {"agentwalk", ArtResource::Kind::Clip, 12, 65, 65},
    {"angergauge", ArtResource::Kind::Clip, 1, 65, 65},
    {"backgroundStaticpng", ArtResource::Kind::Bitmap, 1, 1024, 752},
    {"ball", ArtResource::Kind::Clip, 12, 65, 65},
    {"bannerdown", ArtResource::Kind::Clip, 12, 65, 65},
    {"bannerup", ArtResource::Kind::Clip, 12, 65, 65},
    {"bearstand", ArtResource::Kind::Clip, 12, 65, 65},
    {"bearstartle", ArtResource::Kind::Clip, 12, 65, 65},
    {"bearwalk", ArtResource::Kind::Clip, 12, 65, 65},
    {"bend0", ArtResource::Kind::Clip, 1, 65, 65},
    {"bend1", ArtResource::Kind::Clip, 1, 65, 65},
    {"bend2", ArtResource::Kind::Clip, 1, 65, 65},
    {"bend3", ArtResource::Kind::Clip, 1, 65, 65},
    {"bendFillDownToLeft", ArtResource::Kind::Clip, 63, 65, 65},
    {"bendFillDownToRight", ArtResource::Kind::Clip, 63, 65, 65},
    {"bendFillLeftToDown", ArtResource::Kind::Clip, 63, 65, 65},
    {"bendFillLeftToUp", ArtResource::Kind::Clip, 63, 65, 65},
    {"bendFillRightToDown", ArtResource::Kind::Clip, 63, 65, 65},
    {"bendFillRightToUp", ArtResource::Kind::Clip, 63, 65, 65},
    {"bendFillUpToLeft", ArtResource::Kind::Clip, 63, 65, 65},
    {"bendFillUpToRight", ArtResource::Kind::Clip, 63, 65, 65},
    {"birdflapping", ArtResource::Kind::Clip, 12, 65, 65},
    {"birdroosting", ArtResource::Kind::Clip, 12, 65, 65},
    {"blueprint_bottomLeft", ArtResource::Kind::Clip, 1, 65, 65},
    {"blueprint_bottomRight", ArtResource::Kind::Clip, 1, 65, 65},
    {"blueprint_horizontal", ArtResource::Kind::Clip, 1, 65, 65},
    {"blueprint_horizReservoir", ArtResource::Kind::Clip, 1, 65, 65},
    {"blueprint_TopLeft", ArtResource::Kind::Clip, 1, 65, 65},
    {"blueprint_TopRight", ArtResource::Kind::Clip, 1, 65, 65},
    {"blueprint_vertical", ArtResource::Kind::Clip, 1, 65, 65},
    {"blueprint_vertReservoir", ArtResource::Kind::Clip, 1, 65, 65},
    {"bolvinprotest", ArtResource::Kind::Clip, 12, 65, 65},
    {"bolvinwalk", ArtResource::Kind::Clip, 12, 65, 65},
    {"bomb", ArtResource::Kind::Clip, 30, 65, 65},
    {"bomberbombing", ArtResource::Kind::Clip, 12, 65, 65},
    {"bomberfailedwalk", ArtResource::Kind::Clip, 12, 65, 65},
    {"bomberfailing", ArtResource::Kind::Clip, 12, 65, 65},
    {"bottomLeft", ArtResource::Kind::Clip, 1, 65, 65},
    {"bottomMiddle", ArtResource::Kind::Clip, 1, 65, 65},
    {"bottomRight", ArtResource::Kind::Clip, 1, 65, 65},
    {"bungalow", ArtResource::Kind::Clip, 1, 65, 65},
    {"bunnyalbinojumponspot", ArtResource::Kind::Clip, 12, 65, 65},
    {"bunnyalbinoroam", ArtResource::Kind::Clip, 12, 65, 65},
    {"bush01", ArtResource::Kind::Clip, 1, 65, 65},
    {"bush02", ArtResource::Kind::Clip, 1, 65, 65},
    {"bush03", ArtResource::Kind::Clip, 1, 65, 65},
    {"bush04", ArtResource::Kind::Clip, 1, 65, 65},
    {"bush05", ArtResource::Kind::Clip, 1, 65, 65},
    {"bush06", ArtResource::Kind::Clip, 1, 65, 65},
    {"cashBundle", ArtResource::Kind::Clip, 12, 65, 65},
    {"church", ArtResource::Kind::Clip, 1, 65, 65},
    {"cloudFormation01", ArtResource::Kind::Clip, 12, 65, 65},
    {"cornblowing", ArtResource::Kind::Clip, 12, 65, 65},
    {"CornTerrainpng", ArtResource::Kind::Bitmap, 1, 65, 65},
    {"Cowagitated01", ArtResource::Kind::Clip, 12, 65, 65},
    {"Cowagitated02", ArtResource::Kind::Clip, 12, 65, 65},
    {"Cowflyloop", ArtResource::Kind::Clip, 12, 65, 65},
    {"Cowgrazing", ArtResource::Kind::Clip, 12, 65, 65},
    {"Cowwalking", ArtResource::Kind::Clip, 12, 65, 65},
    {"crackbendbottomleft", ArtResource::Kind::Clip, 10, 65, 65},
    {"crackbendbottomright", ArtResource::Kind::Clip, 10, 65, 65},
    {"crackbendtopleft", ArtResource::Kind::Clip, 10, 65, 65},
    {"crackbendtopright", ArtResource::Kind::Clip, 10, 65, 65},
    {"crackhorizontalbottom", ArtResource::Kind::Clip, 10, 65, 65},
    {"crackhorizontaltop", ArtResource::Kind::Clip, 10, 65, 65},
    {"crackReshorizontalbottom", ArtResource::Kind::Clip, 10, 65, 65},
    {"crackReshorizontaltop", ArtResource::Kind::Clip, 10, 65, 65},
    {"crackResverticalleft", ArtResource::Kind::Clip, 10, 65, 65},
    {"crackResverticalright", ArtResource::Kind::Clip, 10, 65, 65},
    {"crackverticalleft", ArtResource::Kind::Clip, 10, 65, 65},
    {"crackverticalright", ArtResource::Kind::Clip, 10, 65, 65},
    {"DeadCowClip", ArtResource::Kind::Clip, 12, 65, 65},
    {"deer_grazing", ArtResource::Kind::Clip, 12, 65, 65},
    {"deer_run", ArtResource::Kind::Clip, 12, 65, 65},
    {"dirtroaddownleft", ArtResource::Kind::Clip, 1, 65, 65},
    {"dirtroaddownright", ArtResource::Kind::Clip, 1, 65, 65},
    {"dirtroadhorizontal", ArtResource::Kind::Clip, 1, 65, 65},
    {"dirtroadupleft", ArtResource::Kind::Clip, 1, 65, 65},
    {"dirtroadupleftcopy", ArtResource::Kind::Clip, 1, 65, 65},
    {"dirtroadvertical", ArtResource::Kind::Clip, 1, 65, 65},
    {"dumpTruck", ArtResource::Kind::Clip, 12, 263, 105},
    {"Effectsbigexplosion", ArtResource::Kind::Clip, 15, 130, 130},
    {"EffectsFailedExplosion", ArtResource::Kind::Clip, 15, 130, 130},
    {"EffectsSmallExplosion", ArtResource::Kind::Clip, 15, 130, 130},
    {"endDown", ArtResource::Kind::Clip, 1, 65, 65},
    {"endLeft", ArtResource::Kind::Clip, 1, 65, 65},
    {"endRight", ArtResource::Kind::Clip, 1, 65, 65},
    {"endtagger", ArtResource::Kind::Clip, 24, 600, 300},
    {"endUp", ArtResource::Kind::Clip, 1, 65, 65},
    {"endWord", ArtResource::Kind::Clip, 12, 65, 65},
    {"farmerangry01", ArtResource::Kind::Clip, 12, 130, 250},
    {"farmerangry01in", ArtResource::Kind::Clip, 12, 130, 250},
    {"farmerangry01out", ArtResource::Kind::Clip, 12, 130, 250},
    {"farmerangry02", ArtResource::Kind::Clip, 12, 130, 250},
    {"farmerangry02in", ArtResource::Kind::Clip, 12, 130, 250},
    {"farmerangry02out", ArtResource::Kind::Clip, 12, 130, 250},
    {"farmerangry03", ArtResource::Kind::Clip, 12, 130, 250},
    {"farmerangry03in", ArtResource::Kind::Clip, 12, 130, 250},
    {"farmerangry03out", ArtResource::Kind::Clip, 12, 130, 250},
    {"farmerangry04", ArtResource::Kind::Clip, 12, 130, 250},
    {"farmerangry04in", ArtResource::Kind::Clip, 12, 130, 250},
    {"farmerangry04out", ArtResource::Kind::Clip, 12, 130, 250},
    {"farmerneutral00", ArtResource::Kind::Clip, 12, 130, 250},
    {"farmerneutral00in", ArtResource::Kind::Clip, 12, 130, 250},
    {"farmerneutral00out", ArtResource::Kind::Clip, 12, 130, 250},
    {"fine", ArtResource::Kind::Clip, 12, 65, 65},
    {"fishdie", ArtResource::Kind::Clip, 12, 65, 65},
    {"fishswim", ArtResource::Kind::Clip, 12, 65, 65},
    {"gasleaksmallTransparent", ArtResource::Kind::Clip, 12, 65, 65},
    {"gasleaksmallTransparentdissipate", ArtResource::Kind::Clip, 12, 65, 65},
    {"gaugeneedle", ArtResource::Kind::Clip, 12, 65, 65},
    {"ghostbarn", ArtResource::Kind::Clip, 1, 65, 65},
    {"GraffitiClip", ArtResource::Kind::Clip, 12, 65, 65},
    {"GrassTerrain", ArtResource::Kind::Clip, 1, 65, 65},
    {"haybales", ArtResource::Kind::Clip, 1, 65, 65},
    {"hippie_walk", ArtResource::Kind::Clip, 12, 65, 65},
    {"hippieprotest", ArtResource::Kind::Clip, 12, 65, 65},
    {"horizontal", ArtResource::Kind::Clip, 1, 65, 65},
    {"horizontalFillLeft", ArtResource::Kind::Clip, 63, 65, 65},
    {"horizontalFillRight", ArtResource::Kind::Clip, 63, 65, 65},
    {"Horizontalreservoirfillleft", ArtResource::Kind::Clip, 63, 65, 65},
    {"Horizontalreservoirfillright", ArtResource::Kind::Clip, 63, 65, 65},
    {"horizontalResevoir", ArtResource::Kind::Clip, 1, 65, 65},
    {"injunction", ArtResource::Kind::Clip, 12, 65, 65},
    {"kidblueplaying", ArtResource::Kind::Clip, 12, 65, 65},
    {"kidredplaying", ArtResource::Kind::Clip, 12, 65, 65},
    {"kidsball", ArtResource::Kind::Clip, 12, 65, 65},
    {"LSfarmericon", ArtResource::Kind::Clip, 1, 65, 65},
    {"LSlargefolder01", ArtResource::Kind::Clip, 1, 900, 600},
    {"LSlargefolder02", ArtResource::Kind::Clip, 1, 900, 600},
    {"LSlargefolder03", ArtResource::Kind::Clip, 1, 900, 600},
    {"LSredfolder", ArtResource::Kind::Clip, 1, 65, 65},
    {"LSrepicon", ArtResource::Kind::Clip, 1, 65, 65},
    {"LStaupefolder", ArtResource::Kind::Clip, 1, 65, 65},
    {"LSunplayed", ArtResource::Kind::Clip, 1, 65, 65},
    {"LSyellowstar", ArtResource::Kind::Clip, 1, 65, 65},
    {"mailbox", ArtResource::Kind::Clip, 1, 65, 65},
    {"mainbackground", ArtResource::Kind::Clip, 24, 1024, 768},
    {"mainmenuneutral", ArtResource::Kind::Clip, 12, 65, 65},
    {"mainmenupress", ArtResource::Kind::Clip, 12, 65, 65},
    {"mainTitle01", ArtResource::Kind::Clip, 24, 600, 200},
    {"middle", ArtResource::Kind::Clip, 1, 65, 65},
    {"middleLeft", ArtResource::Kind::Clip, 1, 65, 65},
    {"middleRight", ArtResource::Kind::Clip, 1, 65, 65},
    {"oldhippieprotest", ArtResource::Kind::Clip, 12, 65, 65},
    {"oldhippiewalk", ArtResource::Kind::Clip, 12, 65, 65},
    {"orvakprotest", ArtResource::Kind::Clip, 12, 65, 65},
    {"orvakwalk", ArtResource::Kind::Clip, 12, 65, 65},
    {"pausebuttonneutral", ArtResource::Kind::Clip, 1, 65, 65},
    {"pausebuttonpressed", ArtResource::Kind::Clip, 1, 65, 65},
    {"pausepanel", ArtResource::Kind::Clip, 1, 400, 400},
    {"pausepanelbuttonbackerneutral", ArtResource::Kind::Clip, 1, 65, 65},
    {"pausepanelbuttonbackerpressed", ArtResource::Kind::Clip, 1, 65, 65},
    {"pipe_crackingbend01", ArtResource::Kind::Clip, 10, 65, 65},
    {"pipe_crackingstraight01", ArtResource::Kind::Clip, 10, 65, 65},
    {"pipeBuildBhorizontal", ArtResource::Kind::Clip, 31, 65, 65},
    {"pipeBuildBrass_bottomLeft", ArtResource::Kind::Clip, 31, 65, 65},
    {"pipeBuildBrass_bottomRight", ArtResource::Kind::Clip, 31, 65, 65},
    {"pipeBuildBrass_horizReservoir", ArtResource::Kind::Clip, 31, 65, 65},
    {"pipeBuildBrass_vertReservoir", ArtResource::Kind::Clip, 31, 65, 65},
    {"pipeBuildBTopLeft", ArtResource::Kind::Clip, 31, 65, 65},
    {"pipeBuildBTopRight", ArtResource::Kind::Clip, 31, 65, 65},
    {"pipeBuildBVertical", ArtResource::Kind::Clip, 31, 65, 65},
    {"pipefix", ArtResource::Kind::Clip, 12, 65, 65},
    {"preloadBar", ArtResource::Kind::Clip, 100, 300, 20},
    {"RCanim01genericforest", ArtResource::Kind::Clip, 24, 200, 150},
    {"RCanim02deerbolting", ArtResource::Kind::Clip, 24, 200, 150},
    {"RCanim03smallprotest", ArtResource::Kind::Clip, 24, 200, 150},
    {"RCanim04birdflyingaway", ArtResource::Kind::Clip, 24, 200, 150},
    {"RCanim05pipecracking", ArtResource::Kind::Clip, 24, 200, 150},
    {"RCanim05vandalvandalizing", ArtResource::Kind::Clip, 24, 200, 150},
    {"RCanim07contaminatewater", ArtResource::Kind::Clip, 24, 200, 150},
    {"RCanim08largeprotest", ArtResource::Kind::Clip, 24, 200, 150},
    {"RCanim09bomberlessexplosion", ArtResource::Kind::Clip, 24, 200, 150},
    {"RCanim10lonefarm", ArtResource::Kind::Clip, 24, 200, 150},
    {"RCanim11wheatblowing", ArtResource::Kind::Clip, 24, 200, 150},
    {"RCanim12failedbomb", ArtResource::Kind::Clip, 24, 200, 150},
    {"RCanim13cowdying", ArtResource::Kind::Clip, 24, 200, 150},
    {"RCanim14MIBfine", ArtResource::Kind::Clip, 24, 200, 150},
    {"RCanim14MIBinjunction", ArtResource::Kind::Clip, 24, 200, 150},
    {"RCanim16successfulbomb", ArtResource::Kind::Clip, 24, 200, 150},
    {"RCanim17kidsplaying", ArtResource::Kind::Clip, 24, 200, 150},
    {"RCanim18oldbarn", ArtResource::Kind::Clip, 24, 200, 150},
    {"RCanim20farmscene", ArtResource::Kind::Clip, 24, 200, 150},
    {"RCanim20ruralscene", ArtResource::Kind::Clip, 24, 200, 150},
    {"RCanim20ruralscenecopy", ArtResource::Kind::Clip, 24, 200, 150},
    {"RCanim22rewardforinfo", ArtResource::Kind::Clip, 24, 200, 150},
    {"RCanim23birdsoverwater", ArtResource::Kind::Clip, 24, 200, 150},
    {"RCanim24singleprotester", ArtResource::Kind::Clip, 24, 200, 150},
    {"RCanim25fixpipe", ArtResource::Kind::Clip, 24, 200, 150},
    {"RCanim26minorbomb", ArtResource::Kind::Clip, 24, 200, 150},
    {"RCcheck", ArtResource::Kind::Clip, 1, 65, 65},
    {"RCfarmericon", ArtResource::Kind::Clip, 1, 65, 65},
    {"RCredfolder", ArtResource::Kind::Clip, 1, 575, 450},
    {"RCrepicon", ArtResource::Kind::Clip, 1, 65, 65},
    {"RCstar", ArtResource::Kind::Clip, 1, 65, 65},
    {"RCtaupefolder", ArtResource::Kind::Clip, 1, 575, 450},
    {"RCX", ArtResource::Kind::Clip, 1, 65, 65},
    {"redhippieprotest", ArtResource::Kind::Clip, 12, 65, 65},
    {"redhippiewalk", ArtResource::Kind::Clip, 12, 65, 65},
    {"repangry01", ArtResource::Kind::Clip, 12, 130, 250},
    {"repangry01in", ArtResource::Kind::Clip, 12, 130, 250},
    {"repangry01out", ArtResource::Kind::Clip, 12, 130, 250},
    {"repangry02", ArtResource::Kind::Clip, 12, 130, 250},
    {"repangry02in", ArtResource::Kind::Clip, 12, 130, 250},
    {"repangry02out", ArtResource::Kind::Clip, 12, 130, 250},
    {"repangry03", ArtResource::Kind::Clip, 12, 130, 250},
    {"repangry03in", ArtResource::Kind::Clip, 12, 130, 250},
    {"repangry03out", ArtResource::Kind::Clip, 12, 130, 250},
    {"repangry04", ArtResource::Kind::Clip, 12, 130, 250},
    {"repangry04in", ArtResource::Kind::Clip, 12, 130, 250},
    {"repangry04out", ArtResource::Kind::Clip, 12, 130, 250},
    {"repneutral00", ArtResource::Kind::Clip, 12, 130, 250},
    {"repneutral00in", ArtResource::Kind::Clip, 12, 130, 250},
    {"repneutral00out", ArtResource::Kind::Clip, 12, 130, 250},
    {"riotgrrlprotest", ArtResource::Kind::Clip, 12, 65, 65},
    {"riotgrrlwalk", ArtResource::Kind::Clip, 12, 65, 65},
    {"roaddownleft", ArtResource::Kind::Clip, 1, 65, 65},
    {"roaddownright", ArtResource::Kind::Clip, 1, 65, 65},
    {"roadhorizontal", ArtResource::Kind::Clip, 1, 65, 65},
    {"roadupleft", ArtResource::Kind::Clip, 1, 65, 65},
    {"roadupright", ArtResource::Kind::Clip, 1, 65, 65},
    {"roadvertical", ArtResource::Kind::Clip, 1, 65, 65},
    {"sheepflyloop", ArtResource::Kind::Clip, 12, 65, 65},
    {"sheepwhiteagitated", ArtResource::Kind::Clip, 12, 65, 65},
    {"sheepwhitemoving", ArtResource::Kind::Clip, 12, 65, 65},
    {"sheepwhitestanding", ArtResource::Kind::Clip, 12, 65, 65},
    {"signguy01protest", ArtResource::Kind::Clip, 12, 65, 65},
    {"signguy01walk", ArtResource::Kind::Clip, 12, 65, 65},
    {"speechbubbleleft", ArtResource::Kind::Clip, 1, 250, 120},
    {"speechleftpopout", ArtResource::Kind::Clip, 8, 250, 120},
    {"splitlevel", ArtResource::Kind::Clip, 1, 65, 65},
    {"startDown", ArtResource::Kind::Clip, 1, 65, 65},
    {"startLeft", ArtResource::Kind::Clip, 1, 65, 65},
    {"startMarker", ArtResource::Kind::Clip, 12, 65, 65},
    {"startRight", ArtResource::Kind::Clip, 1, 65, 65},
    {"startUp", ArtResource::Kind::Clip, 1, 65, 65},
    {"startupBackdrop", ArtResource::Kind::Clip, 1, 1024, 768},
    {"store", ArtResource::Kind::Clip, 1, 65, 65},
    {"TerrainBarn1", ArtResource::Kind::Clip, 1, 65, 65},
    {"TerrainBarn2", ArtResource::Kind::Clip, 1, 65, 65},
    {"TerrainHouse", ArtResource::Kind::Clip, 1, 65, 65},
    {"TerrainSilo", ArtResource::Kind::Clip, 1, 65, 65},
    {"topLeft", ArtResource::Kind::Clip, 1, 65, 65},
    {"topMiddle", ArtResource::Kind::Clip, 1, 65, 65},
    {"topRight", ArtResource::Kind::Clip, 1, 65, 65},
    {"tractor", ArtResource::Kind::Clip, 1, 65, 65},
    {"tree01", ArtResource::Kind::Clip, 1, 65, 65},
    {"tree02", ArtResource::Kind::Clip, 1, 65, 65},
    {"tree03", ArtResource::Kind::Clip, 1, 65, 65},
    {"tree04", ArtResource::Kind::Clip, 1, 65, 65},
    {"treeswing", ArtResource::Kind::Clip, 1, 65, 65},
    {"triangleofcolour", ArtResource::Kind::Clip, 12, 65, 65},
    {"UItopframe", ArtResource::Kind::Clip, 1, 1024, 110},
    {"ulmenprotest", ArtResource::Kind::Clip, 12, 65, 65},
    {"ulmenwalk", ArtResource::Kind::Clip, 12, 65, 65},
    {"vandalvandalize", ArtResource::Kind::Clip, 12, 65, 65},
    {"vandalwalk", ArtResource::Kind::Clip, 12, 65, 65},
    {"vertical", ArtResource::Kind::Clip, 1, 65, 65},
    {"verticalFillDown", ArtResource::Kind::Clip, 63, 65, 65},
    {"verticalFillUp", ArtResource::Kind::Clip, 63, 65, 65},
    {"VerticalReservoirFillDown", ArtResource::Kind::Clip, 63, 65, 65},
    {"VerticalReservoirFillUp", ArtResource::Kind::Clip, 63, 65, 65},
    {"verticalResevoir", ArtResource::Kind::Clip, 1, 65, 65},
    {"watercorneronlybottomleft", ArtResource::Kind::Clip, 1, 65, 65},
    {"watercorneronlybottomright", ArtResource::Kind::Clip, 1, 65, 65},
    {"watercorneronlytopleft", ArtResource::Kind::Clip, 1, 65, 65},
    {"watercorneronlytopright", ArtResource::Kind::Clip, 1, 65, 65},
    {"watercrurvetopedgeleft", ArtResource::Kind::Clip, 1, 65, 65},
    {"watercurvetopedgeright", ArtResource::Kind::Clip, 1, 65, 65},
    {"watersolidwithedge", ArtResource::Kind::Clip, 1, 65, 65},
    {"watersqbotltcorner", ArtResource::Kind::Clip, 1, 65, 65},
    {"watersqbotrtcorner", ArtResource::Kind::Clip, 1, 65, 65},
    {"watersqtopltcorner", ArtResource::Kind::Clip, 1, 65, 65},
    {"watersqtoprtcorner", ArtResource::Kind::Clip, 1, 65, 65},
    {"watersquare", ArtResource::Kind::Clip, 1, 65, 65},
    {"waterstepbotltcorner", ArtResource::Kind::Clip, 1, 65, 65},
    {"waterstepbotrtcorner", ArtResource::Kind::Clip, 1, 65, 65},
    {"watersteptopltcorner", ArtResource::Kind::Clip, 1, 65, 65},
    {"watersteptoprtcorner", ArtResource::Kind::Clip, 1, 65, 65},
    {"waterswoopbotlt", ArtResource::Kind::Clip, 1, 65, 65},
    {"waterswoopbotrt", ArtResource::Kind::Clip, 1, 65, 65},
    {"waterswooptoplt", ArtResource::Kind::Clip, 1, 65, 65},
    {"waterswooptoprt", ArtResource::Kind::Clip, 1, 65, 65},
    {"waterswoopVbotlt", ArtResource::Kind::Clip, 1, 65, 65},
    {"waterswoopVbotrt", ArtResource::Kind::Clip, 1, 65, 65},
    {"waterswoopVtoplt", ArtResource::Kind::Clip, 1, 65, 65},
    {"waterswoopVtoprt", ArtResource::Kind::Clip, 1, 65, 65},
};

// Classes that the characters' art files under the registry id naming them,
// not under the class's own name.
constexpr std::pair<std::string_view, std::string_view> DRAWN_UNDER_ID[] = {
    {"speechbubbleleft", "SpeechBubble"}, {"speechleftpopout", "SpeechBubblePop"},
    {"LSfarmericon", "levelSelectFarmerIcon"}, {"LSrepicon", "levelSelectBossIcon"},
    {"RCfarmericon", "scoreCardFarmer"}, {"RCrepicon", "scoreCardBoss"},
};

// The drawing of a class by one of the art families, each looked up by the class
// name (every lookup also knows the registry ids it draws); null while none draws it.
const ArtResource* drawn(std::string_view className)
{
    // Swaps a class name for the id its drawing is filed under; names not in the table pass
    // through unchanged. LSrepicon, for instance, becomes levelSelectBossIcon, and that new name
    // then goes to all four families below. The loop runs on after a match, which works because no
    // id on the right of the table also stands on its left. A new row that broke this rule could
    // have a name translated twice.
    for (const auto& [name, id] : DRAWN_UNDER_ID) {
        // Both sides are string views, so this compares the text and not the addresses. Case
        // counts: lsrepicon would not match LSrepicon.
        if (name == className) {
            className = id;
        }
    }
    using Find = const ArtResource* (*)(std::string_view);
    // The order decides who wins: the first family to return a resource ends the search, so if two
    // families knew the same name, the earlier one in this list would draw it. The casts give the
    // functions one common pointer type, which the braced list needs.
    for (Find find : {Find(&findBoardArt), Find(&findCharacterArt), Find(&findActorArt), Find(&findScreenArt)}) {
        // The pointer is kept in the library for the rest of the run, so a family must hand out a
        // resource that lives that long, not a temporary one.
        if (const ArtResource* art = find(className)) {
            return art;
        }
    }
    // Null is an ordinary answer here and not an error: build() takes it as the sign to make a
    // placeholder, so a class without a drawing can still be used.
    return nullptr;
}

// Holds the lookup map together with the placeholders it may point to. The pointers in byClass
// lead either to a family's resource or into the placeholders map beside it. A Library may
// therefore be moved but must not be copied and outlive its source: the copy's byClass would still
// point into the placeholders of the first one.
struct Library {
    /// Every class: its drawing where one exists, else its placeholder below.
    std::map<std::string, const ArtResource*, std::less<>> byClass;
    std::map<std::string, ArtResource, std::less<>> placeholders;
};

// Goes through ENTRIES once, so the library knows exactly the classes listed there. A drawing that
// a family holds under some other name can't be reached through it. To add a class, add its row;
// once a family answers to its name, directly or through DRAWN_UNDER_ID, the drawing takes the
// place of the placeholder with no change here.
Library build()
{
    Library library;
    for (const ArtLibrary::Entry& spec : ENTRIES) {
        // The lookup goes by name alone. The kind, frame count and size in the row are not
        // compared with the drawing, so one that differs from them is still accepted; entries()
        // reports what the resource really measures.
        const ArtResource* art = drawn(spec.className);
        if (!art) {
            // The emplace call returns an iterator and a flag, and first->second is the resource
            // as stored inside the map, not the temporary that make() returned. If the name were
            // already present, this would be the earlier element, so the pointer is valid in that
            // case too.
            art = &library.placeholders.emplace(spec.className, PlaceholderArt::make(spec)).first->second;
        }
        // A repeated name would keep its first resource, since emplace doesn't overwrite. The key
        // is a std::string of its own, made from the row's characters.
        library.byClass.emplace(spec.className, art);
    }
    // Whether the compiler builds the result in place or moves it, the map elements stay where
    // they are, so the addresses stored in byClass remain valid for the caller.
    return library;
}

// The one way to the shared maps. It returns a const reference, so no query can add, replace or
// remove a class after the build.
const Library& library()
{
    // The first call runs build(), and other threads arriving meanwhile wait for it to finish. The
    // families' find functions run inside this step, so they must not look anything up through
    // get(), has() or placeholders(): entering the same initialisation again is undefined
    // behaviour. If build() throws, nothing is kept and the next call starts afresh.
    static const Library art = build();
    return art;
}

// What the library holds for a class, measured on the resource itself.
ArtLibrary::Entry describe(const ArtLibrary::Entry& spec, const ArtResource& art)
{
    // The name comes from the row, but the kind comes from the resource, so the result follows the
    // drawing where the two differ. The values 1, 0 and 0 are what remains when a clip can't be
    // made; a bitmap also keeps the frame count of 1.
    ArtLibrary::Entry entry{spec.className, art.kind(), 1, 0, 0};
    if (art.kind() == ArtResource::Kind::Bitmap) {
        // The size can only be read from a real bitmap, so one is made and released again at the
        // end of this block. A null bitmap gives a size of 0 by 0 instead of a crash.
        const auto bitmap = art.makeBitmap();
        entry.width = bitmap ? bitmap->width() : 0;
        entry.height = bitmap ? bitmap->height() : 0;
    } else if (const auto clip = art.makeClip()) {
        entry.frames = clip->totalFrames();
        // A clip's size may be fractional, and a plain cast would cut it down. Rounding up gives
        // whole units that still cover the picture: a width of 64.2 is reported as 65, where the
        // cast alone would give 64.
        entry.width = static_cast<int>(std::ceil(clip->width()));
        entry.height = static_cast<int>(std::ceil(clip->height()));
        // The sample clip was made just for measuring. It is destroyed last because its frame
        // count and size have to be read first.
        clip->destroy();
    }
    return entry;
}

} // namespace

// Returns a reference into the shared library, so the caller owns nothing and may keep it for the
// rest of the run. A class without a drawing is no failure, as its placeholder is returned; the
// exception is for names that ENTRIES doesn't list. Names must match exactly, including case.
const ArtResource& ArtLibrary::get(std::string_view className)
{
    const auto& art = library().byClass;
    // The map is declared with std::less<>, which lets a string view be compared with the keys
    // directly. Without it, this call would need a std::string made for each lookup.
    const auto it = art.find(className);
    // An unlisted name is a mistake in the calling code or a missing row, so it is reported at
    // once and by name rather than hidden behind a substitute picture.
    if (it == art.end()) {
        throw std::logic_error("No art class named: " + std::string(className));
    }
    // The stored pointer is never null, because build() puts a placeholder's address in place of a
    // missing drawing.
    return *it->second;
}

// Tells whether the name is listed, not whether it is drawn: a class that still has its
// placeholder gives true as well. A true result means that get() with the same name won't throw
// for an unknown class.
bool ArtLibrary::has(std::string_view className) { return library().byClass.contains(className); }

// Gives the rows in the order of ENTRIES, not sorted like placeholders(). The span points into a
// vector that is never changed after it is filled, so it stays valid between calls.
std::span<const ArtLibrary::Entry> ArtLibrary::entries()
{
    // The lambda runs once, on the first call, and the finished list is reused after that. This
    // matters because measuring makes a clip or bitmap for each class, some of them as large as
    // 1024 by 768.
    static const std::vector<Entry> held = [] {
        std::vector<Entry> list;
        for (const Entry& spec : ENTRIES) {
            // The row supplies the name and get() the resource behind it, drawn or placeholder.
            // For a placeholder, the kind and frame count should come out as in the row.
            list.push_back(describe(spec, get(spec.className)));
        }
        return list;
    }();
    return held;
}

// A view of the constant table itself, so the call costs nothing and doesn't build the library.
// For a class that has been drawn, these numbers may differ from those in entries().
std::span<const ArtLibrary::Entry> ArtLibrary::placeholderSpecs() { return ENTRIES; }

// Builds a new list on each call, which the caller owns. An empty list means that every class has
// its drawing.
std::vector<std::string> ArtLibrary::placeholders()
{
    std::vector<std::string> names;
    // The map is walked in key order, which sorts the names without a further step. The order is
    // by character code, so capitals come before small letters: RCstar stands ahead of ball.
    for (const auto& [name, art] : library().byClass) {
        // Asks the resource itself instead of looking in the placeholders map, so a resource that
        // a family supplies with this flag set would be listed too.
        if (art->isPlaceholder()) {
            names.push_back(name);
        }
    }
    return names;
}

} // namespace zozizav
