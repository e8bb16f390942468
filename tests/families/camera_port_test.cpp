// The camera port, image selector, output format and camera status through
// the exports: what each setter writes to the design (id, DMA index, value
// type, value, in order), what it refuses and leaves untouched, the
// format-alignment-shift chain over the design's inputs with its rollback,
// designs whose output description is wrong, and the status words composed
// from the design's and the library's answers.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "changed_design.h"
#include "family_fixture.h"

namespace {

using velk::test::AppletUnderTest;
using velk::test::CameraPortTraits;
using velk::test::cq;
using velk::test::design;
using velk::test::OutputFormat;
using velk::test::Write;
using velk::test::writes;
namespace sdk = velk::applets::sdk;

constexpr std::int32_t kRight = 0;
constexpr std::int32_t kLeft = 1;
constexpr std::int32_t kCustom = 2;

class CameraPortFamily : public velk::test::ExportAccess<AppletUnderTest> {
protected:
    void SetUp() override {
        AppletUnderTest::SetUp();
        ASSERT_EQ(open(1), 0);
        velk_sim_write_clear();
    }

    static const CameraPortTraits& port() { return *applet().cameraPort; }
    static const std::vector<OutputFormat>& formats() { return port().formats; }
    static std::int64_t maxBits() { return port().maxBits; }
    // The design's inputs: the start format, the narrowest, the widest.
    static const OutputFormat& start() { return formats().front(); }
    static bool narrower(const OutputFormat& a, const OutputFormat& b) { return a.bits < b.bits; }
    static const OutputFormat& narrowest() { return *std::min_element(formats().begin(), formats().end(), narrower); }
    static const OutputFormat& widest() { return *std::max_element(formats().begin(), formats().end(), narrower); }
    static std::int64_t inputOf(const OutputFormat& format) { return &format - formats().data(); }
    // The inputs with a trash switch, in order.
    static std::vector<std::int64_t> trashInputs() {
        std::vector<std::int64_t> out;
        for (const OutputFormat& f : formats()) {
            if (f.trash) out.push_back(inputOf(f));
        }
        return out;
    }

    static std::string shiftCq(std::uint32_t p) { return cqOf(p, "OutputFormat_DynamicShift_Shift_Value"); }
    static std::string selectCq(std::uint32_t p) { return cqOf(p, "OutputFormat_FG_FORMAT_SelectSource"); }
    static std::string trashCq(std::uint32_t p, std::int64_t input) {
        return cqOf(p, "OutputFormat_Convert" + std::to_string(input) + "_VirtualTrash_EnableTrash_Value");
    }
    // What selecting a format writes: every trash switch (off at the chosen
    // input), the shift, the select.
    static std::vector<Write> formatWrites(std::uint32_t p, const OutputFormat& format, std::int64_t shift) {
        std::vector<Write> out;
        for (std::int64_t input : trashInputs()) {
            out.push_back(cq(trashCq(p, input), port().trashOnDmaZero ? 0 : p, input == inputOf(format) ? 0 : 1));
        }
        out.push_back(cq(shiftCq(p), p, shift));
        out.push_back(cq(selectCq(p), p, inputOf(format)));
        return out;
    }
    // The shift an alignment gives a format.
    static std::int64_t shiftFor(const OutputFormat& format, std::int32_t alignment, std::int64_t custom = 0) {
        if (alignment == kRight) return maxBits() - std::min(format.bits, port().pixelDepth);
        if (alignment == kCustom) return custom + maxBits() - format.bits;
        return maxBits() - format.bits;
    }
};

// ---- camera port and image selector ------------------------------------------------

// Each accepted value reaches its one CQ parameter (a camera's with its DMA
// index) and is what the getter answers; the core reset is no pulse.
TEST_P(CameraPortFamily, AcceptedValuesWriteTheirCqParameter) {
    struct Case {
        std::int32_t id;
        std::int32_t value;
        const char* target;
        std::int64_t written;
    };
    std::vector<Case> cases;
    for (const velk::test::CameraType& type : port().cameraTypes) {
        cases.push_back({sdk::FG_CAMERA_LINK_CAMTYPE, type.code, port().cameraTypeTarget, type.baseMode});
    }
    cases.insert(cases.end(), {
                                  {sdk::FG_USEDVAL, 0, "Camera_DvalMode", 0},
                                  {sdk::FG_USEDVAL, 1, "Camera_DvalMode", 1},
                                  {sdk::FG_CAMERA_LINK_CORE_RESET, 1, "Camera_CameraLinkCoreReset", 1},
                                  {sdk::FG_IMG_SELECT_PERIOD, 256, "ImageSelector_FG_IMG_SELECT_PERIOD_Divisor", 256},
                                  {sdk::FG_IMG_SELECT, 255, "ImageSelector_FG_IMG_SELECT_PHASE_Number", 255},
                              });
    for (std::uint32_t p : ports()) {
        for (const Case& c : cases) {
            velk_sim_write_clear();
            EXPECT_EQ(set(c.id, c.value, p), 0) << c.id << " " << c.value;
            EXPECT_EQ(writes(), std::vector<Write>{cq(cqOf(p, c.target), p, c.written)}) << c.target;
            EXPECT_EQ(get(c.id, p), c.value);
        }
    }
    EXPECT_EQ(get(sdk::FG_CAMERA_LINK_CORE_RESET, 0), 1);
    EXPECT_EQ(design(cqOf(0, "Camera_CameraLinkCoreReset")), 1);
    // Each process keeps its own values.
    EXPECT_EQ(set(sdk::FG_USEDVAL, 0, 0), 0);
    EXPECT_EQ(get(sdk::FG_USEDVAL, 0), 0);
    for (std::uint32_t p : ports()) {
        if (p > 0) {
            EXPECT_EQ(get(sdk::FG_USEDVAL, p), 1);
        }
    }
}

TEST_P(CameraPortFamily, TheTimeoutGoesToTheLibraryOnTheProcessDmaIndex) {
    for (std::uint32_t p : ports()) {
        for (std::int32_t timeout : {2, 2147483646}) {
            velk_sim_write_clear();
            EXPECT_EQ(set(sdk::FG_TIMEOUT, timeout, p), 0);
            EXPECT_EQ(writes(), (std::vector<Write>{{sdk::FG_TIMEOUT, p, FG_VALUE_TYPE_UINT32, timeout}}));
            EXPECT_EQ(get(sdk::FG_TIMEOUT, p), timeout);
        }
    }
    velk_sim_inject_failure("Fg_setParameterWithType", sdk::FG_TIMEOUT, 0, 1, -77);
    EXPECT_EQ(set(sdk::FG_TIMEOUT, 5, lastPort()), -77);
    EXPECT_EQ(get(sdk::FG_TIMEOUT, lastPort()), 2147483646);
}

// A value outside its range or list is refused with -6000: nothing is
// written and the getter keeps its answer.
TEST_P(CameraPortFamily, RefusedValuesChangeNothing) {
    std::vector<std::pair<std::int32_t, std::int32_t>> cases = {
        {sdk::FG_TIMEOUT, 1},           {sdk::FG_TIMEOUT, 2147483647},      {sdk::FG_TIMEOUT, -2},
        {sdk::FG_USEDVAL, 2},           {sdk::FG_USEDVAL, -1},              {sdk::FG_CAMERA_LINK_CORE_RESET, 2},
        {sdk::FG_CAMERA_LINK_CORE_RESET, -1}, {sdk::FG_IMG_SELECT_PERIOD, 0}, {sdk::FG_IMG_SELECT_PERIOD, 257},
        {sdk::FG_IMG_SELECT_PERIOD, -1}, {sdk::FG_IMG_SELECT, 256},          {sdk::FG_IMG_SELECT, -1},
    };
    if (port().outputStage) {
        cases.insert(cases.end(), {{sdk::FG_BITALIGNMENT, 3},
                                   {sdk::FG_BITALIGNMENT, -1},
                                   {sdk::FG_CUSTOM_BIT_SHIFT_RIGHT, static_cast<std::int32_t>(start().bits)},
                                   {sdk::FG_CUSTOM_BIT_SHIFT_RIGHT, -1}});
    }
    for (std::int32_t format : port().refusedFormats) cases.emplace_back(sdk::FG_FORMAT, format);
    for (std::int32_t type : port().refusedCameraTypes) cases.emplace_back(sdk::FG_CAMERA_LINK_CAMTYPE, type);
    for (std::uint32_t p : ports()) {
        for (const auto& [id, value] : cases) {
            const std::int32_t before = get(id, p);
            EXPECT_EQ(set(id, value, p), ErrOutOfRange) << id << " " << value;
            EXPECT_EQ(get(id, p), before) << id;
        }
    }
    EXPECT_EQ(writes(), std::vector<Write>{});
}

// Without an output stage the camera types the port keeps and its one
// format are stored only, and alignment and shift are not the applet's.
TEST_P(CameraPortFamily, WithoutAnOutputStageTypeAndFormatAreKeptOnly) {
    if (port().outputStage) GTEST_SKIP() << "the format drives the output stage";
    for (std::uint32_t p : ports()) {
        for (std::int32_t type : port().keptCameraTypes) {
            EXPECT_EQ(set(sdk::FG_CAMERA_LINK_CAMTYPE, type, p), 0) << type;
            EXPECT_EQ(get(sdk::FG_CAMERA_LINK_CAMTYPE, p), type);
        }
        EXPECT_EQ(set(sdk::FG_FORMAT, start().code, p), 0);
        EXPECT_EQ(get(sdk::FG_FORMAT, p), start().code);
        for (std::int32_t id : {sdk::FG_BITALIGNMENT, sdk::FG_CUSTOM_BIT_SHIFT_RIGHT}) {
            EXPECT_EQ(set(id, 1, p), ErrBadArgument) << id;
        }
    }
    EXPECT_EQ(writes(), std::vector<Write>{});
}

// The phase stays below the period: raising both takes the period first,
// lowering both the phase first; the pair cannot cross in one step.
TEST_P(CameraPortFamily, TheImageSelectorKeepsThePhaseBelowThePeriod) {
    const std::uint32_t p = lastPort();
    const std::string period = cqOf(p, "ImageSelector_FG_IMG_SELECT_PERIOD_Divisor");
    const std::string phase = cqOf(p, "ImageSelector_FG_IMG_SELECT_PHASE_Number");
    EXPECT_EQ(set(sdk::FG_IMG_SELECT, 1, p), ErrOutOfRange);  // period 1 admits phase 0 only
    ASSERT_EQ(set(sdk::FG_IMG_SELECT_PERIOD, 4, p), 0);
    ASSERT_EQ(set(sdk::FG_IMG_SELECT, 3, p), 0);
    velk_sim_write_clear();

    EXPECT_EQ(set(sdk::FG_IMG_SELECT_PERIOD, 3, p), ErrOutOfRange);
    EXPECT_EQ(get(sdk::FG_IMG_SELECT_PERIOD, p), 4);
    EXPECT_EQ(set(sdk::FG_IMG_SELECT, 4, p), ErrOutOfRange);
    EXPECT_EQ(get(sdk::FG_IMG_SELECT, p), 3);
    EXPECT_EQ(writes(), std::vector<Write>{});

    EXPECT_EQ(set(sdk::FG_IMG_SELECT, 2, p), 0);
    EXPECT_EQ(set(sdk::FG_IMG_SELECT_PERIOD, 3, p), 0);
    EXPECT_EQ(writes(), (std::vector<Write>{cq(phase, p, 2), cq(period, p, 3)}));
    if (p > 0) {
        EXPECT_EQ(set(sdk::FG_IMG_SELECT, 2, 0), ErrOutOfRange) << "process 0 kept its period of 1";
    }
}

TEST_P(CameraPortFamily, ReadingsComeFromTheDesignAndTheLibrary) {
    // One clock per port, or one per Camera Link chip.
    struct Clock {
        std::int32_t id;
        const char* rest;
    };
    using velk::applets::PixelClocks;
    std::vector<Clock> clocks =
        port().pixelClocks != PixelClocks::Port
            ? std::vector<Clock>{{sdk::FG_CAMERA_LINK_PIXEL_CLOCK_X, "Camera_PixelClockX"},
                                 {sdk::FG_CAMERA_LINK_PIXEL_CLOCK_Y, "Camera_PixelClockY"}}
            : std::vector<Clock>{{sdk::FG_CAMERA_LINK_PIXEL_CLOCK, "Camera_PixelClock"}};
    if (port().pixelClocks == PixelClocks::ChipsXYZ) {
        clocks.push_back({sdk::FG_CAMERA_LINK_PIXEL_CLOCK_Z, "Camera_PixelClockZ"});
    }
    for (std::uint32_t p : ports()) {
        for (std::size_t k = 0; k < clocks.size(); ++k) {
            ASSERT_EQ(velk_sim_cq_set_int(cqOf(p, clocks[k].rest).c_str(), 40 + 45 * p + 3 * k), 0);
        }
    }
    for (std::uint32_t p : ports()) {
        for (std::size_t k = 0; k < clocks.size(); ++k) {
            EXPECT_EQ(get(clocks[k].id, p), static_cast<std::int32_t>(40 + 45 * p + 3 * k)) << clocks[k].rest;
        }
        EXPECT_EQ(get(sdk::FG_PIXELDEPTH, p), port().pixelDepth);
        EXPECT_EQ(get(sdk::FG_DMASTATUS, p), 0);
    }
    velk_sim_inject_failure("Fg_getParameterWithType", sdk::FG_DMASTATUS, 0, 1, -33);
    std::int32_t value = 0;
    EXPECT_EQ(api.Fg_getParameterWithType(&cell, sdk::FG_DMASTATUS, &value, lastPort(), FG_VALUE_TYPE_INT32), -33);
    for (std::int32_t id : {clocks.front().id, sdk::FG_DMASTATUS, sdk::FG_FILLLEVEL, sdk::FG_CAMSTATUS,
                            sdk::FG_CAMSTATUS_EXTENDED, sdk::FG_FORMAT, sdk::FG_PIXELDEPTH, sdk::FG_TIMEOUT}) {
        EXPECT_EQ(api.Fg_getParameterWithType(&cell, id, nullptr, 0, FG_VALUE_TYPE_INT32), ErrBadArgument) << id;
    }
}

// ---- output format ---------------------------------------------------------------

// A format switches the trash switches (off at its own input), then writes
// the shift and its input as the select; the custom shift's bound follows
// its component width. Each camera writes its own.
TEST_P(CameraPortFamily, TheFormatSwitchesTheConvertersAndWritesShiftAndSelect) {
    if (!port().outputStage) GTEST_SKIP() << "the design has no output stage";
    for (std::uint32_t p : ports()) {
        for (auto format = formats().rbegin(); format != formats().rend(); ++format) {
            SCOPED_TRACE(std::string(format->name) + " port " + std::to_string(p));
            velk_sim_write_clear();
            ASSERT_EQ(set(sdk::FG_FORMAT, format->code, p), 0);
            EXPECT_EQ(writes(), formatWrites(p, *format, maxBits() - format->bits));
            EXPECT_EQ(get(sdk::FG_FORMAT, p), format->code);
            EXPECT_EQ(nodeMaximum(sdk::FG_CUSTOM_BIT_SHIFT_RIGHT, p), format->bits - 1);
        }
    }
}

// Setting the alignment rewrites the converters, the shift and the select
// even when nothing else changed.
TEST_P(CameraPortFamily, TheAlignmentRewritesTheWholeFormat) {
    if (!port().outputStage) GTEST_SKIP() << "the design has no output stage";
    ASSERT_EQ(set(sdk::FG_BITALIGNMENT, kCustom, 0), 0);
    EXPECT_EQ(writes(), formatWrites(0, start(), shiftFor(start(), kCustom)));
    EXPECT_EQ(get(sdk::FG_BITALIGNMENT, 0), kCustom);
    for (std::uint32_t p : ports()) {
        if (p > 0) {
            EXPECT_EQ(get(sdk::FG_BITALIGNMENT, p), kLeft);
        }
    }
}

// Left alignment puts the component's top bit at the output's; right
// alignment its pixel depth's; the custom shift moves a component from the
// bottom.
TEST_P(CameraPortFamily, TheShiftFollowsFormatAndAlignment) {
    if (!port().outputStage) GTEST_SKIP() << "the design has no output stage";
    const std::uint32_t p = lastPort();
    for (const OutputFormat& format : formats()) {
        for (std::int32_t alignment : {kLeft, kRight, kCustom}) {
            for (std::int64_t custom : {std::int64_t{0}, format.bits - 1}) {
                SCOPED_TRACE(std::string(format.name) + " alignment " + std::to_string(alignment) + " custom " +
                             std::to_string(custom));
                ASSERT_EQ(set(sdk::FG_BITALIGNMENT, kLeft, p), 0);
                ASSERT_EQ(set(sdk::FG_FORMAT, format.code, p), 0);
                ASSERT_EQ(set(sdk::FG_CUSTOM_BIT_SHIFT_RIGHT, static_cast<std::int32_t>(custom), p), 0);
                ASSERT_EQ(set(sdk::FG_BITALIGNMENT, alignment, p), 0);
                EXPECT_EQ(design(shiftCq(p)), shiftFor(format, alignment, custom));
                // Setting the format again writes the same shift.
                ASSERT_EQ(set(sdk::FG_FORMAT, format.code, p), 0);
                EXPECT_EQ(design(shiftCq(p)), shiftFor(format, alignment, custom));
            }
        }
    }
}

// The custom shift is bounded by the format's component width and kept in
// any alignment, but moves the output only in the custom mode; a format or
// alignment that would push it past the output is refused there, and
// nowhere else.
TEST_P(CameraPortFamily, TheCustomShiftIsBoundedByTheComponentWidth) {
    if (!port().outputStage) GTEST_SKIP() << "the design has no output stage";
    const OutputFormat& narrow = narrowest();
    const OutputFormat& wide = widest();
    ASSERT_LT(narrow.bits, wide.bits);
    ASSERT_EQ(get(sdk::FG_BITALIGNMENT, 0), kLeft);
    ASSERT_EQ(set(sdk::FG_FORMAT, narrow.code, 0), 0);
    EXPECT_EQ(set(sdk::FG_CUSTOM_BIT_SHIFT_RIGHT, static_cast<std::int32_t>(narrow.bits), 0), ErrOutOfRange);
    EXPECT_EQ(set(sdk::FG_CUSTOM_BIT_SHIFT_RIGHT, static_cast<std::int32_t>(narrow.bits - 1), 0), 0);
    EXPECT_EQ(design(shiftCq(0)), maxBits() - narrow.bits);

    const auto kept = static_cast<std::int32_t>(narrow.bits);  // past the output with the narrow format only
    ASSERT_EQ(set(sdk::FG_FORMAT, wide.code, 0), 0);
    ASSERT_EQ(set(sdk::FG_CUSTOM_BIT_SHIFT_RIGHT, kept, 0), 0);
    EXPECT_EQ(set(sdk::FG_CUSTOM_BIT_SHIFT_RIGHT, static_cast<std::int32_t>(wide.bits), 0), ErrOutOfRange);
    EXPECT_EQ(design(shiftCq(0)), maxBits() - wide.bits);
    EXPECT_EQ(set(sdk::FG_FORMAT, narrow.code, 0), 0);
    EXPECT_EQ(design(shiftCq(0)), maxBits() - narrow.bits);
    EXPECT_EQ(nodeMaximum(sdk::FG_CUSTOM_BIT_SHIFT_RIGHT, 0), narrow.bits - 1);
    EXPECT_EQ(get(sdk::FG_CUSTOM_BIT_SHIFT_RIGHT, 0), kept);
    EXPECT_EQ(set(sdk::FG_BITALIGNMENT, kCustom, 0), ErrOutOfRange);
    EXPECT_EQ(get(sdk::FG_BITALIGNMENT, 0), kLeft);
    EXPECT_EQ(design(shiftCq(0)), maxBits() - narrow.bits);

    ASSERT_EQ(set(sdk::FG_FORMAT, wide.code, 0), 0);
    ASSERT_EQ(set(sdk::FG_BITALIGNMENT, kCustom, 0), 0);
    EXPECT_EQ(design(shiftCq(0)), kept + maxBits() - wide.bits);
    velk_sim_write_clear();
    // Refused before any converter is switched.
    EXPECT_EQ(set(sdk::FG_FORMAT, narrow.code, 0), ErrOutOfRange);
    EXPECT_EQ(writes(), std::vector<Write>{});
    EXPECT_EQ(get(sdk::FG_FORMAT, 0), wide.code);
    EXPECT_EQ(nodeMaximum(sdk::FG_CUSTOM_BIT_SHIFT_RIGHT, 0), wide.bits - 1);
    EXPECT_EQ(design(shiftCq(0)), kept + maxBits() - wide.bits);
}

// A load keeps a format its setter refuses; such a format has no component
// width, so no custom shift can be bounded by it (the stored state fails,
// -2031), and the alignment's re-applied format is refused like any other.
TEST_P(CameraPortFamily, AFormatLeftByALoadAdmitsNoCustomShift) {
    if (!port().outputStage) GTEST_SKIP() << "the design has no output stage";
    const std::uint32_t p = lastPort();
    const std::string header = std::string("[Port ") + char('A' + p) + "]";
    ASSERT_EQ(loadWithKey(header, "FG_FORMAT", std::to_string(port().refusedFormats.front())), 0);
    ASSERT_EQ(get(sdk::FG_FORMAT, p), port().refusedFormats.front());
    velk_sim_write_clear();
    EXPECT_EQ(set(sdk::FG_CUSTOM_BIT_SHIFT_RIGHT, 0, p), ErrFailure);
    EXPECT_EQ(set(sdk::FG_BITALIGNMENT, kRight, p), ErrOutOfRange);
    EXPECT_EQ(writes(), std::vector<Write>{});
    EXPECT_EQ(set(sdk::FG_FORMAT, widest().code, p), 0);
    EXPECT_EQ(set(sdk::FG_CUSTOM_BIT_SHIFT_RIGHT, static_cast<std::int32_t>(widest().bits - 1), p), 0);
}

// A failure at the end of the chain reaches the outermost setter: every
// shadow of the chain is restored, the words written before the failure are
// put back, and the code is the library's own; the shift's bound follows
// successful sets only.
TEST_P(CameraPortFamily, AFailedSelectWriteRestoresEveryShadowOfTheChain) {
    if (!port().outputStage) GTEST_SKIP() << "the design has no output stage";
    const std::uint32_t p = lastPort();
    ASSERT_EQ(set(sdk::FG_BITALIGNMENT, kCustom, p), 0);
    const auto designWords = [&] {
        std::vector<std::int64_t> words{design(shiftCq(p)), design(selectCq(p))};
        for (std::int64_t input : trashInputs()) words.push_back(design(trashCq(p, input)));
        return words;
    };
    const std::vector<std::int64_t> before = designWords();
    velk_sim_write_clear();
    velk_sim_inject_failure("Fg_setParameterWithType", velk_sim_cq_id(selectCq(p).c_str()), 0, 1, -55);
    EXPECT_EQ(set(sdk::FG_CUSTOM_BIT_SHIFT_RIGHT, 5, p), -55);
    EXPECT_EQ(get(sdk::FG_CUSTOM_BIT_SHIFT_RIGHT, p), 0);
    EXPECT_EQ(get(sdk::FG_BITALIGNMENT, p), kCustom);
    EXPECT_EQ(get(sdk::FG_FORMAT, p), start().code);
    EXPECT_NE(shiftFor(start(), kCustom, 5), before[0]);
    EXPECT_EQ(designWords(), before);

    velk_sim_inject_failure("Fg_setParameterWithType", velk_sim_cq_id(selectCq(p).c_str()), 0, 1, -55);
    EXPECT_EQ(set(sdk::FG_FORMAT, widest().code, p), -55);
    EXPECT_EQ(get(sdk::FG_FORMAT, p), start().code);
    EXPECT_EQ(nodeMaximum(sdk::FG_CUSTOM_BIT_SHIFT_RIGHT, p), start().bits - 1);
}

// A trash switch the library refuses is reported as a failure of the
// applet, not with the library's code; the switches before it are put back.
TEST_P(CameraPortFamily, ARefusedTrashSwitchFailsTheFormat) {
    if (!port().outputStage) GTEST_SKIP() << "the design has no output stage";
    const std::uint32_t p = lastPort();
    const std::vector<std::int64_t> trash = trashInputs();
    if (trash.empty()) GTEST_SKIP() << "the design's inputs have no trash switch";
    const auto switches = [&] {
        std::vector<std::int64_t> values;
        for (std::int64_t input : trash) values.push_back(design(trashCq(p, input)));
        return values;
    };
    const std::vector<std::int64_t> before = switches();
    const std::size_t failing = std::min<std::size_t>(1, trash.size() - 1);
    velk_sim_inject_failure("Fg_setParameterWithType", velk_sim_cq_id(trashCq(p, trash[failing]).c_str()), 0, 1, -55);
    EXPECT_EQ(set(sdk::FG_FORMAT, formats()[1].code, p), ErrFailure);
    EXPECT_EQ(get(sdk::FG_FORMAT, p), start().code);
    EXPECT_EQ(switches(), before);
}

// Without the throw flag (the defaults at start-up) a failing write is not
// reported: the open succeeds and the defaults' values stay stored.
TEST_P(CameraPortFamily, FailuresDuringTheDefaultsAreSilent) {
    const std::int32_t select = velk_sim_cq_id(selectCq(0).c_str());
    const std::int32_t dval = velk_sim_cq_id(cqOf(lastPort(), "Camera_DvalMode").c_str());
    const std::int32_t startDval = get(sdk::FG_USEDVAL, lastPort());
    for (std::int32_t failing : {select, dval}) {
        if (failing == select && !port().outputStage) continue;
        api.Fg_FreeGrabber(&cell);
        cell = nullptr;
        velk_sim_reset();
        velk_sim_inject_failure("Fg_setParameterWithType", failing, 0, -1, -55);
        EXPECT_EQ(open(0), 0);
        EXPECT_EQ(get(sdk::FG_FORMAT, 0), start().code);
        EXPECT_EQ(get(sdk::FG_USEDVAL, lastPort()), startDval);
    }
}

// ---- designs whose output description is wrong ----------------------------------

class CameraPortDesignFamily : public CameraPortFamily {
protected:
    void SetUp() override { AppletUnderTest::SetUp(); }
    std::int32_t openWithDesign(const std::string& from, const std::string& to) {
        if (!design_.use(designPath(), applet().name, {{from, to}})) return -1;
        const std::int32_t code = open(1);
        velk_sim_write_clear();
        return code;
    }
    static std::string inputLine(std::int64_t input, const std::string& value, const char* what = "Input") {
        return "Device1_Process0_OutputFormat_FG_FORMAT_" + std::string(what) + std::to_string(input) +
               " text access=ro init=\"" + value + "\"";
    }

private:
    velk::test::ChangedDesign design_;
};

// A format the design has no input for is refused before anything is
// written: the converter of the current format keeps passing its pixels.
TEST_P(CameraPortDesignFamily, AFormatTheDesignLacksWritesNothing) {
    if (!port().outputStage) GTEST_SKIP() << "the design has no output stage";
    const OutputFormat& lacking = formats().back();
    const OutputFormat& other = formats()[formats().size() - 2];
    ASSERT_EQ(
        openWithDesign(inputLine(inputOf(lacking), lacking.name), inputLine(inputOf(lacking), port().absentFormat)), 0);
    ASSERT_EQ(set(sdk::FG_FORMAT, other.code, 0), 0);
    velk_sim_write_clear();
    EXPECT_EQ(set(sdk::FG_FORMAT, lacking.code, 0), ErrOutOfRange);
    EXPECT_EQ(writes(), std::vector<Write>{});
    EXPECT_EQ(get(sdk::FG_FORMAT, 0), other.code);
    if (lastPort() > 0) {
        EXPECT_EQ(set(sdk::FG_FORMAT, lacking.code, lastPort()), 0) << "another design process has it";
    }
}

// An input that claims a trash switch the design does not have cannot be
// switched off: every format fails before any converter changes.
TEST_P(CameraPortDesignFamily, ATrashSwitchTheDesignLacksFailsBeforeAnyWrite) {
    if (!port().outputStage) GTEST_SKIP() << "the design has no output stage";
    const auto plain = std::find_if(formats().begin(), formats().end(), [](const OutputFormat& f) { return !f.trash; });
    if (plain == formats().end()) GTEST_SKIP() << "every input of the design has a trash switch";
    const std::int64_t input = inputOf(*plain);
    ASSERT_EQ(openWithDesign(inputLine(input, "0", "InputFlag"), inputLine(input, "1", "InputFlag")), 0);
    EXPECT_EQ(set(sdk::FG_FORMAT, formats()[1].code, 0), ErrFailure);
    EXPECT_EQ(writes(), std::vector<Write>{});
    EXPECT_EQ(get(sdk::FG_FORMAT, 0), start().code);
    if (lastPort() > 0) {
        EXPECT_EQ(set(sdk::FG_FORMAT, formats()[1].code, lastPort()), 0);
    }
}

// A CQ parameter the design lacks keeps the id its look-up gave at start-up:
// every access to it fails with the library's code and changes nothing,
// while the rest of the applet works on.
TEST_P(CameraPortDesignFamily, AParameterTheDesignLacksFailsAloneWithTheLibrarysCode) {
    ASSERT_EQ(openWithDesign("Device1_Process0_Camera_DvalMode ", "Device1_Process0_Camera_DvalModeX "), 0);
    const std::int32_t before = get(sdk::FG_USEDVAL, 0);
    EXPECT_EQ(set(sdk::FG_USEDVAL, 1 - before, 0), ErrBadArgument);
    EXPECT_EQ(lastError(), ErrBadArgument);
    EXPECT_EQ(get(sdk::FG_USEDVAL, 0), before);
    EXPECT_EQ(set(sdk::FG_CAMERA_LINK_CORE_RESET, 1, 0), 0);
    // The refused attempt carries the id the look-up gave, 0.
    EXPECT_EQ(writes(), (std::vector<Write>{{0, 0, FG_VALUE_TYPE_UINT32, 1 - before},
                                            cq(cqOf(0, "Camera_CameraLinkCoreReset"), 0, 1)}));
}

// ---- camera status -----------------------------------------------------------------

// The fill level is the fuller memory, or all after an overflow, and its
// quarter and the overflow are bits 6, 7 and 5 of the extended status; after
// an overflow the fill levels are not read at all.
TEST_P(CameraPortFamily, TheFillLevelIsTheFullerMemoryOrAllAfterAnOverflow) {
    struct Case {
        std::int64_t overflow;
        std::int64_t first;
        std::int64_t second;
        std::int32_t fillLevel;
        std::int32_t extended;
        std::int64_t third = 0;
        std::int64_t fourth = 0;
    };
    const bool two = port().memories >= 2;
    const bool four = port().memories == 4;
    std::vector<Case> cases = {
        {0, 0, 0, 0, 0x00},   {0, 24, 0, 24, 0x00}, {0, 25, 0, 25, 0x40}, {0, 49, 0, 49, 0x40},
        {0, 60, 0, 60, 0x80}, {0, 75, 0, 75, 0xC0}, {1, 10, 0, 100, 0xE0},
    };
    if (two) {
        cases.insert(cases.end(), {{0, 30, 70, 70, 0x80}, {0, 70, 30, 70, 0x80}, {0, 24, 25, 25, 0x40},
                                   {0, 74, 75, 75, 0xC0}, {1, 30, 70, 100, 0xE0}});
    }
    if (four) {
        cases.insert(cases.end(), {{0, 10, 20, 70, 0x80, 70, 5}, {0, 10, 20, 80, 0xC0, 30, 80},
                                   {0, 1, 2, 3, 0x00, 3, 0}, {1, 10, 20, 100, 0xE0, 70, 5}});
    }
    for (std::uint32_t p : ports()) {
        for (const Case& c : cases) {
            ASSERT_EQ(velk_sim_cq_set_int(cqOf(p, "Overflow_OverflowOccurred").c_str(), c.overflow), 0);
            ASSERT_EQ(velk_sim_cq_set_int(cqOf(p, "Buffer_0_DRAM_A_0_FillLevel").c_str(), c.first), 0);
            if (two) {
                ASSERT_EQ(velk_sim_cq_set_int(cqOf(p, "Buffer_0_DRAM_A_0_DRAM_A_1_FillLevel").c_str(), c.second), 0);
            }
            if (four) {
                ASSERT_EQ(velk_sim_cq_set_int(cqOf(p, "Buffer_0_DRAM_A_0_DRAM_A_2_FillLevel").c_str(), c.third), 0);
                ASSERT_EQ(velk_sim_cq_set_int(cqOf(p, "Buffer_0_DRAM_A_0_DRAM_A_3_FillLevel").c_str(), c.fourth), 0);
            }
            EXPECT_EQ(get(sdk::FG_FILLLEVEL, p), c.fillLevel);
            EXPECT_EQ(get(sdk::FG_OVERFLOW, p), c.overflow);
            EXPECT_EQ(get(sdk::FG_CAMSTATUS_EXTENDED, p), c.extended) << c.first << " " << c.second;
            EXPECT_EQ(get(sdk::FG_CAMSTATUS, p), 0);
        }
    }
    const std::uint32_t p = lastPort();
    velk_sim_inject_failure("Fg_getParameterWithType", velk_sim_cq_id(cqOf(p, "Buffer_0_DRAM_A_0_FillLevel").c_str()),
                            0, -1, -44);
    EXPECT_EQ(get(sdk::FG_FILLLEVEL, p), 100);
    ASSERT_EQ(velk_sim_cq_set_int(cqOf(p, "Overflow_OverflowOccurred").c_str(), 0), 0);
    std::int32_t value = 0;
    EXPECT_EQ(api.Fg_getParameterWithType(&cell, sdk::FG_FILLLEVEL, &value, p, FG_VALUE_TYPE_INT32), -44);
    EXPECT_EQ(api.Fg_getParameterWithType(&cell, sdk::FG_CAMSTATUS, &value, p, FG_VALUE_TYPE_INT32), -44);
}

// A camera simulator that feeds the port counts as a camera.
TEST_P(CameraPortFamily, TheSimulatorCountsAsACamera) {
    const std::uint32_t p = lastPort();
    const std::string header = std::string("[Port ") + char('A' + p) + "]";
    ASSERT_EQ(loadWithKey(header, "FG_CAMERASIMULATOR_ENABLE", "1"), 0);
    ASSERT_EQ(velk_sim_cq_set_int(cqOf(p, "Buffer_0_DRAM_A_0_FillLevel").c_str(), 80), 0);
    EXPECT_EQ(get(sdk::FG_CAMSTATUS, p), 1);
    EXPECT_EQ(get(sdk::FG_CAMSTATUS_EXTENDED, p), 0xC1);
    for (std::uint32_t other : ports()) {
        if (other != p) {
            EXPECT_EQ(get(sdk::FG_CAMSTATUS, other), 0);
        }
    }
}

VELK_FAMILY_SUITE(CameraPortFamily, cameraPort);
VELK_FAMILY_SUITE(CameraPortDesignFamily, cameraPort);

}  // namespace
