// Orvalin's own board-status answers: the link and power-over-camera-link
// words of its board. The family suite tests the dispatch and the common
// identity and board-status getters.
#include <cstdint>

#include "engine/sdk_ids.h"
#include "own_applet.h"

namespace {

using velk::test::OwnAppletFixture;
namespace sdk = velk::applets::sdk;

class OrvalinDispatchTest : public OwnAppletFixture {
protected:
    void SetUp() override {
        OwnAppletFixture::SetUp();
        ASSERT_EQ(open(1), 0);
    }
    std::int32_t get(std::int32_t id, void* value, std::uint32_t port) {
        return api.Fg_getParameterWithType(&cell, id, value, port, FG_VALUE_TYPE_INT32);
    }
};

// A 32-bit status fills 4 bytes, whatever the caller names.
TEST_F(OrvalinDispatchTest, LinkAndPortStatusReadTheSameOnBothPorts) {
    for (std::uint32_t port : {0u, 1u}) {
        double real = 0.0;
        EXPECT_EQ(get(sdk::FG_SYSTEMMONITOR_CURRENT_LINK_SPEED, &real, port), 0);
        EXPECT_DOUBLE_EQ(real, 2.0);
        std::uint64_t wide = ~std::uint64_t{0};
        EXPECT_EQ(get(sdk::FG_SYSTEMMONITOR_CURRENT_LINK_WIDTH, &wide, port), 0);
        EXPECT_EQ(wide, 0xFFFFFFFF00000004u);
        EXPECT_EQ(get(sdk::FG_SYSTEMMONITOR_POCL_STATE_PORT_A, &wide, port), 0);
        EXPECT_EQ(wide & 0xFFFFFFFFu, 2u);
    }
}

}  // namespace
