// Oppalind's camera simulator at eight pixels per 8 ns tick, by its worked
// values: the rates a width and height give. The family suite tests the
// simulator itself and the pacing of 40 MHz.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "design_log.h"
#include "engine/sdk_ids.h"
#include "own_applet.h"

namespace {

using velk::test::design;
using velk::test::ExportAccess;
using velk::test::OwnAppletFixture;
namespace sdk = velk::applets::sdk;

const std::string kSimulator = "Device1_Process0_CameraSimulator_";

class OppalindSimulatorTest : public ExportAccess<OwnAppletFixture> {
protected:
    void SetUp() override {
        ExportAccess<OwnAppletFixture>::SetUp();
        ASSERT_EQ(open(0), 0);
    }
};

TEST_F(OppalindSimulatorTest, RatesBecomeSequenceLengths) {
    // The defaults: frame-rate mode at 10 frames per second.
    EXPECT_EQ(design(kSimulator + "PixelFrequency_SequenceLength_ImageWidth"), 12207);
    EXPECT_DOUBLE_EQ(getDouble(sdk::FG_CAMERASIMULATOR_FRAMERATE), 10.000025600065536);
    EXPECT_DOUBLE_EQ(getDouble(sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY), 999.9999999999999);
    // The frame of 1032 x 1024 clocks bounds the frame rate.
    EXPECT_EQ(setDouble(sdk::FG_CAMERASIMULATOR_FRAMERATE, 946.2814922480619), 0);
    EXPECT_EQ(setDouble(sdk::FG_CAMERASIMULATOR_FRAMERATE, std::nextafter(946.2814922480619, 1e9)), ErrOutOfRange);
    ASSERT_EQ(set(sdk::FG_CAMERASIMULATOR_SELECT_MODE, 1), 0);
    ASSERT_EQ(setDouble(sdk::FG_CAMERASIMULATOR_LINERATE, 10240.0), 0);
    EXPECT_EQ(design(kSimulator + "PixelFrequency_SequenceLength_ImageWidth"), 12207);
    EXPECT_DOUBLE_EQ(getDouble(sdk::FG_CAMERASIMULATOR_LINERATE), 10240.026214467109);
    // Exactly the limit of a 1032-clock line is taken, the next double not.
    const double limit = 999999999.9999999 / 1032.0;
    EXPECT_DOUBLE_EQ(limit, 968992.2480620154);
    EXPECT_EQ(setDouble(sdk::FG_CAMERASIMULATOR_LINERATE, limit), 0);
    EXPECT_EQ(setDouble(sdk::FG_CAMERASIMULATOR_LINERATE, std::nextafter(limit, 2 * limit)), ErrOutOfRange);
}

}  // namespace
