// Orvalin's configuration files through the exports (the file a save writes
// after start-up, loading it back, the two passes per port, keys missing from
// a section), and what start-up reads of the design about itself, also from
// designs that describe themselves badly.
#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "../framework/temp_files.h"
#include "changed_design.h"
#include "design_log.h"
#include "orvalin_fixture.h"

namespace {

using velk::test::ExportAccess;
using velk::test::OrvalinFixture;
using velk::test::readFile;
using velk::test::replaced;
using velk::test::scratchPath;

const std::string kGolden = std::string(VELK_TEST_SOURCE_DIR) + "/../data/orvalin_start.wqf";

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) out.push_back(line);
    return out;
}

class OrvalinConfigTest : public ExportAccess<OrvalinFixture> {};

// Both port sections carry the same keys in the same order, each written
// from what the process holds after start-up.
TEST_F(OrvalinConfigTest, ASaveAfterStartUpWritesTheStartValues) {
    ASSERT_EQ(open(0), 0);
    const std::string golden = readFile(kGolden);
    ASSERT_FALSE(golden.empty());
    const std::string written = save();
    EXPECT_EQ(written, golden);

    const std::vector<std::string> all = lines(written);
    const auto portB = std::find(all.begin(), all.end(), "[Port B]\r");
    ASSERT_NE(portB, all.end());
    const auto portA = std::find(all.begin(), all.end(), "[Port A]\r");
    const std::vector<std::string> keysA(portA + 1, portB - 1);
    const std::vector<std::string> keysB(portB + 1, all.end());
    EXPECT_EQ(keysA, keysB);
}

TEST_F(OrvalinConfigTest, ASavedFileLoadsBackAndSavesAgainUnchanged) {
    ASSERT_EQ(open(0), 0);
    const std::string first = save();
    EXPECT_EQ(load(first), 0);
    EXPECT_EQ(lastError(), 0);
    EXPECT_EQ(save(), first);
}

// Pass 1 keeps every stored key's value, also of keys that no setter of the
// load takes (they act through the simulator mode and the LUT type); each
// port reads its own section.
TEST_F(OrvalinConfigTest, LoadedValuesAreWhatTheNextSaveWrites) {
    ASSERT_EQ(open(0), 0);
    struct Change {
        const char* section;
        const char* from;
        const char* to;
    };
    const Change changes[] = {
        {"[Port A]", "FG_CAMERASIMULATOR_HEIGHT=1024;", "FG_CAMERASIMULATOR_HEIGHT=480;"},
        {"[Port B]", "FG_PROCESSING_GAMMA=1;", "FG_PROCESSING_GAMMA=1.5;"},
        {"[Port B]", "FG_LUT_CUSTOM_FILE='';", "FG_LUT_CUSTOM_FILE='/data/curve.lut';"},
        {"[Port A]", "FG_WIDTH=1024;", "FG_WIDTH=1000;"},
        {"[Port B]", "FG_TRIGGERIN_POLARITY=0;", "FG_TRIGGERIN_POLARITY=1;"},
    };
    std::string file = readFile(kGolden);
    for (const Change& c : changes) file = replaced(file, c.from, c.to, c.section);
    ASSERT_EQ(load(file), 0);
    const std::string saved = save();
    for (const Change& c : changes) {
        const std::size_t section = saved.find(c.section);
        ASSERT_NE(section, std::string::npos);
        const std::size_t end = std::string(c.section) == "[Port A]" ? saved.find("[Port B]") : saved.size();
        EXPECT_NE(saved.substr(section, end - section).find(c.to), std::string::npos) << c.to;
    }
}

TEST_F(OrvalinConfigTest, AKeyMissingFromPortAIsTakenFromPortB) {
    ASSERT_EQ(open(1), 0);
    std::string file = readFile(kGolden);
    file = replaced(file, "FG_TIMEOUT=1000000;\r\n", "", "[Port A]");
    file = replaced(file, "FG_TIMEOUT=1000000;", "FG_TIMEOUT=5;", "[Port B]");
    EXPECT_EQ(load(file), 0);
}

TEST_F(OrvalinConfigTest, AKeyMissingFromPortBEndsTheLoad) {
    ASSERT_EQ(open(1), 0);
    const std::string file = replaced(readFile(kGolden), "FG_DEBUGFILE='';\r\n", "", "[Port B]");
    EXPECT_EQ(load(file), ErrConfigMismatch);
    EXPECT_EQ(lastError(), ErrConfigMismatch);
}

// Keys that are saved for the reader's information only are never read.
TEST_F(OrvalinConfigTest, KeysWrittenOnlyForInformationMayBeMissing) {
    ASSERT_EQ(open(1), 0);
    std::string file = readFile(kGolden);
    for (const char* key : {"FG_DEBUGSOURCE=0;\r\n", "FG_DEBUGINENABLE=0;\r\n", "FG_DEBUGOUTENABLE=0;\r\n"}) {
        file = replaced(file, key, "", "[Port A]");
        file = replaced(file, key, "", "[Port B]");
    }
    EXPECT_EQ(load(file), 0);
}

TEST_F(OrvalinConfigTest, AFileOfAnotherAppletIsRefused) {
    ASSERT_EQ(open(1), 0);
    EXPECT_EQ(load(replaced(readFile(kGolden), "Typ='Orvalin';", "Typ='Castrel';")), ErrConfigMismatch);
}

// ---- what start-up reads of the design --------------------------------------

// The highest pixel frequency of a port's parameter-info node.
double pixelFrequencyMaximum(velk::host::AppletApi& api, FgHandleCell* cell, int port) {
    const ParameterInfoNode* node = velk::test::findInfoNode(api.Fg_getParameterInfo(cell, port), 30106);
    if (node != nullptr) return node->u.doubleRange.max;
    ADD_FAILURE() << "no pixel-frequency node on port " << port;
    return 0.0;
}

class OrvalinDesignTest : public OrvalinFixture {
protected:
    // Opens Orvalin on its design with one text line changed.
    std::int32_t openWithDesignLine(const std::string& from, const std::string& to) {
        if (!design_.use(VELK_ORVALIN_HAP, "Orvalin", {{from, to}})) return -1;
        return open(1);
    }

private:
    velk::test::ChangedDesign design_;
};

constexpr double kLargestBelow500 = 499.99999999999994;

TEST_F(OrvalinDesignTest, StartUpSetsThePixelFrequencyLimitOfBothPorts) {
    ASSERT_EQ(open(1), 0);
    EXPECT_EQ(pixelFrequencyMaximum(api, &cell, 0), kLargestBelow500);
    EXPECT_EQ(pixelFrequencyMaximum(api, &cell, 1), kLargestBelow500);
    EXPECT_LT(kLargestBelow500, 500.0);
}

// A self-description the applet cannot use ends the set-up where it stands:
// the open still succeeds, and what comes later (the limit of the port, the
// whole of process 1) keeps its start value.
TEST_F(OrvalinDesignTest, ABadSelfDescriptionEndsTheSetUpQuietly) {
    struct Case {
        const char* from;
        const char* to;
        bool portAReached;
    };
    const Case cases[] = {
        {"Device1_Process0_Debug_Type1 text access=ro init=\"Inject\"",
         "Device1_Process0_Debug_Type1 text access=ro init=\"inject\"", false},
        {"Device1_Process0_Debug_Type1 text access=ro init=\"Inject\"",
         "Device1_Process0_Debug_Type1 text access=ro init=\"Inject \"", false},
        {"Device1_Process0_Debug_Entries text access=ro init=\"3\"",
         "Device1_Process0_Debug_Entries text access=ro init=\"x\"", false},
        {"Device1_Process0_Debug_Entries text access=ro init=\"3\"",
         "Device1_Process0_Debug_Entries text access=ro init=\"\"", false},
        {"Device1_Process0_OutputFormat_FG_FORMAT_Input2 text access=ro init=\"FG_COL36\"",
         "Device1_Process0_OutputFormat_FG_FORMAT_Input2 text access=ro init=\"FG_COL99\"", false},
        {"Device1_Process1_OutputFormat_FG_FORMAT_MaxBits text access=ro init=\"16\"",
         "Device1_Process1_OutputFormat_FG_FORMAT_MaxBits text access=ro init=\"1z\"", true},
        {"Device1_Process1_Debug_Name2 text", "Device1_Process1_Debug_Nome2 text", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        ASSERT_EQ(openWithDesignLine(c.from, c.to), 0);
        EXPECT_EQ(pixelFrequencyMaximum(api, &cell, 0), c.portAReached ? kLargestBelow500 : 4000.0);
        EXPECT_EQ(pixelFrequencyMaximum(api, &cell, 1), 4000.0);
        api.Fg_FreeGrabber(&cell);
        cell = nullptr;
        TearDown();
    }
}

// Long texts are read whole and cut to their fields; one digit counts up
// to nine sources and one or two digits give the maximum bits.
TEST_F(OrvalinDesignTest, LongTextsAndShortCountsAreTakenSafely) {
    const std::string longName(600, 'n');
    ASSERT_EQ(openWithDesignLine("init=\"CameraIn\"", "init=\"" + longName + "\""), 0);
    EXPECT_EQ(pixelFrequencyMaximum(api, &cell, 1), kLargestBelow500);
    api.Fg_FreeGrabber(&cell);
    cell = nullptr;
    TearDown();
    ASSERT_EQ(openWithDesignLine("Device1_Process0_OutputFormat_FG_FORMAT_MaxBits text access=ro init=\"16\"",
                                 "Device1_Process0_OutputFormat_FG_FORMAT_MaxBits text access=ro init=\"8\""),
              0);
    EXPECT_EQ(pixelFrequencyMaximum(api, &cell, 1), kLargestBelow500);
}

}  // namespace
