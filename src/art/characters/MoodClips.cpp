#include "art/characters/MoodClips.hpp"

#include "art/characters/PoseClip.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace zozizav {

namespace {

using Beat = MoodClips::Beat;
using Beats = std::vector<Beat>;

// Breathing at ease, a blink, and the fidget played out and back.
Beats calmBeats()
{
    return {{4, 0, 0, 0},   {4, 0.35, 0, 0}, {4, 0.7, 0, 0},  {6, 1, 0, 0}, {4, 0.7, 0, 0},  {4, 0.35, 0, 0},
            {1, 0, 0.5, 0}, {2, 0, 1, 0},    {1, 0, 0.5, 0},  {3, 0, 0, 0}, {4, 0.35, 0, 0}, {4, 0.7, 0, 0},
            {6, 1, 0, 0},   {4, 0.7, 0, 0},  {4, 0.35, 0, 0}, {4, 0, 0, 0}, {3, 0, 0, 0.33}, {3, 0, 0, 0.66},
            {8, 0, 0, 1},   {3, 0, 0, 0.66}, {3, 0, 0, 0.33}, {2, 0, 0, 0}};
}

// Shorter breaths, the fidget both ways.
Beats sternBeats()
{
    return {{3, 0, 0, 0},   {3, 0.4, 0, 0}, {3, 0.8, 0, 0}, {4, 1, 0, 0},    {3, 0.6, 0, 0}, {3, 0.3, 0, 0},
            {2, 0, 0, 0.5}, {3, 0, 0, 1},   {2, 0, 0, 0.5}, {2, 0, 0, -0.5}, {3, 0, 0, -1},  {2, 0, 0, -0.5},
            {2, 0, 0, 0},   {3, 0.4, 0, 0}, {3, 0.8, 0, 0}, {4, 1, 0, 0},    {3, 0.6, 0, 0}, {3, 0.3, 0, 0},
            {3, 0, 0, 0},   {1, 0, 0.5, 0}, {2, 0, 1, 0},   {1, 0, 0.5, 0},  {4, 0, 0, 0}};
}

// Huffing, then a quick shake of the head.
Beats crossBeats()
{
    return {{3, 0, 0, 0}, {2, 0.5, 0, 0}, {4, 1, 0, 0},   {2, 0.5, 0, 0}, {3, 0, 0, 0},   {2, 0.5, 0, 0},
            {4, 1, 0, 0}, {2, 0.5, 0, 0}, {2, 0, 0, 1},   {2, 0, 0, -1},  {2, 0, 0, 1},   {2, 0, 0, -1},
            {2, 0, 0, 1}, {3, 0, 0, 0},   {1, 0, 0.5, 0}, {2, 0, 1, 0},   {1, 0, 0.5, 0}, {2, 0, 0, 0}};
}

// The shaking gesture in bursts, with gasps between.
Beats furiousBeats()
{
    return {{2, 0, 0, 0}, {2, 0, 0, 1},   {2, 0, 0, -1},  {2, 0, 0, 1},   {2, 0, 0, -1},  {2, 0, 0, 1},   {2, 0, 0, -1},
            {2, 0, 0, 0}, {3, 0.5, 0, 0}, {4, 1, 0, 0},   {3, 0.5, 0, 0}, {2, 0, 0, 0.5}, {2, 0, 0, 1},   {2, 0, 0, -1},
            {2, 0, 0, 1}, {2, 0, 0, -1},  {2, 0, 0, 0.5}, {3, 0.5, 0, 0}, {4, 1, 0, 0},   {3, 0.5, 0, 0}, {2, 0, 0, 0}};
}

// Hops, then a heaving breath on the ground.
Beats explosiveBeats()
{
    Beats b;
    for (int hop = 0; hop < 4; ++hop) {
        for (const Beat& s : {Beat{1, 0, 0, 0}, Beat{1, 0, 0, 0.5}, Beat{2, 0, 0, 1}, Beat{1, 0, 0, 0.5},
                              Beat{1, 0, 0, 0}, Beat{2, 0, 0, -0.5}}) {
            b.push_back(s);
        }
    }
    for (const Beat& s : {Beat{3, 0.6, 0, -0.5}, Beat{4, 1, 0, -0.5}, Beat{3, 0.6, 0, -0.5}, Beat{2, 0, 0, 0}}) {
        b.push_back(s);
    }
    return b;
}

// Where an out clip (leaving `index`) and an in clip (entering it) start and end.
double outTarget(int index)
{
    return index < MoodClips::MOODS - 1 ? index + 0.5 : index - 0.5;
}
double inSource(int index)
{
    return index > 0 ? index - 0.5 : 0.5;
}

// Eased steps, each held two frames as hand animation is timed "on twos": a few drawings
// carry the move and converting them stays cheap. The in clip starts on the very picture
// the out clip ends on and ends on its mood's first frame at rest.
constexpr std::array<double, 4> OUT_STEPS{0.2, 0.5, 0.8, 1};
constexpr std::array<int, 7> OUT_ORDER{0, 0, 1, 1, 2, 2, 3};
constexpr std::array<double, 5> IN_STEPS{0, 0.3, 0.6, 0.85, 1};
constexpr std::array<int, 8> IN_ORDER{0, 1, 1, 2, 2, 3, 3, 4};

// The progress of a transition at one of its steps.
double stepOf(bool in, int key)
{
    return in ? IN_STEPS[std::size_t(std::clamp(key, 0, int(IN_STEPS.size()) - 1))]
              : OUT_STEPS[std::size_t(std::clamp(key, 0, int(OUT_STEPS.size()) - 1))];
}

bool samePose(const Beat& a, const Beat& b)
{
    return a.breath == b.breath && a.blink == b.blink && a.gesture == b.gesture;
}

CharacterPose apply(const MoodClips::Figure& figure, int index, const Beat& beat)
{
    CharacterPose p = figure.mood(index);
    p.breath = beat.breath;
    p.eyeOpen *= 1 - beat.blink;
    if (beat.gesture != 0) {
        p = figure.fidget(index, p, beat.gesture);
    }
    return p;
}

void checkIndex(int index)
{
    if (index < 0 || index >= MoodClips::MOODS) {
        throw std::logic_error("No such mood: " + std::to_string(index));
    }
}

// The pose at a mood level between 0 and 4 (2.5 lies halfway from mood 2 to mood 3).
CharacterPose between(const MoodClips::Figure& figure, double level)
{
    level = std::clamp(level, 0.0, double(MoodClips::MOODS - 1));
    const int low = int(std::floor(level));
    const double t = level - low;
    if (t == 0) {
        return figure.mood(low);
    }
    return CharacterPose::blend(figure.mood(low), figure.mood(low + 1), t);
}

// A mood's in or out clip at progress t.
CharacterPose transitionAt(const MoodClips::Figure& figure, int index, bool in, double t)
{
    const CharacterPose from = in ? between(figure, inSource(index)) : figure.mood(index);
    const CharacterPose to = in ? figure.mood(index) : between(figure, outTarget(index));
    CharacterPose p = CharacterPose::blend(from, to, t);
    // A start on the way: eyes wide, the head jerked up, nothing left of it at either end.
    const double jolt = 4 * t * (1 - t);
    p.eyeOpen += 0.25 * jolt;
    p.browLift += 2 * jolt;
    p.head.y -= 1.5 * jolt;
    return p;
}

} // namespace

std::string MoodClips::moodId(const Figure& figure, int index)
{
    checkIndex(index);
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "%s%02d", index == 0 ? "neutral" : "angry", index);
    return std::string(figure.prefix) + suffix;
}

const std::vector<MoodClips::Beat>& MoodClips::beats(int index)
{
    checkIndex(index);
    static const std::array<Beats, MOODS> all{calmBeats(), sternBeats(), crossBeats(), furiousBeats(),
                                              explosiveBeats()};
    return all[std::size_t(index)];
}

int MoodClips::restFrames(int index)
{
    int n = 0;
    for (const Beat& b : beats(index)) {
        n += b.frames;
    }
    return n;
}

int MoodClips::transitionFrames(bool in)
{
    return in ? int(IN_ORDER.size()) : int(OUT_ORDER.size());
}

std::vector<ArtResource> MoodClips::resources(const Figure& figure, int index)
{
    const std::string id = moodId(figure, index);
    const Figure* f = &figure;
    // The resting clip draws each of its distinct beats once.
    std::vector<Beat> poses;
    std::vector<int> order;
    for (const Beat& b : beats(index)) {
        auto it = std::find_if(poses.begin(), poses.end(), [&b](const Beat& p) { return samePose(p, b); });
        const int key = int(it - poses.begin());
        if (it == poses.end()) {
            poses.push_back(b);
        }
        order.insert(order.end(), std::size_t(b.frames), key);
    }
    std::vector<ArtResource> out;
    out.push_back(PoseClip::resource(id, std::move(order), [f, index, poses](Canvas& c, int key) {
        f->draw(c, apply(*f, index, poses[std::size_t(key)]));
    }));
    for (const bool in : {true, false}) {
        std::vector<int> steps = in ? std::vector<int>(IN_ORDER.begin(), IN_ORDER.end())
                                    : std::vector<int>(OUT_ORDER.begin(), OUT_ORDER.end());
        out.push_back(
            PoseClip::resource(id + (in ? "in" : "out"), std::move(steps), [f, index, in](Canvas& c, int key) {
                f->draw(c, transitionAt(*f, index, in, stepOf(in, key)));
            }));
    }
    return out;
}

} // namespace zozizav
