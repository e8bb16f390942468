// The output mapping: the signal codes and legacy camera-control codes,
// and through the exports the camera-control lines of each
// camera, the general-purpose and front outputs both cameras share, the
// legacy CC select and digital output and input parameters, with rollback
// of failed writes.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "../framework/temp_files.h"
#include "io_mapping_fixture.h"

namespace {

using velk::test::ioWrite;
using velk::test::IoMappingFixture;
using velk::test::kLibraryCode;
using velk::test::Write;
namespace sdk = velk::applets::sdk;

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

// ---- the codes -----------------------------------------------------------------------

using IoMappingFamily = IoMappingFixture;

// A signal code becomes the design's select index and invert bit: GND and
// VCC are select 0 with their level as the invert bit, every other signal is
// inverted by polarity 0. The transfer signals are the analyzers' and
// events' own (their tests cover them).
TEST_P(IoMappingFamily, SignalCodesBecomeSelectIndexAndInvertBit) {
    struct Case {
        std::int32_t code;
        std::int32_t polarity;
        std::int64_t select;
        std::int64_t invert;
    };
    const Case cases[] = {
        {kGnd, 0, 0, 0},   {kGnd, 1, 0, 0},   {kVcc, 0, 0, 1},     {kVcc, 1, 0, 1},    {2000, 1, 1, 0},
        {2000, 0, 1, 1},   {2008, 1, 5, 0},   {2010, 1, 6, 0},     {2018, 0, 10, 1},   {1001, 1, 21, 0},
        {1071, 0, 28, 1},  {1081, 1, 29, 0},  {1111, 1, 32, 0},    {1111, 0, 32, 1},
    };
    for (const Case& c : cases) {
        if (!twoCameras() && c.code >= kCam1Exsync && c.code < 2100) continue;  // camera 1's signals
        SCOPED_TRACE(testing::Message() << c.code << " polarity " << c.polarity);
        ASSERT_EQ(set(sdk::FG_TRIGGEROUT_GPO_0_SOURCE, c.code, 0), 0);
        takeWrites();
        ASSERT_EQ(set(sdk::FG_TRIGGEROUT_GPO_0_POLARITY, c.polarity, 0), 0);
        EXPECT_EQ(takeWrites(), (std::vector<Write>{ioWrite(gpo(0, "s"), 0, c.select),
                                                    ioWrite(gpo(0, "i"), 0, c.invert)}));
    }
    for (std::int32_t unknown : {0, 3, 1000, 2009, 2104, -1}) {
        EXPECT_EQ(set(sdk::FG_TRIGGEROUT_GPO_0_SOURCE, unknown, 0), ErrOutOfRange) << unknown;
    }
    EXPECT_TRUE(takeWrites().empty());
}

// A board of one camera has no second camera's signals: no output, line,
// analyzer or event takes one, and nothing is written.
TEST_P(IoMappingFamily, OneCameraRefusesTheSecondCamerasSignals) {
    if (twoCameras()) GTEST_SKIP() << "both cameras' signals are sources";
    const std::pair<std::int32_t, std::int32_t> refused[] = {
        {sdk::FG_TRIGGEROUT_GPO_0_SOURCE, kCam1Exsync}, {sdk::FG_CC1_SOURCE, 2012},
        {sdk::FG_SIGNAL_ANALYZER_0_SOURCE, 2110},       {sdk::FG_CUSTOM_SIGNAL_EVENT_1_SOURCE, 2018},
    };
    takeWrites();
    for (const auto& [id, source] : refused) {
        const std::int32_t before = get(id, 0);
        EXPECT_EQ(set(id, source, 0), ErrOutOfRange) << id << " " << source;
        EXPECT_EQ(get(id, 0), before) << id;
    }
    EXPECT_TRUE(takeWrites().empty());
}

// Every source the outputs' and the analyzers' lists offer is taken and has
// a select index, never one of 11 to 20.
TEST_P(IoMappingFamily, EveryListedSourceHasASelectIndex) {
    for (const auto& [source, select] :
         {std::pair{sdk::FG_TRIGGEROUT_GPO_0_SOURCE, gpo(0, "s")},
          std::pair{sdk::FG_SIGNAL_ANALYZER_0_SOURCE, std::string("Analyzer_Analyzer0_Select_SelectSignal_Select")}}) {
        const ParameterInfoNode& list = nodeOrBlank(source);
        ASSERT_EQ(list.kind, PNK_ENUM);
        ASSERT_GT(list.u.enumeration.entryCount, 0);
        for (std::int32_t k = 0; k < list.u.enumeration.entryCount; ++k) {
            const std::int32_t code = list.u.enumeration.entryValues[k];
            takeWrites();
            ASSERT_EQ(set(source, code, 0), 0) << code;
            const std::vector<Write> written = takeWrites();
            ASSERT_EQ(written.size(), 2u) << code;
            EXPECT_EQ(written[0].id, velk_sim_cq_id(velk::test::ioCq(select).c_str())) << code;
            EXPECT_TRUE(written[0].value <= 10 || (written[0].value >= 21 && written[0].value <= 40)) << code;
        }
    }
}

// A legacy camera-control code names a signal of the process's own camera
// (its ExSync, ExSync2, flash, their negations), a level, or an input; it
// sets the first line's source and polarity.
TEST_P(IoMappingFamily, LegacyCcCodesTranslateForTheProcessCamera) {
    struct Case {
        std::uint32_t port;
        std::int32_t value;
        std::int32_t signal;
        std::int32_t polarity;
    };
    const Case cases[] = {
        {0, 0, 2000, 1},  {1, 0, 2010, 1},     {0, 6, 2000, 0},     {0, 1, 2001, 1},    {1, 7, 2011, 0},
        {0, 2, 2002, 1},  {1, 8, 2012, 0},     {0, 1020, 1021, 0},  {1, 1071, 1071, 1}, {0, 1110, 1111, 0},
        {0, 1081, 1081, 1}, {0, 4, kGnd, -2},  {1, 5, kVcc, -2},
    };
    for (const Case& c : cases) {
        if (c.port >= applet().cameras) continue;
        SCOPED_TRACE(testing::Message() << c.value << " port " << c.port);
        ASSERT_EQ(set(sdk::FG_CCSEL0, c.value, c.port), 0);
        EXPECT_EQ(get(sdk::FG_CC1_SOURCE, c.port), c.signal);
        if (c.polarity != -2) {
            EXPECT_EQ(get(sdk::FG_CC1_POLARITY, c.port), c.polarity);
        }
    }
    EXPECT_EQ(set(sdk::FG_CCSEL0, 3, 0), ErrOutOfRange);
}

// The legacy code of a line names only the process's own camera's signals:
// another camera's or an unlisted signal reads -1. Every legacy code comes
// back from what it sets, on either camera.
TEST_P(IoMappingFamily, LegacyCcCodesReadBackOnlyForTheProcessCamera) {
    struct Case {
        std::uint32_t port;
        std::int32_t signal;
        std::int32_t polarity;
        std::int32_t expected;
    };
    const Case cases[] = {
        {0, 2010, 1, -1}, {1, 2010, 1, 0},     {0, 2001, 0, 7},     {1, 2002, 1, -1},   {1, 2012, 0, 8},
        {0, kGnd, 0, 4},  {1, kVcc, 0, 5},     {0, 1021, 0, 1020},  {0, 1111, 1, 1111},
    };
    for (const Case& c : cases) {
        if (c.port >= applet().cameras || (!twoCameras() && c.signal >= kCam1Exsync && c.signal < 2100)) continue;
        SCOPED_TRACE(testing::Message() << c.signal << "/" << c.polarity << " port " << c.port);
        ASSERT_EQ(set(sdk::FG_CC1_SOURCE, c.signal, c.port), 0);
        ASSERT_EQ(set(sdk::FG_CC1_POLARITY, c.polarity, c.port), 0);
        EXPECT_EQ(get(sdk::FG_CCSEL0, c.port), c.expected);
    }
    const ParameterInfoNode& list = nodeOrBlank(sdk::FG_CCSEL0);
    ASSERT_EQ(list.kind, PNK_ENUM);
    for (std::uint32_t port : ports()) {
        for (std::int32_t k = 0; k < list.u.enumeration.entryCount; ++k) {
            const std::int32_t code = list.u.enumeration.entryValues[k];
            if (code == -1) continue;
            ASSERT_EQ(set(sdk::FG_CCSEL0, code, port), 0) << code;
            EXPECT_EQ(get(sdk::FG_CCSEL0, port), code) << code << " port " << port;
        }
    }
}

// ---- through the exports ----------------------------------------------------------------

// Select index then invert bit, with the writing process's DMA index; the
// other half of the pair is the one the board holds.
TEST_P(IoMappingFamily, SharedOutputsWriteSelectThenInvertFromTheBoardsPair) {
    struct Step {
        std::int32_t id;
        std::int32_t value;
        std::uint32_t port;
        std::int64_t select;
        std::int64_t invert;
    };
    const Step steps[] = {
        {sdk::FG_TRIGGEROUT_GPO_0_SOURCE, kVcc, 0, 0, 1},     // VCC is inverted whatever the polarity
        {sdk::FG_TRIGGEROUT_GPO_0_POLARITY, 0, 0, 0, 1},
        {sdk::FG_TRIGGEROUT_GPO_0_SOURCE, 1011, 1, 22, 1},    // GPI 1 low active
        {sdk::FG_TRIGGEROUT_GPO_0_POLARITY, 1, 1, 22, 0},
        {sdk::FG_TRIGGEROUT_GPO_0_SOURCE, kGnd, 0, 0, 0},
    };
    for (const Step& s : steps) {
        const std::uint32_t port = std::min(s.port, lastPort());
        SCOPED_TRACE(testing::Message() << s.id << " = " << s.value << " port " << port);
        ASSERT_EQ(set(s.id, s.value, port), 0);
        EXPECT_EQ(takeWrites(),
                  (std::vector<Write>{ioWrite(gpo(0, "s"), port, s.select), ioWrite(gpo(0, "i"), port, s.invert)}));
        EXPECT_EQ(get(s.id, 0), s.value);
        EXPECT_EQ(get(s.id, lastPort()), s.value);
    }
}

// A source set through process 1 is what process 0 reads and combines with:
// process 0's polarity write uses camera 1's ExSync2 (select 7), not the
// camera-0 ExSync its own shadow still holds.
TEST_P(IoMappingFamily, AnOutputSetThroughOneProcessIsTheOtherProcesssToo) {
    if (!twoCameras()) GTEST_SKIP() << "the test compares two cameras";
    ASSERT_EQ(set(sdk::FG_TRIGGEROUT_GPO_2_SOURCE, 2011, lastPort()), 0);
    EXPECT_EQ(get(sdk::FG_TRIGGEROUT_GPO_2_SOURCE, 0), 2011);
    takeWrites();
    ASSERT_EQ(set(sdk::FG_TRIGGEROUT_GPO_2_POLARITY, 0, 0), 0);
    EXPECT_EQ(takeWrites(), (std::vector<Write>{ioWrite(gpo(2, "s"), 0, 7), ioWrite(gpo(2, "i"), 0, 1)}));
    EXPECT_EQ(get(sdk::FG_TRIGGEROUT_GPO_2_POLARITY, lastPort()), 0);
}

// Each process drives its own camera's lines from its own pair.
TEST_P(IoMappingFamily, CameraLinesStayWithTheirProcess) {
    if (!twoCameras()) GTEST_SKIP() << "the test compares two cameras";
    ASSERT_EQ(set(sdk::FG_CC1_SOURCE, 1021, 0), 0);
    EXPECT_EQ(takeWrites(), (std::vector<Write>{ioWrite(ccLine(0, 1, "s"), 0, 23), ioWrite(ccLine(0, 1, "i"), 0, 0)}));
    EXPECT_EQ(get(sdk::FG_CC1_SOURCE, 0), 1021);
    EXPECT_EQ(get(sdk::FG_CC1_SOURCE, lastPort()), kCam1Exsync);

    ASSERT_EQ(set(sdk::FG_CC1_POLARITY, 0, lastPort()), 0);
    EXPECT_EQ(takeWrites(), (std::vector<Write>{ioWrite(ccLine(1, 1, "s"), lastPort(), 6), ioWrite(ccLine(1, 1, "i"), lastPort(), 1)}));
    EXPECT_EQ(get(sdk::FG_CC1_POLARITY, lastPort()), 0);
    EXPECT_EQ(get(sdk::FG_CC1_POLARITY, 0), 1);
}

TEST_P(IoMappingFamily, ValuesOutsideTheirListAreRefused) {
    struct Case {
        std::int32_t id;
        std::int32_t value;
    };
    const Case cases[] = {
        {sdk::FG_CC2_SOURCE, 2100},  // transfer signals are for analyzers and events only
        {sdk::FG_TRIGGEROUT_GPO_0_SOURCE, 2103},
        {sdk::FG_TRIGGEROUT_GPO_0_SOURCE, 3},
        {sdk::FG_TRIGGEROUT_GPO_0_POLARITY, 2},
        {sdk::FG_CC1_POLARITY, -1},
        {sdk::FG_CCSEL0, 3},
        {sdk::FG_CCSEL0, 2000},
        {sdk::FG_DIGIO_OUTPUT, 4},
        {sdk::FG_DIGIO_OUTPUT, -2},
    };
    for (const Case& c : cases) {
        for (std::uint32_t port : ports()) {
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
TEST_P(IoMappingFamily, DigitalOutputDrivesGpo3And7AsLevels) {
    ASSERT_EQ(set(sdk::FG_DIGIO_OUTPUT, 2, 0), 0);
    EXPECT_EQ(takeWrites(), (std::vector<Write>{ioWrite(gpo(3, "s"), 0, 0), ioWrite(gpo(3, "i"), 0, 0),
                                                ioWrite(gpo(7, "s"), 0, 0), ioWrite(gpo(7, "i"), 0, 1)}));
    EXPECT_EQ(get(sdk::FG_DIGIO_OUTPUT, lastPort()), 2);
    EXPECT_EQ(get(sdk::FG_TRIGGEROUT_GPO_3_SOURCE, lastPort()), kGnd);
    EXPECT_EQ(get(sdk::FG_TRIGGEROUT_GPO_7_SOURCE, lastPort()), kVcc);

    ASSERT_EQ(set(sdk::FG_DIGIO_OUTPUT, -1, lastPort()), 0);
    EXPECT_TRUE(takeWrites().empty());
    EXPECT_EQ(get(sdk::FG_DIGIO_OUTPUT, 0), 2);

    ASSERT_EQ(set(sdk::FG_DIGIO_OUTPUT, 1, lastPort()), 0);
    EXPECT_EQ(takeWrites(), (std::vector<Write>{ioWrite(gpo(3, "s"), lastPort(), 0), ioWrite(gpo(3, "i"), lastPort(), 1),
                                                ioWrite(gpo(7, "s"), lastPort(), 0), ioWrite(gpo(7, "i"), lastPort(), 0)}));
    EXPECT_EQ(get(sdk::FG_DIGIO_OUTPUT, 0), 1);

    ASSERT_EQ(set(sdk::FG_TRIGGEROUT_GPO_7_SOURCE, 2000, 0), 0);
    EXPECT_EQ(get(sdk::FG_DIGIO_OUTPUT, lastPort()), -1);
}

TEST_P(IoMappingFamily, LegacyCcSelectDrivesTheProcessCameraLine) {
    ASSERT_EQ(set(sdk::FG_CCSEL0, 1020, 0), 0);  // not input 2
    EXPECT_EQ(takeWrites(), (std::vector<Write>{ioWrite(ccLine(0, 1, "s"), 0, 23), ioWrite(ccLine(0, 1, "i"), 0, 0),
                                                ioWrite(ccLine(0, 1, "s"), 0, 23), ioWrite(ccLine(0, 1, "i"), 0, 1)}));
    EXPECT_EQ(get(sdk::FG_CC1_SOURCE, 0), 1021);
    EXPECT_EQ(get(sdk::FG_CC1_POLARITY, 0), 0);
    EXPECT_EQ(get(sdk::FG_CCSEL0, 0), 1020);
    if (twoCameras()) {
        EXPECT_EQ(get(sdk::FG_CCSEL0, lastPort()), 0);  // camera 1's line is still its own ExSync
    }

    ASSERT_EQ(set(sdk::FG_CCSEL0, -1, 0), 0);  // other: accepted, nothing changes
    EXPECT_TRUE(takeWrites().empty());
    EXPECT_EQ(get(sdk::FG_CCSEL0, 0), 1020);

    ASSERT_EQ(set(sdk::FG_CCSEL0, 8, lastPort()), 0);  // !Flash of the last camera
    EXPECT_EQ(get(sdk::FG_CC1_SOURCE, lastPort()), 2002 + 10 * static_cast<std::int32_t>(lastPort()));
    EXPECT_EQ(get(sdk::FG_CC1_POLARITY, lastPort()), 0);
    EXPECT_EQ(get(sdk::FG_CCSEL0, lastPort()), 8);

    // The other camera's ExSync (with one camera its ExSync2 inverted) has no legacy code.
    ASSERT_EQ(set(sdk::FG_CC1_SOURCE, twoCameras() ? kCam1Exsync : 2007, 0), 0);
    EXPECT_EQ(get(sdk::FG_CCSEL0, 0), -1);

    // FG_CCSEL1 to FG_CCSEL3 drive CC2 to CC4.
    for (std::int32_t n = 1; n <= 3; ++n) {
        takeWrites();
        ASSERT_EQ(set(sdk::FG_CCSEL0 + n, 1081, lastPort()), 0);
        EXPECT_EQ(get(sdk::FG_CC1_SOURCE + n, lastPort()), 1081);
        EXPECT_EQ(writes().front(), ioWrite(ccLine(static_cast<int>(lastPort()), n + 1, "s"), lastPort(), 29));
        EXPECT_EQ(get(sdk::FG_CCSEL0 + n, lastPort()), 1081);
    }
}

// The board's pair changes only once both writes succeeded; a
// select index already written stays, and the code comes back.
TEST_P(IoMappingFamily, AFailedWriteLeavesTheBoardsPair) {
    // The output starts on camera 1's ExSync2; with one camera it is given
    // camera 0's.
    std::int32_t source = 2011;
    std::int64_t select = 7;
    if (!twoCameras()) {
        source = 2001;
        ASSERT_EQ(set(sdk::FG_TRIGGEROUT_GPO_5_SOURCE, source, 0), 0);
        const std::vector<Write> made = takeWrites();
        ASSERT_EQ(made.size(), 2u);
        select = made[0].value;
    }
    failWriteOf(gpo(5, "i"));
    EXPECT_EQ(set(sdk::FG_TRIGGEROUT_GPO_5_POLARITY, 0, 0), kLibraryCode);
    EXPECT_EQ(takeWrites(), (std::vector<Write>{ioWrite(gpo(5, "s"), 0, select)}));
    EXPECT_EQ(get(sdk::FG_TRIGGEROUT_GPO_5_POLARITY, 0), 1);
    EXPECT_EQ(get(sdk::FG_TRIGGEROUT_GPO_5_POLARITY, lastPort()), 1);

    failWriteOf(gpo(5, "s"));
    EXPECT_EQ(set(sdk::FG_TRIGGEROUT_GPO_5_SOURCE, 1001, lastPort()), kLibraryCode);
    EXPECT_TRUE(takeWrites().empty());
    EXPECT_EQ(get(sdk::FG_TRIGGEROUT_GPO_5_SOURCE, 0), source);

    // Nothing of the failed attempts lingers: the next write combines the
    // new source with the polarity the design has.
    ASSERT_EQ(set(sdk::FG_TRIGGEROUT_GPO_5_SOURCE, 1001, lastPort()), 0);
    EXPECT_EQ(takeWrites(), (std::vector<Write>{ioWrite(gpo(5, "s"), lastPort(), 21), ioWrite(gpo(5, "i"), lastPort(), 0)}));
}

// A legacy select whose polarity write fails reports it; the source its
// first setter wrote stays, the polarity keeps its old value.
TEST_P(IoMappingFamily, AFailedLegacySelectKeepsTheSourceAlreadyWritten) {
    failWriteOf(ccLine(0, 1, "i"), 1);
    EXPECT_EQ(set(sdk::FG_CCSEL0, 1020, 0), kLibraryCode);
    EXPECT_EQ(get(sdk::FG_CC1_SOURCE, 0), 1021);
    EXPECT_EQ(get(sdk::FG_CC1_POLARITY, 0), 1);
    EXPECT_EQ(get(sdk::FG_CCSEL0, 0), 1021);
}

// With the throw flag clear (a configuration load) a failed write is silent
// and the board's pair still names what the design has.
TEST_P(IoMappingFamily, AFailedWriteDuringALoadIsSilentAndLeavesTheBoardsPair) {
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
    EXPECT_EQ(get(sdk::FG_TRIGGEROUT_GPO_5_POLARITY, 0), 1);
    EXPECT_EQ(get(sdk::FG_TRIGGEROUT_GPO_5_POLARITY, lastPort()), 1);

    velk_sim_clear_failures();
    EXPECT_EQ(api.Fg_loadConfig(&cell, changed.c_str()), 0);
    EXPECT_EQ(get(sdk::FG_TRIGGEROUT_GPO_5_POLARITY, 0), 0);
}

// A save writes each camera line's legacy code (-1 where none names the
// line's signal); a load applies that code after the line's source and
// polarity, so a code overrides them and -1 leaves them as the file has them.
TEST_P(IoMappingFamily, LegacyCodesAreSavedAndAppliedLastOnLoad) {
    // Camera A's first line and a second line: camera B's first, or with one
    // camera its second.
    const std::int32_t line = twoCameras() ? 0 : 1;
    const std::string section = twoCameras() ? "[Port B]" : "[Port A]";
    const std::string code = "FG_CCSEL" + std::to_string(line);
    // No legacy code names the other camera's ExSync (with one camera its ExSync2 inverted).
    ASSERT_EQ(set(sdk::FG_CC1_SOURCE, twoCameras() ? kCam1Exsync : 2007, 0), 0);
    ASSERT_EQ(set(sdk::FG_CC1_SOURCE + line, 1001, lastPort()), 0);  // input 0
    const std::string file = save();
    EXPECT_EQ(velk::test::keyValue(file, "[Port A]", "FG_CCSEL0"), "-1");
    EXPECT_EQ(velk::test::keyValue(file, section, code), "1001");

    std::string changed = velk::test::withKey(file, "[Port A]", "FG_CC1_SOURCE", "1011");
    changed = velk::test::withKey(changed, section, code, "0");
    ASSERT_EQ(load(changed), 0);
    EXPECT_EQ(get(sdk::FG_CC1_SOURCE, 0), 1011);  // -1 kept the file's source
    EXPECT_EQ(get(sdk::FG_CCSEL0, 0), 1011);
    // The code overrode it: the line's camera's ExSync.
    EXPECT_EQ(get(sdk::FG_CC1_SOURCE + line, lastPort()), twoCameras() ? kCam1Exsync : kCam0Exsync);
    EXPECT_EQ(get(sdk::FG_CCSEL0 + line, lastPort()), 0);
}

// The input states are read from the design at each request, on either port.
TEST_P(IoMappingFamily, DigitalInputReadsTheDesign) {
    const std::string status = velk::test::ioCq("Inputs_InputStatus_Status");
    ASSERT_EQ(velk_sim_cq_set_int(status.c_str(), 0xA5F), 0);
    EXPECT_EQ(get(sdk::FG_DIGIO_INPUT, 0), 0xA5F);
    EXPECT_EQ(get(sdk::FG_DIGIO_INPUT, lastPort()), 0xA5F);
    std::int32_t value = 1;
    EXPECT_EQ(set(sdk::FG_DIGIO_INPUT, value, 0), ErrUnavailable);
    velk_sim_inject_failure("Fg_getParameterWithType", velk_sim_cq_id(status.c_str()), 0, 1, kLibraryCode);
    EXPECT_EQ(api.Fg_getParameterWithType(&cell, sdk::FG_DIGIO_INPUT, &value, lastPort(), FG_VALUE_TYPE_INT32), kLibraryCode);
}

VELK_FAMILY_SUITE(IoMappingFamily, ioMapping);

}  // namespace
