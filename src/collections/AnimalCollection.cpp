/*
 * Fills and serves a single catalog of animal records, keyed by type. init builds the records as
 * locals and moves them into shared, read-only ones; until it has run, getDefinition finds only
 * what addDefinition entered directly.
 */
#include "collections/AnimalCollection.hpp"

#include "constants/AnimalTypes.hpp"
#include "constants/TerrainSets.hpp"

namespace zozizav {

namespace {
// Starts from TerrainSets::NONE and appends the groups in the order given, without removing
// duplicates. It takes pointers, so the groups must stay alive during the call.
std::vector<std::string> joined(std::initializer_list<const std::vector<std::string>*> groups)
{
    std::vector<std::string> all{TerrainSets::NONE};
    for (const auto* g : groups) {
        all.insert(all.end(), g->begin(), g->end());
    }
    return all;
}
} // namespace

void AnimalCollection::init()
{
    using S = TerrainSets;
    // Deer, bunny and sheep each take a copy of this list; the cow gets a narrower one without
    // trees and roads.
    const auto roamer = joined({&S::TREES, &S::BUSHES, &S::ROADS});

    AnimalDefinition cow;
    cow.type = AnimalTypes::COW;
    cow.idleAnimation = "Cowgrazing";
    cow.walkingAnimation = "Cowwalking";
    cow.agitatedOne = "Cowagitated01";
    cow.agitatedTwo = "Cowagitated02";
    cow.deadAnimation = "Cowflyloop";
    cow.walkable = joined({&S::BUSHES});

    AnimalDefinition deer;
    deer.type = AnimalTypes::DEER;
    deer.idleAnimation = "deer_grazing";
    deer.walkingAnimation = "deer_run";
    deer.isSkittish = true;
    deer.walkable = roamer;

    AnimalDefinition bunny;
    bunny.type = AnimalTypes::BUNNY;
    bunny.idleAnimation = "bunnyalbinoroam";
    bunny.walkingAnimation = "bunnyalbinojumponspot";
    bunny.walkable = roamer;

    AnimalDefinition sheep;
    sheep.type = AnimalTypes::SHEEP;
    sheep.idleAnimation = "sheepwhitestanding";
    sheep.walkingAnimation = "sheepwhitemoving";
    sheep.agitatedOne = "sheepwhiteagitated";
    sheep.deadAnimation = "sheepflyloop";
    sheep.walkable = roamer;

    AnimalDefinition fish;
    fish.type = AnimalTypes::FISH;
    fish.idleAnimation = "fishswim";
    fish.walkingAnimation = "fishswim";
    fish.deadAnimation = "fishdie";
    fish.dieFromNoise = true;
    // Assigned directly instead of through joined, so TerrainSets::NONE is not added to the fish's
    // list.
    fish.walkable = S::WATER;

    for (auto* def : {&cow, &deer, &bunny, &sheep, &fish}) {
        // The key is copied before the record is moved from; a reference to def->type would read a
        // string that the move may have emptied.
        const std::string type = def->type;
        addDefinition(type, std::make_shared<AnimalDefinition>(std::move(*def)));
    }
}

void AnimalCollection::addDefinition(const std::string& type, std::shared_ptr<const AnimalDefinition> definition)
{
    definitions().add(type, std::move(definition));
}

std::shared_ptr<const AnimalDefinition> AnimalCollection::getDefinition(const std::string& type)
{
    return definitions().get(type);
}

Catalog<AnimalDefinition>& AnimalCollection::definitions()
{
    // Built on the first call, so the catalog exists even if another static initialiser asks for
    // it before init runs.
    static Catalog<AnimalDefinition> catalog;
    return catalog;
}

} // namespace zozizav
