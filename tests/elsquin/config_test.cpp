// Elsquin's configuration file without the defaults: the constructor's
// shadows already hold every default, so the gets, and a save, answer the
// same as after the defaults. The family suite tests the configuration
// files themselves.
#include <string>

#include "../framework/temp_files.h"
#include "design_log.h"
#include "own_applet.h"

namespace {

using velk::test::OwnAppletFixture;
using velk::test::ExportAccess;
using velk::test::readFile;

const std::string kGolden = std::string(VELK_SOURCE_DIR) + "/tests/data/elsquin_start.wqf";

class ElsquinConfigTest : public ExportAccess<OwnAppletFixture> {};

TEST_F(ElsquinConfigTest, ASaveWithoutTheDefaultsWritesTheStartValues) {
    ASSERT_EQ(open(1), 0);
    EXPECT_EQ(save(), readFile(kGolden));
}

}  // namespace
