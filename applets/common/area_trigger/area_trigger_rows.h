// The tables of an applet whose one or two area-scan cameras share the
// board's trigger module in the process after the cameras' (process 1 or 2),
// a trigger half for each camera (TriggerCam0 for port A, TriggerCam1 for
// port B): the area trigger's parameter rows, its section of the
// parameter-info tree and the SDK events of the cameras. Written once; such
// an applet lists them among its own tables (Module<cameras> of its layout)
// and binds the families with the constants of area_trigger_constants.h.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <span>
#include <string_view>

#include "area_trigger/area_trigger_constants.h"
#include "area_trigger/software_trigger.h"
#include "area_trigger/trigger_generators.h"
#include "area_trigger/trigger_input.h"
#include "area_trigger/trigger_mode.h"
#include "area_trigger/trigger_output.h"
#include "engine/applet_base.h"
#include "engine/info_tree.h"
#include "engine/parameter_table.h"
#include "engine/process_layout.h"
#include "engine/sdk_ids.h"
#include "rows/shared_enum_rows.h"
#include "rows/shared_parameters.h"

namespace velk::applets::area_trigger {

// ---- parameter rows ----------------------------------------------------------

inline constexpr std::size_t kParameterRowCount = 64;

// The start codes of the outputs the cameras share, GPO 0 to 7 and then the
// front GPOs 0 and 1, as board-wide select codes, with one camera and with
// two: GPO 0 and 1 start on CAM_A_NOT_PULSEGEN0 and 1, the rest on VCC, front
// GPO 0 on CAM_A_NOT_PULSEGEN0 and front GPO 1 on CAM_A_NOT_PULSEGEN1; a
// design of two cameras starts GPO 4 and 5 on the generic NOT_PULSEGEN0 and 1
// and front GPO 1 on CAM_B_NOT_PULSEGEN0.
inline constexpr std::int32_t kOutputSelectStarts[kMaxCameras][10] = {
    {60, 61, 5, 5, 5, 5, 5, 5, 60, 61},
    {60, 61, 5, 5, 6, 7, 5, 5, 60, 64},
};

namespace parameter_rows {
using Form = ValueForm;

// The area trigger's SDK parameters, in registry order, the outputs starting
// on `outputStart`.
constexpr std::array<ParameterDefinition, kParameterRowCount> rows(const std::int32_t (&outputStart)[10]) {
    // The rows are listed in the order that kShortTexts follows, and described(rows, texts) pairs
    // texts with rows by position, so a row moved here must move in kShortTexts too. The braces
    // fill a std::array of kParameterRowCount (64) elements. One row too many fails to compile.
    // One row too few still compiles and initializes the last element from empty braces, so the
    // count must change with the list. Only the ten GPO and front GPO start values depend on
    // outputStart; every other start value is the same for one and two cameras.
    return {{
        setting("FG_AREATRIGGERMODE", sdk::FG_AREATRIGGERMODE, 1, key::kSetOnLoad)  // ATM_GENERATOR
            .described("Select the trigger mode: free run, generator, external or synchronized."),
        setting("FG_TRIGGERSTATE", sdk::FG_TRIGGERSTATE, 2, key::kSetOnLoad)  // TS_SYNC_STOP
            .described("Select the state of the trigger: active, synchronous stop or asynchronous stop."),
        setting("FG_TRIGGER_FRAMESPERSECOND", sdk::FG_TRIGGER_FRAMESPERSECOND, 8.0, key::kAppliedFromGetter)
            .described("Frequency of the trigger pulses in frames per second."),
        readOnly("FG_TRIGGER_EXCEEDED_PERIOD_LIMITS", sdk::FG_TRIGGER_EXCEEDED_PERIOD_LIMITS, Form::Int32)
            .described("The trigger input signal frequency exceeds the allowed output frequency."),
        writable("FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR", sdk::FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR, 1)
            .described("Clear the flag that the trigger input frequency exceeded the output frequency."),
        setting("FG_TRIGGERIN_DEBOUNCE", sdk::FG_TRIGGERIN_DEBOUNCE, 1.0, key::kAppliedFromGetter)
            .described("Debounce time of the trigger inputs in microseconds."),
        readOnly("FG_GPI", sdk::FG_GPI, Form::Int32)
            .described("Returns the state of the general purpose inputs, one bit per input."),
        readOnly("FG_FRONT_GPI", sdk::FG_FRONT_GPI, Form::Int32)
            .described("Returns the state of the front general purpose inputs, one bit per input."),
        setting("FG_TRIGGERIN_SRC", sdk::FG_TRIGGERIN_SRC, 0)  // TRGINSRC_GPI_0
            .described("Select the trigger input source."),
        setting("FG_TRIGGERIN_POLARITY", sdk::FG_TRIGGERIN_POLARITY, 0)  // HIGH_ACTIVE
            .described("Select the active edge of the trigger input."),
        setting("FG_TRIGGERIN_DOWNSCALE", sdk::FG_TRIGGERIN_DOWNSCALE, 1)
            .described("Downscale factor of the trigger input pulses."),
        setting("FG_TRIGGERIN_DOWNSCALE_PHASE", sdk::FG_TRIGGERIN_DOWNSCALE_PHASE, 0)
            .described("Select the pulse index for each downscale series."),
        param::FG_SENDSOFTWARETRIGGER.described("Generates the given number of software trigger pulses."),
        readOnly("FG_SOFTWARETRIGGER_IS_BUSY", sdk::FG_SOFTWARETRIGGER_IS_BUSY, Form::Int32)
            .described("Returns whether software trigger pulses are still being processed."),
        readOnly("FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL", sdk::FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL, Form::Int32)
            .described("Returns the number of software trigger pulses waiting in the queue."),
        setting("FG_TRIGGERIN_STATS_SOURCE", sdk::FG_TRIGGERIN_STATS_SOURCE, 0)  // TRGINSRC_GPI_0
            .described("Select the input whose pulses the trigger input statistics measure."),
        setting("FG_TRIGGERIN_STATS_POLARITY", sdk::FG_TRIGGERIN_STATS_POLARITY, 0)  // HIGH_ACTIVE
            .described("Select the edge counted by the trigger input statistics."),
        readOnly("FG_TRIGGERIN_STATS_PULSECOUNT", sdk::FG_TRIGGERIN_STATS_PULSECOUNT, Form::Int32)
            .described("Returns the number of pulses counted by the trigger input statistics."),
        setting("FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR", sdk::FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR, 1, key::kNone)  // FG_APPLY
            .described("Clear the pulse counter of the trigger input statistics."),
        readOnly("FG_TRIGGERIN_STATS_FREQUENCY", sdk::FG_TRIGGERIN_STATS_FREQUENCY, Form::Double)
            .described("Returns the frequency of the pulses measured by the trigger input statistics, in Hz."),
        readOnly("FG_TRIGGERIN_STATS_MINFREQUENCY", sdk::FG_TRIGGERIN_STATS_MINFREQUENCY, Form::Double)
            .described("Returns the lowest frequency measured by the trigger input statistics since the last clear."),
        readOnly("FG_TRIGGERIN_STATS_MAXFREQUENCY", sdk::FG_TRIGGERIN_STATS_MAXFREQUENCY, Form::Double)
            .described("Returns the highest frequency measured by the trigger input statistics since the last clear."),
        writable("FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR", sdk::FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR, 1)
            .described("Clear the lowest and highest frequency of the trigger input statistics."),
        setting("FG_TRIGGER_MULTIPLY_PULSES", sdk::FG_TRIGGER_MULTIPLY_PULSES, 1)
            .described("Upscale i.e. duplicate each external or software generated trigger pulse with a period specified by FG_TRIGGER_FRAMESPERSEC."),
        setting("FG_TRIGGERQUEUE_MODE", sdk::FG_TRIGGERQUEUE_MODE, 0)  // FG_OFF
            .described("Enable or disable the trigger queue and output frequency limitation specified by FG_TRIGGER_FRAMESPERSEC."),
        readOnly("FG_TRIGGERQUEUE_FILLLEVEL", sdk::FG_TRIGGERQUEUE_FILLLEVEL, Form::Int32)
            .described("Returns the number of trigger pulses waiting in the trigger queue."),
        setting("FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD", sdk::FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD, 2047)
            .described("Fill level of the trigger queue at which the fill level event is switched on."),
        setting("FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD", sdk::FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD, 2)
            .described("Fill level of the trigger queue at which the fill level event is switched off."),
        setting("FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", sdk::FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE, 1)
            .described("Downscale factor of the pulse form generator input."),
        setting("FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE", sdk::FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE, 0)
            .described("Select the pulse index for each downscale series."),
        setting("FG_TRIGGER_PULSEFORMGEN0_DELAY", sdk::FG_TRIGGER_PULSEFORMGEN0_DELAY, 0.0, key::kAppliedFromGetter)
            .described("Delay between the input and the output."),
        setting("FG_TRIGGER_PULSEFORMGEN0_WIDTH", sdk::FG_TRIGGER_PULSEFORMGEN0_WIDTH, 4.0, key::kAppliedFromGetter)
            .described("Signal Output Width."),
        setting("FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE", sdk::FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE, 1)
            .described("Downscale factor of the pulse form generator input."),
        setting("FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE", sdk::FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE, 0)
            .described("Select the pulse index for each downscale series."),
        setting("FG_TRIGGER_PULSEFORMGEN1_DELAY", sdk::FG_TRIGGER_PULSEFORMGEN1_DELAY, 0.0, key::kAppliedFromGetter)
            .described("Delay between the input and the output."),
        setting("FG_TRIGGER_PULSEFORMGEN1_WIDTH", sdk::FG_TRIGGER_PULSEFORMGEN1_WIDTH, 4.0, key::kAppliedFromGetter)
            .described("Signal Output Width."),
        setting("FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE", sdk::FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE, 1)
            .described("Downscale factor of the pulse form generator input."),
        setting("FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE", sdk::FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE, 0)
            .described("Select the pulse index for each downscale series."),
        setting("FG_TRIGGER_PULSEFORMGEN2_DELAY", sdk::FG_TRIGGER_PULSEFORMGEN2_DELAY, 0.0, key::kAppliedFromGetter)
            .described("Delay between the input and the output."),
        setting("FG_TRIGGER_PULSEFORMGEN2_WIDTH", sdk::FG_TRIGGER_PULSEFORMGEN2_WIDTH, 4.0, key::kAppliedFromGetter)
            .described("Signal Output Width."),
        setting("FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE", sdk::FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE, 1)
            .described("Downscale factor of the pulse form generator input."),
        setting("FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE", sdk::FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE, 0)
            .described("Select the pulse index for each downscale series."),
        setting("FG_TRIGGER_PULSEFORMGEN3_DELAY", sdk::FG_TRIGGER_PULSEFORMGEN3_DELAY, 0.0, key::kAppliedFromGetter)
            .described("Delay between the input and the output."),
        setting("FG_TRIGGER_PULSEFORMGEN3_WIDTH", sdk::FG_TRIGGER_PULSEFORMGEN3_WIDTH, 4.0, key::kAppliedFromGetter)
            .described("Signal Output Width."),
        setting("FG_TRIGGERCC_SELECT0", sdk::FG_TRIGGERCC_SELECT0, 6)  // NOT_PULSEGEN0
            .described("Select the output source."),
        setting("FG_TRIGGERCC_SELECT1", sdk::FG_TRIGGERCC_SELECT1, 5).described("Select the output source."),  // VCC
        setting("FG_TRIGGERCC_SELECT2", sdk::FG_TRIGGERCC_SELECT2, 5).described("Select the output source."),  // VCC
        setting("FG_TRIGGERCC_SELECT3", sdk::FG_TRIGGERCC_SELECT3, 5).described("Select the output source."),  // VCC
        setting("FG_TRIGGEROUT_SELECT_GPO_0", sdk::FG_TRIGGEROUT_SELECT_GPO_0, outputStart[0], key::kAppliedFromGetter)
            .described("Select the output source for this GPO."),
        setting("FG_TRIGGEROUT_SELECT_GPO_1", sdk::FG_TRIGGEROUT_SELECT_GPO_1, outputStart[1], key::kAppliedFromGetter)
            .described("Select the output source for this GPO."),
        setting("FG_TRIGGEROUT_SELECT_GPO_2", sdk::FG_TRIGGEROUT_SELECT_GPO_2, outputStart[2], key::kAppliedFromGetter)
            .described("Select the output source for this GPO."),
        setting("FG_TRIGGEROUT_SELECT_GPO_3", sdk::FG_TRIGGEROUT_SELECT_GPO_3, outputStart[3], key::kAppliedFromGetter)
            .described("Select the output source for this GPO."),
        setting("FG_TRIGGEROUT_SELECT_GPO_4", sdk::FG_TRIGGEROUT_SELECT_GPO_4, outputStart[4], key::kAppliedFromGetter)
            .described("Select the output source for this GPO."),
        setting("FG_TRIGGEROUT_SELECT_GPO_5", sdk::FG_TRIGGEROUT_SELECT_GPO_5, outputStart[5], key::kAppliedFromGetter)
            .described("Select the output source for this GPO."),
        setting("FG_TRIGGEROUT_SELECT_GPO_6", sdk::FG_TRIGGEROUT_SELECT_GPO_6, outputStart[6], key::kAppliedFromGetter)
            .described("Select the output source for this GPO."),
        setting("FG_TRIGGEROUT_SELECT_GPO_7", sdk::FG_TRIGGEROUT_SELECT_GPO_7, outputStart[7], key::kAppliedFromGetter)
            .described("Select the output source for this GPO."),
        setting("FG_TRIGGEROUT_SELECT_FRONT_GPO_0", sdk::FG_TRIGGEROUT_SELECT_FRONT_GPO_0, outputStart[8], key::kAppliedFromGetter)
            .described("Select the output source for this Front GPO."),
        setting("FG_TRIGGEROUT_SELECT_FRONT_GPO_1", sdk::FG_TRIGGEROUT_SELECT_FRONT_GPO_1, outputStart[9], key::kAppliedFromGetter)
            .described("Select the output source for this Front GPO."),
        setting("FG_TRIGGEROUT_STATS_SOURCE", sdk::FG_TRIGGEROUT_STATS_SOURCE, 0)  // PULSEGEN0
            .described("Select the output whose pulses the trigger output statistics count."),
        readOnly("FG_TRIGGEROUT_STATS_PULSECOUNT", sdk::FG_TRIGGEROUT_STATS_PULSECOUNT, Form::Int32)
            .described("Returns the number of pulses counted by the trigger output statistics."),
        writable("FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR", sdk::FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR, 1)
            .described("Clear the pulse counter of the trigger output statistics."),
        readOnly("FG_MISSING_CAMERA_FRAME_RESPONSE", sdk::FG_MISSING_CAMERA_FRAME_RESPONSE, Form::Int32)
            .described("Returns whether the camera missed sending a frame for a trigger pulse."),
        writable("FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR", sdk::FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR, 1)
            .described("Clear Missing Camera Frame Response Register."),
        setting("FG_TRIGGER_OUTPUT_EVENT_SELECT", sdk::FG_TRIGGER_OUTPUT_EVENT_SELECT, 0)  // PULSEGEN0
            .described("Select the pulse form generator whose output raises the trigger output event."),
    }};
}
}  // namespace parameter_rows

// Shorter help texts that some applets give the rows, one per row in row order.
inline constexpr const char* kShortTexts[kParameterRowCount] = {
    "Trigger mode for the area trigger signal generation.",  // FG_AREATRIGGERMODE
    "State of the trigger system.",  // FG_TRIGGERSTATE
    "Base frequency (=frame rate) of the trigger output.",  // FG_TRIGGER_FRAMESPERSECOND
    "The trigger input signal frequency exceeds the allowed output frequency.",  // FG_TRIGGER_EXCEEDED_PERIOD_LIMITS
    "Clear the exceeded period limits register.",  // FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR
    "Set the debounce time for trigger input signals.",  // FG_TRIGGERIN_DEBOUNCE
    "Current input signal levels of all GPI inputs (Bitmask).",  // FG_GPI
    "Current input signal levels of all Front GPI inputs (Bitmask).",  // FG_FRONT_GPI
    "Select the trigger input source for external trigger mode.",  // FG_TRIGGERIN_SRC
    "Polarity of the trigger input signal.",  // FG_TRIGGERIN_POLARITY
    "Downscale of the trigger input signals.",  // FG_TRIGGERIN_DOWNSCALE
    "Select the pulse index for each downscale series.",  // FG_TRIGGERIN_DOWNSCALE_PHASE
    "Add pulses to trigger queue.",  // FG_SENDSOFTWARETRIGGER
    "Check if the trigger system is still processing software trigger pulses.",  // FG_SOFTWARETRIGGER_IS_BUSY
    "Number of pulses in queue which have to be processed.",  // FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL
    "Select the trigger input source for statistics.",  // FG_TRIGGERIN_STATS_SOURCE
    "Polarity of the trigger input signal for statistics.",  // FG_TRIGGERIN_STATS_POLARITY
    "Pulse count of input.",  // FG_TRIGGERIN_STATS_PULSECOUNT
    "Clear the input signal pulse counter.",  // FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR
    "Current Frequency of the input pulses.",  // FG_TRIGGERIN_STATS_FREQUENCY
    "The detected minimum input frequency.",  // FG_TRIGGERIN_STATS_MINFREQUENCY
    "The detected maximum input frequency.",  // FG_TRIGGERIN_STATS_MAXFREQUENCY
    "Clear minimum and maximum frequency measurement.",  // FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR
    "Upscale i.e. duplicate each external or software generated trigger pulse with a period specified by FG_TRIGGER_FRAMESPERSEC.",  // FG_TRIGGER_MULTIPLY_PULSES
    "Enable or disable the trigger queue and output frequency limitation specified by FG_TRIGGER_FRAMESPERSEC.",  // FG_TRIGGERQUEUE_MODE
    "Filllevel of trigger queue.",  // FG_TRIGGERQUEUE_FILLLEVEL
    "Set the threshold for generating a queue fill level ON event.",  // FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD
    "Set the threshold for generating a queue fill level OFF event.",  // FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD
    "Downscale factor of the pulse form generator input.",  // FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE
    "Select the pulse index for each downscale series.",  // FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE
    "Delay between the input and the output.",  // FG_TRIGGER_PULSEFORMGEN0_DELAY
    "Signal Output Width.",  // FG_TRIGGER_PULSEFORMGEN0_WIDTH
    "Downscale factor of the pulse form generator input.",  // FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE
    "Select the pulse index for each downscale series.",  // FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE
    "Delay between the input and the output.",  // FG_TRIGGER_PULSEFORMGEN1_DELAY
    "Signal Output Width.",  // FG_TRIGGER_PULSEFORMGEN1_WIDTH
    "Downscale factor of the pulse form generator input.",  // FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE
    "Select the pulse index for each downscale series.",  // FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE
    "Delay between the input and the output.",  // FG_TRIGGER_PULSEFORMGEN2_DELAY
    "Signal Output Width.",  // FG_TRIGGER_PULSEFORMGEN2_WIDTH
    "Downscale factor of the pulse form generator input.",  // FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE
    "Select the pulse index for each downscale series.",  // FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE
    "Delay between the input and the output.",  // FG_TRIGGER_PULSEFORMGEN3_DELAY
    "Signal Output Width.",  // FG_TRIGGER_PULSEFORMGEN3_WIDTH
    "Select the output source.",  // FG_TRIGGERCC_SELECT0
    "Select the output source.",  // FG_TRIGGERCC_SELECT1
    "Select the output source.",  // FG_TRIGGERCC_SELECT2
    "Select the output source.",  // FG_TRIGGERCC_SELECT3
    "Select the output source for this GPO.",  // FG_TRIGGEROUT_SELECT_GPO_0
    "Select the output source for this GPO.",  // FG_TRIGGEROUT_SELECT_GPO_1
    "Select the output source for this GPO.",  // FG_TRIGGEROUT_SELECT_GPO_2
    "Select the output source for this GPO.",  // FG_TRIGGEROUT_SELECT_GPO_3
    "Select the output source for this GPO.",  // FG_TRIGGEROUT_SELECT_GPO_4
    "Select the output source for this GPO.",  // FG_TRIGGEROUT_SELECT_GPO_5
    "Select the output source for this GPO.",  // FG_TRIGGEROUT_SELECT_GPO_6
    "Select the output source for this GPO.",  // FG_TRIGGEROUT_SELECT_GPO_7
    "Select the output source for this Front GPO.",  // FG_TRIGGEROUT_SELECT_FRONT_GPO_0
    "Select the output source for this Front GPO.",  // FG_TRIGGEROUT_SELECT_FRONT_GPO_1
    "Select the pulse form generator which has to be analyzed.",  // FG_TRIGGEROUT_STATS_SOURCE
    "Pulse count.",  // FG_TRIGGEROUT_STATS_PULSECOUNT
    "Clear pulse counter.",  // FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR
    "Frame grabber received no frame for trigger pulse.",  // FG_MISSING_CAMERA_FRAME_RESPONSE
    "Clear Missing Camera Frame Response Register.",  // FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR
    "Select the pulse form generator for event monitoring.",  // FG_TRIGGER_OUTPUT_EVENT_SELECT
};

// The rows with other help texts, one per row in row order.
constexpr std::array<ParameterDefinition, kParameterRowCount> described(
    std::array<ParameterDefinition, kParameterRowCount> rows, const char* const (&texts)[kParameterRowCount]) {
    // Gives every one of the 64 rows the text at its own position; the result of described is
    // assigned back into the copy. The array arrives by value, so the caller's array, such as
    // Module::kParameterRows, keeps its texts. Example with kShortTexts: row 12,
    // FG_SENDSOFTWARETRIGGER, gets "Add pulses to trigger queue." in place of the longer text
    // parameter_rows::rows gave it.
    for (std::size_t i = 0; i < kParameterRowCount; ++i) rows[i] = rows[i].described(texts[i]);
    return rows;
}

// The rows with another help text for some of them, named by id.
struct TextOf {
    // Compared with ParameterDefinition::id, so it takes an sdk:: id such as sdk::FG_TRIGGERSTATE,
    // not a row position.
    std::int32_t id;
    // Passed to described as is for each row whose id matches.
    const char* text;
};
// Unlike the positional overload, this one changes only the rows whose ids are listed. Every other
// row keeps the text parameter_rows::rows gave it, so an applet can reword a single row without
// restating all 64.
constexpr std::array<ParameterDefinition, kParameterRowCount> described(
    std::array<ParameterDefinition, kParameterRowCount> rows, std::initializer_list<TextOf> texts) {
    // Texts are applied in list order, so if one id is listed twice, the later text is the one the
    // row keeps.
    for (const TextOf& text : texts) {
        bool found = false;
        // The rows are taken by reference, so the assignment below changes the local copy. The
        // search does not stop at the first match, so every row carrying this id gets the text.
        for (ParameterDefinition& row : rows) {
            if (row.id != text.id) continue;
            row = row.described(text.text);
            found = true;
        }
        // An id the area trigger has no row for is an error, not a no-op. In a constant evaluation
        // the throw makes the expression non-constant, so compilation stops at the applet's table.
        // At run time it would throw a const char*. A mistyped id, or a row taken out of
        // parameter_rows::rows, is caught this way.
        if (!found) throw "a help text for a row the area trigger lacks";
    }
    return rows;
}

// ---- parameter-info tree ------------------------------------------------------

// Positions in the applet's list of enumeration tables.
struct TreeTables {
    // Each field is an index into the applet's list of enumeration tables, which tree_detail::rows
    // hands to enumRow. This one is used by the two yes/no status rows,
    // FG_TRIGGER_EXCEEDED_PERIOD_LIMITS and FG_MISSING_CAMERA_FRAME_RESPONSE.
    std::uint16_t yesNo;
    // Used by FG_TRIGGERQUEUE_MODE only.
    std::uint16_t onOff;
    // Used by the five clear rows: input pulse count, min/max frequency, exceeded period limits,
    // output pulse count and missing frame response.
    std::uint16_t apply;
    // Shared by FG_TRIGGERIN_SRC and FG_TRIGGERIN_STATS_SOURCE, which offer the same inputs.
    std::uint16_t triggerInputSource;
    // Shared by FG_TRIGGERIN_POLARITY and FG_TRIGGERIN_STATS_POLARITY.
    std::uint16_t polarity;
    // Used by FG_SOFTWARETRIGGER_IS_BUSY only.
    std::uint16_t busyFlag;
    // Used by the four CC selects and by the ten GPO and front GPO selects. It should name the
    // table that matches the applet's camera count, so the tree offers the same sources that
    // Module::kOutputSources holds codes for.
    std::uint16_t outputSource;
    // Shared by FG_TRIGGEROUT_STATS_SOURCE and FG_TRIGGER_OUTPUT_EVENT_SELECT.
    std::uint16_t pulseGenerator;
    // Used by process 0's FG_AREATRIGGERMODE row; with one camera that row becomes the row of
    // every process.
    std::uint16_t areaTriggerMode;
    // Used by FG_TRIGGERSTATE only.
    std::uint16_t triggerState;
    // The second camera's modes, of two cameras only.
    std::uint16_t areaTriggerModeWithSynchronization = 0;
};

// The positions of the tables in an applet's list whose enumeration
// `Position` names them the common way (kYesNo, kOnOff, ...).
template <typename Position>
constexpr TreeTables treeTablesOf() {
    // Each listed member must exist in Position, or the designated initializer fails to compile.
    // Each value must fit std::uint16_t: in braces, a constant that does not fit is a narrowing
    // conversion and an error, not a silent truncation.
    TreeTables tables{.yesNo = Position::kYesNo,
                      .onOff = Position::kOnOff,
                      .apply = Position::kApply,
                      .triggerInputSource = Position::kTriggerInputSource,
                      .polarity = Position::kPolarity,
                      .busyFlag = Position::kBusyFlag,
                      .outputSource = Position::kOutputSource,
                      .pulseGenerator = Position::kPulseGenerator,
                      .areaTriggerMode = Position::kAreaTriggerMode,
                      .triggerState = Position::kTriggerState};
    // The requires-expression tests at compile time whether Position names the second camera's
    // table, so a one-camera applet need not declare it. Without it the field stays 0. That value
    // is never read, because treeRows<1> drops row 77, the only row that uses it.
    if constexpr (requires { Position::kAreaTriggerModeWithSynchronization; }) {
        tables.areaTriggerModeWithSynchronization = Position::kAreaTriggerModeWithSynchronization;
    }
    return tables;
}

namespace tree_detail {

// The rows of two cameras: FG_AREATRIGGERMODE offers ATM_SYNCHRONIZED on the
// second process only (row 77).
constexpr std::array<InfoTreeRow, 80> rows(TreeTables tables) {
    // Parents are positions in the returned array, as std::int16_t, with -1 marking the root
    // "Trigger" row; the "// n:" comments give each category's position. Inserting or removing a
    // row shifts every later position. Every later at(n), the 76 and 77 used in treeRows, and the
    // sizes 80 and 78 + kCameras must then change with it.
    const auto at = [](int offset) { return static_cast<std::int16_t>(offset); };
    // Most limits come from area_trigger_constants.h, so changing a family constant moves the tree
    // with it. The debounce step of 0.024 is the 24 ns design step in microseconds, between
    // kTriggerInput's 0.048 and 1.512. The delay and width steps of 0.008 are the 8 ns tick. Phase
    // runs from 0 to kGenerators.maximumDownscale - 1, that is 0 to 6. The queue fill levels reach
    // queueCapacity, 2040.
    return {{
        categoryRow(-1, "Trigger"),  // 0: Trigger
        categoryRow(at(0), "Trigger Input"),  // 1: Trigger / Trigger Input
        categoryRow(at(1), "External"),  // 2: Trigger / Trigger Input / External
        doubleRow(at(2), "Input Debounce", "FG_TRIGGERIN_DEBOUNCE", sdk::FG_TRIGGERIN_DEBOUNCE, kTriggerInput.minimumDebounce, kTriggerInput.maximumDebounce, 0.024, 7, 1, "\xB5" "s"),
        uint32Row(at(2), "Digital Input at GPI", "FG_GPI", sdk::FG_GPI, 0, 255, 1, 1, 1, ""),
        uint32Row(at(2), "Digital Input at Front GPI", "FG_FRONT_GPI", sdk::FG_FRONT_GPI, 0, 15, 1, 1, 1, ""),
        enumRow(at(2), "Source", "FG_TRIGGERIN_SRC", sdk::FG_TRIGGERIN_SRC, tables.triggerInputSource, 7, 1, ""),
        enumRow(at(2), "Polarity", "FG_TRIGGERIN_POLARITY", sdk::FG_TRIGGERIN_POLARITY, tables.polarity, 7, 1, ""),
        uint32Row(at(2), "Input Downscale", "FG_TRIGGERIN_DOWNSCALE", sdk::FG_TRIGGERIN_DOWNSCALE, 1, kTriggerInput.maximumDownscale, 1, 7, 2, ""),
        uint32Row(at(2), "Downscale Phase", "FG_TRIGGERIN_DOWNSCALE_PHASE", sdk::FG_TRIGGERIN_DOWNSCALE_PHASE, 0, 4294967294, 1, 7, 2, ""),
        categoryRow(at(1), "Software Trigger"),  // 10: Trigger / Trigger Input / Software Trigger
        uint32Row(at(10), "Send Pulses", "FG_SENDSOFTWARETRIGGER", sdk::FG_SENDSOFTWARETRIGGER, 1, 1, 1, 7, 2, "pulses"),
        enumRow(at(10), "Software Trigger Busy", "FG_SOFTWARETRIGGER_IS_BUSY", sdk::FG_SOFTWARETRIGGER_IS_BUSY, tables.busyFlag, 1, 1, ""),
        uint32Row(at(10), "Software Trigger Queue Filllevel", "FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL", sdk::FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL, 0, kGenerators.queueCapacity, 1, 1, 2, "pulses"),
        categoryRow(at(1), "Statistics"),  // 14: Trigger / Trigger Input / Statistics
        enumRow(at(14), "Statistics Source", "FG_TRIGGERIN_STATS_SOURCE", sdk::FG_TRIGGERIN_STATS_SOURCE, tables.triggerInputSource, 7, 1, ""),
        enumRow(at(14), "Statistics Polarity", "FG_TRIGGERIN_STATS_POLARITY", sdk::FG_TRIGGERIN_STATS_POLARITY, tables.polarity, 7, 1, ""),
        uint32Row(at(14), "Input Pulses", "FG_TRIGGERIN_STATS_PULSECOUNT", sdk::FG_TRIGGERIN_STATS_PULSECOUNT, 0, 65535, 1, 1, 1, "pulses"),
        enumRow(at(14), "Clear Pulse Count", "FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR", sdk::FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR, tables.apply, 7, 1, ""),
        doubleRow(at(14), "Current Frequency", "FG_TRIGGERIN_STATS_FREQUENCY", sdk::FG_TRIGGERIN_STATS_FREQUENCY, 0.0, 125000000.0, 0x1p-52, 1, 1, "Hz"),
        doubleRow(at(14), "Minimum Frequency", "FG_TRIGGERIN_STATS_MINFREQUENCY", sdk::FG_TRIGGERIN_STATS_MINFREQUENCY, 0.0, 125000000.0, 0x1p-52, 1, 1, "Hz"),
        doubleRow(at(14), "Maximum Frequency", "FG_TRIGGERIN_STATS_MAXFREQUENCY", sdk::FG_TRIGGERIN_STATS_MAXFREQUENCY, 0.0, 125000000.0, 0x1p-52, 1, 1, "Hz"),
        enumRow(at(14), "Clear MinMax Frequency", "FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR", sdk::FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR, tables.apply, 7, 1, ""),
        categoryRow(at(0), "Sequencer"),  // 23: Trigger / Sequencer
        uint32Row(at(23), "Upscale Trigger Pulses", "FG_TRIGGER_MULTIPLY_PULSES", sdk::FG_TRIGGER_MULTIPLY_PULSES, 1, kGenerators.maximumMultiplyPulses, 1, 7, 1, ""),
        categoryRow(at(0), "Queue"),  // 25: Trigger / Queue
        enumRow(at(25), "Queue Mode", "FG_TRIGGERQUEUE_MODE", sdk::FG_TRIGGERQUEUE_MODE, tables.onOff, 7, 1, ""),
        uint32Row(at(25), "Filllevel", "FG_TRIGGERQUEUE_FILLLEVEL", sdk::FG_TRIGGERQUEUE_FILLLEVEL, 0, kGenerators.queueCapacity, 1, 1, 1, "pulses"),
        uint32Row(at(25), "Queue Fill Level Event On Threshold", "FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD", sdk::FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD, kSoftwareTrigger.minimumThreshold, kSoftwareTrigger.maximumThreshold, 1, 7, 1, "pulses"),
        uint32Row(at(25), "Queue Fill Level Event Off Threshold", "FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD", sdk::FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD, kSoftwareTrigger.minimumThreshold, kSoftwareTrigger.maximumThreshold, 1, 7, 1, "pulses"),
        categoryRow(at(0), "Pulse Form Generator 0"),  // 30: Trigger / Pulse Form Generator 0
        uint32Row(at(30), "Downscale", "FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", sdk::FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE, 1, kGenerators.maximumDownscale, 1, 7, 2, ""),
        uint32Row(at(30), "Phase", "FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE", sdk::FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE, 0, kGenerators.maximumDownscale - 1, 1, 7, 2, ""),
        doubleRow(at(30), "Delay", "FG_TRIGGER_PULSEFORMGEN0_DELAY", sdk::FG_TRIGGER_PULSEFORMGEN0_DELAY, 0.0, kGenerators.maximumDelay, 0.008, 7, 1, "\xB5" "s"),
        doubleRow(at(30), "Signal Width", "FG_TRIGGER_PULSEFORMGEN0_WIDTH", sdk::FG_TRIGGER_PULSEFORMGEN0_WIDTH, kGenerators.minimumWidth, kGenerators.maximumWidth, 0.008, 7, 1, "\xB5" "s"),
        categoryRow(at(0), "Pulse Form Generator 1"),  // 35: Trigger / Pulse Form Generator 1
        uint32Row(at(35), "Downscale", "FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE", sdk::FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE, 1, kGenerators.maximumDownscale, 1, 7, 2, ""),
        uint32Row(at(35), "Phase", "FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE", sdk::FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE, 0, kGenerators.maximumDownscale - 1, 1, 7, 2, ""),
        doubleRow(at(35), "Delay", "FG_TRIGGER_PULSEFORMGEN1_DELAY", sdk::FG_TRIGGER_PULSEFORMGEN1_DELAY, 0.0, kGenerators.maximumDelay, 0.008, 7, 1, "\xB5" "s"),
        doubleRow(at(35), "Signal Width", "FG_TRIGGER_PULSEFORMGEN1_WIDTH", sdk::FG_TRIGGER_PULSEFORMGEN1_WIDTH, kGenerators.minimumWidth, kGenerators.maximumWidth, 0.008, 7, 1, "\xB5" "s"),
        categoryRow(at(0), "Pulse Form Generator 2"),  // 40: Trigger / Pulse Form Generator 2
        uint32Row(at(40), "Downscale", "FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE", sdk::FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE, 1, kGenerators.maximumDownscale, 1, 7, 2, ""),
        uint32Row(at(40), "Phase", "FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE", sdk::FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE, 0, kGenerators.maximumDownscale - 1, 1, 7, 2, ""),
        doubleRow(at(40), "Delay", "FG_TRIGGER_PULSEFORMGEN2_DELAY", sdk::FG_TRIGGER_PULSEFORMGEN2_DELAY, 0.0, kGenerators.maximumDelay, 0.008, 7, 1, "\xB5" "s"),
        doubleRow(at(40), "Signal Width", "FG_TRIGGER_PULSEFORMGEN2_WIDTH", sdk::FG_TRIGGER_PULSEFORMGEN2_WIDTH, kGenerators.minimumWidth, kGenerators.maximumWidth, 0.008, 7, 1, "\xB5" "s"),
        categoryRow(at(0), "Pulse Form Generator 3"),  // 45: Trigger / Pulse Form Generator 3
        uint32Row(at(45), "Downscale", "FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE", sdk::FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE, 1, kGenerators.maximumDownscale, 1, 7, 2, ""),
        uint32Row(at(45), "Phase", "FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE", sdk::FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE, 0, kGenerators.maximumDownscale - 1, 1, 7, 2, ""),
        doubleRow(at(45), "Delay", "FG_TRIGGER_PULSEFORMGEN3_DELAY", sdk::FG_TRIGGER_PULSEFORMGEN3_DELAY, 0.0, kGenerators.maximumDelay, 0.008, 7, 1, "\xB5" "s"),
        doubleRow(at(45), "Signal Width", "FG_TRIGGER_PULSEFORMGEN3_WIDTH", sdk::FG_TRIGGER_PULSEFORMGEN3_WIDTH, kGenerators.minimumWidth, kGenerators.maximumWidth, 0.008, 7, 1, "\xB5" "s"),
        categoryRow(at(0), "CC Signal Mapping"),  // 50: Trigger / CC Signal Mapping
        enumRow(at(50), "CC0", "FG_TRIGGERCC_SELECT0", sdk::FG_TRIGGERCC_SELECT0, tables.outputSource, 7, 1, ""),
        enumRow(at(50), "CC1", "FG_TRIGGERCC_SELECT1", sdk::FG_TRIGGERCC_SELECT1, tables.outputSource, 7, 1, ""),
        enumRow(at(50), "CC2", "FG_TRIGGERCC_SELECT2", sdk::FG_TRIGGERCC_SELECT2, tables.outputSource, 7, 1, ""),
        enumRow(at(50), "CC3", "FG_TRIGGERCC_SELECT3", sdk::FG_TRIGGERCC_SELECT3, tables.outputSource, 7, 1, ""),
        categoryRow(at(0), "Digital Output"),  // 55: Trigger / Digital Output
        categoryRow(at(55), "Statistics"),  // 56: Trigger / Digital Output / Statistics
        enumRow(at(56), "Trigger Exceeded Period Limits", "FG_TRIGGER_EXCEEDED_PERIOD_LIMITS", sdk::FG_TRIGGER_EXCEEDED_PERIOD_LIMITS, tables.yesNo, 1, 1, ""),
        enumRow(at(56), "Clear Exceeded Period Limits Register", "FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR", sdk::FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR, tables.apply, 7, 1, ""),
        enumRow(at(56), "Source", "FG_TRIGGEROUT_STATS_SOURCE", sdk::FG_TRIGGEROUT_STATS_SOURCE, tables.pulseGenerator, 7, 1, ""),
        uint32Row(at(56), "Pulse Count", "FG_TRIGGEROUT_STATS_PULSECOUNT", sdk::FG_TRIGGEROUT_STATS_PULSECOUNT, 0, 65535, 1, 1, 1, "pulses"),
        enumRow(at(56), "Clear pulse counter", "FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR", sdk::FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR, tables.apply, 7, 1, ""),
        enumRow(at(56), "Missing Camera Frame Response", "FG_MISSING_CAMERA_FRAME_RESPONSE", sdk::FG_MISSING_CAMERA_FRAME_RESPONSE, tables.yesNo, 1, 1, ""),
        enumRow(at(56), "Clear Frame Response Register", "FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR", sdk::FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR, tables.apply, 7, 1, ""),
        enumRow(at(55), "Output GPO 0", "FG_TRIGGEROUT_SELECT_GPO_0", sdk::FG_TRIGGEROUT_SELECT_GPO_0, tables.outputSource, 7, 1, ""),
        enumRow(at(55), "Output GPO 1", "FG_TRIGGEROUT_SELECT_GPO_1", sdk::FG_TRIGGEROUT_SELECT_GPO_1, tables.outputSource, 7, 1, ""),
        enumRow(at(55), "Output GPO 2", "FG_TRIGGEROUT_SELECT_GPO_2", sdk::FG_TRIGGEROUT_SELECT_GPO_2, tables.outputSource, 7, 1, ""),
        enumRow(at(55), "Output GPO 3", "FG_TRIGGEROUT_SELECT_GPO_3", sdk::FG_TRIGGEROUT_SELECT_GPO_3, tables.outputSource, 7, 1, ""),
        enumRow(at(55), "Output GPO 4 (not available on Quasimir)", "FG_TRIGGEROUT_SELECT_GPO_4", sdk::FG_TRIGGEROUT_SELECT_GPO_4, tables.outputSource, 7, 1, ""),
        enumRow(at(55), "Output GPO 5 (not available on Quasimir)", "FG_TRIGGEROUT_SELECT_GPO_5", sdk::FG_TRIGGEROUT_SELECT_GPO_5, tables.outputSource, 7, 1, ""),
        enumRow(at(55), "Output GPO 6 (not available on Quasimir)", "FG_TRIGGEROUT_SELECT_GPO_6", sdk::FG_TRIGGEROUT_SELECT_GPO_6, tables.outputSource, 7, 1, ""),
        enumRow(at(55), "Output GPO 7 (not available on Quasimir)", "FG_TRIGGEROUT_SELECT_GPO_7", sdk::FG_TRIGGEROUT_SELECT_GPO_7, tables.outputSource, 7, 1, ""),
        enumRow(at(55), "Output Front GPO 0", "FG_TRIGGEROUT_SELECT_FRONT_GPO_0", sdk::FG_TRIGGEROUT_SELECT_FRONT_GPO_0, tables.outputSource, 7, 1, ""),
        enumRow(at(55), "Output Front GPO 1", "FG_TRIGGEROUT_SELECT_FRONT_GPO_1", sdk::FG_TRIGGEROUT_SELECT_FRONT_GPO_1, tables.outputSource, 7, 1, ""),
        categoryRow(at(0), "Output Event"),  // 74: Trigger / Output Event
        enumRow(at(74), "Output Event Select", "FG_TRIGGER_OUTPUT_EVENT_SELECT", sdk::FG_TRIGGER_OUTPUT_EVENT_SELECT, tables.pulseGenerator, 7, 1, ""),
        onProcess(0, enumRow(at(0), "Area Trigger Mode", "FG_AREATRIGGERMODE", sdk::FG_AREATRIGGERMODE, tables.areaTriggerMode, 7, 1, "")),
        onProcess(1, enumRow(at(0), "Area Trigger Mode", "FG_AREATRIGGERMODE", sdk::FG_AREATRIGGERMODE, tables.areaTriggerModeWithSynchronization, 7, 1, "")),
        enumRow(at(0), "Trigger State", "FG_TRIGGERSTATE", sdk::FG_TRIGGERSTATE, tables.triggerState, 7, 1, ""),
        doubleRow(at(0), "Frames/Sec", "FG_TRIGGER_FRAMESPERSECOND", sdk::FG_TRIGGER_FRAMESPERSECOND, kGenerators.minimumFrameRate, kGenerators.maximumFrameRate, 0x1p-52, 7, 2, "Hz"),
    }};
}

}  // namespace tree_detail

// The "Trigger" category. With one camera FG_AREATRIGGERMODE
// is one row for the process, without ATM_SYNCHRONIZED.
template <std::uint8_t kCameras>
constexpr std::array<InfoTreeRow, 78 + kCameras> treeRows(TreeTables tables) {
    // The array size 78 + kCameras is 80 for two cameras and 79 for one: one row fewer, the
    // dropped second mode row.
    static_assert(kCameras == 1 || kCameras == 2, "an area trigger of one or two cameras");
    // The full list is built in either case, and the one-camera list is derived from it, so a row
    // added to tree_detail::rows reaches both.
    const std::array<InfoTreeRow, 80> both = tree_detail::rows(tables);
    if constexpr (kCameras == 2) {
        // Two cameras keep both FG_AREATRIGGERMODE rows. Row 76 serves process 0 with
        // areaTriggerMode, and row 77 serves process 1 with areaTriggerModeWithSynchronization.
        return both;
    } else {
        std::array<InfoTreeRow, 79> rows{};
        std::size_t n = 0;
        // Every row but 77 is copied in order. Rows 0 to 76 keep their positions, and rows 78 and
        // 79 (Trigger State and Frames/Sec) move to 77 and 78. Parent positions stay valid because
        // both moved rows hang from row 0 and no row names 77 or a later row as its parent.
        for (std::size_t i = 0; i < both.size(); ++i) {
            if (i != 77) rows[n++] = both[i];
        }
        // Row 76 is process 0's mode row, still at 76 because it lies before the dropped row. With
        // one camera it serves every process and keeps the areaTriggerMode table.
        rows[76].process = kEveryProcess;
        return rows;
    }
}

// ---- events ------------------------------------------------------------------------

namespace event_detail {

// The events of both cameras, the design's names with "{board}" for the
// process of the trigger module. Rows 0 to 31 belong to camera 0, 32 to 39 to
// camera 1; rows 3 to 26 (the trigger inputs and front inputs) are shared by
// both cameras.
inline constexpr EventPattern kPatterns[] = {
    {"FG_OVERFLOW_CAM0", "Device1_Process0_Overflow_Overflow"},  // 0
    {"FG_START_OF_FRAME_CAM_PORT_0", "Device1_Process{board}_Trigger_Monitoring_FVALEvents_Cam0_FrameStart"},  // 1
    {"FG_END_OF_FRAME_CAM_PORT_0", "Device1_Process{board}_Trigger_Monitoring_FVALEvents_Cam0_FrameEnd"},  // 2
    {"FG_TRIGGER_INPUT0_RISING", "Device1_Process{board}_Trigger_TriggerInput_InputEvents_InputEvents_Pin0"},  // 3
    {"FG_TRIGGER_INPUT0_FALLING", "Device1_Process{board}_Trigger_TriggerInput_InputEvents_InputEvents_NotPin0"},  // 4
    {"FG_TRIGGER_INPUT1_RISING", "Device1_Process{board}_Trigger_TriggerInput_InputEvents_InputEvents_Pin1"},  // 5
    {"FG_TRIGGER_INPUT1_FALLING", "Device1_Process{board}_Trigger_TriggerInput_InputEvents_InputEvents_NotPin1"},  // 6
    {"FG_TRIGGER_INPUT2_RISING", "Device1_Process{board}_Trigger_TriggerInput_InputEvents_InputEvents_Pin2"},  // 7
    {"FG_TRIGGER_INPUT2_FALLING", "Device1_Process{board}_Trigger_TriggerInput_InputEvents_InputEvents_NotPin2"},  // 8
    {"FG_TRIGGER_INPUT3_RISING", "Device1_Process{board}_Trigger_TriggerInput_InputEvents_InputEvents_Pin3"},  // 9
    {"FG_TRIGGER_INPUT3_FALLING", "Device1_Process{board}_Trigger_TriggerInput_InputEvents_InputEvents_NotPin3"},  // 10
    {"FG_TRIGGER_INPUT4_RISING", "Device1_Process{board}_Trigger_TriggerInput_InputEvents_InputEvents_Pin4"},  // 11
    {"FG_TRIGGER_INPUT4_FALLING", "Device1_Process{board}_Trigger_TriggerInput_InputEvents_InputEvents_NotPin4"},  // 12
    {"FG_TRIGGER_INPUT5_RISING", "Device1_Process{board}_Trigger_TriggerInput_InputEvents_InputEvents_Pin5"},  // 13
    {"FG_TRIGGER_INPUT5_FALLING", "Device1_Process{board}_Trigger_TriggerInput_InputEvents_InputEvents_NotPin5"},  // 14
    {"FG_TRIGGER_INPUT6_RISING", "Device1_Process{board}_Trigger_TriggerInput_InputEvents_InputEvents_Pin6"},  // 15
    {"FG_TRIGGER_INPUT6_FALLING", "Device1_Process{board}_Trigger_TriggerInput_InputEvents_InputEvents_NotPin6"},  // 16
    {"FG_TRIGGER_INPUT7_RISING", "Device1_Process{board}_Trigger_TriggerInput_InputEvents_InputEvents_Pin7"},  // 17
    {"FG_TRIGGER_INPUT7_FALLING", "Device1_Process{board}_Trigger_TriggerInput_InputEvents_InputEvents_NotPin7"},  // 18
    {"FG_TRIGGER_FRONT_GPI0_RISING", "Device1_Process{board}_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontPin0"},  // 19
    {"FG_TRIGGER_FRONT_GPI0_FALLING", "Device1_Process{board}_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontNotPin0"},  // 20
    {"FG_TRIGGER_FRONT_GPI1_RISING", "Device1_Process{board}_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontPin1"},  // 21
    {"FG_TRIGGER_FRONT_GPI1_FALLING", "Device1_Process{board}_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontNotPin1"},  // 22
    {"FG_TRIGGER_FRONT_GPI2_RISING", "Device1_Process{board}_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontPin2"},  // 23
    {"FG_TRIGGER_FRONT_GPI2_FALLING", "Device1_Process{board}_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontNotPin2"},  // 24
    {"FG_TRIGGER_FRONT_GPI3_RISING", "Device1_Process{board}_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontPin3"},  // 25
    {"FG_TRIGGER_FRONT_GPI3_FALLING", "Device1_Process{board}_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontNotPin3"},  // 26
    {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CAM0", "Device1_Process{board}_Trigger_Monitoring_MonitoringEvents_Cam0Override"},  // 27
    {"FG_MISSING_CAM0_FRAME_RESPONSE", "Device1_Process{board}_Trigger_Monitoring_MonitoringEvents_Cam0MissingFrame"},  // 28
    {"FG_TRIGGER_QUEUE_FILLLEVEL_THRESHOLD_CAM0_ON", "Device1_Process{board}_Trigger_Monitoring_MonitoringEvents_Cam0HysteresisOn"},  // 29
    {"FG_TRIGGER_QUEUE_FILLLEVEL_THRESHOLD_CAM0_OFF", "Device1_Process{board}_Trigger_Monitoring_MonitoringEvents_Cam0HysteresisOff"},  // 30
    {"FG_TRIGGER_OUTPUT_CAM0", "Device1_Process{board}_Trigger_Monitoring_MonitoringEvents_Cam0OutputEvent"},  // 31
    {"FG_OVERFLOW_CAM1", "Device1_Process1_Overflow_Overflow"},  // 32
    {"FG_START_OF_FRAME_CAM_PORT_1", "Device1_Process{board}_Trigger_Monitoring_FVALEvents_Cam1_FrameStart"},  // 33
    {"FG_END_OF_FRAME_CAM_PORT_1", "Device1_Process{board}_Trigger_Monitoring_FVALEvents_Cam1_FrameEnd"},  // 34
    {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CAM1", "Device1_Process{board}_Trigger_Monitoring_MonitoringEvents_Cam1Override"},  // 35
    {"FG_MISSING_CAM1_FRAME_RESPONSE", "Device1_Process{board}_Trigger_Monitoring_MonitoringEvents_Cam1MissingFrame"},  // 36
    {"FG_TRIGGER_QUEUE_FILLLEVEL_THRESHOLD_CAM1_ON", "Device1_Process{board}_Trigger_Monitoring_MonitoringEvents_Cam1HysteresisOn"},  // 37
    {"FG_TRIGGER_QUEUE_FILLLEVEL_THRESHOLD_CAM1_OFF", "Device1_Process{board}_Trigger_Monitoring_MonitoringEvents_Cam1HysteresisOff"},  // 38
    {"FG_TRIGGER_OUTPUT_CAM1", "Device1_Process{board}_Trigger_Monitoring_MonitoringEvents_Cam1OutputEvent"},  // 39
};
// The count is pinned because eventInternalNames<40> and the last index of kCamera1Rows (39)
// depend on it. Adding or removing a pattern must update both.
static_assert(std::size(kPatterns) == 40);

// Plain objects, not a variable template: under the undefined-behaviour
// sanitizer gcc cannot tell a template's object from null in the constant
// expression that checks the tables.
constexpr auto kOneCameraInternalNames = eventInternalNames<32>(kPatterns, 1);
// One camera uses only patterns 0 to 31, camera 0's, so its names have 32 entries; two cameras
// take all 40. The second argument equals the camera count, 1 or 2.
constexpr auto kTwoCameraInternalNames = eventInternalNames<40>(kPatterns, 2);

// An immediately invoked lambda with if constexpr instantiates only the branch for kCameras. Only
// that branch's return deduces the lambda's type, so the 32-row and 40-row results may have
// different types. kRows<1> pairs the patterns with the 32 names, and kRows<2> with the 40.
template <std::uint8_t kCameras>
inline constexpr auto kRows = [] {
    if constexpr (kCameras == 1) return eventRowsOf(kPatterns, kOneCameraInternalNames);
    else return eventRowsOf(kPatterns, kTwoCameraInternalNames);
}();

// Each camera pass is preceded by a pass over the design's own events; the
// second camera binds its own rows around the shared trigger rows.
inline constexpr EventRowRange kCamera0Rows[] = {{0, 31}};
// Camera 1's rows bind in the same order as camera 0's range 0 to 31. First come its overflow and
// frame start and end (32 to 34), then the shared trigger and front inputs (3 to 26), then its
// monitoring events (35 to 39). Ranges include both ends, so {3, 26} covers 24 rows.
inline constexpr EventRowRange kCamera1Rows[] = {{32, 34}, {3, 26}, {35, 39}};
// The steps come in pairs: a design-event pass, then one camera's rows. Module spans only the
// first 2 * kCameras steps. A one-camera applet therefore never runs the kCamera1Rows pass, whose
// rows 32 to 39 lie beyond its 32 event rows.
inline constexpr EventBindingStep kBinding[] = {
    designEventPass(),
    rowPass(kCamera0Rows),
    designEventPass(),
    rowPass(kCamera1Rows),
};

}  // namespace event_detail

// ---- one or two cameras ------------------------------------------------------------

// The area trigger of a design with `kCameras` cameras (its layout's), the
// trigger module in process `kCameras`: what an applet lists among its
// tables and binds its trigger families with.
template <std::uint8_t kCameras>
struct Module {
    static_assert(kCameras == 1 || kCameras == 2, "an area trigger of one or two cameras");

    // Takes row kCameras - 1 of kOutputSelectStarts. One camera gets {60, 61, 5, 5, 5, 5, 5, 5,
    // 60, 61} and two get {60, 61, 5, 5, 6, 7, 5, 5, 60, 64}; for example, front GPO 1 starts on
    // 61 or on 64. It is a reference, so kParameterRows and appletTables read the same array.
    static constexpr const std::int32_t (&kOutputSelectStart)[10] = kOutputSelectStarts[kCameras - 1];
    // Built at compile time; the two instantiations differ only in the start values of the ten GPO
    // rows.
    static constexpr std::array<ParameterDefinition, kParameterRowCount> kParameterRows =
        parameter_rows::rows(kOutputSelectStart);

    // The events of the cameras, and the order in which the camera passes bind them.
    static constexpr const auto& kEventRows = event_detail::kRows<kCameras>;
    // Covers 2 steps for one camera and 4 for two. The span points into a namespace-scope array
    // that lives as long as the program, so the applet's tables can keep it.
    static constexpr std::span<const EventBindingStep> kEventBinding{event_detail::kBinding, 2 * kCameras};

    // One camera uses the source table without camera B's sources; two cameras use the full table.
    static constexpr const EnumTable& kOutputSourceTable = kOutputSourceTables[kCameras - 1];
    // Builds one code per source of the chosen table, in that table's order, matching by value
    // against the 50 codes of area_trigger_constants.h. A size mismatch, or a source without a
    // code, throws. Because this is a constexpr static member, the throw fails compilation.
    static constexpr auto kOutputSourceCodes = outputSourceCodes<kOutputSourceTable.size()>(kOutputSourceTable);
    // Inside Module, kOutputSourceCodes names this class's array, ordered like kOutputSourceTable,
    // not the namespace's 50-entry list. A source's position in the table is therefore also its
    // position among the codes.
    static constexpr OutputSources kOutputSources{&kOutputSourceTable, kOutputSourceCodes};
    // The output family constants pair the selected sources with the shared pulse-generator and
    // apply tables, so Families::InputOutput sees only the sources of the applet's camera count.
    static constexpr TriggerOutputConstants kTriggerOutput{
        .sources = &kOutputSources,
        .pulseGenerators = &kPulseGeneratorTable,
        .apply = &kApplyTable,
    };

    // With two cameras camera B's half can follow camera A's generator.
    static constexpr TriggerModeConstants kTriggerMode{
        .modes = &kAreaTriggerModeTable,
        .states = &kTriggerStateTable,
        .secondCameraFollows = kCameras == 2,
        .modesWithSynchronization = kCameras == 2 ? &kAreaTriggerModeWithSynchronizationTable : nullptr,
    };

    // An area applet's tables: its own (the ports' processes, CQ names,
    // enumerations, tree and design start) with the views of its parameter
    // rows and this module's events and output start codes.
    template <class Parameters>
    static constexpr AppletTables appletTables(AppletTables own) {
        // Starts from the applet's own tables with its parameter views added by
        // Parameters::withViews. The three fields set next are then overwritten, whatever own or
        // withViews held, so events and output start codes always come from this module.
        AppletTables tables = Parameters::withViews(own);
        // The rows for kCameras cameras, 32 or 40, matching the binding steps set next.
        tables.eventRows = kEventRows;
        tables.eventBinding = kEventBinding;
        // The same array that set the GPO rows' start values, so the tables and the parameter rows
        // agree on where each output starts.
        tables.outputSelectStart = kOutputSelectStart;
        return tables;
    }
};

// The trigger families bound to an applet's layout with these constants.
template <const ProcessLayout& kLayout>
struct Families {
    using Tables = Module<kLayout.cameras>;
    using InputOutput = TriggerInputOutputBinding<kLayout, kTriggerInput, Tables::kTriggerOutput>;
    using Control = TriggerControlBinding<kLayout, kGenerators, Tables::kTriggerMode, kSoftwareTrigger>;
};

}  // namespace velk::applets::area_trigger
