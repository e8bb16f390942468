// Orvalin's SDK parameters, one row each, in registry order (the order of
// their indexes), FG_PARAM_DESCR last: for each its form and access, its
// help text, the start value of its shadow field, how configuration files
// keep it and whether start-up sets it. Every table the machinery reads of
// a parameter is a view of these rows (orvalin_tables.h). The rows every
// applet of the board has alike are shared_parameters.h's (many with the
// texts of area_parameter_texts.h), those of the area trigger
// area_trigger_tables.h's.
//
// In a header, so that the library checks its handler bindings against
// the rows at compile time.
#pragma once

#include "area_parameter_texts.h"
#include "area_trigger_tables.h"
#include "orvalin_layout.h"
#include "parameter_table.h"
#include "sdk_ids.h"
#include "shared_parameters.h"

namespace velk::orvalin {

namespace parameter_rows {

using namespace applets;
using Form = ValueForm;

// Its own rows, after the identity and status rows and before the area
// trigger's.
inline constexpr ParameterDefinition kOwnRows[] = {
    param::FG_CAMERA_LINK_CAMTYPE
        .described("Select the Camera Link configuration and tap format of the connected camera."),
    param::explained::FG_USEDVAL,
    param::explained::FG_CAMERA_LINK_CORE_RESET,
    param::FG_CAMERA_LINK_PIXEL_CLOCK.described("Returns the measured pixel clock of the connected camera in MHz."),
    param::FG_DEBUGSOURCE,
    param::FG_DEBUGSOURCENAME,
    param::FG_DEBUGINENABLE,
    param::FG_DEBUGFILE,
    param::FG_DEBUGINSERT,
    param::FG_DEBUGWRITEPIXEL,
    param::FG_DEBUGWRITEFLAG,
    param::FG_DEBUGOUTENABLE,
    param::FG_DEBUGOUTXPOS,
    param::FG_DEBUGOUTYPOS,
    param::FG_DEBUGOUTPIXEL,
    param::FG_DEBUGREADY,
    param::FG_DEBUGSAVECONFIG,
    setting("FG_TAPGEOMETRY", sdk::FG_TAPGEOMETRY, 17826064)  // FG_GEOMETRY_1X_1Y
        .described("Select the tap geometry of the camera sensor."),
    param::FG_SENSORWIDTH,
    setting("FG_SENSORHEIGHT", sdk::FG_SENSORHEIGHT, 1024)
        .described("Sensor Height in selected tap geometry. Value is ignored if only one Y-zone and vantage pont = Top-Left"),
    param::explained::FG_VANTAGEPOINT,
    param::explained::FG_WIDTH,
    param::explained::FG_HEIGHT,
    param::explained::FG_XOFFSET,
    param::explained::FG_YOFFSET,
    param::explained::FG_FILLLEVEL,
    param::explained::FG_OVERFLOW,
    setting("FG_FORMAT", sdk::FG_FORMAT, 2)  // FG_COL24
        .described("Select the pixel format of the images transferred to the host."),
    param::explained::FG_BITALIGNMENT,
    param::explained::FG_PIXELDEPTH,
    param::FG_CUSTOM_BIT_SHIFT_RIGHT,
    param::explained::FG_CAMERASIMULATOR_ENABLE,
    param::FG_CAMERASIMULATOR_WIDTH,
    param::FG_CAMERASIMULATOR_LINE_GAP,
    param::explained::FG_CAMERASIMULATOR_HEIGHT,
    param::FG_CAMERASIMULATOR_FRAME_GAP.described("Gap between frames of camera simulator in lines."),
    param::explained::FG_CAMERASIMULATOR_PATTERN,
    param::explained::FG_CAMERASIMULATOR_PATTERN_OFFSET,
    param::explained::FG_CAMERASIMULATOR_ROLL,
    setting("FG_CAMERASIMULATOR_SELECT_MODE", sdk::FG_CAMERASIMULATOR_SELECT_MODE, 2)  // FG_FRAMERATE
        .described("Select whether the speed of the camera simulator is given by its pixel frequency, line rate or frame rate."),
    param::explained::FG_CAMERASIMULATOR_PIXEL_FREQUENCY,
    param::explained::FG_CAMERASIMULATOR_LINERATE,
    param::explained::FG_CAMERASIMULATOR_FRAMERATE,
    param::explained::FG_CAMERASIMULATOR_TRIGGER_MODE,
    param::explained::FG_CAMERASIMULATOR_ACTIVE,
    param::explained::FG_CAMERASIMULATOR_PASSIVE,
    param::FG_IMG_SELECT_PERIOD,
    param::FG_IMG_SELECT.described("Select the image of each image sequence that is grabbed."),
    param::FG_LUT_TYPE,
    param::explained::FG_LUT_IMPLEMENTATION_TYPE,
    param::explained::FG_LUT_IN_BITS,
    param::explained::FG_LUT_OUT_BITS,
    writable("FG_LUT_VALUE_RED", sdk::FG_LUT_VALUE_RED, lutElements(4096))
        .described("Values of the red lookup table, one entry per input value."),
    writable("FG_LUT_VALUE_GREEN", sdk::FG_LUT_VALUE_GREEN, lutElements(4096))
        .described("Values of the green lookup table, one entry per input value."),
    writable("FG_LUT_VALUE_BLUE", sdk::FG_LUT_VALUE_BLUE, lutElements(4096))
        .described("Values of the blue lookup table, one entry per input value."),
    param::explained::FG_LUT_CUSTOM_FILE,
    param::explained::FG_LUT_SAVE_FILE,
    param::FG_PROCESSING_OFFSET,
    param::FG_PROCESSING_GAIN,
    param::FG_PROCESSING_GAMMA,
    param::FG_PROCESSING_INVERT.described("Inverts the pixel values. Available when LUT functionality is enabled."),
    setting("FG_BAYERINIT", sdk::FG_BAYERINIT, 2)  // RedFollowedByGreen
        .described("Select the Bayer pattern starting at the top left corner for the not mirrored Image. The bayer pattern will stick to the mirroring."),
    setting("FG_SCALINGFACTOR_GREEN", sdk::FG_SCALINGFACTOR_GREEN, 1.0)
        .described("White balance scaling factor of the green color component."),
    setting("FG_SCALINGFACTOR_RED", sdk::FG_SCALINGFACTOR_RED, 1.0)
        .described("White balance scaling factor of the red color component."),
    setting("FG_SCALINGFACTOR_BLUE", sdk::FG_SCALINGFACTOR_BLUE, 1.0)
        .described("White balance scaling factor of the blue color component."),
};

// The help text request, last.
inline constexpr ParameterDefinition kDescriptionRow[] = {param::FG_PARAM_DESCR};

inline constexpr auto kRows = joinDefinitions<160>({param::explained::kIdentityAndStatusRows, kOwnRows,
                                                    area_trigger::Module<kLayout.cameras>::kParameterRows, kDescriptionRow});

}  // namespace parameter_rows

inline constexpr const auto& kOrvalinParameters = parameter_rows::kRows;

}  // namespace velk::orvalin
