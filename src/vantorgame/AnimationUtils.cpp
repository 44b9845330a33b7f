/*
 * Films an art class's clip through an off-stage holder, one cell per frame, then joins the kept
 * cells into a strip and hands it to the definition. The definition is written only at the end, so
 * an early return leaves its sheet and frame order as they were.
 */
#include "vantorgame/AnimationUtils.hpp"

#include "platform/display/BitmapData.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Sprite.hpp"
#include "utils/GeneralUtils.hpp"
#include "vantorgame/AnimationConfig.hpp"

#include <memory>
#include <vector>

namespace zozizav {

void AnimationUtils::createSpriteSheetFromMovieClip(AnimationConfig& definition)
{
    if (!definition.assetClass) {
        return;
    }
    auto clip = definition.assetClass->makeClip();
    if (!clip) {
        return;
    }
    clip->setScale(definition.scaleForBitmapConversion);
    clip->setPosition(definition.offsetX, definition.offsetY);
    auto holder = std::make_shared<platform::Sprite>();
    holder->addChild(clip);

    const int width = definition.frameWidth;
    const int height = definition.frameHeight;
    std::vector<std::shared_ptr<platform::BitmapData>> cells;
    std::vector<int> order;
    for (int f = 1; f <= clip->totalFrames(); ++f) {
        clip->gotoAndStop(f);
        auto image = std::make_shared<platform::BitmapData>(width, height, true, 0);
        image->draw(*holder);
        if (definition.optimizeFrames) {
            // Compares against the distinct cells kept so far: frames A, B, A keep the cells A, B
            // and give the order 0, 1, 0.
            int cell = -1;
            for (std::size_t i = 0; i < cells.size(); ++i) {
                if (cells[i]->equals(*image)) {
                    cell = static_cast<int>(i);
                    break;
                }
            }
            if (cell < 0) {
                cell = static_cast<int>(cells.size());
                cells.push_back(std::move(image));
            }
            order.push_back(cell);
        } else {
            cells.push_back(std::move(image));
        }
    }
    GeneralUtils::smartDestroy(holder.get());

    // One row: three cells 40 wide make a sheet 120 wide, with cell 2 at x = 80.
    auto sheet = std::make_shared<platform::BitmapData>(static_cast<int>(cells.size()) * width, height, true, 0);
    const platform::Rectangle cellRect{0, 0, double(width), double(height)};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        sheet->copyPixels(*cells[i], cellRect, {double(i) * width, 0});
    }
    definition.spriteSheet = std::move(sheet);
    // Sheet and order must change together; an order left from an earlier conversion would point
    // at the wrong cells.
    if (definition.optimizeFrames) {
        definition.frameOrder = std::move(order);
    } else {
        definition.frameOrder.reset();
    }
}

} // namespace zozizav
