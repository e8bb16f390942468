// The identity and board-status family through the exports: the applet's
// version and texts, the design's board readings on every process, the
// inverted alternative board detection, and the library's refusals.
#include <cstdint>
#include <string>

#include "family_fixture.h"

namespace {

using velk::test::AppletUnderTest;
using velk::test::IdentityTraits;
namespace sdk = velk::applets::sdk;

constexpr std::int32_t kInt32 = FG_VALUE_TYPE_INT32;
constexpr std::int32_t kHandout = FG_VALUE_TYPE_STRING_HANDOUT;

class IdentityFamily : public AppletUnderTest {
protected:
    void SetUp() override {
        AppletUnderTest::SetUp();
        ASSERT_EQ(open(1), 0);
    }

    static const IdentityTraits& identity() { return *applet().identity; }

    std::int32_t get(std::int32_t id, void* value, std::uint32_t port, std::int32_t type = kInt32) {
        return api.Fg_getParameterWithType(&cell, id, value, port, type);
    }
};

// The identity and board-status parameters answer alike on every process,
// each reading the design with its own DMA index; a 32-bit answer fills 4
// bytes whatever the caller names, and a null buffer is refused.
TEST_P(IdentityFamily, IdentityAndBoardStatusReadTheSameOnEveryPort) {
    for (std::uint32_t port : ports()) {
        SCOPED_TRACE(port);
        std::int32_t number = 0;
        EXPECT_EQ(get(sdk::FG_APPLET_VERSION, &number, port), 0);
        EXPECT_EQ(number, identity().version);
        EXPECT_EQ(get(sdk::FG_APPLET_REVISION, &number, port), 0);
        EXPECT_EQ(number, identity().revision);

        char text[128] = {};
        EXPECT_EQ(get(sdk::FG_APPLET_ID, text, port, FG_VALUE_TYPE_CHAR_PTR), 0);
        EXPECT_STREQ(text, identity().appletId);
        EXPECT_EQ(get(sdk::FG_HAP_FILE, text, port, FG_VALUE_TYPE_CHAR_PTR), 0);
        EXPECT_EQ(std::string(text), std::string(applet().name) + ".hap");
        EXPECT_EQ(get(sdk::FG_APPLET_BUILD_TIME, text, port, FG_VALUE_TYPE_CHAR_PTR), 0);
        EXPECT_STREQ(text, identity().buildTime);

        double real = 0.0;
        EXPECT_EQ(get(sdk::FG_SYSTEMMONITOR_FPGA_TEMPERATURE, &real, port), 0);
        EXPECT_DOUBLE_EQ(real, identity().temperature);
        std::uint64_t dna = 0;
        EXPECT_EQ(get(sdk::FG_SYSTEMMONITOR_FPGA_DNA, &dna, port), 0);
        EXPECT_EQ(dna, identity().dna);
        std::int32_t linkWidth = 0;
        EXPECT_EQ(get(sdk::FG_SYSTEMMONITOR_CURRENT_LINK_WIDTH, &linkWidth, port), 0);
        EXPECT_EQ(linkWidth, velk::test::design("Device1_Process0_BoardStatus_PcieCurrentLinkWidth"));
        std::uint64_t wide = ~std::uint64_t{0};
        EXPECT_EQ(get(sdk::FG_APPLET_VERSION, &wide, port), 0);
        EXPECT_EQ(wide >> 32, 0xFFFFFFFFu);
        EXPECT_EQ(get(sdk::FG_SYSTEMMONITOR_FPGA_TEMPERATURE, nullptr, port), ErrBadArgument);
    }
}

// The design reports 0 for "on" and 1 for "off"; anything else is refused
// with the answer left at 0, and a failed read leaves the caller's value alone.
TEST_P(IdentityFamily, AlternativeBoardDetectionIsTheDesignValueInverted) {
    const char* source = "Device1_Process0_BoardStatus_AlternativeBoardDetection";
    struct Case {
        std::int64_t design;
        std::int32_t result;
        std::int32_t value;
    };
    for (const Case& c : {Case{0, 0, 1}, Case{1, 0, 0}, Case{2, ErrFailure, 0}}) {
        ASSERT_EQ(velk_sim_cq_set_int(source, c.design), 0);
        for (std::uint32_t port : ports()) {
            std::int32_t value = 55;
            EXPECT_EQ(get(sdk::FG_ALTERNATIVE_BOARD_DETECTION, &value, port), c.result) << c.design;
            EXPECT_EQ(value, c.value) << c.design;
        }
    }
    velk_sim_inject_failure("Fg_getParameterWithType", velk_sim_cq_id(source), 0, 1, -33);
    std::int32_t value = 55;
    EXPECT_EQ(get(sdk::FG_ALTERNATIVE_BOARD_DETECTION, &value, lastPort()), -33);
    EXPECT_EQ(value, 55);
}

TEST_P(IdentityFamily, ALibraryRefusalOfABoardStatusReadIsTheResult) {
    velk_sim_inject_failure("Fg_getParameterWithType", velk_sim_cq_id("Device1_Process0_BoardStatus_FpgaVccAux"), 0,
                            -1, -9);
    double real = 0.0;
    for (std::uint32_t port : ports()) {
        EXPECT_EQ(get(sdk::FG_SYSTEMMONITOR_FPGA_VCC_AUX, &real, port), -9);
    }
    velk_sim_inject_failure("Fg_getParameterWithType", velk_sim_cq_id("Device1_Process0_BoardStatus_FpgaVccInt"), 0,
                            1, -7);
    EXPECT_EQ(get(sdk::FG_SYSTEMMONITOR_FPGA_VCC_INT, &real, lastPort()), -7);
    char* text = nullptr;
    velk_sim_inject_failure("Fg_getParameterWithType", velk_sim_cq_id("Device1_Process0_AppletProperties_BuildTime"),
                            0, -1, -8);
    EXPECT_EQ(get(sdk::FG_APPLET_BUILD_TIME, &text, 0, kHandout), -8);
    velk_sim_clear_failures();
    // Nothing was handed out by the failed read: the next release finds nothing.
    EXPECT_EQ(api.Fg_freeParameterStringWithType(&cell, sdk::FG_APPLET_BUILD_TIME, text, 0, kHandout), ErrBadArgument);
}

VELK_FAMILY_SUITE(IdentityFamily, identity);

}  // namespace
