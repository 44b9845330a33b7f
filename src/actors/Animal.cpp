#include "actors/Animal.hpp"

#include "board/IPlayScreen.hpp"
#include "board/Grid.hpp"
#include "board/Tile.hpp"
#include "collections/AnimalCollection.hpp"
#include "constants/Depths.hpp"
#include "utils/MathUtils.hpp"
#include "vantorgame/constants/MovieSpriteAlignment.hpp"

namespace zozizav {

Animal::Animal() { depth = Depths::ANIMALS; }

void Animal::addedToStage(platform::Event& event)
{
    Actor::addedToStage(event);
    if (IPlayScreen* screen = IPlayScreen::current()) {
        _grid = screen->getGrid();
    }
    _animalConfig = AnimalCollection::getDefinition(type);
    if (_animalConfig) {
        playAnimation(_animalConfig->idleAnimation);
        setFrame(MathUtils::random(maxFrame()));
        alignClip(MovieSpriteAlignment::CENTER);
    }
    updateGridPosition();
}

void Animal::update()
{
    Actor::update();
    if (!_animalConfig || !_isAlive) {
        return;
    }
    updateGridPosition();
}

void Animal::updateGridPosition()
{
    const auto grid = _grid.lock();
    if (!grid) {
        return;
    }
    auto tile = grid->getTileByGlobalCoords(x(), y());
    if (!tile) {
        _current.reset();
        return;
    }
    tileI = tile->tileI;
    tileJ = tile->tileJ;
    _current = tile;
}

void Animal::destroy()
{
    _grid.reset();
    _current.reset();
    _animalConfig.reset();
    Actor::destroy();
}

} // namespace zozizav
