// Orvalin's SDK parameter registry as the exports report it after an open
// with the defaults skipped, and closing the instance again.
#include <initializer_list>
#include <set>
#include <string>

#include "orvalin_fixture.h"

namespace {

using velk::test::OrvalinFixture;
using velk::test::ScopedEnv;

// A registry entry: its index, name and id.
struct Entry {
    int index;
    const char* name;
    int id;
};

class OrvalinRegistryTest : public OrvalinFixture {
protected:
    // Every entry is found by index and by name.
    void expectEntries(std::initializer_list<Entry> entries) {
        for (const Entry& e : entries) {
            EXPECT_STREQ(api.Fg_getParameterName(&cell, e.index), e.name) << e.index;
            EXPECT_EQ(api.Fg_getParameterId(&cell, e.index), e.id) << e.index;
            EXPECT_EQ(api.Fg_getParameterIdByName(&cell, e.name), e.id) << e.name;
        }
    }
};

TEST_F(OrvalinRegistryTest, OpensAndClosesCleanly) {
    ASSERT_EQ(open(1), 0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(velk_sim_call_count("Hap_LoadFromMemory"), 1);
    EXPECT_STREQ(velk_sim_last_init_hap_name(), "Orvalin.hap");
    EXPECT_EQ(velk_sim_last_init_flags(), 1);
    EXPECT_EQ(api.Fg_FreeGrabber(&cell), 0);
    EXPECT_EQ(cell, nullptr);
    EXPECT_EQ(velk_sim_call_count("Fg_FreeGrabber"), 1);
    EXPECT_EQ(velk_sim_call_count("Hap_Release"), 1);
}

TEST_F(OrvalinRegistryTest, ListsTheSdkParametersInIndexOrder) {
    ASSERT_EQ(open(1), 0);
    ASSERT_EQ(api.Fg_getNrOfParameter(&cell), 159);
    const auto& rows = tables().sdkParameters;
    for (int index = 0; index < 159; ++index) {
        const auto& row = rows[static_cast<std::size_t>(index)];
        const char* name = api.Fg_getParameterName(&cell, index);
        ASSERT_NE(name, nullptr) << index;
        EXPECT_STREQ(name, row.name) << index;
        EXPECT_EQ(api.Fg_getParameterId(&cell, index), row.id) << index;
        EXPECT_EQ(api.Fg_getParameterIdByName(&cell, row.name), row.id) << row.name;
        EXPECT_EQ(lastError(), 0) << row.name;
    }
}

// Positions and ids as the applet documents them, independent of its tables.
TEST_F(OrvalinRegistryTest, KnownNamesSitAtTheirIndexes) {
    ASSERT_EQ(open(1), 0);
    expectEntries({
        {0, "FG_TIMEOUT", 600},
        {23, "FG_TRANSFER_LEN", 5210},
        {34, "FG_DEBUGSOURCE", 900001},
        {51, "FG_WIDTH", 100},
        {82, "FG_LUT_VALUE_RED", 300009},
        {95, "FG_AREATRIGGERMODE", 300200},
        {158, "FG_TRIGGER_OUTPUT_EVENT_SELECT", 300242},
    });
}

TEST_F(OrvalinRegistryTest, RefusesNamesAndIndexesItDoesNotHave) {
    ASSERT_EQ(open(1), 0);
    // FG_PARAM_DESCR is answered by the dispatchers but is no registry name;
    // names are case-sensitive.
    for (const char* name : {"FG_PARAM_DESCR", "fg_width", "Fg_Width", "FG_WIDTH ", "", "DRA_ControlFlags"}) {
        EXPECT_EQ(api.Fg_getParameterIdByName(&cell, name), ErrBadArgument) << name;
        EXPECT_EQ(lastError(), ErrBadArgument) << name;
    }
    EXPECT_EQ(api.Fg_getParameterIdByName(&cell, nullptr), ErrBadArgument);
    for (int index : {159, -1, 1 << 30}) {
        EXPECT_EQ(api.Fg_getParameterName(&cell, index), nullptr) << index;
        EXPECT_EQ(lastError(), ErrBadArgument) << index;
        EXPECT_EQ(api.Fg_getParameterId(&cell, index), ErrBadArgument) << index;
    }
    EXPECT_EQ(api.Fg_getParameterIdByName(&cell, "FG_WIDTH"), 100);
    EXPECT_EQ(lastError(), 0);
}

TEST_F(OrvalinRegistryTest, DirectRegisterAccessAddsTheDesignsRegisters) {
    const ScopedEnv dra("VELK_ENABLE_DRA", "1");
    ASSERT_EQ(open(1), 0);
    ASSERT_EQ(api.Fg_getNrOfParameter(&cell), 163);
    // Register index + 1,000,000, after the SDK names.
    expectEntries({
        {159, "DRA_ControlFlags", 1000016},
        {160, "DRA_BoardRevision", 1000032},
        {161, "DRA_FrameCounter", 1000048},
        {162, "DRA_Timestamp", 1000064},
    });
    EXPECT_STREQ(api.Fg_getParameterName(&cell, 158), "FG_TRIGGER_OUTPUT_EVENT_SELECT");
    EXPECT_EQ(api.Fg_getParameterName(&cell, 163), nullptr);
}

// The help texts: one per name, seven left empty, the others in 116 texts.
TEST(OrvalinTables, DescriptionsAreEmptyExactlyForTheLibraryAnsweredNames) {
    const std::set<std::string> empty{"FG_TRANSFER_LEN", "FG_NR_OF_PROCESSES", "FG_NR_OF_DMAS",      "FG_NR_OF_CAMS",
                                      "FG_DMA_PORT",     "FG_CAM_PORT",        "FG_APC_STOP_TIMEOUT"};
    std::set<std::string> texts;
    for (const auto& row : velk::orvalin::orvalinRegistryTables().sdkParameters) {
        const std::string text = row.description;
        EXPECT_EQ(text.empty(), empty.count(row.name) == 1) << row.name;
        if (!text.empty()) texts.insert(text);
    }
    EXPECT_EQ(texts.size(), 116u);
}

TEST(OrvalinTables, ShadowFieldsAreConfigurableSdkParameters) {
    std::set<int> ids;
    for (const auto& row : velk::orvalin::orvalinRegistryTables().sdkParameters) ids.insert(row.id);
    int counts[5] = {};
    for (const auto& field : velk::orvalin::shadowFields()) {
        EXPECT_EQ(ids.count(field.id), 1u) << field.name;
        ++counts[static_cast<int>(field.type)];
        if (field.type == velk::framework::ShadowType::Array32) {
            EXPECT_EQ(field.arrayLength, 4096u) << field.name;
        }
    }
    using velk::framework::ShadowType;
    EXPECT_EQ(counts[static_cast<int>(ShadowType::Int32)], 77);
    EXPECT_EQ(counts[static_cast<int>(ShadowType::Int64)], 1);
    EXPECT_EQ(counts[static_cast<int>(ShadowType::Double)], 19);
    EXPECT_EQ(counts[static_cast<int>(ShadowType::Text)], 4);
    EXPECT_EQ(counts[static_cast<int>(ShadowType::Array32)], 3);
}

}  // namespace
