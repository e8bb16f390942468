// What every applet library has alike once its shape, tables, handler
// families and Info record are named: the ports' processes, the library's
// definition and its Info export. The recipes of an area applet
// (area_applet.h) and of a line-scan applet (line_scan_applet.h) build on it;
// README.md ("Adding an applet") lists the files an applet writes.
#pragma once

#include <cstdint>
#include <span>

#include "applet_base.h"
#include "applet_info.h"
#include "applet_shape.h"
#include "wrapper.h"

namespace velk::applets {

// Port p shows camera process p.
inline constexpr PortProcess kPortProcesses[] = {{0, 0}, {1, 1}};
constexpr std::span<const PortProcess> processOfPorts(const AppletShape& shape) {
    return std::span<const PortProcess>(kPortProcesses).first(static_cast<std::size_t>(shape.cameras));
}

// The definition of the library of an applet of `kShape`: an AppletBase over
// its tables with its handlers, a port per camera, a CQ-id slot per name of
// its layout and the shadow fields of its parameter rows.
template <const AppletShape& kShape, class Parameters, const ProcessLayout& kLayout,
          const AppletTables& (*kTables)(), const AppletHandlers& kHandlers, const AppletInfo& kInfo>
inline constexpr framework::AppletDefinition kAppletDefinition{
    .name = kShape.name,
    .vendorName = "Norvanta GmbH",
    .version = "0.3",
    .loadAppletId = 0,
    .portCount = kShape.cameras,
    .cqParameterCount = kLayout.cqNames.size(),
    .shadowFields = Parameters::kShadowFields,
    .create = &createApplet<kTables, kHandlers>,
    .info = &answerInfoOf<kInfo>,
};

}  // namespace velk::applets
