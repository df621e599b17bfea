/*
 * Plays short scores through the synthesizer and measures the samples that come out, and checks
 * that a bad line in a score is refused with an error that names its place.
 */
#include "synth/performance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace pellivant::synth {
namespace {

Score scoreOf(const std::string& lines) {
    std::istringstream text("voice bell 1 .01 .5 0\npartial 1 1 2\n" + lines);
    return readScore(text, "tune");
}

TEST(Synth, ALoopIsInTuneAtItsLevelAndHasNoSeam) {
    const Track track = perform(scoreOf("loop\npeak -6\necho .5 2\nbell A3"));
    ASSERT_EQ(track.size(), samplesIn(1));
    double peak = 0;
    int rises = 0;
    // Starting from the last sample makes the first step of the loop the one across the seam.
    double before = track.back()[0];
    for (const Sample& sample : track) {
        ASSERT_LT(std::abs(sample[0] - before), 0.02); // the steepest step of such a sine is 0.016
        rises += before < 0 && sample[0] >= 0;
        peak = std::max({peak, std::abs(sample[0]), std::abs(sample[1])});
        before = sample[0];
    }
    EXPECT_NEAR(peak, 0.5, 0.01);
    EXPECT_NEAR(rises, 220, 2);
}

TEST(Synth, AMistakeIsReportedWithFileAndLine) {
    for (const char* line : {"bell H4", "bell A4:3 | A4", "harp A4", "echo 1"}) {
        try {
            scoreOf(line);
            ADD_FAILURE() << "accepted: " << line;
        } catch (const std::runtime_error& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with("tune:3: ")) << error.what();
        }
    }
}

} // namespace
} // namespace pellivant::synth
