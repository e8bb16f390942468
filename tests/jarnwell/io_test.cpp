// Jarnwell's I/O block with its one camera, through the exports: what the
// two-camera cases of the family suite show, on the one process. A failed
// write leaves the pair the design has, a legacy camera-control code drives
// the camera's first line, and a load applies the legacy codes last.
#include <cstdint>
#include <string>

#include "design_log.h"
#include "jarnwell_fixture.h"
#include "sdk_ids.h"

namespace {

using velk::test::design;
using velk::test::ExportAccess;
using velk::test::JarnwellFixture;
namespace sdk = velk::applets::sdk;

constexpr std::int32_t kLibraryCode = -77;

std::string io(const std::string& rest) { return "Device1_Process1_Trigger_" + rest; }

class JarnwellIoTest : public ExportAccess<JarnwellFixture> {
protected:
    void SetUp() override {
        JarnwellFixture::SetUp();
        ASSERT_EQ(open(0), 0);
    }
    static void failWriteOf(const std::string& rest, std::int32_t times = 1) {
        velk_sim_inject_failure("Fg_setParameterWithType", velk_sim_cq_id(io(rest).c_str()), 0, times, kLibraryCode);
    }
};

// GPO 5 starts at VCC, high active. A failed invert write reports the
// library's code, keeps the select already written and the pair the getter
// answers; with the throw flag clear (a load) the failure is silent.
TEST_F(JarnwellIoTest, AFailedWriteLeavesThePairTheDesignHas) {
    const std::string invert = "OutputMapping_SelectGPO_Select5_Polarity_Invert";
    failWriteOf(invert);
    EXPECT_EQ(set(sdk::FG_TRIGGEROUT_GPO_5_POLARITY, 0), kLibraryCode);
    EXPECT_EQ(get(sdk::FG_TRIGGEROUT_GPO_5_POLARITY), 1);
    EXPECT_EQ(design(io(invert)), 1);  // VCC is the inverted ground, whatever the polarity

    ASSERT_EQ(set(sdk::FG_TRIGGEROUT_GPO_5_SOURCE, 1001), 0);  // GPI 0
    EXPECT_EQ(design(io("OutputMapping_SelectGPO_Select5_SelectSignal_Select")), 21);
    EXPECT_EQ(design(io(invert)), 0);

    const std::string changed =
        velk::test::withKey(save(), "[Port A]", "FG_TRIGGEROUT_GPO_5_POLARITY", "0");
    failWriteOf(invert, -1);
    EXPECT_EQ(load(changed), 0);
    EXPECT_EQ(design(io(invert)), 0);
    velk_sim_clear_failures();
    EXPECT_EQ(load(changed), 0);
    EXPECT_EQ(get(sdk::FG_TRIGGEROUT_GPO_5_POLARITY), 0);
    EXPECT_EQ(design(io(invert)), 1);
}

// A legacy code sets the first line's source, then its polarity; FG_OTHER
// changes nothing. The camera's LVAL has no legacy code.
TEST_F(JarnwellIoTest, ALegacyCodeDrivesTheCamerasLine) {
    const std::string select = "OutputMapping_CamTrigger0_CC1_SelectSignal_Select";
    const std::string invert = "OutputMapping_CamTrigger0_CC1_Polarity_Invert";
    ASSERT_EQ(set(sdk::FG_CCSEL0, 1020), 0);  // not input 2
    EXPECT_EQ(design(io(select)), 23);
    EXPECT_EQ(design(io(invert)), 1);
    EXPECT_EQ(get(sdk::FG_CC1_SOURCE), 1021);
    EXPECT_EQ(get(sdk::FG_CC1_POLARITY), 0);
    EXPECT_EQ(get(sdk::FG_CCSEL0), 1020);

    velk_sim_write_clear();
    ASSERT_EQ(set(sdk::FG_CCSEL0, -1), 0);
    EXPECT_EQ(velk_sim_write_count(), 0u);
    EXPECT_EQ(get(sdk::FG_CCSEL0), 1020);

    for (std::int32_t n = 1; n <= 3; ++n) {
        ASSERT_EQ(set(sdk::FG_CCSEL0 + n, 8), 0);  // !Flash
        EXPECT_EQ(get(sdk::FG_CC1_SOURCE + n), 2002);
        EXPECT_EQ(get(sdk::FG_CC1_POLARITY + n), 0);
        EXPECT_EQ(get(sdk::FG_CCSEL0 + n), 8);
    }
    ASSERT_EQ(set(sdk::FG_CC1_SOURCE, 2007), 0);
    EXPECT_EQ(get(sdk::FG_CCSEL0), -1);
    EXPECT_EQ(set(sdk::FG_CC1_SOURCE, 2010), ErrOutOfRange);  // a second camera's ExSync
}

// A save writes the legacy code of each line (-1 where none names its
// signal); a load applies the code after the line's source and polarity.
TEST_F(JarnwellIoTest, LegacyCodesAreSavedAndAppliedLast) {
    ASSERT_EQ(set(sdk::FG_CC1_SOURCE, 2007), 0);
    ASSERT_EQ(set(sdk::FG_CC2_SOURCE, 1001), 0);
    const std::string file = save();
    EXPECT_EQ(velk::test::keyValue(file, "[Port A]", "FG_CCSEL0"), "-1");
    EXPECT_EQ(velk::test::keyValue(file, "[Port A]", "FG_CCSEL1"), "1001");

    std::string changed = velk::test::withKey(file, "[Port A]", "FG_CC1_SOURCE", "1011");
    changed = velk::test::withKey(changed, "[Port A]", "FG_CCSEL1", "0");
    ASSERT_EQ(load(changed), 0);
    EXPECT_EQ(get(sdk::FG_CC1_SOURCE), 1011);  // -1 kept the file's source
    EXPECT_EQ(get(sdk::FG_CCSEL0), 1011);
    EXPECT_EQ(get(sdk::FG_CC2_SOURCE), 2000);  // the code overrode it
    EXPECT_EQ(get(sdk::FG_CCSEL1), 0);
}

}  // namespace
