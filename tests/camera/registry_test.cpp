// The SDK parameter registry of an applet built from its tables: index order
// and counts, name and index look-ups, direct register access entries and
// direct CQ access entries from the settings file and from VELK_ENABLE_DCQA.
#include <string>
#include <vector>

#include "camera_fixture.h"

namespace {

using velk::test::CameraFixture;
using velk::test::ScopedEnv;

class RegistryTest : public CameraFixture {
protected:
    std::vector<std::string> names() {
        std::vector<std::string> result;
        const int count = api.Fg_getNrOfParameter(&cell);
        for (int index = 0; index < count; ++index) {
            const char* name = api.Fg_getParameterName(&cell, index);
            result.emplace_back(name != nullptr ? name : "<null>");
        }
        return result;
    }

    // The SDK names of the tables, in table order.
    const std::vector<std::string> sdkNames{"FG_TIMEOUT", "FG_WIDTH", "FG_HEIGHT", "FG_NR_OF_DMAS", "FG_CAMSTATUS"};

    static std::vector<std::string> joined(std::vector<std::string> first, const std::vector<std::string>& second) {
        first.insert(first.end(), second.begin(), second.end());
        return first;
    }
};

TEST_F(RegistryTest, ListsTheSdkNamesInTableOrderWithTheirIds) {
    ScopedEnv dra("VELK_ENABLE_DRA", nullptr);
    ScopedEnv dcqa("VELK_ENABLE_DCQA", nullptr);
    ASSERT_EQ(open(1), 0);
    EXPECT_EQ(names(), sdkNames);
    const int ids[] = {600, 100, 200, 3050, 2000};
    for (int index = 0; index < 5; ++index) {
        EXPECT_EQ(api.Fg_getParameterId(&cell, index), ids[index]) << index;
        EXPECT_EQ(lastError(), 0);
    }
    for (int index : {-1, 5}) {
        EXPECT_EQ(api.Fg_getParameterName(&cell, index), nullptr) << index;
        EXPECT_EQ(lastError(), ErrBadArgument);
        EXPECT_EQ(api.Fg_getParameterId(&cell, index), ErrBadArgument) << index;
    }
}

TEST_F(RegistryTest, NameLookUpsAreExactAndLeaveOutTheDescriptionId) {
    ASSERT_EQ(open(1), 0);
    struct Case {
        const char* name;
        int id;  // also the recorded code when negative
    };
    const Case cases[] = {
        {"FG_WIDTH", 100},
        {"FG_CAMSTATUS", 2000},
        {"fg_width", ErrBadArgument},
        {"FG_WIDTH ", ErrBadArgument},
        {"FG_PARAM_DESCR", ErrBadArgument},
        {"", ErrBadArgument},
        {nullptr, ErrBadArgument},
    };
    for (const Case& c : cases) {
        const std::string label = c.name != nullptr ? c.name : "<null>";
        api.Fg_getParameterIdByName(&cell, "FG_TIMEOUT");  // records 0 before each case
        EXPECT_EQ(api.Fg_getParameterIdByName(&cell, c.name), c.id) << label;
        EXPECT_EQ(lastError(), c.id < 0 ? c.id : 0) << label;
    }
}

TEST_F(RegistryTest, RegistersFollowTheSdkNamesWithDirectRegisterAccess) {
    ScopedEnv dra("VELK_ENABLE_DRA", "Yes");
    ASSERT_EQ(open(1), 0);
    EXPECT_EQ(names(), joined(sdkNames, {"DRA_Control", "DRA_Status"}));
    EXPECT_EQ(api.Fg_getParameterId(&cell, 5), 1000003);
    EXPECT_EQ(api.Fg_getParameterIdByName(&cell, "DRA_Status"), 1000009);
    EXPECT_EQ(lastError(), 0);
    // The id reaches the register through the exports.
    uint32_t value = 0;
    EXPECT_EQ(api.Fg_getParameterWithType(&cell, 1000009, &value, 0, FG_VALUE_TYPE_UINT32), 0);
    EXPECT_EQ(value, 0xdeadbeefu);
}

// Values and keys of the module's section: on values open their CQ
// parameter (arrays included), other values and names the design lacks
// take no index, and other sections do not count.
constexpr const char* kSettings =
    "[TestCamera]\n"
    "Device1_Process1_Format_Width = YES\n"
    "Device1_Process0_Format_Width = yes\n"
    "Device1_Process0_Format_Height = no\n"
    "Device1_Process0_Gain_Value = 0\n"
    "Device1_Board_Name =\n"
    "Device1_Process0_Gone = on\n"
    "Device1_Process0_Lut_Values = True\n"
    "[testcamera]\n"
    "Device1_Process0_Gain_Value = yes\n"
    "[OtherCamera]\n"
    "Device1_Board_Name = yes\n";

TEST_F(RegistryTest, SettingsOpenSingleCqParametersInByteOrderAfterTheRegisters) {
    ScopedEnv dra("VELK_ENABLE_DRA", "1");
    ScopedEnv dcqa("VELK_ENABLE_DCQA", nullptr);
    writeSettings(kSettings);
    ASSERT_EQ(open(1), 0);
    EXPECT_EQ(names(), joined(sdkNames, {"DRA_Control", "DRA_Status", "DCQA_Device1_Process0_Format_Width",
                                         "DCQA_Device1_Process0_Lut_Values", "DCQA_Device1_Process1_Format_Width"}));
    // Named by index, never found by id look-ups.
    EXPECT_STREQ(api.Fg_getParameterName(&cell, 7), "DCQA_Device1_Process0_Format_Width");
    EXPECT_EQ(lastError(), 0);
    EXPECT_EQ(api.Fg_getParameterId(&cell, 7), ErrBadArgument);
    EXPECT_EQ(api.Fg_getParameterIdByName(&cell, "DCQA_Device1_Process0_Format_Width"), ErrBadArgument);
}

TEST_F(RegistryTest, ANegativeAnswerForASettingsKeyIsUnknownToo) {
    ScopedEnv dcqa("VELK_ENABLE_DCQA", nullptr);
    writeSettings("[TestCamera]\nDevice1_Process0_Format_Width = yes\nDevice1_Process0_Gain_Value = yes\n");
    // The first name pentaro is asked for is the first key.
    velk_sim_inject_failure("Fg_getParameterIdByName", 0, 0, 1, -12);
    ASSERT_EQ(open(1), 0);
    EXPECT_EQ(names(), joined(sdkNames, {"DCQA_Device1_Process0_Gain_Value"}));
}

struct SwitchCase {
    const char* value;
    bool opens;
};

class DcqaSwitchTest : public RegistryTest, public ::testing::WithParamInterface<SwitchCase> {};

// The switch opens every single-value CQ parameter of the design, over a
// settings value of "no"; an array only through an entry of its own.
TEST_P(DcqaSwitchTest, OpensEverySingleValueParameterOfTheDesign) {
    ScopedEnv dra("VELK_ENABLE_DRA", nullptr);
    ScopedEnv dcqa("VELK_ENABLE_DCQA", GetParam().value);
    writeSettings("[TestCamera]\nDevice1_Process0_Format_Height = no\n");
    ASSERT_EQ(open(1), 0);
    const std::vector<std::string> opened{
        "DCQA_Device1_Board_Name",       "DCQA_Device1_Process0_Format_Height", "DCQA_Device1_Process0_Format_Width",
        "DCQA_Device1_Process0_Gain_Value", "DCQA_Device1_Process1_Format_Width"};
    EXPECT_EQ(names(), GetParam().opens ? joined(sdkNames, opened) : sdkNames);
}

INSTANTIATE_TEST_SUITE_P(Values, DcqaSwitchTest,
                         ::testing::Values(SwitchCase{"TRUE", true}, SwitchCase{"On", true}, SwitchCase{"yes", true},
                                           SwitchCase{"1", true}, SwitchCase{" yes", false}, SwitchCase{"y", false},
                                           SwitchCase{"enabled", false}, SwitchCase{"0", false},
                                           SwitchCase{"", false}));

TEST_F(RegistryTest, TheSwitchLeavesArraysToTheirOwnEntries) {
    ScopedEnv dcqa("VELK_ENABLE_DCQA", "on");
    writeSettings("[TestCamera]\nDevice1_Process0_Lut_Values = 1\n");
    ASSERT_EQ(open(1), 0);
    EXPECT_EQ(api.Fg_getNrOfParameter(&cell), 5 + 6);
    EXPECT_STREQ(api.Fg_getParameterName(&cell, 9), "DCQA_Device1_Process0_Lut_Values");
}

}  // namespace
