// The debug and injection interface through the exports: which debug source
// each process may select and what the selection changes in the
// parameter-info tree, the design parameters the handlers reach by name
// (with their DMA index and value type), the read-modify-write of the
// operation mode, a source or a count the design gets wrong, the failures of
// the design and of the library's own save, and the texts read back whole.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "../framework/temp_files.h"
#include "changed_design.h"
#include "family_fixture.h"

namespace {

using velk::test::AppletUnderTest;
using velk::test::DebugSource;
using velk::test::scratchPath;
namespace sdk = velk::applets::sdk;

constexpr std::uint64_t kLargestPixel = (std::uint64_t{1} << 57) - 1;

class DebugFamily : public AppletUnderTest {
protected:
    static const std::vector<DebugSource>& sources() { return applet().debug->sources; }
    static std::int32_t sourceCount() { return static_cast<std::int32_t>(sources().size()); }
    // The first source that monitors, and the first that only injects.
    static std::int32_t monitorIndex() { return indexOf(true); }
    static std::int32_t injectIndex() { return indexOf(false); }
    static const DebugSource& source(std::int32_t index) { return sources()[static_cast<std::size_t>(index)]; }

    // A design parameter of a debug source of a process.
    static std::string sourceCq(std::uint32_t process, std::int32_t index, const char* suffix) {
        return cqOf(process, std::string(source(index).path) + suffix);
    }
    static std::string entriesLine(std::int32_t count) {
        return "Device1_Process0_Debug_Entries text access=ro init=\"" + std::to_string(count) + "\"";
    }

    // Opens the applet on its design with a text replaced, at the first place or everywhere.
    std::int32_t openWithDesign(const std::string& from, const std::string& to,
                                velk::test::ChangedDesign::Replace replace = velk::test::ChangedDesign::Replace::First) {
        if (!design_.use(designPath(), applet().name, {{from, to}}, replace)) return -1;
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

    const ParameterInfoNode& node(std::uint32_t port, std::int32_t id) {
        static const ParameterInfoNode blank{};
        const ParameterInfoNode* hit =
            velk::test::findInfoNode(api.Fg_getParameterInfo(&cell, static_cast<std::int32_t>(port)), id);
        if (hit == nullptr) ADD_FAILURE() << "no node " << id << " on port " << port;
        return hit == nullptr ? blank : *hit;
    }
    std::int32_t outEnableAccess(std::uint32_t port) { return node(port, sdk::FG_DEBUGOUTENABLE).accessFlags; }
    std::uint32_t outPixelMaximum(std::uint32_t port) {
        return static_cast<std::uint32_t>(node(port, sdk::FG_DEBUGOUTPIXEL).u.int32Range.max);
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
    static std::int32_t indexOf(bool monitor) {
        for (std::int32_t i = 0; i < sourceCount(); ++i) {
            if (source(i).monitor == monitor) return i;
        }
        ADD_FAILURE() << "no source that " << (monitor ? "monitors" : "only injects");
        return 0;
    }

    velk::test::ChangedDesign design_;
};

// The design states its sources per process: an index below their count is
// taken, anything else is refused and leaves the selection as it was. The
// count is read again at every selection, yet never admits an index past the
// sources start-up read: a count above them (or one that is no digit) cannot
// reach an entry that was never filled. The selection alone writes nothing.
TEST_P(DebugFamily, TheSourceIndexMustBeBelowTheDesignsCurrentCount) {
    ASSERT_EQ(open(1), 0);
    velk_sim_write_clear();
    const std::int32_t n = sourceCount();
    const std::string stated = std::to_string(n);
    struct Case {
        std::string count;  // the design's count text, as it reads now
        std::int32_t value;
        std::int32_t result;
    };
    const Case cases[] = {
        {stated, n - 1, 0},
        {stated, n, ErrOutOfRange},
        {stated, -1, ErrOutOfRange},
        {stated, static_cast<std::int32_t>(0x80000000u), ErrOutOfRange},
        {stated, 16, ErrOutOfRange},
        {stated, 0, 0},
        {std::to_string(n - 1), n - 1, ErrOutOfRange},
        {"9", n - 1, 0},
        {"9", n, ErrOutOfRange},
        {"0", 0, ErrOutOfRange},
        {"x", 0, ErrOutOfRange},
        {"", 0, ErrOutOfRange},
    };
    for (std::uint32_t port : ports()) {
        const std::string count = cqOf(port, "Debug_Entries");
        std::int64_t selected = 0;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(port) + " '" + c.count + "' " + std::to_string(c.value));
            ASSERT_EQ(velk_sim_cq_set_text(count.c_str(), c.count.c_str()), 0);
            EXPECT_EQ(set32(sdk::FG_DEBUGSOURCE, c.value, port), c.result);
            if (c.result == 0) selected = c.value;
            EXPECT_EQ(get32(sdk::FG_DEBUGSOURCE, port), selected);
        }
        ASSERT_EQ(velk_sim_cq_set_text(count.c_str(), stated.c_str()), 0);
    }
    EXPECT_EQ(velk_sim_write_count(), 0u) << "the selection alone writes nothing";
}

// A design stating no source refuses every index, 0 included, instead of
// letting the count's wrap-around admit any; one stating more sources than
// it describes admits only those described, and the set-up ends there.
// Name-built accesses then have no source to reach.
TEST_P(DebugFamily, AnIndexPastTheSourcesStartUpReadIsRefused) {
    const std::int32_t n = sourceCount();
    {
        ASSERT_EQ(openWithDesign(entriesLine(n), entriesLine(0)), 0);
        for (std::int32_t value : {0, 1, -1}) {
            EXPECT_EQ(set32(sdk::FG_DEBUGSOURCE, value, 0), ErrOutOfRange) << value;
        }
        EXPECT_EQ(get32(sdk::FG_DEBUGINENABLE, 0), ErrFailure);
        EXPECT_EQ(set32(sdk::FG_DEBUGINSERT, 1, 0), ErrFailure);
        EXPECT_EQ(getText(sdk::FG_DEBUGSOURCENAME, 0), "");
        EXPECT_EQ(get32(sdk::FG_DEBUGOUTPIXEL, 0), 0) << "no monitor to read";
        api.Fg_FreeGrabber(&cell);
    }
    // Process 0 claims two more than it describes: its set-up ends at the
    // first missing one, so a later process read none.
    ASSERT_EQ(openWithDesign(entriesLine(n), entriesLine(n + 2)), 0);
    EXPECT_EQ(set32(sdk::FG_DEBUGSOURCE, n - 1, 0), 0);
    EXPECT_EQ(set32(sdk::FG_DEBUGSOURCE, n, 0), ErrOutOfRange);
    EXPECT_EQ(set32(sdk::FG_DEBUGSOURCE, n + 1, 0), ErrOutOfRange);
    for (std::uint32_t port : ports()) {
        if (port > 0) {
            EXPECT_EQ(set32(sdk::FG_DEBUGSOURCE, 0, port), ErrOutOfRange) << port;
        }
    }
}

// Until a source is selected the nodes keep what the tree was built with;
// then the monitor switch is read-only at an inject-only source and the
// output pixel's maximum follows the design's pixel-value parameter (0 where
// there is none). Each process changes only its own nodes, and the name
// follows the selection.
TEST_P(DebugFamily, TheSelectionDecidesTheMonitorNodesAndTheName) {
    ASSERT_EQ(open(1), 0);
    for (std::uint32_t port : ports()) {
        EXPECT_EQ(outEnableAccess(port), 7);
        EXPECT_EQ(outPixelMaximum(port), 4294967295u);
        EXPECT_EQ(getText(sdk::FG_DEBUGSOURCENAME, port), source(0).name);
    }
    std::vector<std::int32_t> order;
    for (std::int32_t i = sourceCount() - 1; i >= 0; --i) order.push_back(i);
    order.push_back(injectIndex());
    for (std::uint32_t port : ports()) {
        std::vector<std::int32_t> others;
        std::vector<std::uint32_t> otherMaximum;
        for (std::uint32_t other : ports()) {
            if (other == port) continue;
            others.push_back(outEnableAccess(other));
            otherMaximum.push_back(outPixelMaximum(other));
        }
        for (std::int32_t index : order) {
            const DebugSource& s = source(index);
            SCOPED_TRACE(std::to_string(port) + "/" + s.name);
            ASSERT_EQ(set32(sdk::FG_DEBUGSOURCE, index, port), 0);
            EXPECT_EQ(getText(sdk::FG_DEBUGSOURCENAME, port), s.name);
            EXPECT_EQ(outEnableAccess(port), s.monitor ? 7 : 1);
            EXPECT_EQ(outPixelMaximum(port), s.pixelMax);
            std::size_t k = 0;
            for (std::uint32_t other : ports()) {
                if (other == port) continue;
                EXPECT_EQ(outEnableAccess(other), others[k]);
                EXPECT_EQ(outPixelMaximum(other), otherMaximum[k]);
                ++k;
            }
        }
    }
}

// When the library cannot show its tree of the design, the output pixel's
// maximum stays as it was; the selection itself still succeeds.
TEST_P(DebugFamily, WithoutTheLibrarysTreeThePixelMaximumStays) {
    ASSERT_EQ(open(1), 0);
    ASSERT_EQ(set32(sdk::FG_DEBUGSOURCE, injectIndex(), 0), 0);
    ASSERT_EQ(outPixelMaximum(0), 0u);
    velk_sim_inject_failure("Fg_getParameterInfo", 0, 0, -1, -1);
    ASSERT_EQ(set32(sdk::FG_DEBUGSOURCE, monitorIndex(), 0), 0);
    EXPECT_EQ(outEnableAccess(0), 7);
    EXPECT_EQ(outPixelMaximum(0), 0u);
    EXPECT_EQ(get32(sdk::FG_DEBUGSOURCE, 0), monitorIndex());
}

// A design whose monitor source has no pixel-value parameter: selecting it
// makes the output pixel's maximum 0 where the applet says so, and leaves
// the maximum the node had elsewhere. The selection succeeds either way.
TEST_P(DebugFamily, AMonitorSourceWithoutAPixelValueNode) {
    const std::int32_t monitor = monitorIndex();
    const std::string pixelValue = std::string(source(monitor).path) + "_PixelValue ";
    ASSERT_EQ(openWithDesign(pixelValue, std::string(source(monitor).path) + "_PixelHidden ",
                             velk::test::ChangedDesign::Replace::Every),
              0);
    for (std::uint32_t port : ports()) {
        SCOPED_TRACE(port);
        const std::uint32_t before = outPixelMaximum(port);
        ASSERT_EQ(before, 4294967295u);
        ASSERT_EQ(set32(sdk::FG_DEBUGSOURCE, monitor, port), 0);
        EXPECT_EQ(outEnableAccess(port), 7);
        EXPECT_EQ(outPixelMaximum(port), applet().debug->missingPixelNodeZeroes ? 0u : before);
        EXPECT_EQ(get32(sdk::FG_DEBUGSOURCE, port), monitor);
    }
}

// At a monitor source the two switches share the operation mode, each write
// keeping the other bit as the design holds it, and the getters read the
// design. At an inject-only source the injection switch writes its bit
// alone, the monitor switch is kept but not written and reads 0, and the
// monitor readings answer 0 without a read. At a monitor source they read
// the design, each process its own.
TEST_P(DebugFamily, TheSwitchesReadModifyWriteTheOperationMode) {
    ASSERT_EQ(open(1), 0);
    for (std::uint32_t port : ports()) {
        ASSERT_EQ(set32(sdk::FG_DEBUGSOURCE, monitorIndex(), port), 0);
        const std::string mode = sourceCq(port, monitorIndex(), "_OperationMode");
        struct Step {
            std::int32_t id;
            std::int32_t value;
            std::int64_t written;
        };
        const Step steps[] = {{sdk::FG_DEBUGINENABLE, 1, 1}, {sdk::FG_DEBUGOUTENABLE, 1, 3},
                              {sdk::FG_DEBUGINENABLE, 0, 2}, {sdk::FG_DEBUGOUTENABLE, 0, 0},
                              {sdk::FG_DEBUGOUTENABLE, 1, 2}, {sdk::FG_DEBUGINENABLE, 1, 3},
                              {sdk::FG_DEBUGOUTENABLE, 0, 1}, {sdk::FG_DEBUGINENABLE, 0, 0}};
        for (const Step& step : steps) {
            velk_sim_write_clear();
            ASSERT_EQ(set32(step.id, step.value, port), 0);
            expectOneWrite(mode, port, FG_VALUE_TYPE_UINT32, step.written);
        }
        ASSERT_EQ(velk_sim_cq_set_int(mode.c_str(), 2), 0);
        EXPECT_EQ(get32(sdk::FG_DEBUGINENABLE, port), 0) << "the design answers, not the shadow";
        EXPECT_EQ(get32(sdk::FG_DEBUGOUTENABLE, port), 1);
        EXPECT_EQ(set32(sdk::FG_DEBUGINENABLE, 2, port), ErrOutOfRange);
        EXPECT_EQ(set32(sdk::FG_DEBUGOUTENABLE, -1, port), ErrOutOfRange);

        const std::string injectMode = sourceCq(port, injectIndex(), "_OperationMode");
        ASSERT_EQ(set32(sdk::FG_DEBUGSOURCE, injectIndex(), port), 0);
        ASSERT_EQ(velk_sim_cq_set_int(injectMode.c_str(), 2), 0);
        velk_sim_write_clear();
        EXPECT_EQ(get32(sdk::FG_DEBUGOUTENABLE, port), 0);
        EXPECT_EQ(set32(sdk::FG_DEBUGOUTENABLE, 1, port), 0);
        EXPECT_EQ(velk_sim_write_count(), 0u);
        EXPECT_EQ(get32(sdk::FG_DEBUGOUTENABLE, port), 0);
        ASSERT_EQ(set32(sdk::FG_DEBUGINENABLE, 1, port), 0);
        expectOneWrite(injectMode, port, FG_VALUE_TYPE_UINT32, 1);
        for (std::int32_t id : {sdk::FG_DEBUGOUTXPOS, sdk::FG_DEBUGOUTYPOS, sdk::FG_DEBUGOUTPIXEL}) {
            EXPECT_EQ(get32(id, port), 0) << id;
        }
    }
    const std::uint32_t last = applet().cameras - 1;
    const std::uint32_t pixel = source(monitorIndex()).pixelMax;
    ASSERT_EQ(set32(sdk::FG_DEBUGSOURCE, monitorIndex(), last), 0);
    ASSERT_EQ(velk_sim_cq_set_int(sourceCq(last, monitorIndex(), "_XPosition").c_str(), 4096), 0);
    ASSERT_EQ(velk_sim_cq_set_int(sourceCq(last, monitorIndex(), "_YPosition").c_str(), 77), 0);
    ASSERT_EQ(velk_sim_cq_set_int(sourceCq(last, monitorIndex(), "_PixelValue").c_str(), pixel), 0);
    EXPECT_EQ(get32(sdk::FG_DEBUGOUTXPOS, last), 4096);
    EXPECT_EQ(get32(sdk::FG_DEBUGOUTYPOS, last), 77);
    EXPECT_EQ(get32(sdk::FG_DEBUGOUTPIXEL, last), pixel);
    for (std::uint32_t port : ports()) {
        if (port != last) {
            EXPECT_EQ(get32(sdk::FG_DEBUGOUTPIXEL, port), 0) << "each process's monitor is its own";
        }
    }
}

// The injection parameters reach the selected source of their process with
// the process's DMA index and their value type; a value outside the
// accepted set writes nothing and keeps the shadow.
TEST_P(DebugFamily, InjectionWritesReachTheSelectedSource) {
    ASSERT_EQ(open(1), 0);
    const std::int32_t inject = injectIndex();
    for (std::uint32_t port : ports()) {
        ASSERT_EQ(set32(sdk::FG_DEBUGSOURCE, inject, port), 0);
        velk_sim_write_clear();
        ASSERT_EQ(set32(sdk::FG_DEBUGINSERT, 1, port), 0);
        expectOneWrite(sourceCq(port, inject, "_Insert"), port, FG_VALUE_TYPE_UINT32, 1);
        velk_sim_write_clear();
        ASSERT_EQ(set32(sdk::FG_DEBUGWRITEFLAG, 1, port), 0);
        expectOneWrite(sourceCq(port, inject, "_Inject_WriteFlag"), port, FG_VALUE_TYPE_UINT32, 1);
        velk_sim_write_clear();
        ASSERT_EQ(set64(sdk::FG_DEBUGWRITEPIXEL, kLargestPixel, port), 0);
        expectOneWrite(sourceCq(port, inject, "_Inject_WritePixel"), port, FG_VALUE_TYPE_UINT64,
                       static_cast<std::int64_t>(kLargestPixel));
        velk_sim_write_clear();
        ASSERT_EQ(setText(sdk::FG_DEBUGFILE, "frames/test.raw", port), 0);
        expectOneWrite(sourceCq(port, inject, "_DebugFile"), port, FG_VALUE_TYPE_CHAR_PTR, 0, "frames/test.raw");
        EXPECT_EQ(getText(sdk::FG_DEBUGFILE, port), "frames/test.raw");

        velk_sim_write_clear();
        EXPECT_EQ(set32(sdk::FG_DEBUGINSERT, 0, port), ErrOutOfRange);
        EXPECT_EQ(set32(sdk::FG_DEBUGWRITEFLAG, 2, port), ErrOutOfRange);
        EXPECT_EQ(set64(sdk::FG_DEBUGWRITEPIXEL, kLargestPixel + 1, port), ErrOutOfRange);
        EXPECT_EQ(set64(sdk::FG_DEBUGWRITEPIXEL, ~std::uint64_t{0}, port), ErrOutOfRange);
        EXPECT_EQ(velk_sim_write_count(), 0u);
        EXPECT_EQ(get32(sdk::FG_DEBUGINSERT, port), 1);
        EXPECT_EQ(get32(sdk::FG_DEBUGWRITEFLAG, port), 1);
        EXPECT_EQ(get64(sdk::FG_DEBUGWRITEPIXEL, port), kLargestPixel);
    }
    // Ready is read at an inject-only source too, as the design holds it.
    const std::uint32_t last = applet().cameras - 1;
    ASSERT_EQ(velk_sim_cq_set_int(sourceCq(last, inject, "_Inject_ReadyForInjection").c_str(), 0), 0);
    EXPECT_EQ(get32(sdk::FG_DEBUGREADY, last), 0);
    for (std::uint32_t port : ports()) {
        if (port != last) {
            EXPECT_EQ(get32(sdk::FG_DEBUGREADY, port), 1);
        }
    }
}

// A design access the library refuses is the applet's failure, not the
// library's code; the setter's shadow goes back to its previous value. The
// switches read the source's operation mode first: when that read is refused
// they fail and write nothing.
TEST_P(DebugFamily, ARefusedDesignAccessFailsAndRestoresTheShadow) {
    ASSERT_EQ(open(1), 0);
    ASSERT_EQ(set64(sdk::FG_DEBUGWRITEPIXEL, 5, 0), 0);
    ASSERT_EQ(set32(sdk::FG_DEBUGWRITEFLAG, 0, 0), 0);
    velk_sim_inject_failure("Fg_setParameterWithType", velk_sim_cq_id(sourceCq(0, 0, "_Inject_WritePixel").c_str()),
                            0, -1, -77);
    velk_sim_inject_failure("Fg_setParameterWithType", velk_sim_cq_id(sourceCq(0, 0, "_Inject_WriteFlag").c_str()), 0,
                            -1, -77);
    velk_sim_inject_failure("Fg_getParameterWithType", velk_sim_cq_id(sourceCq(0, 0, "_OperationMode").c_str()), 0,
                            -1, -77);
    EXPECT_EQ(set64(sdk::FG_DEBUGWRITEPIXEL, 6, 0), ErrFailure);
    EXPECT_EQ(get64(sdk::FG_DEBUGWRITEPIXEL, 0), 5u);
    EXPECT_EQ(set32(sdk::FG_DEBUGWRITEFLAG, 1, 0), ErrFailure);
    EXPECT_EQ(get32(sdk::FG_DEBUGWRITEFLAG, 0), 0);
    EXPECT_EQ(get32(sdk::FG_DEBUGINENABLE, 0), ErrFailure);
    EXPECT_EQ(get32(sdk::FG_DEBUGOUTENABLE, 0), ErrFailure);
    velk_sim_write_clear();
    EXPECT_EQ(set32(sdk::FG_DEBUGINENABLE, 1, 0), ErrFailure);
    EXPECT_EQ(velk_sim_write_count(), 0u);
    // Where an insert wants the mode readable it fails alike; elsewhere it
    // is written without a look at the mode.
    if (applet().debug->insertReadsMode) {
        EXPECT_EQ(set32(sdk::FG_DEBUGINSERT, 1, 0), ErrFailure);
        EXPECT_EQ(velk_sim_write_count(), 0u);
    } else {
        EXPECT_EQ(set32(sdk::FG_DEBUGINSERT, 1, 0), 0);
        expectOneWrite(sourceCq(0, 0, "_Insert"), 0, FG_VALUE_TYPE_UINT32, 1);
    }
    EXPECT_EQ(get32(sdk::FG_DEBUGINSERT, 0), 1);
    // Another process reaches parameters of its own.
    for (std::uint32_t port : ports()) {
        if (port == 0) continue;
        EXPECT_EQ(set64(sdk::FG_DEBUGWRITEPIXEL, 6, port), 0);
        velk_sim_write_clear();
        EXPECT_EQ(set32(sdk::FG_DEBUGINSERT, 1, port), 0);
        expectOneWrite(sourceCq(port, 0, "_Insert"), port, FG_VALUE_TYPE_UINT32, 1);
    }
}

// A source whose path the design does not know fails every name-built
// access with the applet's failure and keeps the shadows, while the
// selection, the name and the shadow getters still answer.
TEST_P(DebugFamily, AnUnknownSourcePathFailsOnlyTheNameBuiltAccesses) {
    const std::int32_t inject = injectIndex();
    ASSERT_EQ(openWithDesign(std::string("init=\"") + source(inject).path + "\"", "init=\"Debug_Nowhere\"",
                             velk::test::ChangedDesign::Replace::Every),
              0);
    for (std::uint32_t port : ports()) {
        SCOPED_TRACE(port);
        ASSERT_EQ(set32(sdk::FG_DEBUGSOURCE, inject, port), 0);
        EXPECT_EQ(getText(sdk::FG_DEBUGSOURCENAME, port), source(inject).name);
        EXPECT_EQ(outEnableAccess(port), 1);
        velk_sim_write_clear();
        EXPECT_EQ(set32(sdk::FG_DEBUGINENABLE, 1, port), ErrFailure);
        EXPECT_EQ(get32(sdk::FG_DEBUGINENABLE, port), ErrFailure);
        EXPECT_EQ(set32(sdk::FG_DEBUGINSERT, 1, port), ErrFailure);
        EXPECT_EQ(set32(sdk::FG_DEBUGWRITEFLAG, 1, port), ErrFailure);
        EXPECT_EQ(set64(sdk::FG_DEBUGWRITEPIXEL, 9, port), ErrFailure);
        EXPECT_EQ(setText(sdk::FG_DEBUGFILE, "a.raw", port), ErrFailure);
        EXPECT_EQ(getText(sdk::FG_DEBUGFILE, port), "error " + std::to_string(ErrFailure));
        EXPECT_EQ(get32(sdk::FG_DEBUGREADY, port), ErrFailure);
        EXPECT_EQ(velk_sim_write_count(), 0u);
        EXPECT_EQ(get32(sdk::FG_DEBUGSOURCE, port), inject);
        EXPECT_EQ(get32(sdk::FG_DEBUGWRITEFLAG, port), 0);
        EXPECT_EQ(get64(sdk::FG_DEBUGWRITEPIXEL, port), 0u);
        EXPECT_EQ(get32(sdk::FG_DEBUGOUTENABLE, port), 0) << "no monitor, so nothing to read";
    }
}

// The defaults clear the file name of each process's first source with the
// process's DMA index, quietly even when the design refuses it.
TEST_P(DebugFamily, TheDefaultsClearTheFileNameQuietly) {
    ASSERT_EQ(open(0), 0);
    for (std::uint32_t process : ports()) {
        const std::int32_t id = velk_sim_cq_id(sourceCq(process, 0, "_DebugFile").c_str());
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
    api.Fg_FreeGrabber(&cell);

    velk_sim_reset();
    velk_sim_inject_failure("Fg_setParameterWithType", velk_sim_cq_id(sourceCq(0, 0, "_DebugFile").c_str()), 0, -1,
                            -77);
    EXPECT_EQ(open(0), 0);
    EXPECT_NE(cell, nullptr);
}

// The file name is read back whole, however long, by either kind of get.
TEST_P(DebugFamily, TheFileNameIsReadBackWhole) {
    ASSERT_EQ(open(1), 0);
    const std::string name = "/data/" + std::string(600, 'f') + ".raw";
    ASSERT_EQ(setText(sdk::FG_DEBUGFILE, name, 0), 0);
    EXPECT_EQ(getText(sdk::FG_DEBUGFILE, 0), name);
    std::vector<char> buffer(name.size() + 16, 'x');
    ASSERT_EQ(api.Fg_getParameterWithType(&cell, sdk::FG_DEBUGFILE, buffer.data(), 0, FG_VALUE_TYPE_CHAR_PTR), 0);
    EXPECT_EQ(std::string(buffer.data()), name);
}

// The library saves its configuration under the name given; a save it
// reports as failed fails the request and keeps the previous name, instead
// of passing for a saved file. Each process keeps its own name.
TEST_P(DebugFamily, TheLibrarysSaveIsCheckedAndItsFailureReported) {
    ASSERT_EQ(open(1), 0);
    for (std::uint32_t port : ports()) {
        SCOPED_TRACE(port);
        EXPECT_EQ(getText(sdk::FG_DEBUGSAVECONFIG, port), "");
        const std::string path = scratchPath(".wqf");
        std::filesystem::remove(path);
        ASSERT_EQ(setText(sdk::FG_DEBUGSAVECONFIG, path, port), 0);
        EXPECT_TRUE(std::filesystem::exists(path));
        EXPECT_EQ(getText(sdk::FG_DEBUGSAVECONFIG, port), path);
        for (std::uint32_t other : ports()) {
            if (other > port) {
                EXPECT_EQ(getText(sdk::FG_DEBUGSAVECONFIG, other), "");
            }
        }
        EXPECT_EQ(setText(sdk::FG_DEBUGSAVECONFIG, scratchPath("/missing/directory/board.wqf"), port), ErrFileIo);
        EXPECT_EQ(lastError(), ErrFileIo);
        EXPECT_EQ(getText(sdk::FG_DEBUGSAVECONFIG, port), path);
        std::filesystem::remove(path);
    }
}

VELK_FAMILY_SUITE(DebugFamily, debug);

}  // namespace
