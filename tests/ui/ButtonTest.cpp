/*
 * Checks two buttons through simulated pointer input and rendered frames. The first part places a
 * plain button with two coloured boxes as its looks and follows which look is visible and how many
 * releases it reports. The second part registers one-frame animations as the looks of the pause
 * button, then checks its caption's geometry, text and colours. The caption field exists only
 * while the button is on the stage, so those tests add the button to the game before reading it.
 */
#include "UiFixture.hpp"
#include "platform/display/Shape.hpp"
#include "ui/CustomButton.hpp"
#include "ui/PauseButton.hpp"
#include "vantorgame/MovieSprite.hpp"
#include "vantorgame/constants/AssetTypes.hpp"

#include <gtest/gtest.h>

#include <cmath>

using namespace zozizav;

namespace {

// The rectangle is filled from the shape's own origin, so the button's position is also the top
// left corner of its look.
std::shared_ptr<platform::Shape> box(std::uint32_t colour, double w, double h)
{
    auto shape = std::make_shared<platform::Shape>();
    shape->graphics().beginFill(colour);
    shape->graphics().drawRect(0, 0, w, h);
    shape->graphics().endFill();
    return shape;
}

// A button at (100, 100), 80 x 40, whose owner counts the releases on it.
class CustomButtonTest : public uitest::UiTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the button is added to the game further down.
        UiTest::SetUp();
        up = box(0x00AA00, 80, 40);
        down = box(0xAA0000, 80, 40);
        button = std::make_shared<CustomButton>();
        button->setUpClip(up);
        button->setDownClip(down);
        button->setPosition(100, 100);
        game->addChild(button);
        // The looks are children of the button and lie under the pointer, so the listener also
        // checks that the event names the button itself as its target.
        button->addEventListener(platform::MouseEvent::MOUSE_UP, [this](platform::Event& e) {
            ++actions;
            EXPECT_EQ(e.target(), button.get()); // never one of the looks
        });
    }

    // Both looks are tested each time, so showing both at once, or neither, counts as neither
    // pressed nor at rest.
    bool showsPressed() const { return down->visible() && !up->visible(); }
    bool showsRest() const { return up->visible() && !down->visible(); }

    std::shared_ptr<platform::Shape> up, down;
    std::shared_ptr<CustomButton> button;
    int actions = 0;
};

} // namespace

TEST_F(CustomButtonTest, ShowsItsLooksOnTheStage)
{
    ASSERT_EQ(button->numChildren(), 2);
    EXPECT_EQ(button->getChildAt(0), up);
    EXPECT_EQ(button->getChildAt(1), down); // above the rest look
    EXPECT_TRUE(showsRest());
    EXPECT_TRUE(button->buttonMode());
}

TEST_F(CustomButtonTest, ActsOnAReleaseOverIt)
{
    // The button covers x from 100 to 180 and y from 100 to 140, so both the press and the release
    // at (130, 120) fall on it.
    host.pointerDown(120, 110);
    host.step();
    EXPECT_TRUE(showsPressed());
    EXPECT_EQ(actions, 0); // not on the press
    host.pointerUp(130, 120);
    host.step();
    EXPECT_EQ(actions, 1);
    EXPECT_TRUE(showsRest());
}

TEST_F(CustomButtonTest, APressDraggedOffDoesNothing)
{
    host.pointerDown(120, 110);
    host.pointerMove(150, 130); // still over it
    host.step();
    EXPECT_TRUE(showsPressed());
    // (300, 300) is well outside the button. The rest look must return on this move, before the
    // pointer is released.
    host.pointerMove(300, 300);
    host.step();
    EXPECT_TRUE(showsRest()); // from the moment the pointer left
    host.pointerUp(300, 300);
    host.step();
    EXPECT_EQ(actions, 0);
    EXPECT_TRUE(showsRest());
}

TEST_F(CustomButtonTest, APressElsewhereReleasedOverItActs)
{
    // The press at (20, 20) misses the button and the release at (140, 120) hits it. The action
    // depends on where the pointer is released, not on where it was pressed.
    host.pointerDown(20, 20);
    host.pointerMove(140, 120);
    host.pointerUp(140, 120);
    host.step();
    EXPECT_EQ(actions, 1);
    EXPECT_TRUE(showsRest());
}

TEST_F(CustomButtonTest, DestroyTearsTheLooksDownAndLeaves)
{
    button->destroy();
    EXPECT_EQ(button->parent(), nullptr);
    EXPECT_EQ(button->numChildren(), 0);
    // The fixture holds its own pointers to the looks, so they can still be asked after the button
    // has let go of them.
    EXPECT_TRUE(up->isDestroyed());
    EXPECT_TRUE(down->isDestroyed());
    EXPECT_EQ(button->upClip(), nullptr);
    EXPECT_EQ(button->downClip(), nullptr);
    button->destroy(); // twice is harmless
}

namespace {

// The pause panel's looks: 200 x 50 design units, opaque dark cells.
constexpr double LOOK_W = 200;
constexpr double LOOK_H = 50;
constexpr std::uint32_t LOOK_COLOUR = 0xFF203040;

// Registers a one-frame animation whose sheet is exactly one frame in size. The scale is applied
// to the picture itself: at 0.5 the look is 100 by 50 / 2 = 25 pixels. The geometry test registers
// the same ids at two scales and relies on the later one being used.
void addLook(const std::string& id, double scale)
{
    auto d = std::make_shared<AnimationConfig>();
    d->type = id;
    d->assetType = AssetTypes::MOVIECLIP_AS_BITMAP;
    d->frames = 1;
    d->frameWidth = static_cast<int>(LOOK_W * scale);
    d->frameHeight = static_cast<int>(LOOK_H * scale);
    d->spriteSheet = std::make_shared<platform::BitmapData>(d->frameWidth, d->frameHeight, true, LOOK_COLOUR);
    d->fixInvalidData();
    AnimationCollection::instance().addDefinition(id, d);
}

class PauseButtonTest : public uitest::UiTest {
protected:
    std::shared_ptr<PauseButton> shownButton(double scale, const std::string& label)
    {
        // The scale and both looks are set up before the button is built, as its sizes follow from
        // them. The button is returned off the stage, and the caller adds it.
        AnimationCollection::globalScale = scale;
        addLook(PauseButton::UP_ANIMATION, scale);
        addLook(PauseButton::DOWN_ANIMATION, scale);
        auto button = std::make_shared<PauseButton>();
        button->setLabel(label);
        button->setPosition(300, 200);
        return button;
    }
};

} // namespace

TEST_F(PauseButtonTest, GeometryFollowsTheGlobalScale)
{
    struct Case {
        double scale;
        int textSize;        // a plain PipeText
        int labelSize;       // the caption, cut
        double fieldX;
        double fieldWidth;   // the pressed look's width less 20, scaled
        double belowMiddle;  // caption field's middle below the button's
    };
    // At half scale the caption size is 11 * 0.5 = 5.5, cut to 5, and the field is (200 - 20) *
    // 0.5 = 90 wide.
    const Case cases[] = {
        {1.0, 12, 11, 10, 180, 4},
        {0.5, 6, 5, 5, 90, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        auto button = shownButton(c.scale, "RESUME");
        EXPECT_EQ(std::make_shared<PipeText>()->size(), c.textSize);
        EXPECT_EQ(button->labelSize(), c.labelSize);
        EXPECT_EQ(button->labelField(), nullptr); // made only on the stage
        game->addChild(button);

        const auto& field = button->labelField();
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->font(), PipeText::TURNPIKE);
        EXPECT_EQ(field->align(), platform::TextAlign::Center);
        EXPECT_EQ(field->size(), c.labelSize);
        EXPECT_EQ(field->text(), "RESUME");
        EXPECT_DOUBLE_EQ(field->x(), c.fieldX);
        EXPECT_DOUBLE_EQ(field->boxWidth(), c.fieldWidth);
        EXPECT_DOUBLE_EQ(field->boxHeight(), 25); // unscaled
        const double buttonMiddle = LOOK_H * c.scale / 2;
        // The field keeps its height of 25 at both scales, so its y has to make up the difference:
        // 25 + 4 - 12.5 = 16.5 at full scale and 12.5 + 2 - 12.5 = 2 at half.
        EXPECT_DOUBLE_EQ(field->y() + field->boxHeight() / 2 - buttonMiddle, c.belowMiddle);
        button->destroy();
        EXPECT_EQ(button->labelField(), nullptr);
    }
}

TEST_F(PauseButtonTest, LabelSizeIsCutAndTheLabelKeptUntilShown)
{
    auto button = shownButton(1.0, "LEVEL SELECT");
    // This gives 7.9, which tells cutting from rounding: cut it is 7, rounded it would be 8.
    button->setLabelSize(14 * 0.5 + 0.9);
    EXPECT_EQ(button->labelSize(), 7);
    game->addChild(button);
    EXPECT_EQ(button->labelField()->size(), 7);
    button->setLabel("QUIT");
    EXPECT_EQ(button->label(), "QUIT");
    EXPECT_EQ(button->labelField()->text(), "QUIT"); // at once, once shown
}

TEST_F(PauseButtonTest, CaptionShowsItsHtmlColoursAndWhiteElsewhere)
{
    auto button = shownButton(1.0, "<font color='#FF0000'>MMMM</font> MMMM");
    button->setLabelSize(24);
    game->addChild(button);
    host.step();

    auto image = host.capture();
    // Pixels of the pure colours, and where they lie along the caption.
    int red = 0, white = 0;
    double redX = 0, whiteX = 0;
    // The scan covers exactly the button, 200 by 50 from (300, 200).
    for (int y = 200; y < 250; ++y) {
        for (int x = 300; x < 500; ++x) {
            std::uint32_t p = image->getPixel32(x, y);
            int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            // Only nearly pure colours count. Letter edges blended with the dark look fall between
            // the limits, and the look itself, with a red of 0x20, matches neither test.
            if (r > 220 && g < 40 && b < 40) {
                ++red;
                redX += x;
            } else if (r > 220 && g > 220 && b > 220) {
                ++white;
                whiteX += x;
            }
        }
    }
    // These stop the test when a colour is absent, which also keeps the averages below from
    // dividing by zero.
    ASSERT_GT(red, 20);
    ASSERT_GT(white, 20);
    // The coloured word comes first; the rest of the caption is white.
    EXPECT_LT(redX / red, whiteX / white);
}
