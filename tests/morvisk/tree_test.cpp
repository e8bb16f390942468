// Morvisk's parameter-info tree as a host reads it, where its entries are
// its own. Every node's place, limits, flags and unit are in
// tests/data/morvisk_tree.txt, which the tree-file suite checks.
#include <cstdint>
#include <string>
#include <vector>

#include "design_log.h"
#include "engine/sdk_ids.h"
#include "info_walk.h"
#include "own_applet.h"

namespace {

using velk::test::ExportAccess;
using velk::test::OwnAppletFixture;
namespace sdk = velk::applets::sdk;

class MorviskTreeTest : public velk::test::AppletTreeTest<ExportAccess<OwnAppletFixture>> {};

// The image trigger's sources end with the software trigger, which has no
// input of its own.
TEST_F(MorviskTreeTest, TheImageTriggerSourcesEndWithTheSoftwareTrigger) {
    const auto& sources = nodeOrBlank(sdk::FG_IMGTRIGGERINSRC).u.enumeration;
    ASSERT_GT(sources.entryCount, 0);
    EXPECT_STREQ(sources.entryNames[sources.entryCount - 1], "Software Trigger");
    EXPECT_EQ(sources.entryValues[sources.entryCount - 1], -1);
}

}  // namespace
