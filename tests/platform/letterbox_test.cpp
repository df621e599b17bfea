#include "platform/letterbox.h"

#include <gtest/gtest.h>

namespace pellivant {
namespace {

struct Press {
    Point pixel;
    std::optional<Point> lands; ///< none in a bar
};

struct Screen {
    int width;
    int height;
    Rect area;
    std::vector<Press> presses;
};

const Screen screens[] = {
    {1024, 576, {0, 0, 1024, 576}, {{{0.5, 0.5}, Point{0.5, 0.5}}, {{1023.5, 575.5}, Point{1023.5, 575.5}}}},
    {2048, 1152, {0, 0, 2048, 1152}, {{{1024, 576}, Point{512, 288}}, {{2047.5, 0.5}, Point{1023.75, 0.25}}}},
    // Bars above and below.
    {801, 613, {0, 81, 801, 451}, {{{400.5, 306.5}, Point{512, 288}}, {{400.5, 80.5}, {}}, {{400.5, 532.5}, {}}}},
    // Bars at the sides.
    {2337,
     1080,
     {208, 0, 1920, 1080},
     {{{1168, 540}, Point{512, 288}}, {{209.875, 1.875}, Point{1, 1}}, {{207.5, 540}, {}}, {{2128.5, 540}, {}}}},
    // So tall that a bar could reach the sound panel where it waits above the stage.
    {400, 2000, {0, 887, 400, 225}, {{{200, 999.5}, Point{512, 288}}, {{200, 30}, {}}}},
    {320, 180, {0, 0, 320, 180}, {{{160, 90}, Point{512, 288}}}},
};

TEST(Letterbox, TheStageTakesTheLargestAreaOfItsShapeAndPressesInTheBarsReachNothing) {
    for (const Screen& screen : screens) {
        SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
        const Letterbox letterbox(screen.width, screen.height);
        EXPECT_EQ(letterbox.area(), screen.area);
        // Round stays round, to within a pixel.
        EXPECT_NEAR(screen.area.width / screen.area.height, stageRect.width / stageRect.height,
                    2 / std::min(screen.area.width, screen.area.height));
        for (const Press& press : screen.presses) {
            SCOPED_TRACE(testing::Message() << press.pixel.x << "," << press.pixel.y);
            const std::optional<Point> lands = letterbox.pressAt(press.pixel);
            ASSERT_EQ(lands.has_value(), press.lands.has_value());
            if (lands) {
                EXPECT_NEAR(lands->x, press.lands->x, 1e-9);
                EXPECT_NEAR(lands->y, press.lands->y, 1e-9);
            }
            // Painting and pointing agree, in the bars too, where a drag may go on.
            const Point there = letterbox.fromStage()(letterbox.toStage(press.pixel));
            EXPECT_NEAR(there.x, press.pixel.x, 1e-9);
            EXPECT_NEAR(there.y, press.pixel.y, 1e-9);
        }
    }
}

} // namespace
} // namespace pellivant
