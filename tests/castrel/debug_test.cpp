// Castrel's debug and inject interface through the exports: the source
// count read from the design at each selection, what the selection changes
// in the parameter-info tree, the design parameters the handlers reach by
// name (DMA index, value type), the operation mode's read-modify-write, the
// insert that needs a readable operation mode, a source the design does not
// know, and the library's own configuration save.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "../framework/temp_files.h"
#include "castrel_fixture.h"
#include "changed_design.h"
#include "design_log.h"

namespace {

using velk::test::CastrelFixture;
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

// Castrel's design: source 0 "CameraIn" injects and monitors, source 1
// "LutOut" only injects, on both processes.
constexpr const char* kMonitorPath = "Debug_CameraIn";
constexpr const char* kInjectPath = "Debug_LutOut";

std::string sourceCq(int process, const char* path, const char* suffix) {
    return "Device1_Process" + std::to_string(process) + "_" + path + suffix;
}

class CastrelDebugTest : public CastrelFixture {
protected:
    // Opens Castrel on its design with one text replaced everywhere.
    std::int32_t openWithDesign(const std::string& from, const std::string& to) {
        using velk::test::ChangedDesign;
        if (!design_.use(VELK_CASTREL_HAP, "Castrel", {{from, to}}, ChangedDesign::Replace::Every)) return -1;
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

    const ParameterInfoNode* node(std::int32_t port, std::int32_t id) {
        const ParameterInfoNode* hit = velk::test::findInfoNode(api.Fg_getParameterInfo(&cell, port), id);
        if (hit == nullptr) ADD_FAILURE() << "no node " << id << " on port " << port;
        return hit;
    }
    std::int32_t outEnableAccess(std::int32_t port) { return node(port, kDebugOutEnable)->accessFlags; }
    std::uint32_t outPixelMaximum(std::int32_t port) {
        return static_cast<std::uint32_t>(node(port, kDebugOutPixel)->u.int32Range.max);
    }

    static std::vector<VelkSimWrite> writes() { return velk::test::rawWrites(); }
    static void expectOneWrite(const std::string& name, std::uint32_t dma, std::int32_t type, std::int64_t value,
                               const char* text = nullptr) {
        const std::vector<VelkSimWrite> log = writes();
        ASSERT_EQ(log.size(), 1u) << name;
        EXPECT_GT(log[0].id, 0) << name;
        EXPECT_EQ(log[0].id, velk_sim_cq_id(name.c_str())) << name;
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

// The count is read from the design at every selection, yet never admits an
// index past the sources start-up read: a count above them (or one that is no
// digit) cannot reach an entry that was never filled. A refusal keeps the
// selection and writes nothing.
TEST_F(CastrelDebugTest, TheSourceIndexMustBeBelowTheDesignsCurrentCount) {
    ASSERT_EQ(open(1), 0);
    velk_sim_write_clear();
    struct Case {
        const char* count;  // the design's count text, as it reads now
        std::int32_t value;
        std::int32_t result;
    };
    const Case cases[] = {
        {"2", 1, 0}, {"2", 2, ErrOutOfRange}, {"2", -1, ErrOutOfRange}, {"2", 0, 0},
        {"1", 1, ErrOutOfRange}, {"9", 1, 0}, {"9", 2, ErrOutOfRange}, {"0", 0, ErrOutOfRange},
        {"x", 0, ErrOutOfRange}, {"", 0, ErrOutOfRange},
    };
    for (std::uint32_t port : {0u, 1u}) {
        const std::string count = "Device1_Process" + std::to_string(port) + "_Debug_Entries";
        std::int64_t selected = 0;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(port) + " '" + c.count + "' " + std::to_string(c.value));
            ASSERT_EQ(velk_sim_cq_set_text(count.c_str(), c.count), 0);
            EXPECT_EQ(set32(kDebugSource, c.value, port), c.result);
            if (c.result == 0) selected = c.value;
            EXPECT_EQ(get32(kDebugSource, port), selected);
        }
        ASSERT_EQ(velk_sim_cq_set_text(count.c_str(), "2"), 0);
    }
    EXPECT_EQ(velk_sim_write_count(), 0u) << "the selection alone writes nothing";
}

// An inject-only source makes the monitor switch read-only and the output
// pixel's maximum 0; a monitor source makes the switch writable and copies
// the maximum of the design's pixel-value parameter. Each process changes
// only its own nodes, and the name follows the selection.
TEST_F(CastrelDebugTest, TheSelectionDecidesTheMonitorNodesAndTheName) {
    ASSERT_EQ(open(1), 0);
    struct Case {
        std::int32_t source;
        const char* name;
        std::int32_t access;
        std::uint32_t maximum;
    };
    const Case cases[] = {{1, "LutOut", 1, 0}, {0, "CameraIn", 7, 65535}, {1, "LutOut", 1, 0}};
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

// At a monitor source the two switches share the operation mode, each write
// keeping the other bit as the design holds it. At an inject-only source the
// injection switch writes its bit alone, the monitor switch is kept but not
// written and reads 0, and the monitor readings answer 0 without a read.
TEST_F(CastrelDebugTest, TheSwitchesReadModifyWriteTheOperationMode) {
    ASSERT_EQ(open(1), 0);
    for (std::uint32_t port : {0u, 1u}) {
        const int process = static_cast<int>(port);
        const std::string mode = sourceCq(process, kMonitorPath, "_OperationMode");
        struct Step {
            std::int32_t id;
            std::int32_t value;
            std::int64_t written;
        };
        const Step steps[] = {{kDebugOutEnable, 1, 2}, {kDebugInEnable, 1, 3}, {kDebugOutEnable, 0, 1},
                              {kDebugInEnable, 0, 0}};
        for (const Step& step : steps) {
            velk_sim_write_clear();
            ASSERT_EQ(set32(step.id, step.value, port), 0);
            expectOneWrite(mode, port, FG_VALUE_TYPE_UINT32, step.written);
        }
        ASSERT_EQ(velk_sim_cq_set_int(mode.c_str(), 2), 0);
        EXPECT_EQ(get32(kDebugInEnable, port), 0) << "the design answers, not the shadow";
        EXPECT_EQ(get32(kDebugOutEnable, port), 1);
        EXPECT_EQ(set32(kDebugInEnable, 2, port), ErrOutOfRange);
        EXPECT_EQ(set32(kDebugOutEnable, -1, port), ErrOutOfRange);

        const std::string injectMode = sourceCq(process, kInjectPath, "_OperationMode");
        ASSERT_EQ(set32(kDebugSource, 1, port), 0);
        ASSERT_EQ(velk_sim_cq_set_int(injectMode.c_str(), 2), 0);
        velk_sim_write_clear();
        EXPECT_EQ(set32(kDebugOutEnable, 1, port), 0);
        EXPECT_EQ(velk_sim_write_count(), 0u);
        EXPECT_EQ(get32(kDebugOutEnable, port), 0);
        ASSERT_EQ(set32(kDebugInEnable, 1, port), 0);
        expectOneWrite(injectMode, port, FG_VALUE_TYPE_UINT32, 1);
        for (std::int32_t id : {kDebugOutXPos, kDebugOutYPos, kDebugOutPixel}) EXPECT_EQ(get32(id, port), 0) << id;
    }
    ASSERT_EQ(set32(kDebugSource, 0, 1), 0);
    ASSERT_EQ(velk_sim_cq_set_int(sourceCq(1, kMonitorPath, "_XPosition").c_str(), 4096), 0);
    ASSERT_EQ(velk_sim_cq_set_int(sourceCq(1, kMonitorPath, "_YPosition").c_str(), 77), 0);
    ASSERT_EQ(velk_sim_cq_set_int(sourceCq(1, kMonitorPath, "_PixelValue").c_str(), 65535), 0);
    EXPECT_EQ(get32(kDebugOutXPos, 1), 4096);
    EXPECT_EQ(get32(kDebugOutYPos, 1), 77);
    EXPECT_EQ(get32(kDebugOutPixel, 1), 65535);
}

// The injection parameters reach the selected source of their process with
// the process's DMA index and their value type; a value outside the
// accepted set writes nothing and keeps the shadow.
TEST_F(CastrelDebugTest, InjectionWritesReachTheSelectedSource) {
    ASSERT_EQ(open(1), 0);
    for (std::uint32_t port : {0u, 1u}) {
        const int process = static_cast<int>(port);
        ASSERT_EQ(set32(kDebugSource, 1, port), 0);
        velk_sim_write_clear();
        ASSERT_EQ(set32(kDebugInsert, 1, port), 0);
        expectOneWrite(sourceCq(process, kInjectPath, "_Insert"), port, FG_VALUE_TYPE_UINT32, 1);
        velk_sim_write_clear();
        ASSERT_EQ(set32(kDebugWriteFlag, 1, port), 0);
        expectOneWrite(sourceCq(process, kInjectPath, "_Inject_WriteFlag"), port, FG_VALUE_TYPE_UINT32, 1);
        velk_sim_write_clear();
        ASSERT_EQ(set64(kDebugWritePixel, kLargestPixel, port), 0);
        expectOneWrite(sourceCq(process, kInjectPath, "_Inject_WritePixel"), port, FG_VALUE_TYPE_UINT64,
                       static_cast<std::int64_t>(kLargestPixel));
        velk_sim_write_clear();
        ASSERT_EQ(setText(kDebugFile, "lines/test.raw", port), 0);
        expectOneWrite(sourceCq(process, kInjectPath, "_DebugFile"), port, FG_VALUE_TYPE_CHAR_PTR, 0,
                       "lines/test.raw");
        const std::string longFile = "lines/" + std::string(300, 'l') + ".raw";
        ASSERT_EQ(setText(kDebugFile, longFile, port), 0);
        EXPECT_EQ(getText(kDebugFile, port), longFile) << "read back whole, past 255 characters";

        velk_sim_write_clear();
        EXPECT_EQ(set32(kDebugInsert, 0, port), ErrOutOfRange);
        EXPECT_EQ(set32(kDebugWriteFlag, 2, port), ErrOutOfRange);
        EXPECT_EQ(set64(kDebugWritePixel, kLargestPixel + 1, port), ErrOutOfRange);
        EXPECT_EQ(velk_sim_write_count(), 0u);
        EXPECT_EQ(get32(kDebugInsert, port), 1);
        EXPECT_EQ(get32(kDebugWriteFlag, port), 1);
        EXPECT_EQ(get64(kDebugWritePixel, port), kLargestPixel);
    }
    ASSERT_EQ(velk_sim_cq_set_int(sourceCq(1, kInjectPath, "_Inject_ReadyForInjection").c_str(), 0), 0);
    EXPECT_EQ(get32(kDebugReady, 1), 0) << "ready is read at an inject-only source too";
    EXPECT_EQ(get32(kDebugReady, 0), 1);
}

// The insert reads the source's operation mode first: when that read is
// refused the insert fails as the applet's failure and is not written. A
// refused write also gives the applet's failure and restores the shadow.
TEST_F(CastrelDebugTest, AnInsertNeedsAReadableOperationMode) {
    ASSERT_EQ(open(1), 0);
    ASSERT_EQ(set64(kDebugWritePixel, 5, 0), 0);
    const std::int32_t mode = velk_sim_cq_id(sourceCq(0, kMonitorPath, "_OperationMode").c_str());
    const std::int32_t pixel = velk_sim_cq_id(sourceCq(0, kMonitorPath, "_Inject_WritePixel").c_str());
    velk_sim_inject_failure("Fg_getParameterWithType", mode, 0, -1, -77);
    velk_sim_inject_failure("Fg_setParameterWithType", pixel, 0, -1, -77);
    velk_sim_write_clear();
    EXPECT_EQ(set32(kDebugInsert, 1, 0), ErrFailure);
    EXPECT_EQ(velk_sim_write_count(), 0u);
    EXPECT_EQ(get32(kDebugInsert, 0), 1);
    EXPECT_EQ(set64(kDebugWritePixel, 6, 0), ErrFailure);
    EXPECT_EQ(get64(kDebugWritePixel, 0), 5u);

    velk_sim_write_clear();
    EXPECT_EQ(set32(kDebugInsert, 1, 1), 0) << "process 1 reads a mode of its own";
    expectOneWrite(sourceCq(1, kMonitorPath, "_Insert"), 1, FG_VALUE_TYPE_UINT32, 1);
}

// A source whose path the design does not know fails every name-built
// access with the applet's failure and keeps the shadows, while the
// selection, the name and the shadow getters still answer.
TEST_F(CastrelDebugTest, AnUnknownSourcePathFailsOnlyTheNameBuiltAccesses) {
    ASSERT_EQ(openWithDesign("init=\"Debug_LutOut\"", "init=\"Debug_Nowhere\""), 0);
    for (std::uint32_t port : {0u, 1u}) {
        SCOPED_TRACE(port);
        ASSERT_EQ(set32(kDebugSource, 1, port), 0);
        EXPECT_EQ(getText(kDebugSourceName, port), "LutOut");
        EXPECT_EQ(outEnableAccess(static_cast<std::int32_t>(port)), 1);
        velk_sim_write_clear();
        EXPECT_EQ(set32(kDebugInEnable, 1, port), ErrFailure);
        EXPECT_EQ(get32(kDebugInEnable, port), ErrFailure);
        EXPECT_EQ(set32(kDebugInsert, 1, port), ErrFailure);
        EXPECT_EQ(set32(kDebugWriteFlag, 1, port), ErrFailure);
        EXPECT_EQ(set64(kDebugWritePixel, 9, port), ErrFailure);
        EXPECT_EQ(setText(kDebugFile, "a.raw", port), ErrFailure);
        EXPECT_EQ(getText(kDebugFile, port), "error " + std::to_string(ErrFailure));
        EXPECT_EQ(get32(kDebugReady, port), ErrFailure);
        EXPECT_EQ(velk_sim_write_count(), 0u);
        EXPECT_EQ(get32(kDebugSource, port), 1);
        EXPECT_EQ(get32(kDebugWriteFlag, port), 0);
        EXPECT_EQ(get64(kDebugWritePixel, port), 0u);
        EXPECT_EQ(get32(kDebugOutEnable, port), 0) << "no monitor, so nothing to read";
    }
}

// The defaults clear the file name of each process's first source, with
// the process's DMA index.
TEST_F(CastrelDebugTest, TheDefaultsClearTheFileNameOfTheFirstSource) {
    velk_sim_reset();
    ASSERT_EQ(open(0), 0);
    for (std::uint32_t process : {0u, 1u}) {
        const std::int32_t id = velk_sim_cq_id(sourceCq(static_cast<int>(process), kMonitorPath, "_DebugFile").c_str());
        int seen = 0;
        for (const VelkSimWrite& w : writes()) {
            if (w.id != id) continue;
            ++seen;
            EXPECT_EQ(w.dmaIndex, process);
            EXPECT_EQ(w.valueType, FG_VALUE_TYPE_CHAR_PTR);
            EXPECT_STREQ(w.text, "");
        }
        EXPECT_EQ(seen, 1) << process;
    }
}

// The library saves its configuration under the name given. A save it
// reports as failed fails the request with the library's code and keeps
// the previous name, instead of passing for a saved file.
TEST_F(CastrelDebugTest, TheLibrarysSaveIsCheckedAndItsFailureReported) {
    ASSERT_EQ(open(1), 0);
    const std::string path = scratchPath(".wqf");
    std::filesystem::remove(path);
    ASSERT_EQ(setText(kDebugSaveConfig, path, 1), 0);
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(getText(kDebugSaveConfig, 1), path);
    EXPECT_EQ(getText(kDebugSaveConfig, 0), "");

    EXPECT_EQ(setText(kDebugSaveConfig, scratchPath("/missing/directory/board.wqf"), 1), ErrFileIo);
    EXPECT_EQ(lastError(), ErrFileIo);
    EXPECT_EQ(getText(kDebugSaveConfig, 1), path);
    std::filesystem::remove(path);
}

}  // namespace
