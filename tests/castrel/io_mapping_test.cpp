// Castrel's output mapping: the signal codes and legacy camera-control codes
// as tables, and through the exports the camera-control lines of each
// camera, the general-purpose and front outputs both cameras share, the
// legacy CC select and digital output and input parameters, with rollback
// of failed writes.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "../framework/temp_files.h"
#include "castrel_tree.h"
#include "io_mapping.h"
#include "io_mapping_fixture.h"

namespace {

using velk::applets::kLineScanLegacyCcCodes;
using velk::applets::kLineScanSignalSources;
using velk::applets::reverseCcSource;
using velk::applets::SignalAndPolarity;
using velk::applets::SignalSelect;
using velk::applets::translateCcSource;
using velk::applets::translateSignalSource;
using velk::castrel::kCastrelEnumTables;
namespace enum_table = velk::castrel::enum_table;
using velk::test::ioWrite;
using velk::test::IoMappingFixture;
using velk::test::kLibraryCode;
using velk::test::Write;

constexpr std::int32_t kCc1Source = 14041;
constexpr std::int32_t kCc1Polarity = 14031;
constexpr std::int32_t kCc2Source = 14042;
constexpr std::int32_t kGpo0Source = 200384;
constexpr std::int32_t kGpo0Polarity = 200410;
constexpr std::int32_t kGpo2Source = 200386;
constexpr std::int32_t kGpo2Polarity = 200412;
constexpr std::int32_t kGpo3Source = 200387;
constexpr std::int32_t kGpo5Source = 200389;
constexpr std::int32_t kGpo5Polarity = 200415;
constexpr std::int32_t kGpo7Source = 200391;
constexpr std::int32_t kCcSel0 = 14001;
constexpr std::int32_t kDigitalOutput = 14020;
constexpr std::int32_t kDigitalInput = 14010;

constexpr std::int32_t kGnd = 4;
constexpr std::int32_t kVcc = 5;
constexpr std::int32_t kCam0Exsync = 2000;
constexpr std::int32_t kCam1Exsync = 2010;

// The select ("s") or invert ("i") parameter of an output.
std::string ending(const char* half) { return half[0] == 's' ? "_SelectSignal_Select" : "_Polarity_Invert"; }
std::string gpo(int n, const char* half) { return "OutputMapping_SelectGPO_Select" + std::to_string(n) + ending(half); }
std::string ccLine(int camera, int line, const char* half) {
    return "OutputMapping_CamTrigger" + std::to_string(camera) + "_CC" + std::to_string(line) + ending(half);
}

// ---- the tables ---------------------------------------------------------------------

TEST(CastrelSignalCodes, TranslateToSelectIndexAndInvertBit) {
    struct Case {
        std::int32_t code;
        std::int32_t polarity;
        SignalSelect expected;
    };
    const Case cases[] = {
        {kGnd, 0, {0, 0}},  {kGnd, 1, {0, 0}},  {kVcc, 0, {0, 1}},  {kVcc, 1, {0, 1}},
        {2000, 1, {1, 0}},  {2000, 0, {1, 1}},  {2008, 1, {5, 0}},  {2010, 1, {6, 0}},
        {2018, 0, {10, 1}}, {1001, 1, {21, 0}}, {1071, 0, {28, 1}}, {1081, 1, {29, 0}},
        {1111, 1, {32, 0}}, {1111, 0, {32, 1}}, {2100, 1, {33, 0}}, {2103, 0, {36, 1}},
        {2110, 1, {37, 0}}, {2113, 1, {40, 0}},
        {2000, 7, {1, 0}},  // only polarity 0 inverts
    };
    for (const Case& c : cases) {
        EXPECT_EQ(translateSignalSource(kLineScanSignalSources, c.code, c.polarity), c.expected)
            << c.code << " polarity " << c.polarity;
    }
    for (std::int32_t unknown : {0, 3, 1000, 2009, 2104, -1}) {
        EXPECT_THROW(
            {
                try {
                    (void)translateSignalSource(kLineScanSignalSources, unknown, 1);
                } catch (std::int32_t code) {
                    EXPECT_EQ(code, ErrFailure);
                    throw;
                }
            },
            std::int32_t)
            << unknown;
    }
}

// Every source the applet's lists offer has a select index, never one of 11 to 20.
TEST(CastrelSignalCodes, EveryListedSourceHasASelectIndex) {
    for (auto list : {enum_table::kOutputSignalSource, enum_table::kEventAndAnalyzerSource}) {
        for (const auto& row : kCastrelEnumTables[list]) {
            const SignalSelect selected = translateSignalSource(kLineScanSignalSources, row.value, 1);
            EXPECT_TRUE(selected.select <= 10 || (selected.select >= 21 && selected.select <= 40)) << row.value;
        }
    }
}

TEST(CastrelLegacyCcCodes, TranslateForTheProcessCamera) {
    struct Case {
        std::int32_t cameraExsync;
        std::int32_t value;
        SignalAndPolarity expected;
    };
    const Case cases[] = {
        {kCam0Exsync, 0, {2000, 1}}, {kCam1Exsync, 0, {2010, 1}},  {kCam0Exsync, 6, {2000, 0}},
        {kCam0Exsync, 1, {2001, 1}}, {kCam1Exsync, 7, {2011, 0}},  {kCam0Exsync, 2, {2002, 1}},
        {kCam1Exsync, 8, {2012, 0}}, {kCam0Exsync, 4, {kGnd, 1}},  {kCam1Exsync, 5, {kVcc, 1}},
        {kCam0Exsync, 1020, {1021, 0}}, {kCam1Exsync, 1071, {1071, 1}}, {kCam0Exsync, 1110, {1111, 0}},
        {kCam0Exsync, 1081, {1081, 1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(translateCcSource(kLineScanLegacyCcCodes, c.cameraExsync, c.value), c.expected)
            << c.value << " camera " << c.cameraExsync;
    }
    EXPECT_EQ(translateCcSource(kLineScanLegacyCcCodes, kCam0Exsync, -1), std::nullopt);
    EXPECT_THROW((void)translateCcSource(kLineScanLegacyCcCodes, kCam0Exsync, 3), std::int32_t);
}

TEST(CastrelLegacyCcCodes, ReverseMapNamesOnlyTheProcessCamera) {
    struct Case {
        std::int32_t cameraExsync;
        std::int32_t signal;
        std::int32_t polarity;
        std::int32_t expected;
    };
    const Case cases[] = {
        {kCam0Exsync, 2010, 1, -1}, {kCam1Exsync, 2010, 1, 0},   {kCam0Exsync, 2001, 0, 7},
        {kCam0Exsync, 2007, 1, -1}, {kCam0Exsync, 2100, 0, -1},  {kCam1Exsync, 2002, 1, -1},
        {kCam1Exsync, 2012, 0, 8},  {kCam0Exsync, kGnd, 0, 4},   {kCam1Exsync, kVcc, 0, 5},
        {kCam0Exsync, 1021, 0, 1020}, {kCam0Exsync, 1021, 3, 1020},  // any polarity but 1 is the NOT form
        {kCam0Exsync, 1111, 1, 1111}, {kCam1Exsync, 1080, 1, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(reverseCcSource(kLineScanLegacyCcCodes, c.cameraExsync, c.signal, c.polarity), c.expected)
            << c.signal << "/" << c.polarity << " camera " << c.cameraExsync;
    }
    // Every legacy code comes back from what it translates to, on either camera.
    for (std::int32_t camera : {kCam0Exsync, kCam1Exsync}) {
        for (const auto& row : kCastrelEnumTables[enum_table::kLegacyCCSelect]) {
            if (row.value == -1) continue;
            const auto translated = translateCcSource(kLineScanLegacyCcCodes, camera, row.value);
            ASSERT_TRUE(translated.has_value()) << row.value;
            EXPECT_EQ(reverseCcSource(kLineScanLegacyCcCodes, camera, translated->signal, translated->polarity),
                      row.value);
        }
    }
}

// ---- through the exports ----------------------------------------------------------------

using CastrelIoMappingTest = IoMappingFixture;

// Select index then invert bit, with the writing process's DMA index; the
// other half of the pair is the one the board holds.
TEST_F(CastrelIoMappingTest, SharedOutputsWriteSelectThenInvertFromTheBoardsPair) {
    struct Step {
        std::int32_t id;
        std::int32_t value;
        std::uint32_t port;
        std::int64_t select;
        std::int64_t invert;
    };
    const Step steps[] = {
        {kGpo0Source, kVcc, 0, 0, 1},     // VCC is inverted whatever the polarity
        {kGpo0Polarity, 0, 0, 0, 1},
        {kGpo0Source, 1011, 1, 22, 1},    // GPI 1 low active
        {kGpo0Polarity, 1, 1, 22, 0},
        {kGpo0Source, kGnd, 0, 0, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << s.id << " = " << s.value << " port " << s.port);
        ASSERT_EQ(set(s.id, s.value, s.port), 0);
        EXPECT_EQ(takeWrites(),
                  (std::vector<Write>{ioWrite(gpo(0, "s"), s.port, s.select), ioWrite(gpo(0, "i"), s.port, s.invert)}));
        EXPECT_EQ(get(s.id, 0), s.value);
        EXPECT_EQ(get(s.id, 1), s.value);
    }
}

// A source set through process 1 is what process 0 reads and combines with:
// process 0's polarity write uses camera 1's ExSync2 (select 7), not the
// camera-0 ExSync its own shadow still holds.
TEST_F(CastrelIoMappingTest, AnOutputSetThroughOneProcessIsTheOtherProcesssToo) {
    ASSERT_EQ(set(kGpo2Source, 2011, 1), 0);
    EXPECT_EQ(get(kGpo2Source, 0), 2011);
    takeWrites();
    ASSERT_EQ(set(kGpo2Polarity, 0, 0), 0);
    EXPECT_EQ(takeWrites(), (std::vector<Write>{ioWrite(gpo(2, "s"), 0, 7), ioWrite(gpo(2, "i"), 0, 1)}));
    EXPECT_EQ(get(kGpo2Polarity, 1), 0);
}

// Each process drives its own camera's lines from its own pair.
TEST_F(CastrelIoMappingTest, CameraLinesStayWithTheirProcess) {
    ASSERT_EQ(set(kCc1Source, 1021, 0), 0);
    EXPECT_EQ(takeWrites(), (std::vector<Write>{ioWrite(ccLine(0, 1, "s"), 0, 23), ioWrite(ccLine(0, 1, "i"), 0, 0)}));
    EXPECT_EQ(get(kCc1Source, 0), 1021);
    EXPECT_EQ(get(kCc1Source, 1), kCam1Exsync);

    ASSERT_EQ(set(kCc1Polarity, 0, 1), 0);
    EXPECT_EQ(takeWrites(), (std::vector<Write>{ioWrite(ccLine(1, 1, "s"), 1, 6), ioWrite(ccLine(1, 1, "i"), 1, 1)}));
    EXPECT_EQ(get(kCc1Polarity, 1), 0);
    EXPECT_EQ(get(kCc1Polarity, 0), 1);
}

TEST_F(CastrelIoMappingTest, ValuesOutsideTheirListAreRefused) {
    struct Case {
        std::int32_t id;
        std::int32_t value;
    };
    const Case cases[] = {
        {kCc2Source, 2100},       // transfer signals are for analyzers and events only
        {kGpo0Source, 2103},      {kGpo0Source, 3},        {kGpo0Polarity, 2},
        {kCc1Polarity, -1},       {kCcSel0, 3},            {kCcSel0, 2000},
        {kDigitalOutput, 4},      {kDigitalOutput, -2},
    };
    for (const Case& c : cases) {
        for (std::uint32_t port : {0u, 1u}) {
            SCOPED_TRACE(testing::Message() << c.id << " = " << c.value << " port " << port);
            const std::int32_t before = get(c.id, port);
            EXPECT_EQ(set(c.id, c.value, port), ErrOutOfRange);
            EXPECT_EQ(get(c.id, port), before);
        }
    }
    EXPECT_TRUE(writes().empty());
}

// Bit 0 drives GPO 3, bit 1 GPO 7 as fixed levels; what reads back is
// derived from the two outputs' sources, whoever set them.
TEST_F(CastrelIoMappingTest, DigitalOutputDrivesGpo3And7AsLevels) {
    ASSERT_EQ(set(kDigitalOutput, 2, 0), 0);
    EXPECT_EQ(takeWrites(), (std::vector<Write>{ioWrite(gpo(3, "s"), 0, 0), ioWrite(gpo(3, "i"), 0, 0),
                                                ioWrite(gpo(7, "s"), 0, 0), ioWrite(gpo(7, "i"), 0, 1)}));
    EXPECT_EQ(get(kDigitalOutput, 1), 2);
    EXPECT_EQ(get(kGpo3Source, 1), kGnd);
    EXPECT_EQ(get(kGpo7Source, 1), kVcc);

    ASSERT_EQ(set(kDigitalOutput, -1, 1), 0);
    EXPECT_TRUE(takeWrites().empty());
    EXPECT_EQ(get(kDigitalOutput, 0), 2);

    ASSERT_EQ(set(kDigitalOutput, 1, 1), 0);
    EXPECT_EQ(takeWrites(), (std::vector<Write>{ioWrite(gpo(3, "s"), 1, 0), ioWrite(gpo(3, "i"), 1, 1),
                                                ioWrite(gpo(7, "s"), 1, 0), ioWrite(gpo(7, "i"), 1, 0)}));
    EXPECT_EQ(get(kDigitalOutput, 0), 1);

    ASSERT_EQ(set(kGpo7Source, 2000, 0), 0);
    EXPECT_EQ(get(kDigitalOutput, 1), -1);
}

TEST_F(CastrelIoMappingTest, LegacyCcSelectDrivesTheProcessCameraLine) {
    ASSERT_EQ(set(kCcSel0, 1020, 0), 0);  // not input 2
    EXPECT_EQ(takeWrites(), (std::vector<Write>{ioWrite(ccLine(0, 1, "s"), 0, 23), ioWrite(ccLine(0, 1, "i"), 0, 0),
                                                ioWrite(ccLine(0, 1, "s"), 0, 23), ioWrite(ccLine(0, 1, "i"), 0, 1)}));
    EXPECT_EQ(get(kCc1Source, 0), 1021);
    EXPECT_EQ(get(kCc1Polarity, 0), 0);
    EXPECT_EQ(get(kCcSel0, 0), 1020);
    EXPECT_EQ(get(kCcSel0, 1), 0);  // camera 1's line is still its own ExSync

    ASSERT_EQ(set(kCcSel0, -1, 0), 0);  // other: accepted, nothing changes
    EXPECT_TRUE(takeWrites().empty());
    EXPECT_EQ(get(kCcSel0, 0), 1020);

    ASSERT_EQ(set(kCcSel0, 8, 1), 0);  // !Flash of camera 1
    EXPECT_EQ(get(kCc1Source, 1), 2012);
    EXPECT_EQ(get(kCc1Polarity, 1), 0);
    EXPECT_EQ(get(kCcSel0, 1), 8);

    ASSERT_EQ(set(kCc1Source, kCam1Exsync, 0), 0);  // the other camera's ExSync has no legacy code
    EXPECT_EQ(get(kCcSel0, 0), -1);

    // FG_CCSEL1 to FG_CCSEL3 drive CC2 to CC4.
    for (std::int32_t n = 1; n <= 3; ++n) {
        takeWrites();
        ASSERT_EQ(set(kCcSel0 + n, 1081, 1), 0);
        EXPECT_EQ(get(kCc1Source + n, 1), 1081);
        EXPECT_EQ(writes().front(), ioWrite(ccLine(1, n + 1, "s"), 1, 29));
        EXPECT_EQ(get(kCcSel0 + n, 1), 1081);
    }
}

// The board's pair changes only once both writes succeeded; a
// select index already written stays, and the code comes back.
TEST_F(CastrelIoMappingTest, AFailedWriteLeavesTheBoardsPair) {
    failWriteOf(gpo(5, "i"));
    EXPECT_EQ(set(kGpo5Polarity, 0, 0), kLibraryCode);
    EXPECT_EQ(takeWrites(), (std::vector<Write>{ioWrite(gpo(5, "s"), 0, 7)}));
    EXPECT_EQ(get(kGpo5Polarity, 0), 1);
    EXPECT_EQ(get(kGpo5Polarity, 1), 1);

    failWriteOf(gpo(5, "s"));
    EXPECT_EQ(set(kGpo5Source, 1001, 1), kLibraryCode);
    EXPECT_TRUE(takeWrites().empty());
    EXPECT_EQ(get(kGpo5Source, 0), 2011);

    // Nothing of the failed attempts lingers: the next write combines the
    // new source with the polarity the design has.
    ASSERT_EQ(set(kGpo5Source, 1001, 1), 0);
    EXPECT_EQ(takeWrites(), (std::vector<Write>{ioWrite(gpo(5, "s"), 1, 21), ioWrite(gpo(5, "i"), 1, 0)}));
}

// A legacy select whose polarity write fails reports it; the source its
// first setter wrote stays, the polarity keeps its old value.
TEST_F(CastrelIoMappingTest, AFailedLegacySelectKeepsTheSourceAlreadyWritten) {
    failWriteOf(ccLine(0, 1, "i"), 1);
    EXPECT_EQ(set(kCcSel0, 1020, 0), kLibraryCode);
    EXPECT_EQ(get(kCc1Source, 0), 1021);
    EXPECT_EQ(get(kCc1Polarity, 0), 1);
    EXPECT_EQ(get(kCcSel0, 0), 1021);
}

// With the throw flag clear (a configuration load) a failed write is silent
// and the board's pair still names what the design has.
TEST_F(CastrelIoMappingTest, AFailedWriteDuringALoadIsSilentAndLeavesTheBoardsPair) {
    const std::string path = velk::test::scratchPath(".wqf");
    ASSERT_EQ(api.Fg_saveConfig(&cell, path.c_str()), 0);
    std::string file = velk::test::readFile(path);
    const std::string from = "FG_TRIGGEROUT_GPO_5_POLARITY=1;";
    for (std::size_t at = file.find(from); at != std::string::npos; at = file.find(from, at)) {
        file.replace(at, from.size(), "FG_TRIGGEROUT_GPO_5_POLARITY=0;");
    }
    const std::string changed = velk::test::writeScratchFile(file, ".wqf");

    failWriteOf(gpo(5, "i"), 0, -1);
    EXPECT_EQ(api.Fg_loadConfig(&cell, changed.c_str()), 0);
    EXPECT_EQ(get(kGpo5Polarity, 0), 1);
    EXPECT_EQ(get(kGpo5Polarity, 1), 1);

    velk_sim_clear_failures();
    EXPECT_EQ(api.Fg_loadConfig(&cell, changed.c_str()), 0);
    EXPECT_EQ(get(kGpo5Polarity, 0), 0);
}

// A save writes each camera line's legacy code (-1 where none names the
// line's signal); a load applies that code after the line's source and
// polarity, so a code overrides them and -1 leaves them as the file has them.
TEST_F(CastrelIoMappingTest, LegacyCodesAreSavedAndAppliedLastOnLoad) {
    ASSERT_EQ(set(kCc1Source, kCam1Exsync, 0), 0);  // the other camera's: no legacy code names it
    ASSERT_EQ(set(kCc1Source, 1001, 1), 0);  // input 0
    const std::string file = save();
    EXPECT_EQ(velk::test::keyValue(file, "[Port A]", "FG_CCSEL0"), "-1");
    EXPECT_EQ(velk::test::keyValue(file, "[Port B]", "FG_CCSEL0"), "1001");

    std::string changed = velk::test::withKey(file, "[Port A]", "FG_CC1_SOURCE", "1011");
    changed = velk::test::withKey(changed, "[Port B]", "FG_CCSEL0", "0");
    ASSERT_EQ(load(changed), 0);
    EXPECT_EQ(get(kCc1Source, 0), 1011);  // -1 kept the file's source
    EXPECT_EQ(get(kCcSel0, 0), 1011);
    EXPECT_EQ(get(kCc1Source, 1), kCam1Exsync);  // the code overrode it
    EXPECT_EQ(get(kCcSel0, 1), 0);
}

// The input states are read from the design at each request, on either port.
TEST_F(CastrelIoMappingTest, DigitalInputReadsTheDesign) {
    const std::string status = velk::test::ioCq("Inputs_InputStatus_Status");
    ASSERT_EQ(velk_sim_cq_set_int(status.c_str(), 0xA5F), 0);
    EXPECT_EQ(get(kDigitalInput, 0), 0xA5F);
    EXPECT_EQ(get(kDigitalInput, 1), 0xA5F);
    std::int32_t value = 1;
    EXPECT_EQ(set(kDigitalInput, value, 0), ErrUnavailable);
    velk_sim_inject_failure("Fg_getParameterWithType", velk_sim_cq_id(status.c_str()), 0, 1, kLibraryCode);
    EXPECT_EQ(api.Fg_getParameterWithType(&cell, kDigitalInput, &value, 1, FG_VALUE_TYPE_INT32), kLibraryCode);
}

}  // namespace
