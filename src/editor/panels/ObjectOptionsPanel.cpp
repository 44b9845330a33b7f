/*
 * Offers a palette of buttons that put animals, playing children, birds and protesters on the
 * board or take them off. A button's caption doubles as its action: a press stores it, and the
 * next release over a tile, off the window, carries it out and clears it, so each press serves one
 * placement. carryOut() compares the stored caption with the same constants the buttons were made
 * from. Animals go into the board's own list and stage, while everything else is an effect on a
 * tile.
 */
#include "editor/panels/ObjectOptionsPanel.hpp"

#include "actors/Animal.hpp"
#include "board/Grid.hpp"
#include "board/Tile.hpp"
#include "constants/AnimalTypes.hpp"
#include "constants/EffectTypes.hpp"
#include "editor/panels/Fitting.hpp"
#include "effects/ChildrenPlayingEffect.hpp"
#include "effects/ChildrenPlayingSecondTileEffect.hpp"
#include "effects/EffectFactory.hpp"
#include "platform/controls/PushButton.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/system/Trace.hpp"
#include "vantorgame/AnimationCollection.hpp"
#include "vantorgame/VantorGame.hpp"
#include "vantorgame/ui/ColumnBox.hpp"

#include <algorithm>
#include <cmath>
#include <map>

namespace zozizav {

SpecialOptionsPanel::SpecialOptionsPanel() { setScale(AnimationCollection::globalScale); }

void SpecialOptionsPanel::addedToStage(platform::Event& event)
{
    // The base builds the bar and close button first; the columns start at y 45, below those 35
    // high controls.
    DragWindow::addedToStage(event);
    _columns = std::make_shared<ColumnBox>(4);
    _columns->setPosition(10, 45);
    // The outer index is the column number handed to the ColumnBox, so its column count of 4 must
    // match the number of rows here.
    const std::vector<std::vector<const std::string*>> columns = {
        {&COW, &DEER, &BUNNY, &FISH, &SHEEP, &REMOVE_ANIMAL},
        {&CHILDREN, &REMOVE_CHILDREN},
        {&ADD_BIRD, &REMOVE_BIRD},
        {&ADD_SINGLE_PROTESTER, &ADD_DOUBLE_PROTESTER, &ADD_TRIPLE_PROTESTER, &REMOVE_PROTESTERS},
    };
    // One caption size over the palette, and one width down each column.
    std::vector<std::vector<std::shared_ptr<platform::PushButton>>> made(columns.size());
    double size = platform::ControlStyle{}.textSize;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        for (const std::string* caption : columns[c]) {
            made[c].push_back(createButton(*caption));
            // fitCaption() may have shrunk some captions, so the smallest size met is kept for all
            // of them.
            size = std::min(size, made[c].back()->style().textSize);
        }
    }
    // A second pass is needed because the common size is known only once every button exists.
    // Widths are measured after restyling, and the widest is then given to its whole column: 90,
    // 120 and 105 all become 120.
    for (std::size_t c = 0; c < columns.size(); ++c) {
        double widest = 0;
        for (const auto& button : made[c]) {
            auto style = button->style();
            style.textSize = size;
            button->setStyle(style);
            widest = std::max(widest, button->buttonWidth());
        }
        for (const auto& button : made[c]) {
            button->setWidth(widest);
            _columns->add(button, int(c));
        }
    }
    addChild(_columns);
    // Around the buttons, however wide their captions made them.
    const auto buttons = _columns->getBounds(this);
    // The rectangle starts at -10, so 20 is added to leave 10 clear on the right: buttons from 10
    // to 510 give a width of 530, which ends at 520. Narrower content still gets 450.
    drawBackground(-10, -10, std::max(450.0, buttons.x + buttons.width + 20), 300, 1);
}

std::shared_ptr<platform::PushButton> SpecialOptionsPanel::createButton(const std::string& caption)
{
    // The caption is captured by value because the press comes long after this call has returned.
    auto button = std::make_shared<platform::PushButton>(caption, [this, caption] { setAction(caption); });
    button->setHeight(35);
    // Captions shrink no further than 10 here; a longer one widens its button, which the column
    // pass then evens out.
    fitCaption(*button, 10);
    _buttons.push_back(button);
    return button;
}

void SpecialOptionsPanel::setAction(const std::string& caption) { _action = caption; }

void SpecialOptionsPanel::placeSelected(platform::MouseEvent& event)
{
    const auto board = currentBoard();
    const auto tile = tileUnder(event.stageX, event.stageY);
    // A release that hits no tile returns before the clear below, so the action stays armed for
    // another try.
    if (!board || !tile) {
        return;
    }
    if (_action.empty()) {
        return;
    }
    VantorGame* root = VantorGame::instanceIfAny();
    // Scaled the same way as in tileUnder(), so the point is in the units of the animals'
    // positions.
    carryOut(*board, *tile, event.stageX / (root ? root->scaleX() : 1), event.stageY / (root ? root->scaleY() : 1));
    // Cleared even when carryOut() placed nothing, for instance for children with no free pair of
    // tiles.
    _action.clear();
}

void SpecialOptionsPanel::carryOut(Grid& board, Tile& tile, double gameX, double gameY)
{
    // The captions are the keys, so a button whose caption is in neither map nor in a branch below
    // does nothing. Both maps are built once, on the first call.
    static const std::map<std::string, std::string> ANIMALS = {
        {COW, AnimalTypes::COW},   {DEER, AnimalTypes::DEER},   {BUNNY, AnimalTypes::BUNNY},
        {FISH, AnimalTypes::FISH}, {SHEEP, AnimalTypes::SHEEP},
    };
    static const std::map<std::string, std::string> EFFECTS = {
        {ADD_BIRD, EffectTypes::BIRD_ROOSTING},
        {ADD_SINGLE_PROTESTER, EffectTypes::STATIONARY_PROTESTERS_30_SECONDS},
        {ADD_DOUBLE_PROTESTER, EffectTypes::STATIONARY_PROTESTERS_45_SECONDS},
        {ADD_TRIPLE_PROTESTER, EffectTypes::STATIONARY_PROTESTERS_60_SECONDS},
    };
    if (const auto animal = ANIMALS.find(_action); animal != ANIMALS.end()) {
        // An animal needs a display parent as well as its place in the list, so without one
        // nothing is made.
        if (!board.useAsStage) {
            return;
        }
        auto added = std::make_shared<Animal>();
        added->type = animal->second;
        added->tileI = tile.tileI;
        added->tileJ = tile.tileJ;
        added->setPosition(tile.centerX(), tile.centerY());
        board.useAsStage->addChild(added);
        // Moved only after addChild() has been given the pointer, as added is empty from here on.
        board.animals.push_back(std::move(added));
        return;
    }
    if (const auto effect = EFFECTS.find(_action); effect != EFFECTS.end()) {
        tile.addEffect(EffectFactory::createFromType(effect->second));
        return;
    }
    if (_action == REMOVE_ANIMAL) {
        // The list's size stands for "none found yet", which also covers an empty list or one of
        // null entries.
        std::size_t nearest = board.animals.size();
        double best = 0;
        for (std::size_t n = 0; n < board.animals.size(); ++n) {
            const auto& animal = board.animals[n];
            if (!animal) {
                continue;
            }
            // Measured from the pointer and not from the tile, with no limit on distance: a
            // release on any tile removes the nearest animal on the board. On a tie the earlier
            // one in the list goes.
            const double distance = std::hypot(animal->x() - gameX, animal->y() - gameY);
            if (nearest == board.animals.size() || distance < best) {
                nearest = n;
                best = distance;
            }
        }
        if (nearest < board.animals.size()) {
            // A copy of the pointer, since erase() drops the list's own and destroy() still needs
            // the animal.
            const auto going = board.animals[nearest];
            board.animals.erase(board.animals.begin() + std::ptrdiff_t(nearest));
            going->destroy();
        }
        return;
    }
    if (_action == CHILDREN) {
        // Children take two tiles, this one and its neighbour at tileI + 1. In the last column
        // there is no neighbour and nothing is placed.
        const auto right = board.getTileByIndex(tile.tileI + 1, tile.tileJ);
        if (!right) {
            return;
        }
        // A half without its partner would stay on the board for good: a pair goes only
        // where both of its slots are free.
        if (tile.hasEffect(EffectTypes::CHILDREN_PLAYING) ||
            right->hasEffect(EffectTypes::CHILDREN_PLAYING_SECOND_TILE)) {
            platform::trace("COMPLEX ISSUE: Effect is trying to stack but this isn't really supported: " +
                            EffectTypes::CHILDREN_PLAYING);
            return;
        }
        // Both halves are made and checked before either is attached, so a failure leaves the
        // board unchanged.
        auto left = std::dynamic_pointer_cast<ChildrenPlayingEffect>(
            EffectFactory::createFromType(EffectTypes::CHILDREN_PLAYING));
        auto second = std::dynamic_pointer_cast<ChildrenPlayingSecondTileEffect>(
            EffectFactory::createFromType(EffectTypes::CHILDREN_PLAYING_SECOND_TILE));
        if (!left || !second) {
            return;
        }
        // The tiles and the link between the halves are set before addEffect(), so each effect is
        // complete when its tile receives it. The link is also what removal follows to find the
        // second half.
        left->setTile(std::static_pointer_cast<Tile>(tile.shared_from_this()));
        left->secondTileEffect = second;
        second->setTile(right);
        tile.addEffect(left);
        right->addEffect(second);
        return;
    }
    if (_action == REMOVE_CHILDREN) {
        // Works only from the tile with the first half; a release on the second half's tile finds
        // no such effect and removes nothing.
        if (const auto left = std::dynamic_pointer_cast<ChildrenPlayingEffect>(
                tile.getEffect(EffectTypes::CHILDREN_PLAYING))) {
            // The second half and its tile are read before the first is destroyed, because the way
            // to them leads through it.
            const auto second = left->secondTileEffect;
            const auto secondTile = second ? second->tile() : nullptr;
            tile.destroyEffectByType(EffectTypes::CHILDREN_PLAYING);
            if (secondTile) {
                secondTile->destroyEffectByType(EffectTypes::CHILDREN_PLAYING_SECOND_TILE);
            }
        }
        return;
    }
    if (_action == REMOVE_BIRD) {
        tile.destroyEffectByType(EffectTypes::BIRD_ROOSTING);
        return;
    }
    if (_action == REMOVE_PROTESTERS) {
        // One button clears all three durations, so the user need not know which was placed.
        for (const auto* kind : {&EffectTypes::STATIONARY_PROTESTERS_30_SECONDS,
                                 &EffectTypes::STATIONARY_PROTESTERS_45_SECONDS,
                                 &EffectTypes::STATIONARY_PROTESTERS_60_SECONDS}) {
            tile.destroyEffectByType(*kind);
        }
    }
}

void SpecialOptionsPanel::destroy()
{
    // The panel's own pointers and pending action go before the base tears the window down, and
    // the shared instance is given up last.
    _buttons.clear();
    _columns.reset();
    _action.clear();
    DragWindow::destroy();
    _instance.release(this);
}

} // namespace zozizav
