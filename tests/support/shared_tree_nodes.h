// What the parameter-info nodes of rows several applets share hold beyond
// their tree files (tests/data/<applet>_tree.txt): the entries of the
// base-configuration area-scan rows, of the area trigger mode and of the
// gray line-scan rows, and the nodes of a line-scan design's registers. An
// applet's tree test names the checks its tree has and adds what is its own.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "info_walk.h"

namespace velk::test {

// ---- area scan ------------------------------------------------------------------------------
// The area trigger mode's entries: "Synchronized" follows on a second camera's
// port only.
inline std::vector<std::string> areaTriggerModeEntries(bool synchronized) {
    std::vector<std::string> out{"Generator=1/ATM_GENERATOR", "External=2/ATM_EXTERNAL", "Software=4/ATM_SOFTWARE"};
    if (synchronized) out.push_back("Synchronized=3/ATM_SYNCHRONIZED");
    return out;
}

// Entries of a base-configuration area-scan tree keep table order, which is
// not the order of the values; the camera type runs from the single to the
// triple tap.
inline void expectBaseAreaScanEntryOrder(const InfoWalk& walk) {
    const std::vector<std::string> cameraTypes = entries(walk.byName.at("FG_CAMERA_LINK_CAMTYPE"));
    ASSERT_FALSE(cameraTypes.empty());
    EXPECT_EQ(cameraTypes.front(), "Single Tap 8bit=8/FG_CL_SINGLETAP_8_BIT");
    EXPECT_EQ(cameraTypes.back(), "Triple Tap 8bit=120/FG_CL_TRIPLETAP_8_BIT");
    EXPECT_EQ(entryValues(walk.byName.at("FG_SYSTEMMONITOR_POCL_STATE_PORT_A")),
              (std::vector<int>{0, 1, 6, 2, 3, 7, 4, 5, 8}));
    EXPECT_EQ(entryValues(walk.byName.at("FG_TRIGGERIN_POLARITY")), (std::vector<int>{1, 0}));
    EXPECT_EQ(entryValues(walk.byName.at("FG_TAPGEOMETRY")).back(), 0x4100110);
    EXPECT_EQ(entries(walk.byName.at("FG_USEDVAL")), (std::vector<std::string>{"Yes=1/FG_YES", "No=0/FG_NO"}));
    EXPECT_EQ(entries(walk.byName.at("FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR")),
              (std::vector<std::string>{"Apply=1/FG_APPLY"}));
    const std::vector<std::string> outputs = entries(walk.byName.at("FG_TRIGGEROUT_SELECT_GPO_7"));
    ASSERT_GT(outputs.size(), 49u);
    EXPECT_EQ(outputs[26], "Bypass GPI 4 (not available on Quasimir)=14/BYPASS_GPI_4");
    EXPECT_EQ(outputs[49], "Not Pulse Generator 3=9/NOT_PULSEGEN3");
}

// ---- line scan ------------------------------------------------------------------------------
// The entries of a gray line-scan tree's shared rows: the single-entry
// lists and the gray formats.
inline void expectGrayLineScanEntries(const InfoWalk& walk) {
    for (const char* name : {"FG_SENDSOFTWARETRIGGER", "FG_SIGNAL_ANALYZER_CLEAR", "FG_DEBUGINSERT"}) {
        const ParameterInfoNode* node = findNode(walk, name);
        ASSERT_NE(node, nullptr) << name;
        EXPECT_EQ(entries(node), std::vector<std::string>{"Apply=1/FG_APPLY"}) << name;
    }
    const ParameterInfoNode* format = findNode(walk, "FG_FORMAT");
    ASSERT_NE(format, nullptr);
    EXPECT_EQ(entries(format), (std::vector<std::string>{"Gray 8bit=3/FG_GRAY", "Gray 10bit=21/FG_GRAY10",
                                                         "Gray 12bit=22/FG_GRAY12", "Gray 16bit=1/FG_GRAY16"}));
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
