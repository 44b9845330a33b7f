#include "platform/events/Keyboard.hpp"
#include "platform/host/FramePacer.hpp"
#include "platform/host/Letterbox.hpp"
#include "platform/host/SdlKeys.hpp"

#include <gtest/gtest.h>

using namespace platform;

TEST(FramePacer, KeepsAbsoluteDeadlinesAndSkipsMissedOnes)
{
    FramePacer pacer;
    pacer.restart(30, 1000);
    EXPECT_TRUE(pacer.isDue(1000));
    // Frames that end a little late do not push the schedule back.
    double ends[] = {1005, 1040, 1070};
    double due[] = {1000 + 1000.0 / 30, 1000 + 2000.0 / 30, 1100};
    for (int i = 0; i < 3; ++i) {
        pacer.frameDone(ends[i]);
        EXPECT_DOUBLE_EQ(pacer.dueAt(), due[i]);
    }
    EXPECT_FALSE(pacer.isDue(1099));
    EXPECT_DOUBLE_EQ(pacer.waitFrom(1090), 10);
    // A stall of a quarter second: one frame at once, then the next deadline
    // ahead in the old phase, with no burst to catch up.
    pacer.frameDone(1350);
    EXPECT_DOUBLE_EQ(pacer.dueAt(), 1000 + 11 * 1000.0 / 30);
    EXPECT_FALSE(pacer.isDue(1351));
    // A new rate starts a new schedule; rate 0 has no frames at all.
    pacer.restart(10, 2000);
    pacer.frameDone(2001);
    EXPECT_DOUBLE_EQ(pacer.dueAt(), 2100);
    pacer.restart(0, 3000);
    EXPECT_FALSE(pacer.isDue(1e12));
}

TEST(Letterbox, FitsTheStageAndMapsThePointerBack)
{
    struct Case {
        int w, h;
        Rectangle area;
        Point window, stage;
    };
    const Case cases[] = {
        {1024, 768, {0, 0, 1024, 768}, {10, 20}, {10, 20}},
        {2048, 768, {512, 0, 1024, 768}, {512, 384}, {0, 384}},    // bars left and right
        {1024, 1068, {0, 150, 1024, 768}, {1024, 918}, {1024, 768}}, // bars above and below
        {512, 384, {0, 0, 512, 384}, {256, 192}, {512, 384}},      // half size
        {2048, 768, {512, 0, 1024, 768}, {100, 0}, {-412, 0}},    // over a bar: outside the stage
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        Letterbox box = Letterbox::fit(c.w, c.h, 1024, 768);
        EXPECT_EQ(box.area, c.area);
        EXPECT_EQ(box.toStage(c.window), c.stage);
    }
    EXPECT_TRUE(Letterbox::fit(0, 0, 1024, 768).area.isEmpty()); // minimised
}

TEST(SdlKeys, TranslatesToTheRuntimesKeyCodes)
{
    struct Case {
        SDL_Keycode sdl;
        unsigned code;
    };
    const Case cases[] = {
        {SDLK_a, 65},          {SDLK_d, 68},          {SDLK_p, 80},         {SDLK_s, 83},
        {SDLK_w, 87},          {SDLK_z, 90},          {SDLK_0, 48},         {SDLK_9, 57},
        {SDLK_RETURN, 13},     {SDLK_KP_ENTER, 13},   {SDLK_SPACE, 32},     {SDLK_ESCAPE, 27},
        {SDLK_F1, 112},        {SDLK_F12, 123},       {SDLK_PAGEUP, 33},    {SDLK_PAGEDOWN, 34},
        {SDLK_DELETE, 46},     {SDLK_INSERT, 45},     {SDLK_EQUALS, 187},   {SDLK_MINUS, 189},
        {SDLK_LSHIFT, 16},     {SDLK_LEFT, 37},       {SDLK_KP_0, 96},      {SDLK_KP_9, 105},
        {SDLK_MENU, Keyboard::MENU}, {SDLK_AC_BACK, Keyboard::BACK}, {SDLK_AC_SEARCH, Keyboard::SEARCH},
        {SDLK_F13, 0},         {SDLK_VOLUMEUP, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(keyCodeForSdl(c.sdl), c.code) << "SDL key " << c.sdl;
    }
    // The device keys' codes stay clear of each other and of every keyboard key's.
    for (SDL_Keycode k = 0; k < 0x80; ++k) {
        unsigned code = keyCodeForSdl(k);
        EXPECT_TRUE(code != Keyboard::MENU && code != Keyboard::BACK && code != Keyboard::SEARCH);
    }
    EXPECT_EQ(charCodeForSdl(SDLK_a, false), unsigned('a'));
    EXPECT_EQ(charCodeForSdl(SDLK_a, true), unsigned('A'));
    EXPECT_EQ(charCodeForSdl(SDLK_EQUALS, false), unsigned('='));
    EXPECT_EQ(charCodeForSdl(SDLK_EQUALS, true), 0u); // the layout decides what Shift makes of it
    EXPECT_EQ(charCodeForSdl(SDLK_RETURN, false), 13u);
    EXPECT_EQ(charCodeForSdl(SDLK_F1, false), 0u);
}
