// Every product applet the build registers joins every family suite of
// every family it has. What an applet has is read from the applet itself, through its
// exports: the SDK names of its registry and their values, never from a
// list kept beside it. An applet without a traits record, or whose record
// leaves out a part for a family its registry offers (or names a part its
// registry does not offer), fails here with the family's name.
#include <cstdint>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "applet_traits.h"
#include "design_log.h"
#include "engine/sdk_ids.h"
#include "named_applet.h"

namespace {

namespace sdk = velk::applets::sdk;
using velk::test::AppletTraits;

// The product applets the build registers, as CMake lists them.
std::vector<std::string> registeredApplets() {
    std::vector<std::string> out;
    std::istringstream list(VELK_REGISTERED_APPLETS);
    for (std::string name; std::getline(list, name, ',');) {
        if (!name.empty()) out.push_back(name);
    }
    return out;
}

const AppletTraits* recordOf(const std::string& name) {
    for (const AppletTraits* applet : velk::test::allApplets()) {
        if (name == applet->name) return applet;
    }
    return nullptr;
}

// The applet of the test's parameter, opened by name.
class RegisteredApplet : public velk::test::NamedAppletFixture, public ::testing::WithParamInterface<std::string> {
protected:
    RegisteredApplet() : NamedAppletFixture(GetParam()) {}
};

class FamilyMembership : public velk::test::ExportAccess<RegisteredApplet> {
protected:

    // The SDK ids of the opened applet's registry.
    std::set<std::int32_t> registryIds() {
        std::set<std::int32_t> ids;
        const std::int32_t count = api.Fg_getNrOfParameter(&cell);
        for (std::int32_t index = 0; index < count; ++index) ids.insert(api.Fg_getParameterId(&cell, index));
        return ids;
    }
};

// A family, the SDK name whose presence in a registry says the applet has
// it, and whether the applet's record has the part that joins its suites.
struct Family {
    const char* name;
    bool offered;
    bool joined;
};

TEST_P(FamilyMembership, JoinsEverySuiteOfEveryFamilyItHas) {
    const AppletTraits* record = recordOf(GetParam());
    ASSERT_NE(record, nullptr) << GetParam() << " has no traits record: it joins no family suite";
    ASSERT_EQ(open(1), 0);
    const std::set<std::int32_t> ids = registryIds();
    ASSERT_FALSE(ids.empty());
    const auto has = [&](std::int32_t id) { return ids.count(id) != 0; };

    // The scan type is that of the camera's trigger; the geometry suites
    // are the scan type's.
    const bool area = has(sdk::FG_AREATRIGGERMODE);
    const bool line = has(sdk::FG_LINETRIGGERMODE);
    EXPECT_NE(area, line) << "an applet triggers either area-scan or line-scan cameras";
    const bool geometry = has(sdk::FG_TAPGEOMETRY);

    const Family families[] = {
        {"registry and dispatch", true, record->dispatch != nullptr},
        {"configuration files", true, record->config != nullptr},
        {"identity and board status", has(sdk::FG_APPLET_ID), record->identity != nullptr},
        {"camera simulator", has(sdk::FG_CAMERASIMULATOR_ENABLE), record->simulator != nullptr},
        {"lookup table and processing", has(sdk::FG_LUT_TYPE), record->lookupTable != nullptr},
        {"debug and injection", has(sdk::FG_DEBUGSOURCE), record->debug != nullptr},
        {"camera port", has(sdk::FG_FORMAT), record->cameraPort != nullptr},
        {"area geometry", geometry && area, record->areaGeometry != nullptr},
        {"line geometry", geometry && line, record->lineGeometry != nullptr},
        {"area trigger", area, record->areaTrigger != nullptr},
        {"line trigger and shaft encoder", line, record->lineTrigger != nullptr},
        {"image trigger", has(sdk::FG_IMGTRIGGERMODE), record->imageTrigger != nullptr},
        {"I/O mapping and signal analyzers", has(sdk::FG_SIGNAL_ANALYZER_0_SOURCE), record->ioMapping != nullptr},
    };
    for (const Family& family : families) {
        EXPECT_EQ(family.joined, family.offered)
            << GetParam() << (family.offered ? " has the " : " lacks the ") << family.name
            << " family, but its traits record " << (family.joined ? "names it" : "leaves it out");
    }

    // The parts' options follow the registry as well.
    if (record->lookupTable != nullptr) {
        std::set<std::int32_t> tables;
        for (const velk::test::LutColour& colour : record->lookupTable->colours) tables.insert(colour.id);
        std::set<std::int32_t> offered;
        for (std::int32_t id : {sdk::FG_LUT_VALUE, sdk::FG_LUT_VALUE_RED, sdk::FG_LUT_VALUE_GREEN, sdk::FG_LUT_VALUE_BLUE}) {
            if (has(id)) offered.insert(id);
        }
        EXPECT_EQ(tables, offered) << "the lookup tables' colours";
        EXPECT_EQ(record->lookupTable->enableRest != nullptr, has(sdk::FG_LUT_ENABLE)) << "the table's switch";
    }
    if (record->areaGeometry != nullptr) {
        EXPECT_EQ(record->areaGeometry->bayerStage, has(sdk::FG_BAYERINIT)) << "the Bayer stage";
    }
    if (record->cameraPort != nullptr) {
        EXPECT_EQ(record->cameraPort->outputStage, has(sdk::FG_BITALIGNMENT)) << "the output stage";
        const velk::applets::PixelClocks clocks = record->cameraPort->pixelClocks;
        EXPECT_EQ(clocks != velk::applets::PixelClocks::Port, has(sdk::FG_CAMERA_LINK_PIXEL_CLOCK_X)) << "the clocks";
        EXPECT_EQ(clocks == velk::applets::PixelClocks::ChipsXYZ, has(sdk::FG_CAMERA_LINK_PIXEL_CLOCK_Z))
            << "the third clock";
    }
}

std::string nameOf(const ::testing::TestParamInfo<std::string>& applet) { return applet.param; }

INSTANTIATE_TEST_SUITE_P(Applets, FamilyMembership, ::testing::ValuesIn(registeredApplets()), nameOf);

}  // namespace
