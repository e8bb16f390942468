// What every applet library has alike once its shape, tables, handler
// families and Info record are named: the families its shape alone gives,
// the one check of its tables, the ports' processes and the library's
// definition (whose Info export is answerInfoOf its record). The recipes of an area applet
// (area_applet.h) and of a line-scan applet (line_scan_applet.h) build on it;
// README.md ("Adding an applet") lists the files an applet writes.
#pragma once

#include <cstddef>
#include <span>

#include "engine/applet_base.h"
#include "engine/applet_info.h"
#include "engine/applet_shape.h"
#include "engine/process_layout.h"
#include "image_path/board_status.h"
#include "image_path/camera_simulator.h"
#include "image_path/lookup_table.h"
#include "recipe/family_constants.h"
#include "wrapper.h"

namespace velk::applets {

// Port p shows camera process p.
inline constexpr PortProcess kPortProcesses[] = {{0, 0}, {1, 1}};
constexpr std::span<const PortProcess> processOfPorts(const AppletShape& shape) {
    return std::span<const PortProcess>(kPortProcesses).first(static_cast<std::size_t>(shape.cameras));
}

// What every recipe binds from the shape alone: identity and board status
// (version 2, revision 1), the lookup tables and the camera simulator; and the
// one check of the applet's tables against the counts it states.
template <const AppletShape& kShape, const ProcessLayout& kLayout, class Parameters>
struct ShapeFamilies {
    static_assert(shapeIsSound(kShape));
    static_assert(kShape.cameras == kLayout.cameras, "a shape and a layout of different cameras");

    using Identity = IdentityAndBoardStatus<kLayout, 2, 1>;
    static constexpr LookupTableConstants kLookupTables = family_constants::lookupTables(kShape);
    using LookupTables = LookupTableBinding<kLayout, kLookupTables>;
    static constexpr CameraSimulatorConstants kSimulator = family_constants::cameraSimulator(kShape);
    using Simulator = CameraSimulatorBinding<kLayout, kSimulator>;

    // True when the tables fit each other, the shadow fields of the rows and
    // the counts stated; a failed check stops the compilation with its text.
    static constexpr bool fits(const AppletTables& tables, const TableCounts& counts) {
        return tablesFit(tables, Parameters::kShadowFields, kShape.cameras, counts);
    }
};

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
