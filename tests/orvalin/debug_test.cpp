// Orvalin's debug and injection interface through the exports: which debug
// source each process may select and what the selection changes in the
// parameter-info tree, the design parameters the handlers reach by name
// (with their DMA index and value type), the read-modify-write of the
// operation mode, the failures of the design and of the library's own save,
// and the texts read back whole.
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "../framework/temp_files.h"
#include "changed_design.h"
#include "design_log.h"
#include "orvalin_fixture.h"

namespace {

using velk::test::OrvalinFixture;
using velk::test::readFile;
using velk::test::scratchPath;

constexpr std::int32_t kDebugFile = 900000;
constexpr std::int32_t kDebugSource = 900001;
constexpr std::int32_t kDebugInEnable = 900002;
constexpr std::int32_t kDebugInsert = 900003;
constexpr std::int32_t kDebugOutEnable = 900004;
constexpr std::int32_t kDebugSourceName = 900006;
constexpr std::int32_t kDebugOutXPos = 900007;
constexpr std::int32_t kDebugOutYPos = 900008;
constexpr std::int32_t kDebugOutPixel = 900009;
constexpr std::int32_t kDebugWritePixel = 900010;
constexpr std::int32_t kDebugWriteFlag = 900011;
constexpr std::int32_t kDebugReady = 900012;
constexpr std::int32_t kDebugSaveConfig = 900013;

constexpr std::uint64_t kLargestPixel = (std::uint64_t{1} << 57) - 1;

// A design parameter of a debug source of a process.
std::string sourceCq(int process, const char* path, const char* suffix) {
    return "Device1_Process" + std::to_string(process) + "_" + path + suffix;
}

class OrvalinDebugTest : public OrvalinFixture {
protected:
    void SetUp() override { OrvalinFixture::SetUp(); }

    // Opens Orvalin on its design with one text replaced.
    std::int32_t openWithDesign(const std::string& from, const std::string& to) {
        if (!design_.use(VELK_ORVALIN_HAP, "Orvalin", {{from, to}})) return -1;
        return open(1);
    }

    std::int32_t set32(std::int32_t id, std::int32_t value, std::uint32_t port) {
        return api.Fg_setParameterWithType(&cell, id, &value, port, FG_VALUE_TYPE_INT32);
    }
    std::int32_t set64(std::int32_t id, std::uint64_t value, std::uint32_t port) {
        return api.Fg_setParameterWithType(&cell, id, &value, port, FG_VALUE_TYPE_UINT64);
    }
    std::int32_t setText(std::int32_t id, const std::string& text, std::uint32_t port) {
        return api.Fg_setParameterWithType(&cell, id, text.c_str(), port, FG_VALUE_TYPE_CHAR_PTR);
    }
    // A 32-bit answer, or the code in place of a failed answer.
    std::int64_t get32(std::int32_t id, std::uint32_t port) {
        std::uint32_t value = 0xdeadbeef;
        const std::int32_t result = api.Fg_getParameterWithType(&cell, id, &value, port, FG_VALUE_TYPE_UINT32);
        return result == 0 ? std::int64_t{value} : std::int64_t{result};
    }
    std::uint64_t get64(std::int32_t id, std::uint32_t port) {
        std::uint64_t value = 0;
        EXPECT_EQ(api.Fg_getParameterWithType(&cell, id, &value, port, FG_VALUE_TYPE_UINT64), 0);
        return value;
    }
    // A text read whole through the handed-out copy; the code when refused.
    std::string getText(std::int32_t id, std::uint32_t port) {
        char* text = nullptr;
        const std::int32_t result = api.Fg_getParameterWithType(&cell, id, &text, port, FG_VALUE_TYPE_STRING_HANDOUT);
        if (result != 0) return "error " + std::to_string(result);
        std::string copy(text);
        EXPECT_EQ(api.Fg_freeParameterStringWithType(&cell, id, text, port, FG_VALUE_TYPE_STRING_HANDOUT), 0);
        return copy;
    }

    // A node of the applet's parameter-info tree of a port.
    const ParameterInfoNode* node(std::int32_t port, std::int32_t id) {
        const ParameterInfoNode* hit = velk::test::findInfoNode(api.Fg_getParameterInfo(&cell, port), id);
        if (hit == nullptr) ADD_FAILURE() << "no node " << id << " on port " << port;
        return hit;
    }
    std::int32_t outEnableAccess(std::int32_t port) { return node(port, kDebugOutEnable)->accessFlags; }
    std::uint32_t outPixelMaximum(std::int32_t port) {
        return static_cast<std::uint32_t>(node(port, kDebugOutPixel)->u.int32Range.max);
    }

    // The typed sets that reached the design since the last clear.
    static std::vector<VelkSimWrite> writes() { return velk::test::rawWrites(); }
    static void expectOneWrite(const std::string& name, std::uint32_t dma, std::int32_t type, std::int64_t value,
                               const char* text = nullptr) {
        const std::vector<VelkSimWrite> log = writes();
        ASSERT_EQ(log.size(), 1u) << name;
        EXPECT_EQ(log[0].id, velk_sim_cq_id(name.c_str())) << name;
        EXPECT_GT(log[0].id, 0) << name;
        EXPECT_EQ(log[0].dmaIndex, dma) << name;
        EXPECT_EQ(log[0].valueType, type) << name;
        if (text != nullptr) {
            EXPECT_STREQ(log[0].text, text) << name;
        } else {
            EXPECT_EQ(log[0].intValue, value) << name;
        }
    }

private:
    velk::test::ChangedDesign design_;
};

// The design states three sources per process: an index below three is
// taken, anything else is refused and leaves the selection as it was, on
// either process.
TEST_F(OrvalinDebugTest, TheSourceIndexMustBeBelowTheDesignsCount) {
    ASSERT_EQ(open(1), 0);
    velk_sim_write_clear();
    struct Case {
        std::uint32_t value;
        std::int32_t result;
        std::int64_t selected;
    };
    const Case cases[] = {{2, 0, 2}, {3, ErrOutOfRange, 2}, {0xFFFFFFFFu, ErrOutOfRange, 2},
                          {0x80000000u, ErrOutOfRange, 2}, {0, 0, 0}, {16, ErrOutOfRange, 0}};
    for (std::uint32_t port : {0u, 1u}) {
        for (const Case& c : cases) {
            EXPECT_EQ(set32(kDebugSource, static_cast<std::int32_t>(c.value), port), c.result) << c.value;
            EXPECT_EQ(get32(kDebugSource, port), c.selected) << c.value;
        }
    }
    EXPECT_EQ(velk_sim_write_count(), 0u) << "the selection alone writes nothing";
}

// A design stating no source refuses every index, 0 included, instead of
// letting the count's wrap-around admit any; one stating more sources than
// it describes admits only those described. Name-built accesses then have
// no source to reach.
TEST_F(OrvalinDebugTest, AnIndexPastTheSourcesStartUpReadIsRefused) {
    {
        ASSERT_EQ(openWithDesign("Device1_Process0_Debug_Entries text access=ro init=\"3\"",
                                 "Device1_Process0_Debug_Entries text access=ro init=\"0\""),
                  0);
        for (std::int32_t value : {0, 1, -1}) EXPECT_EQ(set32(kDebugSource, value, 0), ErrOutOfRange) << value;
        EXPECT_EQ(get32(kDebugInEnable, 0), ErrFailure);
        EXPECT_EQ(set32(kDebugInsert, 1, 0), ErrFailure);
        EXPECT_EQ(getText(kDebugSourceName, 0), "");
        EXPECT_EQ(get32(kDebugOutPixel, 0), 0) << "no monitor to read";
        api.Fg_FreeGrabber(&cell);
    }
    // Process 0 claims five but describes three: its set-up ends at the
    // fourth, so process 1 read none.
    ASSERT_EQ(openWithDesign("Device1_Process0_Debug_Entries text access=ro init=\"3\"",
                             "Device1_Process0_Debug_Entries text access=ro init=\"5\""),
              0);
    EXPECT_EQ(set32(kDebugSource, 2, 0), 0);
    EXPECT_EQ(set32(kDebugSource, 3, 0), ErrOutOfRange);
    EXPECT_EQ(set32(kDebugSource, 4, 0), ErrOutOfRange);
    EXPECT_EQ(set32(kDebugSource, 0, 1), ErrOutOfRange);
}

// Until a source is selected the nodes keep what the tree was built with;
// then the monitor switch is read-only at an inject-only source and the
// output pixel's maximum follows the design's pixel-value parameter (0 where
// there is none). Each process changes only its own nodes.
TEST_F(OrvalinDebugTest, TheSelectionDecidesTheMonitorNodesAndTheName) {
    ASSERT_EQ(open(1), 0);
    for (std::int32_t port : {0, 1}) {
        EXPECT_EQ(outEnableAccess(port), 7);
        EXPECT_EQ(outPixelMaximum(port), 4294967295u);
        EXPECT_EQ(getText(kDebugSourceName, static_cast<std::uint32_t>(port)), "CameraIn");
    }
    struct Case {
        std::int32_t source;
        const char* name;
        std::int32_t access;
        std::uint32_t maximum;
    };
    const Case cases[] = {
        {1, "BufferOut", 1, 0}, {2, "LutOut", 7, 16777215}, {0, "CameraIn", 7, 4095}, {1, "BufferOut", 1, 0}};
    for (std::int32_t port : {1, 0}) {
        const std::int32_t other = 1 - port;
        const std::int32_t otherAccess = outEnableAccess(other);
        const std::uint32_t otherMaximum = outPixelMaximum(other);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(port) + "/" + c.name);
            ASSERT_EQ(set32(kDebugSource, c.source, static_cast<std::uint32_t>(port)), 0);
            EXPECT_EQ(getText(kDebugSourceName, static_cast<std::uint32_t>(port)), c.name);
            EXPECT_EQ(outEnableAccess(port), c.access);
            EXPECT_EQ(outPixelMaximum(port), c.maximum);
            EXPECT_EQ(outEnableAccess(other), otherAccess);
            EXPECT_EQ(outPixelMaximum(other), otherMaximum);
        }
    }
}

// When the library cannot show its tree of the design, the output pixel's
// maximum stays as it was; the selection itself still succeeds.
TEST_F(OrvalinDebugTest, WithoutTheLibrarysTreeThePixelMaximumStays) {
    ASSERT_EQ(open(1), 0);
    ASSERT_EQ(set32(kDebugSource, 1, 0), 0);
    ASSERT_EQ(outPixelMaximum(0), 0u);
    velk_sim_inject_failure("Fg_getParameterInfo", 0, 0, -1, -1);
    ASSERT_EQ(set32(kDebugSource, 2, 0), 0);
    EXPECT_EQ(outEnableAccess(0), 7);
    EXPECT_EQ(outPixelMaximum(0), 0u);
    EXPECT_EQ(get32(kDebugSource, 0), 2);
}

// The two switches share the source's operation mode: each write keeps the
// other switch as the design holds it, and the getters read the design.
TEST_F(OrvalinDebugTest, TheSwitchesReadModifyWriteTheOperationMode) {
    ASSERT_EQ(open(1), 0);
    for (std::uint32_t port : {0u, 1u}) {
        const int process = static_cast<int>(port);
        const std::string mode = sourceCq(process, "Debug_LutOut", "_OperationMode");
        ASSERT_EQ(set32(kDebugSource, 2, port), 0);
        struct Step {
            std::int32_t id;
            std::int32_t value;
            std::int64_t written;
        };
        const Step steps[] = {{kDebugInEnable, 1, 1}, {kDebugOutEnable, 1, 3}, {kDebugInEnable, 0, 2},
                              {kDebugOutEnable, 0, 0}};
        for (const Step& step : steps) {
            velk_sim_write_clear();
            ASSERT_EQ(set32(step.id, step.value, port), 0);
            expectOneWrite(mode, port, FG_VALUE_TYPE_UINT32, step.written);
        }
        // The design, not the shadow, answers.
        ASSERT_EQ(velk_sim_cq_set_int(mode.c_str(), 2), 0);
        EXPECT_EQ(get32(kDebugInEnable, port), 0);
        EXPECT_EQ(get32(kDebugOutEnable, port), 1);
        EXPECT_EQ(set32(kDebugInEnable, 2, port), ErrOutOfRange);
        EXPECT_EQ(set32(kDebugOutEnable, -1, port), ErrOutOfRange);
    }
}

// An inject-only source has no monitor: switching it on is accepted but
// writes nothing and still reads as off, the injection switch writes its bit
// alone, and the monitor readings answer 0 without a design access. At a
// monitor source they read the design.
TEST_F(OrvalinDebugTest, AnInjectOnlySourceHasNoMonitor) {
    ASSERT_EQ(open(1), 0);
    velk_sim_write_clear();
    ASSERT_EQ(set32(kDebugSource, 1, 0), 0);
    const std::string mode = sourceCq(0, "Debug_BufferOut", "_OperationMode");
    ASSERT_EQ(velk_sim_cq_set_int(mode.c_str(), 2), 0);
    EXPECT_EQ(get32(kDebugOutEnable, 0), 0);
    EXPECT_EQ(set32(kDebugOutEnable, 1, 0), 0);
    EXPECT_EQ(velk_sim_write_count(), 0u);
    EXPECT_EQ(get32(kDebugOutEnable, 0), 0);
    ASSERT_EQ(set32(kDebugInEnable, 1, 0), 0);
    expectOneWrite(mode, 0, FG_VALUE_TYPE_UINT32, 1);
    for (std::int32_t id : {kDebugOutXPos, kDebugOutYPos, kDebugOutPixel}) EXPECT_EQ(get32(id, 0), 0) << id;

    ASSERT_EQ(set32(kDebugSource, 0, 0), 0);
    ASSERT_EQ(velk_sim_cq_set_int(sourceCq(0, "Debug_CameraIn", "_XPosition").c_str(), 640), 0);
    ASSERT_EQ(velk_sim_cq_set_int(sourceCq(0, "Debug_CameraIn", "_YPosition").c_str(), 480), 0);
    ASSERT_EQ(velk_sim_cq_set_int(sourceCq(0, "Debug_CameraIn", "_PixelValue").c_str(), 4095), 0);
    EXPECT_EQ(get32(kDebugOutXPos, 0), 640);
    EXPECT_EQ(get32(kDebugOutYPos, 0), 480);
    EXPECT_EQ(get32(kDebugOutPixel, 0), 4095);
    EXPECT_EQ(get32(kDebugOutPixel, 1), 0) << "process 1's monitor is its own";
}

// The injection parameters reach the selected source of their process with
// the process's DMA index and their value type; a value outside the
// accepted set writes nothing and keeps the shadow.
TEST_F(OrvalinDebugTest, InjectionWritesReachTheSelectedSource) {
    ASSERT_EQ(open(1), 0);
    for (std::uint32_t port : {0u, 1u}) {
        const int process = static_cast<int>(port);
        ASSERT_EQ(set32(kDebugSource, 1, port), 0);
        velk_sim_write_clear();
        ASSERT_EQ(set32(kDebugInsert, 1, port), 0);
        expectOneWrite(sourceCq(process, "Debug_BufferOut", "_Insert"), port, FG_VALUE_TYPE_UINT32, 1);
        velk_sim_write_clear();
        ASSERT_EQ(set32(kDebugWriteFlag, 1, port), 0);
        expectOneWrite(sourceCq(process, "Debug_BufferOut", "_Inject_WriteFlag"), port, FG_VALUE_TYPE_UINT32, 1);
        velk_sim_write_clear();
        ASSERT_EQ(set64(kDebugWritePixel, kLargestPixel, port), 0);
        expectOneWrite(sourceCq(process, "Debug_BufferOut", "_Inject_WritePixel"), port, FG_VALUE_TYPE_UINT64,
                       static_cast<std::int64_t>(kLargestPixel));
        velk_sim_write_clear();
        ASSERT_EQ(setText(kDebugFile, "frames/test.raw", port), 0);
        expectOneWrite(sourceCq(process, "Debug_BufferOut", "_DebugFile"), port, FG_VALUE_TYPE_CHAR_PTR, 0,
                       "frames/test.raw");
        EXPECT_EQ(getText(kDebugFile, port), "frames/test.raw");

        velk_sim_write_clear();
        EXPECT_EQ(set32(kDebugInsert, 0, port), ErrOutOfRange);
        EXPECT_EQ(set32(kDebugWriteFlag, 2, port), ErrOutOfRange);
        EXPECT_EQ(set64(kDebugWritePixel, kLargestPixel + 1, port), ErrOutOfRange);
        EXPECT_EQ(set64(kDebugWritePixel, ~std::uint64_t{0}, port), ErrOutOfRange);
        EXPECT_EQ(velk_sim_write_count(), 0u);
        EXPECT_EQ(get32(kDebugInsert, port), 1);
        EXPECT_EQ(get32(kDebugWriteFlag, port), 1);
        EXPECT_EQ(get64(kDebugWritePixel, port), kLargestPixel);
    }
    // Ready is read at any source, as the design holds it.
    ASSERT_EQ(velk_sim_cq_set_int(sourceCq(1, "Debug_BufferOut", "_Inject_ReadyForInjection").c_str(), 0), 0);
    EXPECT_EQ(get32(kDebugReady, 1), 0);
    EXPECT_EQ(get32(kDebugReady, 0), 1);
}

// A design access the library refuses is the applet's failure, not the
// library's code; the setter's shadow goes back to its previous value.
TEST_F(OrvalinDebugTest, ARefusedDesignAccessFailsAndRestoresTheShadow) {
    ASSERT_EQ(open(1), 0);
    ASSERT_EQ(set64(kDebugWritePixel, 5, 0), 0);
    ASSERT_EQ(set32(kDebugWriteFlag, 0, 0), 0);
    const std::int32_t pixel = velk_sim_cq_id(sourceCq(0, "Debug_CameraIn", "_Inject_WritePixel").c_str());
    const std::int32_t flag = velk_sim_cq_id(sourceCq(0, "Debug_CameraIn", "_Inject_WriteFlag").c_str());
    const std::int32_t mode = velk_sim_cq_id(sourceCq(0, "Debug_CameraIn", "_OperationMode").c_str());
    velk_sim_inject_failure("Fg_setParameterWithType", pixel, 0, -1, -77);
    velk_sim_inject_failure("Fg_setParameterWithType", flag, 0, -1, -77);
    velk_sim_inject_failure("Fg_getParameterWithType", mode, 0, -1, -77);
    EXPECT_EQ(set64(kDebugWritePixel, 6, 0), ErrFailure);
    EXPECT_EQ(get64(kDebugWritePixel, 0), 5u);
    EXPECT_EQ(set32(kDebugWriteFlag, 1, 0), ErrFailure);
    EXPECT_EQ(get32(kDebugWriteFlag, 0), 0);
    EXPECT_EQ(get32(kDebugInEnable, 0), ErrFailure);
    EXPECT_EQ(get32(kDebugOutEnable, 0), ErrFailure);
    // The switch cannot read the other half of the mode, so it writes nothing.
    velk_sim_write_clear();
    EXPECT_EQ(set32(kDebugInEnable, 1, 0), ErrFailure);
    EXPECT_EQ(velk_sim_write_count(), 0u);
    // Process 1 reaches parameters of its own.
    EXPECT_EQ(set64(kDebugWritePixel, 6, 1), 0);
}

// The defaults clear the file name of each process's first source, quietly
// even when the design refuses it.
TEST_F(OrvalinDebugTest, TheDefaultsClearTheFileNameQuietly) {
    ASSERT_EQ(open(1), 0);
    const std::string names[] = {sourceCq(0, "Debug_CameraIn", "_DebugFile"),
                                 sourceCq(1, "Debug_CameraIn", "_DebugFile")};
    const std::int32_t ids[] = {velk_sim_cq_id(names[0].c_str()), velk_sim_cq_id(names[1].c_str())};
    api.Fg_FreeGrabber(&cell);

    velk_sim_reset();
    ASSERT_EQ(open(0), 0);
    for (std::uint32_t process : {0u, 1u}) {
        int seen = 0;
        for (const VelkSimWrite& w : writes()) {
            if (w.id != ids[process]) continue;
            ++seen;
            EXPECT_EQ(w.dmaIndex, process);
            EXPECT_EQ(w.valueType, FG_VALUE_TYPE_CHAR_PTR);
            EXPECT_STREQ(w.text, "");
        }
        EXPECT_EQ(seen, 1) << process;
    }
    api.Fg_FreeGrabber(&cell);

    velk_sim_reset();
    velk_sim_inject_failure("Fg_setParameterWithType", ids[0], 0, -1, -77);
    EXPECT_EQ(open(0), 0);
    EXPECT_NE(cell, nullptr);
}

// The file name is read back whole, however long.
TEST_F(OrvalinDebugTest, TheFileNameIsReadBackWhole) {
    ASSERT_EQ(open(1), 0);
    const std::string name = "/data/" + std::string(600, 'f') + ".raw";
    ASSERT_EQ(setText(kDebugFile, name, 0), 0);
    EXPECT_EQ(getText(kDebugFile, 0), name);
    std::vector<char> buffer(name.size() + 16, 'x');
    ASSERT_EQ(api.Fg_getParameterWithType(&cell, kDebugFile, buffer.data(), 0, FG_VALUE_TYPE_CHAR_PTR), 0);
    EXPECT_EQ(std::string(buffer.data()), name);
}

// The library saves its configuration under the name given; a save it
// reports as failed fails the request and keeps the previous name.
TEST_F(OrvalinDebugTest, TheLibrarysSaveIsCheckedAndItsFailureReported) {
    ASSERT_EQ(open(1), 0);
    EXPECT_EQ(getText(kDebugSaveConfig, 0), "");
    const std::string path = scratchPath(".wqf");
    std::filesystem::remove(path);
    ASSERT_EQ(setText(kDebugSaveConfig, path, 0), 0);
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(getText(kDebugSaveConfig, 0), path);
    EXPECT_EQ(getText(kDebugSaveConfig, 1), "");

    const std::string unreachable = scratchPath("/missing/directory/board.wqf");
    EXPECT_EQ(setText(kDebugSaveConfig, unreachable, 0), ErrFileIo);
    EXPECT_EQ(lastError(), ErrFileIo);
    EXPECT_EQ(getText(kDebugSaveConfig, 0), path);
    std::filesystem::remove(path);
}

}  // namespace
