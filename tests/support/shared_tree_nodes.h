// The parameter-info nodes that come from rows several applets share, as a
// host reads them: the base-configuration area-scan nodes, the area trigger
// category and mode, and the line-scan nodes of the line trigger, I/O,
// signal analyzer, table and legacy camera-control rows, and the census of
// both ports of a two-camera applet. An applet's tree test names the checks
// its tree has and adds what is its own.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "info_walk.h"

namespace velk::test {

// The display names of a port's top-level categories in the order of
// creation, the oldest first (the root is the newest).
inline std::vector<std::string> topLevelNamesOldestFirst(const ParameterInfoNode* root) {
    std::vector<std::string> out;
    for (const ParameterInfoNode* node = root; node != nullptr; node = node->nextRoot) {
        out.insert(out.begin(), node->displayName);
    }
    return out;
}

// ---- two cameras ----------------------------------------------------------------------------
// Both ports of a two-camera applet hold `census`, each port's value nodes
// carrying its number; without direct access the newest top-level category
// is "Miscellaneous". There is no third port, and none below the first.
inline void expectTwoPortsWithCensus(host::AppletApi& api, FgHandleCell& cell, const PortCensus& census) {
    for (int number : {0, 1}) {
        SCOPED_TRACE(number);
        const InfoWalk walk = walkPort(api.Fg_getParameterInfo(&cell, number));
        ASSERT_NO_FATAL_FAILURE(expectPortCensus(walk, number, census));
        EXPECT_STREQ(walk.categories.front()->displayName, "Miscellaneous");
    }
    EXPECT_EQ(api.Fg_getParameterInfo(&cell, 2), nullptr);
    EXPECT_EQ(api.Fg_getParameterInfo(&cell, -1), nullptr);
}

// ---- area scan ------------------------------------------------------------------------------
// The area trigger mode's entries: "Synchronized" follows on a second camera's
// port only.
inline std::vector<std::string> areaTriggerModeEntries(bool synchronized) {
    std::vector<std::string> out{"Generator=1/ATM_GENERATOR", "External=2/ATM_EXTERNAL", "Software=4/ATM_SOFTWARE"};
    if (synchronized) out.push_back("Synchronized=3/ATM_SYNCHRONIZED");
    return out;
}

// The nodes of a base-configuration area-scan tree's shared rows: the camera
// type with its nine entries, the trigger input's debounce in microseconds,
// the table file, the two 57-bit nodes, and the unsigned 32-bit maxima that
// do not fit a signed int.
inline void expectBaseAreaScanNodes(const InfoWalk& walk) {
    const ParameterInfoNode* camType = walk.byName.at("FG_CAMERA_LINK_CAMTYPE");
    EXPECT_EQ(camType->kind, PNK_ENUM);
    EXPECT_STREQ(camType->displayName, "Input Format");
    EXPECT_EQ(camType->id, 11011);
    EXPECT_EQ(camType->accessFlags, 7);
    EXPECT_EQ(camType->flagB, 1);
    EXPECT_STREQ(camType->unit, "");
    ASSERT_EQ(camType->u.enumeration.entryCount, 9);
    EXPECT_EQ(entries(camType).front(), "Single Tap 8bit=8/FG_CL_SINGLETAP_8_BIT");
    EXPECT_EQ(entries(camType).back(), "Triple Tap 8bit=120/FG_CL_TRIPLETAP_8_BIT");

    const ParameterInfoNode* debounce = walk.byName.at("FG_TRIGGERIN_DEBOUNCE");
    EXPECT_EQ(debounce->kind, PNK_DOUBLE);
    EXPECT_STREQ(debounce->displayName, "Input Debounce");
    EXPECT_EQ(debounce->id, 300204);
    EXPECT_DOUBLE_EQ(debounce->u.doubleRange.min, 0.048);
    EXPECT_DOUBLE_EQ(debounce->u.doubleRange.max, 1.512);
    EXPECT_DOUBLE_EQ(debounce->u.doubleRange.inc, 0.024);
    EXPECT_STREQ(debounce->unit, "\xB5s");  // the micro sign as one byte

    const ParameterInfoNode* lutFile = walk.byName.at("FG_LUT_CUSTOM_FILE");
    EXPECT_EQ(lutFile->kind, PNK_TEXT);
    EXPECT_STREQ(lutFile->displayName, "Load File");
    EXPECT_STREQ(lutFile->u.text.text, "*.lut");
    EXPECT_EQ(lutFile->id, 300000);

    struct Wide {
        const char* name;
        std::int64_t inc;
        std::int32_t flagB;
    };
    for (const Wide& wide : {Wide{"FG_DEBUGWRITEPIXEL", 1, 2}, Wide{"FG_SYSTEMMONITOR_FPGA_DNA", 0, 1}}) {
        const ParameterInfoNode* node = walk.byName.at(wide.name);
        EXPECT_EQ(node->kind, PNK_UINT64) << wide.name;
        EXPECT_EQ(node->u.int64Range.min, 0) << wide.name;
        EXPECT_EQ(node->u.int64Range.max, (std::int64_t{1} << 57) - 1) << wide.name;
        EXPECT_EQ(node->u.int64Range.inc, wide.inc) << wide.name;
        EXPECT_EQ(node->flagB, wide.flagB) << wide.name;
    }

    EXPECT_EQ(static_cast<std::uint32_t>(walk.byName.at("FG_TRIGGERIN_DOWNSCALE_PHASE")->u.int32Range.max),
              4294967294u);
    EXPECT_EQ(static_cast<std::uint32_t>(walk.byName.at("FG_DEBUGOUTPIXEL")->u.int32Range.max), 4294967295u);
}

// Entries of a base-configuration area-scan tree keep table order, which is
// not the order of the values.
inline void expectBaseAreaScanEntryOrder(const InfoWalk& walk) {
    EXPECT_EQ(entryValues(walk.byName.at("FG_SYSTEMMONITOR_POCL_STATE_PORT_A")),
              (std::vector<int>{0, 1, 6, 2, 3, 7, 4, 5, 8}));
    EXPECT_EQ(entryValues(walk.byName.at("FG_TRIGGERIN_POLARITY")), (std::vector<int>{1, 0}));
    EXPECT_EQ(entryValues(walk.byName.at("FG_TAPGEOMETRY")).back(), 0x4100110);
    EXPECT_EQ(entries(walk.byName.at("FG_USEDVAL")), (std::vector<std::string>{"Yes=1/FG_YES", "No=0/FG_NO"}));
    EXPECT_EQ(entries(walk.byName.at("FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR")),
              (std::vector<std::string>{"Apply=1/FG_APPLY"}));
    const std::vector<std::string> outputs = entries(walk.byName.at("FG_TRIGGEROUT_SELECT_GPO_7"));
    ASSERT_EQ(outputs.size(), 50u);
    EXPECT_EQ(outputs[26], "Bypass GPI 4 (not available on Quasimir)=14/BYPASS_GPI_4");
    EXPECT_EQ(outputs[49], "Not Pulse Generator 3=9/NOT_PULSEGEN3");
}

// The top-level "Trigger" category of a two-camera area-scan tree: thirteen
// children, each knowing its index, the sub-categories first ("Output Event"
// the tenth, at depth 1), then the mode and, last, the generator's rate.
inline void expectAreaTriggerCategory(const InfoWalk& walk) {
    const ParameterInfoNode* trigger = nullptr;
    for (const ParameterInfoNode* category : walk.categories) {
        if (category->depth == 0 && std::string(category->displayName) == "Trigger") trigger = category;
    }
    ASSERT_NE(trigger, nullptr);
    ASSERT_EQ(trigger->u.category.childCount, 13);
    EXPECT_STREQ(trigger->u.category.children[9]->displayName, "Output Event");
    EXPECT_EQ(trigger->u.category.children[9]->depth, 1);
    EXPECT_STREQ(trigger->u.category.children[9]->parentName, "Trigger");
    for (int i = 0; i < 13; ++i) EXPECT_EQ(trigger->u.category.children[i]->indexInParent, i);
    EXPECT_STREQ(trigger->u.category.children[10]->parameterName, "FG_AREATRIGGERMODE");
    EXPECT_STREQ(trigger->u.category.children[12]->parameterName, "FG_TRIGGER_FRAMESPERSECOND");
}

// ---- line scan ------------------------------------------------------------------------------
// A gray line-scan port's counts beyond its census: a node for each of its
// `names` registry names but the library's, and sixteen top-level
// categories, the newest first.
inline void expectLineScanPortLayout(host::AppletApi& api, FgHandleCell& cell, const InfoWalk& walk, int names) {
    ASSERT_EQ(api.Fg_getNrOfParameter(&cell), names);
    expectANodePerRegistryName(api, cell, walk.byName, names);
    ASSERT_EQ(walk.tops.size(), 16u);
    EXPECT_STREQ(walk.tops.front()->displayName, "Legacy Parameter");
    EXPECT_STREQ(walk.tops.back()->displayName, "Camera Link");
}

// The nodes of a gray line-scan tree's shared rows, with their limits, flags
// and units: the line exposure and delay, the one signed 32-bit and the one
// signed 64-bit node, the geometry's access, the read-only table constants,
// the table, the file filter and a display name as written, the
// single-entry lists, the gray formats and the legacy camera-control codes.
inline void expectGrayLineScanNodes(const InfoWalk& walk) {
    const auto node = [&](const char* name) { return findNode(walk, name); };
    // The exposure starts at 1048, not at the delay's 1048.568; the unit is Latin-1 "µs".
    const ParameterInfoNode* exposure = node("FG_LINEEXPOSURE");
    ASSERT_NE(exposure, nullptr);
    EXPECT_EQ(exposure->kind, PNK_DOUBLE);
    EXPECT_STREQ(exposure->displayName, "Exposure Time");
    EXPECT_EQ(exposure->id, 10030);
    EXPECT_EQ(exposure->u.doubleRange.min, 0.512);
    EXPECT_EQ(exposure->u.doubleRange.max, 1048.0);
    EXPECT_EQ(exposure->u.doubleRange.inc, 0.008);
    EXPECT_EQ(exposure->accessFlags, 7);
    EXPECT_EQ(exposure->flagB, 2);
    EXPECT_STREQ(exposure->unit, "\xB5s");
    EXPECT_EQ(node("FG_LINETRIGGERDELAY")->u.doubleRange.max, 1048.568);

    const ParameterInfoNode* digio = node("FG_DIGIO_OUTPUT");
    ASSERT_NE(digio, nullptr);
    EXPECT_EQ(digio->kind, PNK_INT32);
    EXPECT_EQ(digio->u.int32Range.min, -1);
    EXPECT_EQ(digio->u.int32Range.max, 3);
    const ParameterInfoNode* difference = node("FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE");
    ASSERT_NE(difference, nullptr);
    EXPECT_EQ(difference->kind, PNK_INT64);
    EXPECT_EQ(difference->u.int64Range.min, -4294967296LL);
    EXPECT_EQ(difference->u.int64Range.max, 4294967295LL);
    EXPECT_STREQ(difference->unit, "\xB5s");

    // The geometry node is writable with bit 2 clear, the read-only constants have no range.
    EXPECT_EQ(node("FG_TAPGEOMETRY")->accessFlags, 3);
    const ParameterInfoNode* inBits = node("FG_LUT_IN_BITS");
    EXPECT_EQ(inBits->u.int32Range.min, 0);
    EXPECT_EQ(inBits->u.int32Range.max, 0);
    EXPECT_EQ(inBits->u.int32Range.inc, 0);
    EXPECT_EQ(node("FG_LUT_VALUE")->kind, PNK_ARRAY32);
    EXPECT_STREQ(node("FG_DEBUGSAVECONFIG")->u.text.text, "*.wqf");
    EXPECT_STREQ(node("FG_SYSTEMMONITOR_FPGA_TEMPERATURE")->displayName, "FGPA Temperature");

    for (const char* name : {"FG_SENDSOFTWARETRIGGER", "FG_SIGNAL_ANALYZER_CLEAR", "FG_DEBUGINSERT"}) {
        EXPECT_EQ(entries(node(name)), std::vector<std::string>{"Apply=1/FG_APPLY"}) << name;
    }
    EXPECT_EQ(entries(node("FG_FORMAT")), (std::vector<std::string>{"Gray 8bit=3/FG_GRAY", "Gray 10bit=21/FG_GRAY10",
                                                                    "Gray 12bit=22/FG_GRAY12",
                                                                    "Gray 16bit=1/FG_GRAY16"}));
    EXPECT_EQ(node("FG_CCSEL0")->u.enumeration.entryCount, 33);
    EXPECT_EQ(node("FG_IMGTRIGGERINSRC")->u.enumeration.entryCount, 13);
}

// With direct register access, the line-scan design's registers come first:
// the one-bit heartbeat, and the 48-bit line counter, read-only.
inline void expectLineScanRegisterNodes(const InfoWalk& walk) {
    ASSERT_STREQ(walk.tops.front()->displayName, "Direct Register Access");
    const ParameterInfoNode* heartbeat = walk.byName.at("DRA_Heartbeat");
    EXPECT_STREQ(heartbeat->displayName, "Heartbeat (1)");
    EXPECT_EQ(heartbeat->u.int32Range.max, 1);
    const ParameterInfoNode* counter = walk.byName.at("DRA_LineCounter");
    EXPECT_EQ(counter->kind, PNK_UINT64);
    EXPECT_EQ(counter->id, 1000040);
    EXPECT_EQ(counter->accessFlags, 1);
    EXPECT_EQ(static_cast<std::uint64_t>(counter->u.int64Range.max), (std::uint64_t{1} << 48) - 1);
}

}  // namespace velk::test
