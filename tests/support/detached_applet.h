// The definition of an applet whose instances open nothing: unit tests,
// benchmarks and fuzz targets construct such an instance directly when they
// need a wrapper that owns a tree or names an applet.
#pragma once

#include "wrapper.h"

namespace velk::test {

constexpr framework::AppletDefinition detachedApplet(const char* name, const char* vendorName, const char* version,
                                                     int portCount) {
    return framework::AppletDefinition{
        .name = name,
        .vendorName = vendorName,
        .version = version,
        .loadAppletId = 0,
        .portCount = portCount,
        .cqParameterCount = 0,
        .shadowFields = {},
        .create = nullptr,
        .info = nullptr,
    };
}

}  // namespace velk::test
