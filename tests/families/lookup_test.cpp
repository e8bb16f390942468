// What a host finds by name in every applet, through the exports: the SDK
// names of other applets are not its own (no id, no help text), and the
// design's events sit at the masks its record states, other events unknown.
// The registry itself is the anchor-file suite's; that every event has a
// mask of its own bit, the binding suite's.
#include <cstdint>
#include <cstdio>
#include <string>

#include "family_fixture.h"

namespace {

using velk::test::AppletUnderTest;
using velk::test::EventRow;
using velk::test::LookupTraits;

class LookupFamily : public AppletUnderTest {
protected:
    void SetUp() override {
        AppletUnderTest::SetUp();
        ASSERT_EQ(open(1), 0);
    }
    static const LookupTraits& lookup() { return *applet().lookup; }
};

TEST_P(LookupFamily, NamesOfOtherAppletsAreNotItsOwn) {
    for (const char* name : lookup().foreignParameters) {
        EXPECT_EQ(api.Fg_getParameterIdByName(&cell, name), ErrBadArgument) << name;
        char text[2048] = {};
        std::snprintf(text, sizeof text, "%s", name);
        EXPECT_EQ(api.Fg_getParameterWithType(&cell, velk::applets::sdk::FG_PARAM_DESCR, text, 0,
                                              FG_VALUE_TYPE_CHAR_PTR),
                  0)
            << name;
        EXPECT_STREQ(text, "-") << name;
    }
}

// Each event answers its mask, and a mask the name its row gives; a mask of
// two events names none. Names that are no event of the design answer the
// mask 0 with ErrBadArgument.
TEST_P(LookupFamily, EventsSitAtTheirMasks) {
    for (const EventRow& row : lookup().events) {
        EXPECT_EQ(api.Fg_getEventMask(&cell, row.name), row.mask) << row.name;
        if (row.nameOfMask != nullptr) {
            EXPECT_STREQ(api.Fg_getEventName(&cell, row.mask), row.nameOfMask) << row.name;
        }
        if (row.mask != 1) {
            EXPECT_EQ(api.Fg_getEventName(&cell, row.mask | 1), nullptr) << row.name;
            EXPECT_EQ(lastError(), ErrBadArgument) << row.name;
        }
    }
    for (const char* name : lookup().foreignEvents) {
        EXPECT_EQ(api.Fg_getEventMask(&cell, name), 0u) << name;
        EXPECT_EQ(lastError(), ErrBadArgument) << name;
    }
}

VELK_FAMILY_SUITE(LookupFamily, lookup);

}  // namespace
