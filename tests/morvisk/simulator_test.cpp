// Morvisk's camera simulator at eight pixels per clock: the pixel frequency
// in active ticks of a 2000-tick pattern, and the frequencies whose pattern
// has no active tick or more ticks than the pattern (below 0.25 MHz, above
// 1000 MHz) refused before anything is written.
#include <cstdint>
#include <string>
#include <vector>

#include "design_log.h"
#include "morvisk_fixture.h"
#include "sdk_ids.h"

namespace {

using velk::test::ExportAccess;
using velk::test::MorviskFixture;
namespace sdk = velk::applets::sdk;

class MorviskSimulatorTest : public ExportAccess<MorviskFixture> {
protected:
    void SetUp() override {
        MorviskFixture::SetUp();
        ASSERT_EQ(open(0), 0);
        ASSERT_EQ(set(sdk::FG_CAMERASIMULATOR_SELECT_MODE, 0), 0);  // pixel frequency
        velk_sim_write_clear();
    }
    static std::vector<std::string> takeWrites() {
        std::vector<std::string> out =
            velk::test::writeLines(velk::test::designParameterNames(velk::test::appletDesign("Morvisk")), 0);
        velk_sim_write_clear();
        return out;
    }
};

TEST_F(MorviskSimulatorTest, PixelFrequencyInActiveTicksOfTheTwoThousandTickPattern) {
    const std::string pattern = "CameraSimulator_PixelFrequency_";
    ASSERT_EQ(setDouble(sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 40.0), 0);
    EXPECT_EQ(takeWrites(), (std::vector<std::string>{pattern + "ActivePixel_Number=80", pattern + "RepeatPat_Divisor=25",
                                                      pattern + "SequenceLength_ImageWidth=2000"}));
    EXPECT_DOUBLE_EQ(getDouble(sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY), 40.0);
    for (double refused : {0.1, 0.24, 1000.5, 4000.0, -1.0}) {
        EXPECT_EQ(setDouble(sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY, refused), ErrOutOfRange) << refused;
    }
    EXPECT_EQ(takeWrites(), std::vector<std::string>{});
    EXPECT_DOUBLE_EQ(getDouble(sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY), 40.0);
}

// Widths count in eights: 1001 pixels are written as 126 words.
TEST_F(MorviskSimulatorTest, WidthsRoundUpToWholeWords) {
    ASSERT_EQ(set(sdk::FG_CAMERASIMULATOR_WIDTH, 1001), 0);
    EXPECT_EQ(takeWrites(), (std::vector<std::string>{"CameraSimulator_Size_ImageWidth=126",
                                                      "CameraSimulator_LineGap_Number=126"}));
    EXPECT_EQ(get(sdk::FG_CAMERASIMULATOR_WIDTH), 1008);
}

}  // namespace
