// The signal analyzers and custom signal events through the exports:
// the sources they accept and what they write, the pair both processes
// share, the clear pulse, and the measurements read from the design with
// the pulse-count difference sign-extended from 33 bits.
#include <cstdint>
#include <string>
#include <vector>

#include "io_mapping_fixture.h"

namespace {

using velk::test::ioWrite;
using velk::test::ioCq;
using velk::test::IoMappingFixture;
using velk::test::kLibraryCode;
using velk::test::Write;
namespace sdk = velk::applets::sdk;

using SignalAnalyzerFamily = IoMappingFixture;

// The transfer signals an output cannot take are sources here.
TEST_P(SignalAnalyzerFamily, SourcesIncludeTheTransferSignals) {
    struct Case {
        std::int32_t id;
        std::int32_t value;
        std::uint32_t port;
        std::string select;  // its invert parameter has the same stem
        std::int64_t index;
        std::int64_t invert;
    };
    const Case cases[] = {
        {sdk::FG_SIGNAL_ANALYZER_0_SOURCE, 2103, 0, "Analyzer_Analyzer0_Select", 36, 0},
        {sdk::FG_SIGNAL_ANALYZER_1_SOURCE, 2110, 1, "Analyzer_Analyzer1_Select", 37, 0},
        {sdk::FG_CUSTOM_SIGNAL_EVENT_0_SOURCE, 2101, 1, "Events_SelectCustomSignalEvent0", 34, 0},
        {sdk::FG_CUSTOM_SIGNAL_EVENT_1_POLARITY, 0, 0, "Events_SelectCustomSignalEvent1", 3,
         1},  // with its start source, camera 0's flash
        {sdk::FG_CUSTOM_SIGNAL_EVENT_1_SOURCE, 2113, 1, "Events_SelectCustomSignalEvent1", 40, 1},
    };
    for (const Case& c : cases) {
        if (c.port >= applet().cameras) continue;  // a second camera's signal
        SCOPED_TRACE(testing::Message() << c.id << " = " << c.value << " port " << c.port);
        ASSERT_EQ(set(c.id, c.value, c.port), 0);
        EXPECT_EQ(takeWrites(), (std::vector<Write>{ioWrite(c.select + "_SelectSignal_Select", c.port, c.index),
                                                    ioWrite(c.select + "_Polarity_Invert", c.port, c.invert)}));
        EXPECT_EQ(get(c.id, twoCameras() ? 1 - c.port : c.port), c.value);
    }
    EXPECT_EQ(set(sdk::FG_TRIGGEROUT_GPO_0_SOURCE, 2103, 0), ErrOutOfRange);
    EXPECT_EQ(set(sdk::FG_SIGNAL_ANALYZER_0_SOURCE, 3, 0), ErrOutOfRange);
    EXPECT_EQ(set(sdk::FG_SIGNAL_ANALYZER_1_POLARITY, 2, lastPort()), ErrOutOfRange);
    EXPECT_TRUE(writes().empty());
}

// A failed invert write leaves the pair both processes read.
TEST_P(SignalAnalyzerFamily, AFailedWriteLeavesTheSharedPair) {
    failWriteOf("Analyzer_Analyzer1_Select_Polarity_Invert");
    EXPECT_EQ(set(sdk::FG_SIGNAL_ANALYZER_1_POLARITY, 0, lastPort()), kLibraryCode);
    EXPECT_EQ(get(sdk::FG_SIGNAL_ANALYZER_1_POLARITY, 0), 1);
    EXPECT_EQ(get(sdk::FG_SIGNAL_ANALYZER_1_POLARITY, lastPort()), 1);
    ASSERT_EQ(set(sdk::FG_SIGNAL_ANALYZER_1_POLARITY, 0, lastPort()), 0);
    EXPECT_EQ(get(sdk::FG_SIGNAL_ANALYZER_1_POLARITY, 0), 0);
}

TEST_P(SignalAnalyzerFamily, ClearPulsesOneThenZero) {
    EXPECT_EQ(set(sdk::FG_SIGNAL_ANALYZER_CLEAR, 0, 0), ErrOutOfRange);
    EXPECT_TRUE(writes().empty());

    ASSERT_EQ(set(sdk::FG_SIGNAL_ANALYZER_CLEAR, 1, lastPort()), 0);
    EXPECT_EQ(takeWrites(),
              (std::vector<Write>{ioWrite("Analyzer_Clear_Value", lastPort(), 1), ioWrite("Analyzer_Clear_Value", lastPort(), 0)}));
    EXPECT_EQ(get(sdk::FG_SIGNAL_ANALYZER_CLEAR, lastPort()), 1);

    // A failed release is reported; the design is left holding the clear.
    failWriteOf("Analyzer_Clear_Value", 1);
    EXPECT_EQ(set(sdk::FG_SIGNAL_ANALYZER_CLEAR, 1, 0), kLibraryCode);
    std::int64_t held = -1;
    ASSERT_EQ(velk_sim_cq_get_int(ioCq("Analyzer_Clear_Value").c_str(), &held), 0);
    EXPECT_EQ(held, 1);
}

// The design counts the difference in 33 bits: bit 32 is the sign.
TEST_P(SignalAnalyzerFamily, DifferenceIsSignExtendedFromBit32) {
    struct Case {
        std::int64_t raw;
        std::int64_t expected;
    };
    const Case cases[] = {
        {0, 0},
        {1, 1},
        {8589934591, -1},                 // bits 0 to 32
        {4294967296, -4294967296},        // bit 32 alone: the most negative difference
        {4294967295, 4294967295},         // bits 0 to 31: the largest positive one
        {8589934592, 8589934592},         // bit 33 alone lies outside the 33 bits: as read
        {4294967296 + 5, -4294967291},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(velk_sim_cq_set_int(ioCq("Analyzer_Difference_Status").c_str(), c.raw), 0);
        for (std::uint32_t port : ports()) {
            std::int64_t value = 12345;
            ASSERT_EQ(api.Fg_getParameterWithType(&cell, sdk::FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE, &value, port,
                                                  FG_VALUE_TYPE_INT64),
                      0);
            EXPECT_EQ(value, c.expected) << c.raw << " port " << port;
        }
    }
}

// Periods and counts come from the design at each request, through either
// process; a failed read returns the library's code.
TEST_P(SignalAnalyzerFamily, MeasurementsReadTheDesign) {
    struct Period {
        std::int32_t id;
        const char* cq;
        double value;
    };
    const Period periods[] = {
        {sdk::FG_SIGNAL_ANALYZER_0_PERIOD_CURRENT, "Analyzer_Analyzer0_PeriodCurrent", 12.5},
        {sdk::FG_SIGNAL_ANALYZER_0_PERIOD_MAX, "Analyzer_Analyzer0_PeriodMax", 34359738.36},
        {sdk::FG_SIGNAL_ANALYZER_0_PERIOD_MIN, "Analyzer_Analyzer0_PeriodMin", 0.008},
        {sdk::FG_SIGNAL_ANALYZER_1_PERIOD_CURRENT, "Analyzer_Analyzer1_PeriodCurrent", 100.0},
        {sdk::FG_SIGNAL_ANALYZER_1_PERIOD_MAX, "Analyzer_Analyzer1_PeriodMax", 200.016},
        {sdk::FG_SIGNAL_ANALYZER_1_PERIOD_MIN, "Analyzer_Analyzer1_PeriodMin", 99.992},
    };
    for (const Period& p : periods) {
        ASSERT_EQ(velk_sim_cq_set_double(ioCq(p.cq).c_str(), p.value), 0) << p.cq;
        for (std::uint32_t port : ports()) {
            double value = -1.0;
            ASSERT_EQ(api.Fg_getParameterWithType(&cell, p.id, &value, port, FG_VALUE_TYPE_DOUBLE), 0) << p.cq;
            EXPECT_EQ(value, p.value) << p.cq << " port " << port;
        }
    }
    ASSERT_EQ(velk_sim_cq_set_int(ioCq("Analyzer_Analyzer0_PulseCountSignal_Status").c_str(), 4294967295), 0);
    ASSERT_EQ(velk_sim_cq_set_int(ioCq("Analyzer_Analyzer1_PulseCountSignal_Status").c_str(), 17), 0);
    EXPECT_EQ(static_cast<std::uint32_t>(get(sdk::FG_SIGNAL_ANALYZER_0_PULSE_COUNT, lastPort())), 4294967295u);
    EXPECT_EQ(get(sdk::FG_SIGNAL_ANALYZER_1_PULSE_COUNT, 0), 17);

    velk_sim_inject_failure("Fg_getParameterWithType",
                            velk_sim_cq_id(ioCq("Analyzer_Analyzer1_PeriodMax").c_str()), 0, 1, kLibraryCode);
    double value = 0.0;
    EXPECT_EQ(api.Fg_getParameterWithType(&cell, sdk::FG_SIGNAL_ANALYZER_1_PERIOD_MAX, &value, lastPort(), FG_VALUE_TYPE_DOUBLE),
              kLibraryCode);
    std::int32_t count = 0;
    EXPECT_EQ(api.Fg_setParameterWithType(&cell, sdk::FG_SIGNAL_ANALYZER_0_PULSE_COUNT, &count, 0, FG_VALUE_TYPE_INT32),
              ErrUnavailable);
}

VELK_FAMILY_SUITE(SignalAnalyzerFamily, ioMapping);

}  // namespace
