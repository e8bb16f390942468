// Orvalin's own camera-port behaviour: the camera type refreshes the
// sensor-size maxima, and its 12-bit pixels keep a right-aligned 16-bit
// format on a narrower output. The family suite tests the camera port,
// output format and camera status.
#include <cstdint>
#include <string>
#include <vector>

#include "changed_design.h"
#include "design_log.h"
#include "engine/sdk_ids.h"
#include "own_applet.h"

namespace {

using velk::test::design;
using velk::test::ExportAccess;
using velk::test::OwnAppletFixture;
using velk::test::Write;
using velk::test::writes;
namespace sdk = velk::applets::sdk;

constexpr std::int32_t kCol24 = 2;
constexpr std::int32_t kCol48 = 6;
constexpr std::int32_t kRight = 0;

std::string cqName(std::uint32_t process, const std::string& rest) {
    return "Device1_Process" + std::to_string(process) + "_" + rest;
}

class CameraPortFixture : public ExportAccess<OwnAppletFixture> {
protected:
    const ParameterInfoNode* findNode(std::int32_t id, std::uint32_t port) { return node(id, port); }
};

class OrvalinCameraPortTest : public CameraPortFixture {
protected:
    void SetUp() override {
        CameraPortFixture::SetUp();
        ASSERT_EQ(open(1), 0);
        velk_sim_write_clear();
    }
};

// Opens Orvalin on its design with some lines changed.
class OrvalinOutputDesignTest : public CameraPortFixture {
protected:
    std::int32_t openWithDesign(const velk::test::ChangedDesign::Changes& changes) {
        if (!design_.use(velk::test::appletDesign("Orvalin"), "Orvalin", changes)) return -1;
        const std::int32_t code = open(1);
        velk_sim_write_clear();
        return code;
    }

private:
    velk::test::ChangedDesign design_;
};

// The sensor-size maxima depend on the bits per pixel, so a camera type
// that is taken recomputes them (from the top, the sensor range bounds them);
// a refused one leaves them. The maxima are lowered here by hand to see that.
TEST_F(OrvalinCameraPortTest, TheCameraTypeRefreshesTheSensorSizeMaxima) {
    const auto lower = [&](std::int32_t id, std::uint32_t port) {
        auto* node = const_cast<ParameterInfoNode*>(findNode(id, port));
        ASSERT_NE(node, nullptr);
        node->u.int32Range.max = 100;
    };
    for (std::uint32_t port : {0u, 1u}) {
        lower(sdk::FG_SENSORWIDTH, port);
        lower(sdk::FG_SENSORHEIGHT, port);
    }
    ASSERT_EQ(set(sdk::FG_CAMERA_LINK_CAMTYPE, 999, 0), ErrOutOfRange);
    EXPECT_EQ(nodeMaximum(sdk::FG_SENSORWIDTH, 0), 100);
    ASSERT_EQ(set(sdk::FG_CAMERA_LINK_CAMTYPE, 16, 0), 0);
    EXPECT_EQ(nodeMaximum(sdk::FG_SENSORWIDTH, 0), 16384);
    EXPECT_EQ(nodeMaximum(sdk::FG_SENSORHEIGHT, 0), 65535);
    EXPECT_EQ(nodeMaximum(sdk::FG_SENSORWIDTH, 1), 100);
    EXPECT_EQ(nodeMaximum(sdk::FG_SENSORHEIGHT, 1), 100);
}

// With a design whose output is narrower than a component, the shift would
// be negative: such a format is refused, before any converter is switched.
TEST_F(OrvalinOutputDesignTest, AShiftBelowZeroIsRefusedBeforeAnyWrite) {
    ASSERT_EQ(openWithDesign({{"Device1_Process0_OutputFormat_FG_FORMAT_MaxBits text access=ro init=\"16\"",
                               "Device1_Process0_OutputFormat_FG_FORMAT_MaxBits text access=ro init=\"12\""}}),
              0);
    const std::string shift = cqName(0, "OutputFormat_DynamicShift_Shift_Value");
    EXPECT_EQ(set(sdk::FG_FORMAT, kCol48, 0), ErrOutOfRange);
    EXPECT_EQ(writes(), std::vector<Write>{});
    ASSERT_EQ(set(sdk::FG_BITALIGNMENT, kRight, 0), 0);
    EXPECT_EQ(set(sdk::FG_FORMAT, kCol48, 0), 0);
    EXPECT_EQ(design(shift), 0);
    ASSERT_EQ(set(sdk::FG_FORMAT, kCol24, 0), 0);
    EXPECT_EQ(design(shift), 4);
}

}  // namespace
