// A minimal applet built from the framework: a two-camera design without SDK
// parameters. It opens, answers the exports, routes direct CQ and register
// ids, forwards acquisition and status calls, and closes. Its one default
// writes the width of camera 0, so that tests can see whether defaults ran.
#include "test_applet.h"

#include <stdexcept>

namespace velk::testapplet {

namespace {

using framework::AppletDefinition;
using framework::FgCqWrapperImpl;

constexpr std::uint32_t kDefaultWidth = 2048;

FgCqWrapperImpl* create(const AppletDefinition& definition) { return new TestApplet(definition); }

// What the guard of the exports must catch: a fault that is no code, and a
// code thrown as a number.
[[noreturn]] void throwFor(std::int32_t code) {
    if (code == TestApplet::kThrowsFault) throw std::logic_error("a fault of the test applet");
    throw std::int32_t{ErrOutOfRange};
}

// The requests a host may make without an instance: the handles last
// initialised in the process and the number of processes.
std::int32_t info(std::int32_t code, std::uint32_t, std::uint32_t, void* out1, void*) {
    switch (code) {
        case 4144:
            if (out1 != nullptr) *static_cast<void**>(out1) = framework::rememberBoardHandle(nullptr);
            return 0;
        case 4160:
            if (out1 != nullptr) *static_cast<void**>(out1) = framework::rememberHapHandle(nullptr);
            return 0;
        case 4608:
            return 2;
        case TestApplet::kThrowsFault:
        case TestApplet::kThrowsCode:
            throwFor(code);
        default:
            return ErrNotSupported;
    }
}

const AppletDefinition kDefinition{
    .name = "TestApplet",
    .vendorName = "Norvanta GmbH",
    .version = "1.0",
    .loadAppletId = 0,
    .portCount = 2,
    .cqParameterCount = 1,
    .shadowFields = {},
    .create = &create,
    .info = &info,
};

}  // namespace

void TestApplet::dispatchSetParameter(std::int32_t id, const void* value, std::uint32_t index, std::int32_t type) {
    if (id == kThrowsFault || id == kThrowsCode) throwFor(id);
    FgCqWrapperImpl::dispatchSetParameter(id, value, index, type);
}

void TestApplet::buildSdkParameterTable() { processOfPort = {{0, 0}, {1, 1}}; }

void TestApplet::bindCqParameterIds() {
    cqParameterIds[0] = libraryGetParameterIdByName("Device1_Process0_Buffer_Width");
}

void TestApplet::applyDefaults() {
    const std::uint32_t width = kDefaultWidth;
    librarySetParameterWithType(cqParameterIds[0], &width, 0, FG_VALUE_TYPE_UINT32);
}

}  // namespace velk::testapplet

const velk::framework::AppletDefinition& velk::framework::appletDefinition() {
    return velk::testapplet::kDefinition;
}
