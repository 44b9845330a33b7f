/*
 * Joins two tables into the art of the actors: the clip rows, keyed by registry id, and the paint
 * functions, keyed by art class name. A row's className is the link between them, so a name spelt
 * differently on the two sides, even in letter case alone, does not pair up. The joined result is
 * a static table built on the first call to find; clips and clip read the rows alone and never
 * start that build. A new actor therefore needs both a row and a paint function, with a frame
 * count that suits its drawer.
 */
#include "art/actors/ActorArt.hpp"

#include "art/actors/BearDrawer.hpp"
#include "art/actors/BlastDrawer.hpp"
#include "art/actors/BombDrawer.hpp"
#include "art/actors/CritterClips.hpp"
#include "art/actors/FarmAnimalClips.hpp"
#include "art/actors/GasDrawer.hpp"
#include "art/actors/NoticeDrawer.hpp"
#include "art/actors/PeopleClips.hpp"
#include "art/actors/PropClips.hpp"
#include "art/actors/RepairDrawer.hpp"
#include "art/actors/SkyDrawer.hpp"
#include "art/kit/ArtTable.hpp"
#include "art/kit/DrawnClip.hpp"

#include <functional>
#include <map>

namespace zozizav {

namespace {

// Frame counts follow how the game plays each clip: walks of 12 and idles of 16 to 24
// that loop; one-shots that reach a last frame the game waits for (the bomb's fuse is
// its 150 frames, the leak follows its fuse up to frame 105, the repair ends after frame
// 95, the injunction holds frame 127).
constexpr ActorArt::Clip CLIPS[] = {
    {"agentneutral", "agentneutral", 24, 65, 65, true, false},
    {"agentwalk", "agentwalk", 12, 65, 65, true, false},
    {"ball", "ball", 12, 65, 65, false, false},
    {"bannerdown", "bannerdown", 16, 65, 65, false, false},
    {"bannerup", "bannerup", 16, 65, 65, true, false},
    {"bearstand", "bearstand", 24, 70, 64, true, false},
    {"bearstartle", "bearstartle", 24, 80, 100, false, false},
    {"bearwalk", "bearwalk", 12, 70, 64, true, false},
    {"birdflapping", "birdflapping", 8, 36, 30, true, false},
    {"birdroosting", "birdroosting", 24, 30, 30, true, false},
    {"bolvinprotest", "bolvinprotest", 16, 65, 65, true, false},
    {"bolvinwalk", "bolvinwalk", 12, 65, 65, true, false},
    {"bomb", "bomb", 150, 65, 65, false, false},
    {"BomberBombing", "bomberbombing", 12, 40, 42, true, false},
    {"BomberFailedWalk", "bomberfailedwalk", 12, 40, 42, true, false},
    {"BomberFailing", "bomberfailing", 24, 40, 42, false, false},
    {"bunnyalbinojumponspot", "bunnyalbinojumponspot", 8, 48, 48, true, false},
    {"bunnyalbinoroam", "bunnyalbinoroam", 16, 48, 48, true, false},
    {"cloudFormation01", "cloudFormation01", 24, 180, 110, true, false},
    {"Cowagitated01", "Cowagitated01", 20, 65, 65, false, false},
    {"Cowagitated02", "Cowagitated02", 30, 65, 65, false, false},
    {"Cowflyloop", "Cowflyloop", 16, 65, 65, true, false},
    {"Cowgrazing", "Cowgrazing", 24, 65, 65, true, false},
    {"Cowwalking", "Cowwalking", 12, 65, 65, true, false},
    {"DeadCowClip", "DeadCowClip", 16, 65, 65, false, false},
    {"deer_grazing", "deer_grazing", 24, 65, 65, true, false},
    {"deer_run", "deer_run", 8, 65, 65, true, false},
    {"Effectsbigexplosion", "Effectsbigexplosion", 30, 130, 130, false, false},
    {"EffectsSmallExplosion", "EffectsSmallExplosion", 20, 100, 100, false, false},
    {"failedExplosion", "EffectsFailedExplosion", 24, 80, 80, false, false},
    {"fine", "fine", 60, 760, 360, false, true},
    {"fishdie", "fishdie", 20, 48, 48, false, false},
    {"fishswim", "fishswim", 16, 48, 48, true, false},
    {"gasDissipate", "gasleaksmallTransparentdissipate", 20, 80, 80, false, false},
    {"gasleaksmallTransparent", "gasleaksmallTransparent", 106, 100, 100, false, false},
    {"GraffitiClip", "GraffitiClip", 30, 65, 65, false, false},
    {"hippie_walk", "hippie_walk", 12, 65, 65, true, false},
    {"hippieprotest", "hippieprotest", 16, 65, 65, true, false},
    {"injunction", "injunction", 128, 760, 360, false, true},
    {"kidblueplaying", "kidblueplaying", 24, 40, 45, true, false},
    {"kidredplaying", "kidredplaying", 24, 40, 45, true, false},
    {"kidsball", "kidsball", 24, 75, 40, true, false},
    {"oldhippieprotest", "oldhippieprotest", 16, 65, 65, true, false},
    {"oldhippiewalk", "oldhippiewalk", 12, 65, 65, true, false},
    {"orvakprotest", "orvakprotest", 16, 65, 65, true, false},
    {"orvakwalk", "orvakwalk", 12, 65, 65, true, false},
    {"pipefix", "pipefix", 100, 65, 65, false, false},
    {"redhippieprotest", "redhippieprotest", 16, 65, 65, true, false},
    {"redhippiewalk", "redhippiewalk", 12, 65, 65, true, false},
    {"riotgrrlprotest", "riotgrrlprotest", 16, 65, 65, true, false},
    {"riotgrrlwalk", "riotgrrlwalk", 12, 65, 65, true, false},
    {"sheepflyloop", "sheepflyloop", 16, 65, 65, true, false},
    {"sheepwhiteagitated", "sheepwhiteagitated", 16, 65, 65, false, false},
    {"sheepwhitemoving", "sheepwhitemoving", 12, 65, 65, true, false},
    {"sheepwhitestanding", "sheepwhitestanding", 16, 65, 65, true, false},
    {"signguy01protest", "signguy01protest", 16, 65, 65, true, false},
    {"signguy01walk", "signguy01walk", 12, 65, 65, true, false},
    {"ulmenprotest", "ulmenprotest", 16, 65, 65, true, false},
    {"ulmenwalk", "ulmenwalk", 12, 65, 65, true, false},
    {"vandalvandalize", "vandalvandalize", 30, 40, 42, false, false},
    {"vandalwalk", "vandalwalk", 12, 40, 42, true, false},
};

using Draw = std::function<void(Canvas&, int)>;

/// The drawing of each art class, given frames from 0.
std::map<std::string, Draw, std::less<>> drawings()
{
    using W = PeopleClips::Protester;
    // Keys are art class names, not registry ids: the id BomberBombing is painted by the entry
    // bomberbombing, and failedExplosion by EffectsFailedExplosion. The transparent std::less<>
    // lets build look up a const char* without making a std::string first.
    std::map<std::string, Draw, std::less<>> d;
    // The names are stems that the loop completes: signguy01 gives signguy01walk and
    // signguy01protest. Since build goes by the clip rows, a protester added here gets no resource
    // until rows with those class names exist too.
    const std::pair<const char*, W> protesters[] = {
        {"hippie", W::Hippie},   {"signguy01", W::SignGuy}, {"oldhippie", W::OldHippie}, {"redhippie", W::RedHippie},
        {"riotgrrl", W::RiotGrrl}, {"orvak", W::Orvak},     {"ulmen", W::Ulmen},         {"bolvin", W::Bolvin},
    };
    for (const auto& [name, who] : protesters) {
        // The lambdas live on in the map after this function returns, so each captures its own
        // copy of the value; a reference to the loop's variables would dangle.
        const W w = who;
        const std::string base = name;
        // hippie is the one stem whose walk has an underscore, hippie_walk. Its protest follows
        // the common pattern as hippieprotest, so the key below needs no exception.
        d[base == "hippie" ? "hippie_walk" : base + "walk"] = [w](Canvas& c, int f) { PeopleClips::protesterWalk(c, w, f); };
        d[base + "protest"] = [w](Canvas& c, int f) { PeopleClips::protest(c, w, f); };
    }
    // A function that already takes a canvas and a frame is stored as it is. Where a further
    // argument is needed, as with kid, a lambda supplies it.
    d["agentneutral"] = PeopleClips::agentIdle;
    d["agentwalk"] = PeopleClips::agentWalk;
    d["vandalwalk"] = PeopleClips::saboteurWalk;
    d["vandalvandalize"] = PeopleClips::vandalize;
    d["bomberbombing"] = PeopleClips::bombing;
    d["bomberfailing"] = PeopleClips::failing;
    d["bomberfailedwalk"] = PeopleClips::failedWalk;
    d["kidblueplaying"] = [](Canvas& c, int f) { PeopleClips::kid(c, false, f); };
    d["kidredplaying"] = [](Canvas& c, int f) { PeopleClips::kid(c, true, f); };
    d["kidsball"] = PeopleClips::kidsBall;
    d["Cowgrazing"] = FarmAnimalClips::cowGrazing;
    d["Cowwalking"] = FarmAnimalClips::cowWalking;
    d["Cowagitated01"] = FarmAnimalClips::cowAgitated;
    d["Cowagitated02"] = FarmAnimalClips::cowPanic;
    d["Cowflyloop"] = FarmAnimalClips::cowFlies;
    d["DeadCowClip"] = FarmAnimalClips::cowKeelsOver;
    d["sheepwhitestanding"] = FarmAnimalClips::sheepStanding;
    d["sheepwhitemoving"] = FarmAnimalClips::sheepMoving;
    d["sheepwhiteagitated"] = FarmAnimalClips::sheepAgitated;
    d["sheepflyloop"] = FarmAnimalClips::sheepFlies;
    d["deer_grazing"] = FarmAnimalClips::deerGrazing;
    d["deer_run"] = FarmAnimalClips::deerRun;
    d["bunnyalbinoroam"] = CritterClips::bunnyRoam;
    d["bunnyalbinojumponspot"] = CritterClips::bunnyHop;
    d["fishswim"] = CritterClips::fishSwim;
    d["fishdie"] = CritterClips::fishDie;
    d["birdflapping"] = CritterClips::birdFlap;
    d["birdroosting"] = CritterClips::birdRoost;
    // The bear's drawers have their lengths written in: stand divides the frame by 24 and walk by
    // 12, the counts in their rows. With another count in the row the last frame would no longer
    // lead smoothly back into the first.
    d["bearstand"] = BearDrawer::stand;
    d["bearwalk"] = BearDrawer::walk;
    // startle shows the standing bear in its first and last frames by moving the 70 x 64 cell to
    // (8, 32) inside its own 80 x 100. The ground at 56 then falls at 88, where the reared bear
    // stands, so the sizes of the two rows and that offset belong together.
    d["bearstartle"] = BearDrawer::startle;
    d["cloudFormation01"] = SkyDrawer::cloud;
    d["bomb"] = BombDrawer::ticking;
    d["Effectsbigexplosion"] = BlastDrawer::big;
    d["EffectsSmallExplosion"] = BlastDrawer::small;
    d["EffectsFailedExplosion"] = BlastDrawer::failed;
    d["gasleaksmallTransparent"] = GasDrawer::leak;
    d["gasleaksmallTransparentdissipate"] = GasDrawer::dissipate;
    d["pipefix"] = RepairDrawer::pipefix;
    d["GraffitiClip"] = PropClips::graffiti;
    d["bannerup"] = PropClips::bannerUp;
    d["bannerdown"] = PropClips::bannerDown;
    d["ball"] = PropClips::ball;
    d["fine"] = NoticeDrawer::fine;
    d["injunction"] = NoticeDrawer::injunction;
    return d;
}

// Makes the table in the order of the clip rows, matching each to its drawing by class name. A row
// whose class has no drawing is entered as an alias of that class name and gets no DrawnClip.
ArtTable build()
{
    ArtTable lib;
    const auto draw = drawings();
    for (const ActorArt::Clip& clip : CLIPS) {
        const auto it = draw.find(clip.className);
        if (it == draw.end()) {
            lib.alias(clip.id, clip.className);
            continue;
        }
        // The map of drawings is local and goes when this function returns, so each resource has
        // to hold a paint function of its own. The lambda below captures this copy by value.
        Draw paint = it->second;
        // Clip frames count from 1 and the drawers count from 0, hence the frame - 1: the 12
        // frames of a walk arrive as 1 to 12 and are painted as 0 to 11. Without the shift a
        // drawer would never get its opening frame.
        lib.add(clip.id, DrawnClip::resource(clip.className, clip.frames,
                                             [paint](Canvas& c, int frame) { paint(c, frame - 1); }));
    }
    return lib;
}

// Built on the first call and kept until the program ends, so later calls return the same table.
// C++ runs the initialiser of such a static once, even when several threads arrive together.
const ArtTable& library()
{
    static const ArtTable lib = build();
    return lib;
}

} // namespace

// The span views the constant array itself, so it stays valid for the whole run and callers have
// nothing to free.
std::span<const ActorArt::Clip> ActorArt::clips()
{
    return CLIPS;
}

// Matches registry ids alone, letter case included: failedExplosion is found, while its class name
// EffectsFailedExplosion gives null. The pointer returned leads into the constant rows and must
// not be deleted.
const ActorArt::Clip* ActorArt::clip(std::string_view id)
{
    for (const Clip& c : CLIPS) {
        if (id == c.id) {
            return &c;
        }
    }
    return nullptr;
}

// Takes class names as well as ids, which clip does not. The first call pays for building the
// whole table.
const ArtResource* ActorArt::find(std::string_view idOrClass)
{
    return library().find(idOrClass);
}

} // namespace zozizav
