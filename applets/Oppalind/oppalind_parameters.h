// Oppalind's SDK parameters, one row each, in registry order (the order of
// their indexes), FG_PARAM_DESCR last: for each its form and access, its
// help text, the start value of its shadow field, how configuration files
// keep it and whether start-up sets it. Every table the machinery reads of
// a parameter is a view of these rows (oppalind_tables.h). The rows every
// applet of the board has alike are shared_parameters.h's (many with the
// texts of area_parameter_texts.h), those of the area trigger
// area_trigger_tables.h's (whose general outputs keep their board-wide
// select codes).
//
// In a header, so that the library checks its handler bindings against
// the rows at compile time.
#pragma once

#include <iterator>

#include "area_parameter_texts.h"
#include "area_trigger_tables.h"
#include "oppalind_layout.h"
#include "parameter_table.h"
#include "sdk_ids.h"
#include "shared_parameters.h"

namespace velk::oppalind {

namespace parameter_rows {

using namespace applets;
using Form = ValueForm;

// Its own rows, after the identity and status rows and before the area
// trigger's.
inline constexpr ParameterDefinition kOwnRows[] = {
    setting("FG_CAMERA_LINK_CAMTYPE", sdk::FG_CAMERA_LINK_CAMTYPE, 308)  // FG_CL_FULL_8_TAP_8_BIT
        .described("Select the Camera Link configuration and tap format of the connected camera."),
    param::explained::FG_USEDVAL,
    param::explained::FG_CAMERA_LINK_CORE_RESET,
    param::FG_CAMERA_LINK_PIXEL_CLOCK_X
        .described("Returns the measured pixel clock of the X channel of the camera in MHz."),
    param::FG_CAMERA_LINK_PIXEL_CLOCK_Y
        .described("Returns the measured pixel clock of the Y channel of the camera in MHz."),
    param::FG_CAMERA_LINK_PIXEL_CLOCK_Z
        .described("Returns the measured pixel clock of the Z channel of the camera in MHz."),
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
    setting("FG_TAPGEOMETRY", sdk::FG_TAPGEOMETRY, 25165824)  // FG_GEOMETRY_1X8
        .described("Select the tap geometry of the camera sensor."),
    param::FG_SENSORWIDTH,
    param::explained::FG_VANTAGEPOINT,
    param::explained::FG_WIDTH,
    param::explained::FG_HEIGHT,
    param::explained::FG_XOFFSET,
    param::explained::FG_YOFFSET,
    param::explained::FG_FILLLEVEL,
    param::explained::FG_OVERFLOW,
    setting("FG_FORMAT", sdk::FG_FORMAT, 3)  // FG_GRAY
        .described("Select the pixel format of the images transferred to the host."),
    param::explained::FG_BITALIGNMENT,
    param::explained::FG_PIXELDEPTH,
    param::FG_CUSTOM_BIT_SHIFT_RIGHT,
    param::explained::FG_CAMERASIMULATOR_ENABLE,
    param::FG_CAMERASIMULATOR_WIDTH,
    param::FG_CAMERASIMULATOR_LINE_GAP,
    param::explained::FG_CAMERASIMULATOR_HEIGHT,
    param::FG_CAMERASIMULATOR_FRAME_GAP.described("Line Gap between frames of camera simulator."),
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
    param::FG_IMG_SELECT.described("Defines which image in a sequence is grabbed."),
    param::FG_LUT_TYPE,
    param::explained::FG_LUT_IMPLEMENTATION_TYPE,
    param::explained::FG_LUT_IN_BITS,
    param::explained::FG_LUT_OUT_BITS,
    writable("FG_LUT_VALUE", sdk::FG_LUT_VALUE, lutElements(1024))
        .described("Values of the lookup table, one entry per input value."),
    param::explained::FG_LUT_CUSTOM_FILE,
    param::explained::FG_LUT_SAVE_FILE,
    param::FG_PROCESSING_OFFSET,
    param::FG_PROCESSING_GAIN,
    param::FG_PROCESSING_GAMMA,
    param::FG_PROCESSING_INVERT.described("Invert output. Available when LUT functionality is enabled."),
};

// The help text request, last.
inline constexpr ParameterDefinition kDescriptionRow[] = {param::FG_PARAM_DESCR};

// The area trigger's rows; some with shorter help texts, and the trigger
// modes without the synchronized one of a second camera.
inline constexpr auto kAreaTriggerRows = area_trigger::described(
    area_trigger::Module<kLayout.cameras>::kParameterRows,
    {{sdk::FG_AREATRIGGERMODE, "Select the trigger mode: generator, external or software."},
     {sdk::FG_TRIGGER_FRAMESPERSECOND, "Base frequency (=frame rate) of the trigger output."},
     {sdk::FG_GPI, "Current input signal levels of all GPI inputs (Bitmask)."},
     {sdk::FG_FRONT_GPI, "Current input signal levels of all Front GPI inputs (Bitmask)."},
     {sdk::FG_TRIGGERIN_SRC, "Select the trigger input source for external trigger mode."},
     {sdk::FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD, "Set the threshold for generating a queue fill level ON event."},
     {sdk::FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD, "Set the threshold for generating a queue fill level OFF event."},
     {sdk::FG_TRIGGER_OUTPUT_EVENT_SELECT, "Select the pulse form generator for event monitoring."}});

inline constexpr auto kRows = joinDefinitions<std::size(param::explained::kIdentityAndStatusRows) + std::size(kOwnRows) +
                                              area_trigger::kParameterRowCount + 1>(
    {param::explained::kIdentityAndStatusRows, kOwnRows, kAreaTriggerRows, kDescriptionRow});

}  // namespace parameter_rows

inline constexpr const auto& kOppalindParameters = parameter_rows::kRows;

}  // namespace velk::oppalind
