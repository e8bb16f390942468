// Castrel's configuration file without the defaults: the simulator keeps
// the width the design's introspection gave it. The family suite tests the
// configuration files themselves.
#include <string>

#include "../framework/temp_files.h"
#include "design_log.h"
#include "own_applet.h"

namespace {

using velk::test::OwnAppletFixture;
using velk::test::ExportAccess;
using velk::test::readFile;
using velk::test::replaced;

const std::string kGolden = std::string(VELK_SOURCE_DIR) + "/tests/data/castrel_start.wqf";

class CastrelConfigTest : public ExportAccess<OwnAppletFixture> {};

// Without the defaults the simulator still has the width the design's
// introspection gave it; the defaults round it up to whole clocks.
TEST_F(CastrelConfigTest, ASaveWithoutTheDefaultsKeepsTheDesignsSimulatorWidth) {
    ASSERT_EQ(open(1), 0);
    const std::string golden = readFile(kGolden);
    EXPECT_EQ(save(), replaced(replaced(golden, "SIMULATOR_WIDTH=1026;", "SIMULATOR_WIDTH=1024;"),
                               "SIMULATOR_WIDTH=1026;", "SIMULATOR_WIDTH=1024;", "[Port B]"));
}

}  // namespace
