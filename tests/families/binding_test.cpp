// What an open binds to the applet's design: every SDK event and CQ
// parameter, none missing, the CQ look-ups in slot order, and one mask bit
// per event.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "family_fixture.h"

namespace {

using velk::test::AppletUnderTest;
using velk::test::DispatchTraits;

class BindingFamily : public AppletUnderTest {
protected:
    static const DispatchTraits& dispatch() { return *applet().dispatch; }
    // The CQ parameters the applet binds, in slot order.
    static std::vector<std::string> boundNames() { return velk::test::designBoundNames(designPath()); }
};

// The CQ parameters, then per process the design's self-description, each
// looked up once; none is missing, each under its own id.
TEST_P(BindingFamily, OpensWithoutAMissingEventOrCqParameter) {
    captureLogs();
    ASSERT_EQ(open(1), 0);
    EXPECT_EQ(logged(4, "cannot retrieve"), 0);
    const std::vector<std::string> names = boundNames();
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(velk_sim_call_count("Fg_getParameterIdByName"),
              static_cast<std::int64_t>(names.size()) + applet().cameras * dispatch().selfDescription);
    std::set<std::int32_t> ids;
    for (const std::string& name : names) {
        const std::int32_t id = velk_sim_cq_id(name.c_str());
        EXPECT_GT(id, 0) << name;
        ids.insert(id);
    }
    EXPECT_EQ(ids.size(), names.size());
}

// With every look-up refused, each slot is asked for once, in slot order,
// and start-up goes on; failing one look-up leaves that slot alone unbound.
TEST_P(BindingFamily, LooksTheCqNamesUpInSlotOrder) {
    const std::vector<std::string> names = boundNames();
    captureLogs();
    velk_sim_inject_failure("Fg_getParameterIdByName", 0, 0, static_cast<std::int32_t>(names.size()), 0);
    ASSERT_EQ(open(1), 0);
    std::vector<std::string> missing;
    const std::string prefix = "cannot retrieve CQ id for CQ parameter: '";
    for (std::size_t i = 0; i < velk_sim_log_count(); ++i) {
        std::uint32_t level = 0;
        const std::string message = velk_sim_log_get(i, &level, nullptr);
        const std::size_t at = message.find(prefix);
        if (at == std::string::npos) continue;
        EXPECT_EQ(level, 4u);
        EXPECT_EQ(message.compare(0, 10, "thread-id="), 0) << message;
        missing.push_back(message.substr(at + prefix.size(), message.size() - at - prefix.size() - 1));
    }
    EXPECT_EQ(missing, names);
    ASSERT_EQ(api.Fg_FreeGrabber(&cell), 0);

    for (const std::size_t slot : {std::size_t{0}, names.size() / 2, names.size() - 1}) {
        velk_sim_reset();
        captureLogs();
        velk_sim_inject_failure("Fg_getParameterIdByName", 0, static_cast<std::int32_t>(slot), 1, -12);
        ASSERT_EQ(open(1), 0) << slot;
        EXPECT_EQ(logged(4, prefix + names[slot] + "'"), 1) << slot;
        EXPECT_EQ(logged(4, "cannot retrieve"), 1) << slot;
        EXPECT_EQ(api.Fg_FreeGrabber(&cell), 0);
    }
}

// Each event has a mask of one bit, the bits in the design's order; a mask
// names its event and back.
TEST_P(BindingFamily, EveryEventHasItsOwnSingleBitMask) {
    ASSERT_EQ(open(1), 0);
    for (std::uint32_t bit = 0; bit < dispatch().events; ++bit) {
        const std::uint64_t mask = std::uint64_t{1} << bit;
        const char* name = api.Fg_getEventName(&cell, mask);
        ASSERT_NE(name, nullptr) << bit;
        EXPECT_EQ(api.Fg_getEventMask(&cell, name), mask) << name;
        EXPECT_EQ(lastError(), 0) << name;
    }
    EXPECT_EQ(api.Fg_getEventName(&cell, std::uint64_t{1} << dispatch().events), nullptr);
    EXPECT_EQ(lastError(), ErrBadArgument);
    EXPECT_EQ(api.Fg_getEventName(&cell, 3), nullptr);
    for (const char* unknown : {"fg_overflow_cam0", ""}) {
        EXPECT_EQ(api.Fg_getEventMask(&cell, unknown), 0u) << unknown;
        EXPECT_EQ(lastError(), ErrBadArgument) << unknown;
    }
}

VELK_FAMILY_SUITE(BindingFamily, dispatch);

}  // namespace
