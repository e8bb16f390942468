// Castrel's own board-status answer: the power-over-camera-link state of
// port B. The family suite tests the dispatch and the common identity and
// board-status getters.
#include <cstdint>

#include "engine/sdk_ids.h"
#include "own_applet.h"

namespace {

using velk::test::OwnAppletFixture;
namespace sdk = velk::applets::sdk;

class CastrelDispatchTest : public OwnAppletFixture {};

TEST_F(CastrelDispatchTest, PortStatusReadsTheSameOnBothProcesses) {
    ASSERT_EQ(open(1), 0);
    for (std::uint32_t port : {0u, 1u}) {
        std::uint32_t number = 0;
        EXPECT_EQ(api.Fg_getParameterWithType(&cell, sdk::FG_SYSTEMMONITOR_POCL_STATE_PORT_B, &number, port,
                                              FG_VALUE_TYPE_INT32),
                  0);
        EXPECT_EQ(number, 7u);
    }
}

}  // namespace
