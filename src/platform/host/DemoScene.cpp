/*
 * Builds a scene of display objects once, in the constructor, and from then on only changes it
 * from event handlers. The scene listens to its own stage and frame events; pointer moves,
 * releases and keys are heard on the stage, so they are connected when the scene is added and
 * dropped when it is removed. A drag runs from onPress through onMove to onRelease, which share
 * _dragging and _grab. The three sprites kept as fields are those that the handlers move or turn.
 */
#include "platform/host/DemoScene.hpp"

#include "platform/display/Bitmap.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/Stage.hpp"
#include "platform/events/Keyboard.hpp"
#include "platform/text/TextField.hpp"

#include <cmath>
#include <numbers>

namespace platform {

namespace {

std::shared_ptr<BitmapData> tilePattern()
{
    auto data = std::make_shared<BitmapData>(32, 32, true, 0);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // Squares of 8 pixels alternate: (8, 0) gives 1 and is dark, (8, 8) gives 2 and is
            // light with red and green 64. x * 8 and y * 8 reach at most 248, so each fits its
            // colour byte.
            bool light = ((x / 8) + (y / 8)) % 2 == 0;
            auto r = std::uint32_t(x * 8), g = std::uint32_t(y * 8);
            data->setPixel32(x, y, light ? 0xFF000000u | (r << 16) | (g << 8) | 0xC0 : 0xFF202040u);
        }
    }
    return data;
}

std::shared_ptr<TextField> label(const std::string& text, double x, double y, double size)
{
    auto field = std::make_shared<TextField>();
    field->setAutoSize(TextFieldAutoSize::Left);
    field->setSize(size);
    field->setColor(0xF0F4F8);
    field->setText(text);
    field->setPosition(x, y);
    field->setMouseEnabled(false);
    return field;
}

} // namespace

DemoScene::DemoScene()
{
    Graphics& back = graphics();
    // This is the scene's own drawing, which lies behind all its children. The quarter turn makes
    // the gradient run from top to bottom.
    back.beginGradientFill(GradientType::Linear, {0x14284A, 0x2C7A7B}, {1, 1}, {0, 255},
                           Graphics::gradientBox(1024, 768, std::numbers::pi / 2));
    back.drawRect(0, 0, 1024, 768);
    back.endFill();

    addChild(label("Zozizav runtime", 40, 24, 28));
    addChild(label("Drag the orange square or nudge it with the arrow keys (Shift: further). "
                   "Space: stop the turning. F: full screen. H: pointer.",
                   40, 66, 14));

    auto shapes = std::make_shared<Shape>();
    Graphics& g = shapes->graphics();
    g.lineStyle(3, 0x1A1A1A);
    g.beginFill(0xE04848);
    g.drawCircle(120, 200, 60);
    g.beginFill(0x58B858);
    g.drawRoundRect(220, 140, 140, 120, 30);
    g.endFill();
    g.lineStyle(4, 0xF0D040);
    g.moveTo(400, 260);
    g.curveTo(460, 120, 520, 260);
    g.cubicCurveTo(560, 160, 620, 300, 660, 180);
    // Ends the outline, which would otherwise stay in force for the ellipse. The gradient box
    // below has the ellipse's own bounds, so the two share a centre.
    g.lineStyle();
    g.beginGradientFill(GradientType::Radial, {0xFFFFFF, 0x3060C0}, {1, 1}, {0, 255},
                        Graphics::gradientBox(160, 110, 0, 700, 145));
    g.drawEllipse(700, 145, 160, 110);
    g.endFill();
    addChild(shapes);

    auto pattern = tilePattern();
    auto small = std::make_shared<Bitmap>(pattern);
    small->setPosition(60, 360);
    addChild(small);
    // Each source pixel becomes a block of 4 by 4, with hard edges.
    auto large = std::make_shared<Bitmap>(pattern->scaledNearest(128, 128));
    large->setPosition(120, 360);
    addChild(large);

    _spinner = std::make_shared<Sprite>();
    // Four triangles a quarter turn apart, each 0.6 radians wide with its tip at (0, 0). The
    // sprite turns about that point, so its position places the hub.
    for (int arm = 0; arm < 4; ++arm) {
        Graphics& s = _spinner->graphics();
        s.beginFill(arm % 2 ? 0xF0A030 : 0x30A0F0, 0.9);
        double a = arm * std::numbers::pi / 2;
        s.moveTo(0, 0);
        s.lineTo(100 * std::cos(a), 100 * std::sin(a));
        s.lineTo(100 * std::cos(a + 0.6), 100 * std::sin(a + 0.6));
        s.endFill();
    }
    _spinner->setPosition(460, 520);
    addChild(_spinner);

    _masked = std::make_shared<Sprite>();
    for (int i = 0; i < 10; ++i) {
        _masked->graphics().beginFill(i % 2 ? 0xF8F8F8 : 0xC03060);
        // Ten stripes of 20 run from -100 to 100, which centres the square on the point it turns
        // about.
        _masked->graphics().drawRect(-100 + i * 20, -100, 20, 200);
        _masked->graphics().endFill();
    }
    _masked->setPosition(760, 500);
    _masked->setRotation(20);
    // The mask is a child of the scene and not of the stripes, so it stays still while they turn.
    // Its radius of 90 is less than half the square's side, 100, so the stripes fill the circle at
    // every angle.
    auto window = std::make_shared<Shape>();
    window->graphics().beginFill(0xFFFFFF);
    window->graphics().drawCircle(0, 0, 90);
    window->graphics().endFill();
    window->setPosition(760, 500);
    _masked->setMask(window);
    addChild(window);
    addChild(_masked);

    _handle = std::make_shared<Sprite>();
    _handle->graphics().lineStyle(3, 0x5A2A00);
    _handle->graphics().beginFill(0xF08020);
    // Drawn from its top left corner, so the position of the square is that corner.
    _handle->graphics().drawRoundRect(0, 0, 90, 90, 18);
    _handle->graphics().endFill();
    _handle->setPosition(300, 560);
    _handle->setButtonMode(true);
    addChild(_handle);

    addEventListener(Event::ADDED_TO_STAGE, this, &DemoScene::onAddedToStage);
    addEventListener(Event::REMOVED_FROM_STAGE, this, &DemoScene::onRemovedFromStage);
    addEventListener(Event::ENTER_FRAME, this, &DemoScene::onEnterFrame);
    _handle->addEventListener(MouseEvent::MOUSE_DOWN, this, &DemoScene::onPress);
}

void DemoScene::onAddedToStage(Event&)
{
    Stage* s = stage();
    // Moves and releases are taken from the stage because the pointer can leave the square during
    // a drag.
    s->addEventListener(MouseEvent::MOUSE_MOVE, this, &DemoScene::onMove);
    s->addEventListener(MouseEvent::MOUSE_UP, this, &DemoScene::onRelease);
    s->addEventListener(KeyboardEvent::KEY_DOWN, this, &DemoScene::onKey);
}

void DemoScene::onRemovedFromStage(Event&)
{
    // Relies on stage() still answering while this event is handled.
    stage()->removeEventListeners(this);
    // A release after this point would not be heard, and the drag would go on when the scene is
    // added again.
    _dragging = false;
}

void DemoScene::onEnterFrame(Event&)
{
    if (_turning) {
        // The step is per frame, so speed follows the frame rate: a full turn takes 120 frames
        // here and 360, the other way, below.
        _spinner->setRotation(_spinner->rotation() + 3);
        _masked->setRotation(_masked->rotation() - 1);
    }
}

void DemoScene::onPress(MouseEvent& event)
{
    _dragging = true;
    // Remembers where inside the square it was pressed. A press 30 right of and 20 below the
    // corner stores (30, 20), and onMove subtracts it so that the square does not jump to the
    // pointer.
    _grab = _handle->globalToLocal({event.stageX, event.stageY});
}

void DemoScene::onMove(MouseEvent& event)
{
    if (_dragging) {
        // Converted to the scene's coordinates, as the position of the square is relative to its
        // parent.
        Point p = globalToLocal({event.stageX, event.stageY});
        _handle->setPosition(p.x - _grab.x, p.y - _grab.y);
    }
}

void DemoScene::onRelease(MouseEvent&) { _dragging = false; }

void DemoScene::onKey(KeyboardEvent& event)
{
    double step = event.shiftKey ? 50 : 10;
    Stage* s = stage();
    switch (event.keyCode) {
    case Keyboard::LEFT: _handle->setX(_handle->x() - step); break;
    case Keyboard::RIGHT: _handle->setX(_handle->x() + step); break;
    case Keyboard::UP: _handle->setY(_handle->y() - step); break;
    case Keyboard::DOWN: _handle->setY(_handle->y() + step); break;
    case Keyboard::SPACE:
        // Repeats are ignored by the toggles, or a held key would flip them over and over; the
        // arrow keys use repeats to keep moving.
        if (!event.repeat) {
            _turning = !_turning;
        }
        break;
    case Keyboard::letter('F'):
        if (!event.repeat) {
            s->setDisplayState(s->displayState() == DisplayState::Normal ? DisplayState::FullScreenInteractive
                                                                          : DisplayState::Normal);
        }
        break;
    case Keyboard::letter('H'):
        if (!event.repeat) {
            s->setPointerVisible(!s->pointerVisible());
        }
        break;
    default: break;
    }
}

} // namespace platform
