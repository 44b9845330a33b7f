#include "effects/NoticeLayers.hpp"

#include "art/actors/NoticeDrawer.hpp"
#include "art/kit/DrawnClip.hpp"
#include "effects/EffectAnimations.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/Shape.hpp"
#include "vantorgame/Scopes.hpp"

#include <cmath>
#include <map>
#include <numbers>

namespace zozizav {

namespace {

using N = NoticeDrawer;

// Where each still image lies in its layer's coordinates: the ticket about its middle,
// the order in the notice's own coordinates (with the shadow, the strokes and the turn).
constexpr double FINE_LEFT = -190, FINE_TOP = -140;
constexpr int FINE_W = 380, FINE_H = 290;
constexpr double ORDER_LEFT = 280, ORDER_TOP = 10;
constexpr int ORDER_W = 460, ORDER_H = 340;
// While the ticket sways at full size it is shown from images painted already turned, a step
// of turn apart: a turned image would be resampled every frame, which costs more than the rest.
constexpr double TURN_STEP = 0.2;

/// A stamped ticket image painted turned, and where its top-left corner lies from the ticket's middle.
struct TurnedTicket {
    std::shared_ptr<platform::BitmapData> image;
    double left = 0;
    double top = 0;
};

/// The two still images, painted on first use and kept for the run.
class NoticeStills {
public:
    static std::shared_ptr<NoticeStills> instance() { return _instance.instance(); }
    void destroy() { _instance.release(this); }

    const std::shared_ptr<platform::BitmapData>& fine()
    {
        if (!_fine) {
            _fine = DrawnClip::paint(FINE_W, FINE_H, [](Canvas& c, int) {
                Canvas s = c.translated(-FINE_LEFT, -FINE_TOP);
                N::fineStill(s, 0, 0);
            });
        }
        return _fine;
    }
    /// The stamped ticket turned by `step` x TURN_STEP degrees.
    const TurnedTicket& turnedFine(int step)
    {
        auto [at, made] = _turned.try_emplace(step);
        if (!made) {
            return at->second;
        }
        const double degrees = step * TURN_STEP;
        platform::Matrix turn;
        const double r = degrees * std::numbers::pi / 180;
        turn.a = std::cos(r);
        turn.b = std::sin(r);
        turn.c = -std::sin(r);
        turn.d = std::cos(r);
        const platform::Rectangle box = turn.transformRect({FINE_LEFT, FINE_TOP, double(FINE_W), double(FINE_H)});
        TurnedTicket& ticket = at->second;
        ticket.left = std::floor(box.x);
        ticket.top = std::floor(box.y);
        const int w = static_cast<int>(std::ceil(box.x + box.width) - ticket.left);
        const int h = static_cast<int>(std::ceil(box.y + box.height) - ticket.top);
        ticket.image = DrawnClip::paint(w, h, [&ticket, degrees](Canvas& c, int) {
            Canvas s = c.translated(-ticket.left, -ticket.top).rotated(degrees);
            N::fineStill(s, 0, 0);
            N::fineStamp(s, 0, 0, N::FINE_STAMPED);
        });
        return ticket;
    }
    const std::shared_ptr<platform::BitmapData>& order()
    {
        if (!_order) {
            _order = DrawnClip::paint(ORDER_W, ORDER_H, [](Canvas& c, int) {
                Canvas plate = c.translated(-ORDER_LEFT, -ORDER_TOP);
                N::injunctionStill(plate);
            });
        }
        return _order;
    }

private:
    std::shared_ptr<platform::BitmapData> _fine;
    std::shared_ptr<platform::BitmapData> _order;
    std::map<int, TurnedTicket> _turned;
    static inline ScopedInstance<NoticeStills, Scope::Run> _instance;
};

} // namespace

std::shared_ptr<NoticeLayers> NoticeLayers::make(const std::string& id)
{
    if (id == EffectAnimations::FINE) {
        return std::make_shared<NoticeLayers>(Kind::Fine);
    }
    if (id == EffectAnimations::INJUNCTION) {
        return std::make_shared<NoticeLayers>(Kind::Injunction);
    }
    return nullptr;
}

NoticeLayers::NoticeLayers(Kind kind)
    : _kind(kind), _paper(std::make_shared<platform::Sprite>()), _turn(std::make_shared<platform::Sprite>()),
      _turned(std::make_shared<platform::Bitmap>()), _onPaper(std::make_shared<platform::Shape>()),
      _above(std::make_shared<platform::Shape>())
{
    setMouseEnabled(false);
    setMouseChildren(false);
    auto stills = NoticeStills::instance();
    const bool fine = kind == Kind::Fine;
    // The ticket turns as it sways; the order only squashes while it unfolds.
    _still = std::make_shared<platform::Bitmap>(fine ? stills->fine() : stills->order(), true);
    if (fine) {
        _still->setPosition(FINE_LEFT, FINE_TOP);
    } else {
        _still->setPosition(ORDER_LEFT - N::INJUNCTION_X, ORDER_TOP - (N::INJUNCTION_Y - 20));
        _onPaper->setPosition(-N::INJUNCTION_X, -(N::INJUNCTION_Y - 20));
    }
    _turned->setVisible(false);
    _turn->addChild(_still);
    _turn->addChild(_onPaper);
    _paper->addChild(_turned);
    _paper->addChild(_turn);
    addChild(_paper);
    addChild(_above);
    show(0);
}

void NoticeLayers::show(int frame)
{
    if (frame == _shown) {
        return;
    }
    _shown = frame;
    _onPaper->graphics().clear();
    _above->graphics().clear();
    if (_kind == Kind::Fine) {
        const N::FinePose pose = N::finePose(frame);
        _paper->setPosition(pose.cx, pose.cy);
        // Full size and stamped: the stamp is in the turned image too.
        const bool steady = std::abs(pose.scale - 1) < 1e-9 && frame >= N::FINE_STAMPED;
        double turn = pose.turn;
        if (steady) {
            const int step = static_cast<int>(std::lround(pose.turn / TURN_STEP));
            const TurnedTicket& ticket = NoticeStills::instance()->turnedFine(step);
            _turned->setBitmapData(ticket.image);
            _turned->setPosition(ticket.left, ticket.top);
            turn = step * TURN_STEP;
        }
        _turned->setVisible(steady);
        _still->setVisible(!steady);
        _turn->setRotation(turn);
        _turn->setScale(pose.scale);
        Canvas s(_onPaper->graphics());
        N::fineMoving(s, 0, 0, frame);
        if (!steady) {
            N::fineStamp(s, 0, 0, frame);
        }
        return;
    }
    const N::Squash squash = N::injunctionSquash(frame);
    _paper->setPosition(N::INJUNCTION_X, N::INJUNCTION_Y - 20);
    _paper->setScaleX(squash.x);
    _paper->setScaleY(squash.y);
    // The sheet's moving part is drawn unsquashed here: the layer above squashes it.
    Canvas plate(_onPaper->graphics());
    N::injunctionOnSheet(plate, frame);
    Canvas c(_above->graphics());
    N::injunctionAbove(c, frame);
}

} // namespace zozizav
