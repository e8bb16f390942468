// The generic parameter-info tree builder, through the test camera's small
// catalogue: rows in order and nesting, the kinds' values, a row that differs
// between processes, and the direct-access nodes for registers and for CQ
// parameters opened in the settings file.
#include <cstdint>
#include <string>
#include <vector>

#include "camera_fixture.h"

namespace {

using velk::test::CameraFixture;
using velk::test::ScopedEnv;

const ParameterInfoNode* child(const ParameterInfoNode* category, int index) {
    if (category == nullptr || index >= category->u.category.childCount) return nullptr;
    return category->u.category.children[index];
}

// Walks the nextRoot chain from the first root; a null root gives an empty list.
std::vector<std::string> topLevelNames(const ParameterInfoNode* root) {
    std::vector<std::string> names;
    for (const ParameterInfoNode* node = root; node != nullptr; node = node->nextRoot) names.push_back(node->displayName);
    return names;
}

// Clears VELK_ENABLE_DCQA for every test, since the member is built before SetUp and before any
// open, so only settings entries can open CQ parameters.
class TreeTest : public CameraFixture {
protected:
    ScopedEnv dcqa_{"VELK_ENABLE_DCQA", nullptr};
};

// The top level lists Miscellaneous before Image, the reverse of their table order, and both ports
// get the same tree here.
TEST_F(TreeTest, RowsBecomeNodesInOrderOnEachPort) {
    ScopedEnv dra("VELK_ENABLE_DRA", nullptr);
    ASSERT_EQ(open(1), 0);
    for (int port : {0, 1}) {
        SCOPED_TRACE(port);
        const ParameterInfoNode* root = api.Fg_getParameterInfo(&cell, port);
        ASSERT_EQ(topLevelNames(root), (std::vector<std::string>{"Miscellaneous", "Image"}));
        const ParameterInfoNode* image = root->nextRoot;
        ASSERT_EQ(image->u.category.childCount, 2);
        const ParameterInfoNode* size = child(image, 0);
        EXPECT_STREQ(size->displayName, "Size");
        EXPECT_EQ(size->depth, 1);
        EXPECT_STREQ(size->parentName, "Image");

        const ParameterInfoNode* width = child(size, 0);
        EXPECT_EQ(width->kind, PNK_UINT32);
        EXPECT_STREQ(width->parameterName, "FG_WIDTH");
        EXPECT_EQ(width->id, 100);
        EXPECT_EQ(width->u.int32Range.min, 8);
        // The catalogue's maximum is 4294967295, which the signed int32Range field holds as -1, so
        // it is compared as unsigned.
        EXPECT_EQ(static_cast<std::uint32_t>(width->u.int32Range.max), 4294967295u);
        EXPECT_EQ(width->u.int32Range.inc, 4);
        // accessFlags and flagB take the row's 3 and 2; flagC is 1 though the row gives no third
        // flag.
        EXPECT_EQ(width->accessFlags, 3);
        EXPECT_EQ(width->flagB, 2);
        EXPECT_EQ(width->flagC, 1);
        EXPECT_EQ(width->port, port);
        EXPECT_STREQ(width->unit, "pixel");

        const ParameterInfoNode* height = child(size, 1);
        EXPECT_EQ(height->kind, PNK_DOUBLE);
        EXPECT_DOUBLE_EQ(height->u.doubleRange.min, 0.5);
        EXPECT_DOUBLE_EQ(height->u.doubleRange.max, 1.5);
        // Compared exactly rather than near-equal because the smallest double step must be copied
        // without rounding.
        EXPECT_EQ(height->u.doubleRange.inc, 0x1p-52);
        // The unit's bytes are expected unchanged, with no conversion.
        EXPECT_STREQ(height->unit, "\xB5s");

        // The first root is Miscellaneous, so it needs no walk along nextRoot.
        const ParameterInfoNode* misc = root;
        ASSERT_EQ(misc->u.category.childCount, 3);
        EXPECT_EQ(child(misc, 0)->kind, PNK_TEXT);
        EXPECT_STREQ(child(misc, 0)->u.text.text, "*.txt");
        EXPECT_STREQ(child(misc, 0)->unit, "");
        EXPECT_EQ(child(misc, 1)->kind, PNK_UINT64);
        // The 64-bit maximum 2^57 - 1 is read back through int64Range.
        EXPECT_EQ(child(misc, 1)->u.int64Range.max, (std::int64_t{1} << 57) - 1);
        EXPECT_EQ(child(misc, 2)->kind, PNK_ARRAY32);
        EXPECT_EQ(child(misc, 2)->u.array32.count, 16);
        EXPECT_EQ(child(misc, 2)->u.array32.max, 255);
    }
}

// One row per process: each port gets the enumeration of its process, in
// the same place.
TEST_F(TreeTest, ARowForOneProcessReachesOnlyThatProcessesPort) {
    // Each process has its own Status row, so each port gets exactly one and Image keeps two
    // children.
    ASSERT_EQ(open(1), 0);
    const std::vector<std::vector<std::string>> expected{{"Off", "On"}, {"Off", "On", "Synchronized"}};
    for (int port : {0, 1}) {
        const ParameterInfoNode* image = api.Fg_getParameterInfo(&cell, port)->nextRoot;
        ASSERT_EQ(image->u.category.childCount, 2) << port;
        const ParameterInfoNode* status = child(image, 1);
        ASSERT_EQ(status->kind, PNK_ENUM);
        // Status follows Size in Image, so it sits at index 1 on both ports.
        EXPECT_EQ(status->indexInParent, 1);
        std::vector<std::string> names;
        for (int k = 0; k < status->u.enumeration.entryCount; ++k) names.push_back(status->u.enumeration.entryNames[k]);
        EXPECT_EQ(names, expected[static_cast<std::size_t>(port)]) << port;
        // Entry 1 carries the same description in both enumeration tables.
        EXPECT_STREQ(status->u.enumeration.entryDescriptions[1], "STATUS_ON");
    }
}

// Only port 1 is checked; the register category is put in front of the catalogue's roots.
TEST_F(TreeTest, RegistersFollowTheCatalogue) {
    ScopedEnv dra("VELK_ENABLE_DRA", "1");
    ASSERT_EQ(open(1), 0);
    const ParameterInfoNode* registers = api.Fg_getParameterInfo(&cell, 1);
    ASSERT_EQ(topLevelNames(registers), (std::vector<std::string>{"Direct Register Access", "Miscellaneous", "Image"}));
    ASSERT_EQ(registers->u.category.childCount, 2);
    const ParameterInfoNode* control = child(registers, 0);
    // The width in the display name matches the maximum: 8 bits give 2^8 - 1 = 255.
    EXPECT_STREQ(control->displayName, "Control (8)");
    EXPECT_STREQ(control->parameterName, "DRA_Control");
    EXPECT_EQ(control->id, 1000003);
    EXPECT_EQ(control->u.int32Range.max, 255);
    EXPECT_EQ(control->accessFlags, 7);
    const ParameterInfoNode* status = child(registers, 1);
    EXPECT_EQ(status->id, 1000009);
    EXPECT_EQ(status->kind, PNK_UINT32);
    EXPECT_EQ(static_cast<std::uint32_t>(status->u.int32Range.max), 4294967295u);
    EXPECT_EQ(status->accessFlags, 1);
    // Register nodes carry a null unit, while catalogue rows give an empty string.
    EXPECT_EQ(status->unit, nullptr);
}

// Opened parameters are copied below copies of the design's categories;
// a category shared by two of them is copied once, and arrays, unknown names
// and closed entries stay out.
TEST_F(TreeTest, OpenedCqParametersAreCopiedBelowTheirDesignCategories) {
    // With registers off, Direct CQ Access is the first root on both ports.
    ScopedEnv dra("VELK_ENABLE_DRA", nullptr);
    // Lut_Values is an array, Gone is unknown to the design and Process1's entry is "no", so none
    // of these three gets a node.
    writeSettings("[TestCamera]\n"
                  "Device1_Process0_Format_Width = yes\n"
                  "Device1_Process0_Format_Height = on\n"
                  "Device1_Process0_Gain_Value = 1\n"
                  "Device1_Process0_Lut_Values = yes\n"
                  "Device1_Process0_Gone = yes\n"
                  "Device1_Board_Name = yes\n"
                  "Device1_Process1_Format_Width = no\n");
    ASSERT_EQ(open(1), 0);
    for (int port : {0, 1}) {
        SCOPED_TRACE(port);
        const ParameterInfoNode* direct = api.Fg_getParameterInfo(&cell, port);
        ASSERT_STREQ(direct->displayName, "Direct CQ Access");
        // Every opened key lies below Device1, so its category is copied only once.
        ASSERT_EQ(direct->u.category.childCount, 1);
        const ParameterInfoNode* device = child(direct, 0);
        EXPECT_STREQ(device->displayName, "Device1");
        EXPECT_STREQ(device->parameterName, "Device1");
        // Keys in byte order: Board_Name, then Process0's Format_Height, Format_Width, Gain_Value.
        ASSERT_EQ(device->u.category.childCount, 2);
        EXPECT_STREQ(child(device, 0)->displayName, "Board");
        const ParameterInfoNode* boardName = child(child(device, 0), 0);
        ASSERT_NE(boardName, nullptr);
        EXPECT_EQ(boardName->kind, PNK_TEXT);
        EXPECT_STREQ(boardName->parameterName, "DCQA_Device1_Board_Name");
        // The text is the parameter's design value, not the settings value "yes".
        EXPECT_STREQ(boardName->u.text.text, "camera board");
        EXPECT_EQ(boardName->accessFlags, 1);
        // The test asks only that the id lies above 2000000.
        EXPECT_GT(boardName->id, 2000000);

        const ParameterInfoNode* process = child(device, 1);
        EXPECT_STREQ(process->displayName, "Process0");
        ASSERT_EQ(process->u.category.childCount, 2);
        const ParameterInfoNode* format = child(process, 0);
        EXPECT_STREQ(format->displayName, "Format");
        // Depth counts from the root: Direct CQ Access 0, Device1 1, Process0 2, Format 3.
        EXPECT_EQ(format->depth, 3);
        ASSERT_EQ(format->u.category.childCount, 2);
        EXPECT_STREQ(child(format, 0)->parameterName, "DCQA_Device1_Process0_Format_Height");
        EXPECT_STREQ(child(format, 1)->parameterName, "DCQA_Device1_Process0_Format_Width");
        EXPECT_EQ(child(format, 1)->kind, PNK_UINT32);
        EXPECT_EQ(child(format, 1)->u.int32Range.min, 8);
        // The range 8 to 8192 comes from the design's parameter, not from the catalogue's Width
        // row with its maximum of 4294967295.
        EXPECT_EQ(child(format, 1)->u.int32Range.max, 8192);
        // Each port's copy carries its own port number.
        EXPECT_EQ(child(format, 1)->port, port);
        const ParameterInfoNode* gain = child(child(process, 1), 0);
        ASSERT_NE(gain, nullptr);
        EXPECT_EQ(gain->kind, PNK_DOUBLE);
        EXPECT_DOUBLE_EQ(gain->u.doubleRange.max, 16.0);
        EXPECT_EQ(child(process, 1)->u.category.childCount, 1);  // the array stays out
    }
}

}  // namespace
