// The tables that the line-scan applets have alike, written once: the SDK
// parameters of a line camera's sensor, region of interest and simulator,
// and of the line trigger, ExSync and shaft encoder, the image trigger,
// flash and software trigger, and the board's I/O mapping with its signal
// analyzers and custom signal events, in registry order (for a camera pair,
// and in the form of one camera); the SDK events of one camera or two, with
// the order in which the camera runs bind them; and the catalogue rows of
// the same. An applet places the rows among its own (joinRowSets, placeSections).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <span>
#include <string_view>

#include "engine/applet_base.h"
#include "engine/info_tree.h"
#include "engine/parameter_table.h"
#include "engine/process_layout.h"
#include "engine/sdk_ids.h"
#include "line_scan/line_scan_constants.h"
#include "line_scan/line_scan_enum_tables.h"
#include "rows/board_rows.h"
#include "rows/shared_parameters.h"
#include "rows/shared_tree_rows.h"

namespace velk::applets {

namespace line_scan {

using Form = ValueForm;

// The camera simulator of a line-scan applet, whose speed it sets by its
// line rate first, and the image selector after it.
inline constexpr auto kSimulatorAndImageSelectorRows = board_rows::simulatorAndImageSelectorRows(1);  // FG_LINERATE

// The line and image trigger and the I/O mapping of a camera pair. The
// source of the first camera-control line starts on each camera's own
// ExSync; the I/O-mapping fields exist once more for the whole board.
inline constexpr ParameterDefinition kTriggerAndIoRows[] = {
    setting("FG_LINETRIGGERMODE", sdk::FG_LINETRIGGERMODE, 1)  // GRABBER_CONTROLLED
        .described("This parameter selects the operation mode for the Exsync signal generation. The source for the external trigger input can be selected via the parameters SourceA and SourceB. Grabber_Controlled: Exsync is generated periodically by the internal signal generator. ASync_Trigger: Each external trigger signal from a peripheral device is used to generate an ExSync based on the defined exposure time. Grabber_Controlled_Gated: Exsync is generated periodically by the internal signal generator during the acquisition of a frame. Extern_Trigger_Gated: An external trigger signal from a peripheral device is used to generate the ExSync during the acquisition of a frame only."),
    setting("FG_EXSYNCON", sdk::FG_EXSYNCON, 1)  // FG_ON
        .described("Enables or disables the ExSync output to the camera. Please make sure that the camera is expecting this signal and interprets it in the expected way. The polarity of this signal is relevant for proper functionality."),
    setting("FG_LINETRIGGERINSRC", sdk::FG_LINETRIGGERINSRC, 1)  // TRGINSRC_GPI_1
        .described("Trigger input signal source for the ExSync generation. This signal is also interpreted as source A when using a shaft encoder. This is only relevant if the TriggerMode is set to ASync_Trigger."),
    setting("FG_LINETRIGGERINPOLARITY", sdk::FG_LINETRIGGERINPOLARITY, 0)  // HIGH_ON_ZERO_HIGH
        .described("The parameter defines the polarity of the external input trigger signal encoder source A and source B. When set to LowActive, the Exsync generator starts on a falling edge of the signal specified by the parameter FG_IMGTRIGGERINSRC. Otherwise, the Exsync generation starts on a rising edge. This is only relevant if the TriggerMode is set to Extern_Trigger."),
    setting("FG_LINETRIGGERDEBOUNCING", sdk::FG_LINETRIGGERDEBOUNCING, 0.112)
        .described("This parameter specifies the debouncing time of the input line trigger, events, IO forwarwards and analyzers. Signals must keep the same state during the debounce time to be detected as such. Fast signal changes within the debounce time will be filtered out."),
    setting("FG_LINE_DOWNSCALE", sdk::FG_LINE_DOWNSCALE, 1)
        .described("Downscale factor of the trigger input signal. Specifies the number of external input trigger signals, which are needed to generate a single Exsync. This is only relevant if the TriggerMode is set to an external ASync_trigger mode."),
    setting("FG_LINE_DOWNSCALEINIT", sdk::FG_LINE_DOWNSCALEINIT, 1)
        .described("Phase of the downscaling with respect to the image gate. Specifies the number of external input trigger signals, which are needed to generate the first Exsync of a frame. This is only relevant if the TriggerMode is set to ASync_Trigger_Gated."),
    setting("FG_SHAFTENCODERON", sdk::FG_SHAFTENCODERON, 0)  // FG_OFF
        .described("Switch shaft encoder filter enable switch. Specifies whether a single trigger input (off = A only) is used for the Exsync generation, or the signals A and B (on)."),
    setting("FG_SHAFTENCODERMODE", sdk::FG_SHAFTENCODERMODE, 1)  // FILTER_X1
        .described("Select the shaft encoder mode. Filter_x1: Exsync is generated for a forward rotation of the shaft encoder in single resolution, i.e., a trigger pulse for a rising edge of LineTrgInSourceA. Filter_x2: Exsync is generated for a forward rotation of the shaft encoder in double resolution, i.e., a trigger pulse for a rising edge of LineTrgInSourceA and a rising edge of LineTrgInSourceB. Filter_x4: Exsync is generated for a forward rotation of the shaft encoder in quad resolution, i.e., a trigger pulse for a rising and a falling edge of LineTrgInSourceA and a rising and a falling edge of LineTrgInSourceB."),
    setting("FG_SHAFTENCODERINSRC", sdk::FG_SHAFTENCODERINSRC, 2)  // TRGINSRC_GPI_2
        .described("Trigger input signal source for the ExSync generation. This signal is also interpreted as source B when using a shaft encoder. This is only relevant if the TriggerMode is set to ASync_Trigger."),
    setting("FG_SHAFTENCODERLEADING", sdk::FG_SHAFTENCODERLEADING, 0)  // SOURCE_A
        .described("Defines the leading signal / direction for the shadt encoder. A foreward movement is defined by a rising edge of signal A before signal B if the parameter is set to Signal_AB. Source_A: Forward is defined by A before B. Source_B: Forward is defined by B before A."),
    setting("FG_SHAFTENCODER_COMPENSATION_ENABLE", sdk::FG_SHAFTENCODER_COMPENSATION_ENABLE, 1)  // FG_ON
        .described("Enables or disables the shaft encoder rollback compensation. Is relevant in case of a shaft encoder AB configuration. If switched to ON, in case of shaft encoder backward movement the operator counts how many shaft encoder steps the shaft encoder moves backwards. When the shaft encoder moves forwards again, this number of shaft encoder steps (now forward direction) is not transmitted as external trigger signals. Only after the transportation belt is back to the place where the backward movement started, the shaft encoder steps (forward direction) are transmitted as external trigger signals again. If switched to OFF, the operator simply doesn't transmit any trigger signals as long as the transportation belt moves backwards. As soon as the transport belt starts to move forwards again, the operator transmits the shaft encoder steps (forward direction) as trigger signals."),
    setting("FG_SHAFTENCODER_COMPENSATION_COUNT", sdk::FG_SHAFTENCODER_COMPENSATION_COUNT, 0, key::kAppliedFromGetter)  // design
        .described("Read or write the current compensation count. Value 0 refers to no compensation. You can reset the compensator by writing 0 to the parameter. Is based on a 20bit counter enabling a backward movement of up to 1048576 steps."),
    setting("FG_LINEPERIODE", sdk::FG_LINEPERIODE, 200.0)
        .described("Length of the ExSync period. It defines the line frequency when using the grabber controlled mode to send a trigger signal to the connected camera. Note that the value of the line period needs to be greater than the line delay."),
    setting("FG_LINEEXPOSURE", sdk::FG_LINEEXPOSURE, 19.0)
        .described("Length of the ExSync signal pulse. This parameter specifies the pulse width of the Exsync signal, which can be used by many cameras as externaly defined exposure time. By this it is possible to adjust the exposure time during runtime via software, even while grabbing."),
    setting("FG_EXSYNCPOLARITY", sdk::FG_EXSYNCPOLARITY, 1)  // FG_HIGH
        .described("Polarity of the ExSync output signal. Adjusts the polarity of the Exsync signal genarator to the polarity accepted by the connected camera. Use LowActive, if the camera starts exposure on a falling edge, otherwise use HighActive."),
    setting("FG_LINETRIGGERDELAY", sdk::FG_LINETRIGGERDELAY, 0.0)
        .described("Delay of the ExSync signal with respect to the trigger input signal. Specifies the delay of the generated Exsync signal, with respect to an external trigger input. The resulting Exsync2 signal is a delayed clone of the Exsync. Polarity, period, etc. are the same as for Exsync. Note that the line delay needs to be less than the line period even for external trigger modes where the internal line period is not used."),
    setting("FG_IMGTRIGGERMODE", sdk::FG_IMGTRIGGERMODE, 0)  // FREE_RUN
        .described("Trigger mode to the image generation. An image trigger can define the start and length of an image. FreeRun: All incoming lines received from camera are accepted. Image size is defined by ROI. ASync_External_Trigger: At the rising edge of an accepted image trigger input signal, a new frame is started and incoming lines are appended to an image up to ROI-Height. A new rising edge of the image trigger is only accepted after the current frame is finished. Gated_External_Trigger: In gated mode, the input signal active state defines the height of the resulting frame. ROI-Height is the maximum height. _Multibuffer modes can handle a certain number of lines for multiple frames of ROI size."),
    setting("FG_IMGTRIGGERON", sdk::FG_IMGTRIGGERON, 1)  // FG_ON
        .described("Enable or disable the image trigger module. The off state corresponds to FreeRun."),
    setting("FG_FLASHON", sdk::FG_FLASHON, 1)  // FG_ON
        .described("Switch the flash signal on or off. The pulse width of the flash signal is equal to one line period. This will give a signal between the first Exsync rising edge and the following. A single Trigger is fired for a full frame. Flash Delay->Image Trigger will delay this by a given number of Exsync's."),
    setting("FG_IMGTRIGGER_ASYNC_HEIGHT", sdk::FG_IMGTRIGGER_ASYNC_HEIGHT, 1024)
        .described("Total image height in lines in case of multi buffer mode. Only relevant if a Multibuffer image trigger mode is used."),
    readOnly("FG_IMGTRIGGER_IS_BUSY", sdk::FG_IMGTRIGGER_IS_BUSY, Form::Int32)
        .described("Using this readonly value it is possible to check if the image trigger is busy. This means that a image is currently acquired. During this time an additional image trigger will be ignored."),
    setting("FG_IMGTRIGGERINSRC", sdk::FG_IMGTRIGGERINSRC, 0)  // TRGINSRC_GPI_0
        .described("Image trigger input signal source. Specifies the signal source which is used to trigger the image acquisition. This is only relevant if the Image Trigger Mode is set to Extern/Gate."),
    setting("FG_IMGTRIGGERINPOLARITY", sdk::FG_IMGTRIGGERINPOLARITY, 0)  // HIGH_ON_ZERO_HIGH
        .described("Polarity of the image trigger input."),
    setting("FG_IMGTRIGGERGATEDELAY", sdk::FG_IMGTRIGGERGATEDELAY, 0)
        .described("Delay of the image gate in lines with respect to ExSync. The image trigger will be delayed by a defined number of lines."),
    setting("FG_IMGTRIGGERDEBOUNCING", sdk::FG_IMGTRIGGERDEBOUNCING, 0.112)
        .described("This parameter specifies the debouncing time of the input image trigger. Signals must keep the same state during the debounce time to be detected as such. Fast signal changes within the debounce time will be filtered out."),
    setting("FG_FLASH_POLARITY", sdk::FG_FLASH_POLARITY, 1)  // FG_HIGH
        .described("Defines the generated Flash signal polarity."),
    setting("FG_STROBEPULSEDELAY", sdk::FG_STROBEPULSEDELAY, 0)
        .described("Delay of the flash signal in lines with respect to the image trigger input signal with respect to ExSync."),
    param::FG_SENDSOFTWARETRIGGER
        .described("Generates a software trigger pulse when applied (=1). Setting this parameter to 1 will generate a software trigger. This is only relevant if the TriggerMode is set to an external trigger mode and Image Trigger Source is set to SoftwareTrigger."),
    setting("FG_SETSOFTWARETRIGGER", sdk::FG_SETSOFTWARETRIGGER, 0)  // FG_LOW
        .described("Turn software trigger signal on or off. With this parameter a software gate can be produced in case of an extern gated image trigger mode."),
    setting("FG_CC1_SOURCE", sdk::FG_CC1_SOURCE, 2000).startOn(1, 2010)  // FG_SIGNAL_CAM0_EXSYNC / FG_SIGNAL_CAM1_EXSYNC
        .described("CC 1 signal mapping, in most cameras used for exposure control."),
    setting("FG_CC1_POLARITY", sdk::FG_CC1_POLARITY, 1).described("CC 1 signal mapping polarity"),  // FG_HIGH
    setting("FG_CC2_SOURCE", sdk::FG_CC2_SOURCE, 5).described("CC 2 signal mapping"),  // VCC
    setting("FG_CC2_POLARITY", sdk::FG_CC2_POLARITY, 1).described("CC 2 signal mapping polarity"),  // FG_HIGH
    setting("FG_CC3_SOURCE", sdk::FG_CC3_SOURCE, 5)  // VCC
        .described("CC 3 signal mapping, in most cameras used as direction related input."),
    setting("FG_CC3_POLARITY", sdk::FG_CC3_POLARITY, 1).described("CC 3 signal mapping polarity"),  // FG_HIGH
    setting("FG_CC4_SOURCE", sdk::FG_CC4_SOURCE, 5).described("CC 4 signal mapping"),  // VCC
    setting("FG_CC4_POLARITY", sdk::FG_CC4_POLARITY, 1).described("CC 4 signal mapping polarity"),  // FG_HIGH
    setting("FG_TRIGGEROUT_GPO_0_SOURCE", sdk::FG_TRIGGEROUT_GPO_0_SOURCE, 2002, key::kAppliedFromGetter).boardWide()  // FG_SIGNAL_CAM0_FLASH
        .described("Select the signal source for GPO 0 output"),
    setting("FG_TRIGGEROUT_GPO_0_POLARITY", sdk::FG_TRIGGEROUT_GPO_0_POLARITY, 1, key::kAppliedFromGetter).boardWide()  // FG_HIGH
        .described("GPO 0 signal polarity. Ignored if source is VCC or GND."),
    setting("FG_TRIGGEROUT_GPO_1_SOURCE", sdk::FG_TRIGGEROUT_GPO_1_SOURCE, 2001, key::kAppliedFromGetter).boardWide()  // FG_SIGNAL_CAM0_EXSYNC2
        .described("Select the signal source for GPO 1 output"),
    setting("FG_TRIGGEROUT_GPO_1_POLARITY", sdk::FG_TRIGGEROUT_GPO_1_POLARITY, 1, key::kAppliedFromGetter).boardWide()  // FG_HIGH
        .described("GPO 1 signal polarity. Ignored if source is VCC or GND."),
    setting("FG_TRIGGEROUT_GPO_2_SOURCE", sdk::FG_TRIGGEROUT_GPO_2_SOURCE, 2000, key::kAppliedFromGetter).boardWide()  // FG_SIGNAL_CAM0_EXSYNC
        .described("Select the signal source for GPO 2 output"),
    setting("FG_TRIGGEROUT_GPO_2_POLARITY", sdk::FG_TRIGGEROUT_GPO_2_POLARITY, 1, key::kAppliedFromGetter).boardWide()  // FG_HIGH
        .described("GPO 2 signal polarity. Ignored if source is VCC or GND."),
    setting("FG_TRIGGEROUT_GPO_3_SOURCE", sdk::FG_TRIGGEROUT_GPO_3_SOURCE, 5, key::kAppliedFromGetter).boardWide()  // VCC
        .described("Select the signal source for GPO 3 output"),
    setting("FG_TRIGGEROUT_GPO_3_POLARITY", sdk::FG_TRIGGEROUT_GPO_3_POLARITY, 1, key::kAppliedFromGetter).boardWide()  // FG_HIGH
        .described("GPO 3 signal polarity. Ignored if source is VCC or GND."),
    setting("FG_TRIGGEROUT_GPO_4_SOURCE", sdk::FG_TRIGGEROUT_GPO_4_SOURCE, 2012, key::kAppliedFromGetter).boardWide()  // FG_SIGNAL_CAM1_FLASH
        .described("Select the signal source for GPO 4 output"),
    setting("FG_TRIGGEROUT_GPO_4_POLARITY", sdk::FG_TRIGGEROUT_GPO_4_POLARITY, 1, key::kAppliedFromGetter).boardWide()  // FG_HIGH
        .described("GPO 4 signal polarity. Ignored if source is VCC or GND."),
    setting("FG_TRIGGEROUT_GPO_5_SOURCE", sdk::FG_TRIGGEROUT_GPO_5_SOURCE, 2011, key::kAppliedFromGetter).boardWide()  // FG_SIGNAL_CAM1_EXSYNC2
        .described("Select the signal source for GPO 5 output"),
    setting("FG_TRIGGEROUT_GPO_5_POLARITY", sdk::FG_TRIGGEROUT_GPO_5_POLARITY, 1, key::kAppliedFromGetter).boardWide()  // FG_HIGH
        .described("GPO 5 signal polarity. Ignored if source is VCC or GND."),
    setting("FG_TRIGGEROUT_GPO_6_SOURCE", sdk::FG_TRIGGEROUT_GPO_6_SOURCE, 2010, key::kAppliedFromGetter).boardWide()  // FG_SIGNAL_CAM1_EXSYNC
        .described("Select the signal source for GPO 6 output"),
    setting("FG_TRIGGEROUT_GPO_6_POLARITY", sdk::FG_TRIGGEROUT_GPO_6_POLARITY, 1, key::kAppliedFromGetter).boardWide()  // FG_HIGH
        .described("GPO 6 signal polarity. Ignored if source is VCC or GND."),
    setting("FG_TRIGGEROUT_GPO_7_SOURCE", sdk::FG_TRIGGEROUT_GPO_7_SOURCE, 5, key::kAppliedFromGetter).boardWide()  // VCC
        .described("Select the signal source for GPO 7 output"),
    setting("FG_TRIGGEROUT_GPO_7_POLARITY", sdk::FG_TRIGGEROUT_GPO_7_POLARITY, 1, key::kAppliedFromGetter).boardWide()  // FG_HIGH
        .described("GPO 7 signal polarity. Ignored if source is VCC or GND."),
    setting("FG_TRIGGEROUT_FRONT_GPO_0_SOURCE", sdk::FG_TRIGGEROUT_FRONT_GPO_0_SOURCE, 2002, key::kAppliedFromGetter).boardWide()  // FG_SIGNAL_CAM0_FLASH
        .described("Select the signal source for front GPO 0 output"),
    setting("FG_TRIGGEROUT_FRONT_GPO_0_POLARITY", sdk::FG_TRIGGEROUT_FRONT_GPO_0_POLARITY, 1, key::kAppliedFromGetter).boardWide()  // FG_HIGH
        .described("Front GPO 0 signal polarity. Ignored if source is VCC or GND."),
    setting("FG_TRIGGEROUT_FRONT_GPO_1_SOURCE", sdk::FG_TRIGGEROUT_FRONT_GPO_1_SOURCE, 2001, key::kAppliedFromGetter).boardWide()  // FG_SIGNAL_CAM0_EXSYNC2
        .described("Select the signal source for front GPO 1 output"),
    setting("FG_TRIGGEROUT_FRONT_GPO_1_POLARITY", sdk::FG_TRIGGEROUT_FRONT_GPO_1_POLARITY, 1, key::kAppliedFromGetter).boardWide()  // FG_HIGH
        .described("Front GPO 1 signal polarity. Ignored if source is VCC or GND."),
    setting("FG_DIGIO_OUTPUT", sdk::FG_DIGIO_OUTPUT, 3, key::kAppliedFromGetter)  // derived from the shared sources of GPO 3 and GPO 7
        .described("Set the output values on output number 3 and 7. This is a 2 bit value. One bit for each output. Bit 0 of the parameter refers to the value at output 3, while bit 1 refers to output 7. The parameter will overwrite parameters FG_TRIGGEROUT_GPO_0_SOURCE and FG_TRIGGEROUT_GPO_7_SOURCE. If these parameters are not set to VCC or GND this parameter will return value -1 as it cannot represent the value as a bitmask."),
    readOnly("FG_DIGIO_INPUT", sdk::FG_DIGIO_INPUT, Form::Int32).withKey(key::kReported)  // design
        .described("Read the current state of all digital inputs. You can read the current state of these inputs using this parameter. LSB Bit 0 of the read value represents input 0, bit 1 represents input 1 and so on. Bits 0 to 7 use GPI 0 to 7. Front GPI 0 to 3 are represented by bits 8 to 11."),
    setting("FG_SIGNAL_ANALYZER_0_SOURCE", sdk::FG_SIGNAL_ANALYZER_0_SOURCE, 2000, key::kAppliedFromGetter).boardWide()  // FG_SIGNAL_CAM0_EXSYNC
        .described("Select the signal source analyzer module 0"),
    setting("FG_SIGNAL_ANALYZER_0_POLARITY", sdk::FG_SIGNAL_ANALYZER_0_POLARITY, 1, key::kAppliedFromGetter).boardWide()  // FG_HIGH
        .described("Select the signal analyzer module 0 polarity"),
    readOnly("FG_SIGNAL_ANALYZER_0_PERIOD_CURRENT", sdk::FG_SIGNAL_ANALYZER_0_PERIOD_CURRENT, Form::Double).withKey(key::kReported)  // design
        .described("Will return the last meassured period of the selected souce and polarity."),
    readOnly("FG_SIGNAL_ANALYZER_0_PERIOD_MAX", sdk::FG_SIGNAL_ANALYZER_0_PERIOD_MAX, Form::Double).withKey(key::kReported)  // design
        .described("Will return the maximum meassured period of the selected souce and polarity after reset."),
    readOnly("FG_SIGNAL_ANALYZER_0_PERIOD_MIN", sdk::FG_SIGNAL_ANALYZER_0_PERIOD_MIN, Form::Double).withKey(key::kReported)  // design
        .described("Will return the minimum meassured period of the selected souce and polarity after reset."),
    readOnly("FG_SIGNAL_ANALYZER_0_PULSE_COUNT", sdk::FG_SIGNAL_ANALYZER_0_PULSE_COUNT, Form::Int32).withKey(key::kReported)  // design
        .described("Returns the number of rising edges e.g. pulses of the selected source and polarity after reset."),
    setting("FG_SIGNAL_ANALYZER_1_SOURCE", sdk::FG_SIGNAL_ANALYZER_1_SOURCE, 2100, key::kAppliedFromGetter).boardWide()  // FG_SIGNAL_CAM0_LINE_START
        .described("Select the signal source analyzer module 0"),
    setting("FG_SIGNAL_ANALYZER_1_POLARITY", sdk::FG_SIGNAL_ANALYZER_1_POLARITY, 1, key::kAppliedFromGetter).boardWide()  // FG_HIGH
        .described("Select the signal analyzer module 0 polarity"),
    readOnly("FG_SIGNAL_ANALYZER_1_PERIOD_CURRENT", sdk::FG_SIGNAL_ANALYZER_1_PERIOD_CURRENT, Form::Double).withKey(key::kReported)  // design
        .described("Will return the last meassured period of the selected souce and polarity."),
    readOnly("FG_SIGNAL_ANALYZER_1_PERIOD_MAX", sdk::FG_SIGNAL_ANALYZER_1_PERIOD_MAX, Form::Double).withKey(key::kReported)  // design
        .described("Will return the maximum meassured period of the selected souce and polarity after reset."),
    readOnly("FG_SIGNAL_ANALYZER_1_PERIOD_MIN", sdk::FG_SIGNAL_ANALYZER_1_PERIOD_MIN, Form::Double).withKey(key::kReported)  // design
        .described("Will return the minimum meassured period of the selected souce and polarity after reset."),
    readOnly("FG_SIGNAL_ANALYZER_1_PULSE_COUNT", sdk::FG_SIGNAL_ANALYZER_1_PULSE_COUNT, Form::Int32).withKey(key::kReported)  // design
        .described("Returns the number of rising edges e.g. pulses of the selected source and polarity after reset."),
    readOnly("FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE", sdk::FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE, Form::Int64).withKey(key::kReported)  // design
        .described("Use this read only parameter to check the difference of the signal analyzer 0 and 1 pulse counter values (Analyzer 0 - Analyzer 1 value). This can be used to check for trigger lost signals if analyzer 0 will count the exsyc pulses and analyzer 1 the returned camera lines. In this case the difference is between 0 and 1 for sinle line cameras with no extra delay."),
    setting("FG_SIGNAL_ANALYZER_CLEAR", sdk::FG_SIGNAL_ANALYZER_CLEAR, 1)  // FG_APPLY
        .described("Clear all measurement results. "),
    setting("FG_CCSEL0", sdk::FG_CCSEL0, 0, key::kAppliedFromGetter)  // CC_EXSYNC; derived: the legacy code of the matching CC output's source and polarity; -1 (FG_OTHER) when none
        .described("CC 1 signal mapping, in most cameras used for exposure control. Note that this is a legacy parameter. If the value is set to FG_OTHER, the value cannot be represented by this parameter."),
    setting("FG_CCSEL1", sdk::FG_CCSEL1, 5, key::kAppliedFromGetter)  // CC_VCC; derived: the legacy code of the matching CC output's source and polarity; -1 (FG_OTHER) when none
        .described("CC 2 signal mapping. Note that this is a legacy parameter. If the value is set to FG_OTHER, the value cannot be represented by this parameter."),
    setting("FG_CCSEL2", sdk::FG_CCSEL2, 5, key::kAppliedFromGetter)  // CC_VCC; derived: the legacy code of the matching CC output's source and polarity; -1 (FG_OTHER) when none
        .described("CC 3 signal mapping, in most cameras used as direction related input. Note that this is a legacy parameter. If the value is set to FG_OTHER, the value cannot be represented by this parameter."),
    setting("FG_CCSEL3", sdk::FG_CCSEL3, 5, key::kAppliedFromGetter)  // CC_VCC; derived: the legacy code of the matching CC output's source and polarity; -1 (FG_OTHER) when none
        .described("CC 4 signal mapping. Note that this is a legacy parameter. If the value is set to FG_OTHER, the value cannot be represented by this parameter."),
    setting("FG_CUSTOM_SIGNAL_EVENT_0_SOURCE", sdk::FG_CUSTOM_SIGNAL_EVENT_0_SOURCE, 2000, key::kAppliedFromGetter).boardWide()  // FG_SIGNAL_CAM0_EXSYNC
        .described("Select the signal source for the custom signal event 0"),
    setting("FG_CUSTOM_SIGNAL_EVENT_0_POLARITY", sdk::FG_CUSTOM_SIGNAL_EVENT_0_POLARITY, 1, key::kAppliedFromGetter).boardWide()  // FG_HIGH
        .described("Select the signal polarity for the custom signal event 0"),
    setting("FG_CUSTOM_SIGNAL_EVENT_1_SOURCE", sdk::FG_CUSTOM_SIGNAL_EVENT_1_SOURCE, 2002, key::kAppliedFromGetter).boardWide()  // FG_SIGNAL_CAM0_FLASH
        .described("Select the signal source for the custom signal event 1"),
    setting("FG_CUSTOM_SIGNAL_EVENT_1_POLARITY", sdk::FG_CUSTOM_SIGNAL_EVENT_1_POLARITY, 1, key::kAppliedFromGetter).boardWide()  // FG_HIGH
        .described("Select the signal polarity for the custom signal event 1"),
};

// A start value a design gives a shared row of its own.
struct StartChange {
    // Matched against each row's id in oneCameraRows, so it must be an SDK id already present in
    // the table passed in. A change whose id no row carries stops constant evaluation, and a
    // change naming an id that several rows share reaches all of them.
    std::int32_t id;
    // Stored through ParameterValue::ofInt32, so only whole-number start values can be given this
    // way. The one-camera trigger rows below pass 5, the value the pair table marks as VCC for its
    // unused outputs.
    std::int32_t value;
};

// The rows of `rows` for a design with one camera: no row starts a second
// camera from another value, and each of `changes` gives its row the start
// value the design has (an output that a pair drives from the second
// camera's signals).
template <std::size_t N>
constexpr std::array<ParameterDefinition, N> oneCameraRows(const ParameterDefinition (&rows)[N],
                                                           std::initializer_list<StartChange> changes) {
    // Value-initialised so the array can be built in a constant expression. The first loop
    // overwrites every slot, so this starting value never reaches the result.
    std::array<ParameterDefinition, N> out{};
    // Copies row by row in the input's order, so position i of the result is position i of the
    // pair table and registry order stays the same for both designs.
    for (std::size_t i = 0; i < N; ++i) {
        // Takes the whole row: name, SDK id, start value, key, board-wide flag and description.
        // Only the fields reset below and any start value a change replaces differ from the pair's
        // row.
        out[i] = rows[i];
        // Clears the process that a row starts with a value of its own. With one camera there is
        // no second process, so a row such as FG_CC1_SOURCE, whose pair form carries startOn(1,
        // 2010), keeps only its first start of 2000.
        out[i].otherProcess = -1;
        // The second start value is reset together with its process, so no row keeps a value for a
        // process the design lacks.
        out[i].otherStart = ParameterValue{};
    }
    // Changes are applied in list order. If two changes name the same id, the later one decides
    // the start value, because each one overwrites the row again.
    for (const StartChange& change : changes) {
        // Set per change and checked only after every row has been visited, so the scan does not
        // stop at the first match.
        bool found = false;
        for (ParameterDefinition& row : out) {
            // Rows are matched by numeric SDK id and not by name, so the change's id has to be the
            // same sdk:: constant that the row was built with.
            if (row.id != change.id) continue;
            // Only the start value is replaced. The row keeps its key, so a kAppliedFromGetter row
            // such as FG_TRIGGEROUT_GPO_4_SOURCE still takes its value from the getter and merely
            // starts at 5 instead of the pair's 2012.
            row.start = ParameterValue::ofInt32(change.value);
            // Marks that this change reached at least one row. A later row with the same id is
            // still changed, because the loop goes on.
            found = true;
        }
        // In a constant expression a throw cannot be evaluated. Because kOneCameraTriggerAndIoRows
        // is constexpr, an id that matches no row becomes a compile error instead of a change that
        // is silently dropped. At run time the same path would throw a string literal.
        if (!found) throw "oneCameraRows: no row of that id";
    }
    // Returned by value as an array of the same N as the input, so either table can be handed to
    // code that places rows by position.
    return out;
}

// The trigger and I/O rows of a line-scan design with one camera: GPO 4 to
// 6, which a pair gives the second camera's signals, start at VCC.
inline constexpr auto kOneCameraTriggerAndIoRows = oneCameraRows(kTriggerAndIoRows,
                                                                 {{sdk::FG_TRIGGEROUT_GPO_4_SOURCE, 5},
                                                                  {sdk::FG_TRIGGEROUT_GPO_5_SOURCE, 5},
                                                                  {sdk::FG_TRIGGEROUT_GPO_6_SOURCE, 5}});

// The events of both cameras, the design's names with "{board}" for the
// process of the board's I/O. Rows 0 to 30 are the first camera's run; rows
// 31 to 35 the second camera's own events, which replace the first camera's
// overflow and frame and line events in its run. The trigger inputs and
// custom events are shared.
inline constexpr EventPattern kEventPatterns[] = {
    {"FG_OVERFLOW_CAM0", "Device1_Process0_Overflow_Overflow"},  // 0
    {"FG_TRIGGER_INPUT0_RISING", "Device1_Process{board}_Trigger_Inputs_InputEvents_InputEvents_Pin0"},  // 1
    {"FG_TRIGGER_INPUT0_FALLING", "Device1_Process{board}_Trigger_Inputs_InputEvents_InputEvents_NotPin0"},  // 2
    {"FG_TRIGGER_INPUT1_RISING", "Device1_Process{board}_Trigger_Inputs_InputEvents_InputEvents_Pin1"},  // 3
    {"FG_TRIGGER_INPUT1_FALLING", "Device1_Process{board}_Trigger_Inputs_InputEvents_InputEvents_NotPin1"},  // 4
    {"FG_TRIGGER_INPUT2_RISING", "Device1_Process{board}_Trigger_Inputs_InputEvents_InputEvents_Pin2"},  // 5
    {"FG_TRIGGER_INPUT2_FALLING", "Device1_Process{board}_Trigger_Inputs_InputEvents_InputEvents_NotPin2"},  // 6
    {"FG_TRIGGER_INPUT3_RISING", "Device1_Process{board}_Trigger_Inputs_InputEvents_InputEvents_Pin3"},  // 7
    {"FG_TRIGGER_INPUT3_FALLING", "Device1_Process{board}_Trigger_Inputs_InputEvents_InputEvents_NotPin3"},  // 8
    {"FG_TRIGGER_INPUT4_RISING", "Device1_Process{board}_Trigger_Inputs_InputEvents_InputEvents_Pin4"},  // 9
    {"FG_TRIGGER_INPUT4_FALLING", "Device1_Process{board}_Trigger_Inputs_InputEvents_InputEvents_NotPin4"},  // 10
    {"FG_TRIGGER_INPUT5_RISING", "Device1_Process{board}_Trigger_Inputs_InputEvents_InputEvents_Pin5"},  // 11
    {"FG_TRIGGER_INPUT5_FALLING", "Device1_Process{board}_Trigger_Inputs_InputEvents_InputEvents_NotPin5"},  // 12
    {"FG_TRIGGER_INPUT6_RISING", "Device1_Process{board}_Trigger_Inputs_InputEvents_InputEvents_Pin6"},  // 13
    {"FG_TRIGGER_INPUT6_FALLING", "Device1_Process{board}_Trigger_Inputs_InputEvents_InputEvents_NotPin6"},  // 14
    {"FG_TRIGGER_INPUT7_RISING", "Device1_Process{board}_Trigger_Inputs_InputEvents_InputEvents_Pin7"},  // 15
    {"FG_TRIGGER_INPUT7_FALLING", "Device1_Process{board}_Trigger_Inputs_InputEvents_InputEvents_NotPin7"},  // 16
    {"FG_TRIGGER_FRONT_GPI0_RISING", "Device1_Process{board}_Trigger_Inputs_InputEvents_InputFrontEvents_FrontPin0"},  // 17
    {"FG_TRIGGER_FRONT_GPI0_FALLING", "Device1_Process{board}_Trigger_Inputs_InputEvents_InputFrontEvents_FrontNotPin0"},  // 18
    {"FG_TRIGGER_FRONT_GPI1_RISING", "Device1_Process{board}_Trigger_Inputs_InputEvents_InputFrontEvents_FrontPin1"},  // 19
    {"FG_TRIGGER_FRONT_GPI1_FALLING", "Device1_Process{board}_Trigger_Inputs_InputEvents_InputFrontEvents_FrontNotPin1"},  // 20
    {"FG_TRIGGER_FRONT_GPI2_RISING", "Device1_Process{board}_Trigger_Inputs_InputEvents_InputFrontEvents_FrontPin2"},  // 21
    {"FG_TRIGGER_FRONT_GPI2_FALLING", "Device1_Process{board}_Trigger_Inputs_InputEvents_InputFrontEvents_FrontNotPin2"},  // 22
    {"FG_TRIGGER_FRONT_GPI3_RISING", "Device1_Process{board}_Trigger_Inputs_InputEvents_InputFrontEvents_FrontPin3"},  // 23
    {"FG_TRIGGER_FRONT_GPI3_FALLING", "Device1_Process{board}_Trigger_Inputs_InputEvents_InputFrontEvents_FrontNotPin3"},  // 24
    {"FG_START_OF_FRAME_CAM_PORT_0", "Device1_Process{board}_Trigger_Events_Events_LVAL_FVAL_Cam0FrameStart"},  // 25
    {"FG_END_OF_FRAME_CAM_PORT_0", "Device1_Process{board}_Trigger_Events_Events_LVAL_FVAL_Cam0FrameEnd"},  // 26
    {"FG_START_OF_LINE_CAM_PORT_0", "Device1_Process{board}_Trigger_Events_Events_LVAL_FVAL_Cam0LineStart"},  // 27
    {"FG_END_OF_LINE_CAM_PORT_0", "Device1_Process{board}_Trigger_Events_Events_LVAL_FVAL_Cam0LineEnd"},  // 28
    {"FG_CUSTOM_SIGNAL_EVENT_0", "Device1_Process{board}_Trigger_Events_Events_LVAL_FVAL_CustomSignalEvent0"},  // 29
    {"FG_CUSTOM_SIGNAL_EVENT_1", "Device1_Process{board}_Trigger_Events_Events_LVAL_FVAL_CustomSignalEvent1"},  // 30
    {"FG_OVERFLOW_CAM1", "Device1_Process1_Overflow_Overflow"},  // 31
    {"FG_START_OF_FRAME_CAM_PORT_1", "Device1_Process{board}_Trigger_Events_Events_LVAL_FVAL_Cam1FrameStart"},  // 32
    {"FG_END_OF_FRAME_CAM_PORT_1", "Device1_Process{board}_Trigger_Events_Events_LVAL_FVAL_Cam1FrameEnd"},  // 33
    {"FG_START_OF_LINE_CAM_PORT_1", "Device1_Process{board}_Trigger_Events_Events_LVAL_FVAL_Cam1LineStart"},  // 34
    {"FG_END_OF_LINE_CAM_PORT_1", "Device1_Process{board}_Trigger_Events_Events_LVAL_FVAL_Cam1LineEnd"},  // 35
};

// The expanded names, plain objects of each source file (not inline ones):
// under the undefined-behaviour sanitizer gcc cannot tell an inline
// variable's object from null in the constant expression that checks the
// tables.
constexpr auto kOneCameraEventNames = eventInternalNames<31>(kEventPatterns, 1);
// Expands all 36 patterns, with 2 as the process of the board's I/O. A {board} name such as the
// one for FG_TRIGGER_INPUT0_RISING thus names process 2, while the one-camera list just above
// expands only the first 31 patterns with 1, matching the process split described below.
constexpr auto kTwoCameraEventNames = eventInternalNames<36>(kEventPatterns, 2);

// A design with two cameras has the board's I/O in process 2, one with one
// camera has the first camera's run alone, its board's I/O in process 1.
constexpr auto kEventRows = eventRowsOf(kEventPatterns, kTwoCameraEventNames);
// Pairs the patterns with the 31 names in which {board} stands for process 1, so the shared
// trigger-input and custom-event rows name the board process of a one-camera design.
constexpr auto kOneCameraEventRows = eventRowsOf(kEventPatterns, kOneCameraEventNames);

// One pass over the design's own events, then the two camera runs.
inline constexpr EventRowRange kCamera0Rows[] = {{0, 30}};
// Camera 1's run follows the shape of camera 0's run, {0, 30}, position by position. Its own
// overflow (31) takes position 0, the shared inputs 1 to 24 keep positions 1 to 24, its frame and
// line events 32 to 35 take positions 25 to 28, and the shared custom events 29 and 30 take
// positions 29 and 30, which gives 1 + 24 + 4 + 2 = 31.
inline constexpr EventRowRange kCamera1Rows[] = {{31, 31}, {1, 24}, {32, 35}, {29, 30}};
// The steps run in array order. The design's own events are bound first, then camera 0's run and
// then camera 1's, so the second run reuses rows 1 to 24 and 29 to 30 after the first run has
// bound them.
inline constexpr EventBindingStep kEventBinding[] = {
    designEventPass(),
    rowPass(kCamera0Rows),
    rowPass(kCamera1Rows),
};
// The same binding without camera 1's run. kCamera0Rows reaches only row 30, so this binding uses
// no row beyond the 31 names of kOneCameraEventNames.
inline constexpr EventBindingStep kOneCameraEventBinding[] = {
    designEventPass(),
    rowPass(kCamera0Rows),
};

// A line-scan applet's tables: its own (the ports' processes, CQ names,
// enumerations, tree and design start) with the views of its parameter rows
// and the events of its one or two cameras.
template <class Parameters, int kCameras>
constexpr AppletTables appletTables(AppletTables own) {
    // LineScanApplet passes kShape.cameras here, so a shape with any other camera count fails to
    // compile instead of picking one of the two event tables by accident.
    static_assert(kCameras == 1 || kCameras == 2, "a line-scan design of one or two cameras");
    // The parameter views are built first, from the applet's own tables. The assignments below
    // then overwrite eventRows and eventBinding, so any events set by `own` or by withViews are
    // replaced.
    AppletTables tables = Parameters::withViews(own);
    // Chosen at compile time. Each branch sets rows and binding as a matched pair, so that every
    // row index a binding step names was built for the same camera count and the same board
    // process.
    if constexpr (kCameras == 1) {
        tables.eventRows = kOneCameraEventRows;
        tables.eventBinding = kOneCameraEventBinding;
    } else {
        // The two-camera rows, whose {board} names are expanded with process 2, go together with
        // the three-step binding that includes camera 1's run.
        tables.eventRows = kEventRows;
        tables.eventBinding = kEventBinding;
    }
    // The assembled tables are returned by value, and the `own` argument passed in is left as it
    // was.
    return tables;
}

// Positions in the applet's list of enumeration tables of those the rows
// below use.
struct LineScanEnumTables {
    // Position of the apply table. Used by the "Software Trigger Pulse" and "Signal Analyzer
    // Clear" rows of triggerAndIoTreeRows.
    std::uint16_t apply;
    // Used only by the read-only "Image Trigger is Busy" row.
    std::uint16_t busyFlag;
    // Used by the sources of both custom signal events and both signal analyzers. An applet points
    // it at the pair's list or at one camera's list.
    std::uint16_t eventAndAnalyzerSource;
    // Used by the image trigger "Mode" row.
    std::uint16_t imageTriggerMode;
    // With LineScanEnumTable this is kImageTriggerSource, whose table is the trigger-input list
    // that also offers the software trigger. The line trigger's Source A and Source B use
    // triggerInputSource instead.
    std::uint16_t imageTriggerSource;
    // Used by the shaft encoder's "Leading Signal" row.
    std::uint16_t leadingSignal;
    // Used by the "Line Trigger Mode" row.
    std::uint16_t lineTriggerMode;
    // Used by every on/off switch: shaft encoder enable, compensation enable, ExSync enable, image
    // trigger enable and flash enable.
    std::uint16_t onOff;
    // Used by most polarity rows: each GPO and front GPO, each CC output, ExSync, flash, the
    // software trigger state, both analyzers and both custom events. The two trigger inputs are
    // the exception and use triggerInputPolarity.
    std::uint16_t outputPolarity;
    // Used by every GPO, front GPO and CC source row. Like eventAndAnalyzerSource, it points at
    // the list of signals the applet's cameras offer.
    std::uint16_t outputSignalSource;
    // Used by the "Shaft Encoder Mode" row.
    std::uint16_t shaftEncoderFilter;
    // Used by the line trigger's "Input Polarity" and the image trigger's "Polarity" rows.
    std::uint16_t triggerInputPolarity;
    // Used by the line trigger's "Source A" and the shaft encoder's "Source B" rows, which both
    // choose from the same list.
    std::uint16_t triggerInputSource;
};

// The positions of the tables in an applet's list whose enumeration
// `Position` names them the common way (kApply, kBusyFlag, ...).
template <typename Position>
constexpr LineScanEnumTables triggerAndIoEnumTablesOf() {
    // Reads each position by name from `Position`, so a type that lacks any of these thirteen
    // names does not compile. With LineScanEnumTable, for example, onOff is 1, apply is 2,
    // busyFlag is 23 and outputSignalSource is 25, counting from kYesNo at 0. The unscoped enum's
    // uint16_t base converts to each field without narrowing.
    return {
        .apply = Position::kApply,
        .busyFlag = Position::kBusyFlag,
        .eventAndAnalyzerSource = Position::kEventAndAnalyzerSource,
        .imageTriggerMode = Position::kImageTriggerMode,
        .imageTriggerSource = Position::kImageTriggerSource,
        .leadingSignal = Position::kLeadingSignal,
        .lineTriggerMode = Position::kLineTriggerMode,
        .onOff = Position::kOnOff,
        .outputPolarity = Position::kOutputPolarity,
        .outputSignalSource = Position::kOutputSignalSource,
        .shaftEncoderFilter = Position::kShaftEncoderFilter,
        .triggerInputPolarity = Position::kTriggerInputPolarity,
        .triggerInputSource = Position::kTriggerInputSource,
    };
}

// Must equal the number of rows listed in triggerAndIoTreeRows. Too many rows fail to compile, but
// too few would leave default rows at the end of the array. The count is 99 because "Image
// Selector" sits at 96 and has two rows after it.
inline constexpr std::size_t kTriggerAndIoTreeRowCount = 99;

// The parameter-info rows of the digital I/O, the camera-control mapping,
// the line and image trigger, the signal analyzers, the buffer overflow and
// the image selector; the exposure node's first maximum is the applet's (the line trigger
// refreshes it with the period).
constexpr std::array<InfoTreeRow, kTriggerAndIoTreeRowCount> triggerAndIoTreeRows(                                                                                   LineScanEnumTables tables,
                                                                                   double exposureMax = 1048.0) {
    // Parent references are absolute positions in the returned array, narrowed to int16_t, while
    // -1 marks a top-level category. Inserting or removing a row therefore shifts every later
    // position, and every at() that points past it must move too: "Downscale" at 41 hangs under
    // "Line Trigger Input" at 40, which hangs under "Line Trigger / ExSync" at 39.
    const auto at = [](int offset) { return static_cast<std::int16_t>(offset); };
    // The ranges are those the line and image trigger check.
    const LineTriggerConstants& line = kLineTrigger;
    // Both references read the same constants the handlers check against, so the tree cannot offer
    // what a handler rejects. The period runs from 0.512 to 2097.144 us (262143 steps of 0.008).
    // Downscale and phase run from 1 to 255, the compensation count from 0 to 0xFFFFF (1048575),
    // and the gate and flash delays from 0 to 65535 lines.
    const ImageTriggerConstants& image = kImageTrigger;
    // Each category precedes the rows that point at it. The exposure row's maximum comes from the
    // exposureMax argument (1048.0 by default), while the delay row ends at line.exposure.maximum,
    // 1048.568. Adding a row here means adding one to kTriggerAndIoTreeRowCount and rechecking
    // every later at().
    return {{
        categoryRow(-1, "Digital I/O"),  // Digital I/O
        categoryRow(at(0), "GPO"),  // Digital I/O / GPO
        enumRow(at(1), "GPO 0 Source", "FG_TRIGGEROUT_GPO_0_SOURCE", sdk::FG_TRIGGEROUT_GPO_0_SOURCE, tables.outputSignalSource, 7, 1, ""),
        enumRow(at(1), "GPO 0 Polarity", "FG_TRIGGEROUT_GPO_0_POLARITY", sdk::FG_TRIGGEROUT_GPO_0_POLARITY, tables.outputPolarity, 7, 1, ""),
        enumRow(at(1), "GPO 1 Source", "FG_TRIGGEROUT_GPO_1_SOURCE", sdk::FG_TRIGGEROUT_GPO_1_SOURCE, tables.outputSignalSource, 7, 1, ""),
        enumRow(at(1), "GPO 1 Polarity", "FG_TRIGGEROUT_GPO_1_POLARITY", sdk::FG_TRIGGEROUT_GPO_1_POLARITY, tables.outputPolarity, 7, 1, ""),
        enumRow(at(1), "GPO 2 Source", "FG_TRIGGEROUT_GPO_2_SOURCE", sdk::FG_TRIGGEROUT_GPO_2_SOURCE, tables.outputSignalSource, 7, 1, ""),
        enumRow(at(1), "GPO 2 Polarity", "FG_TRIGGEROUT_GPO_2_POLARITY", sdk::FG_TRIGGEROUT_GPO_2_POLARITY, tables.outputPolarity, 7, 1, ""),
        enumRow(at(1), "GPO 3 Source", "FG_TRIGGEROUT_GPO_3_SOURCE", sdk::FG_TRIGGEROUT_GPO_3_SOURCE, tables.outputSignalSource, 7, 1, ""),
        enumRow(at(1), "GPO 3 Polarity", "FG_TRIGGEROUT_GPO_3_POLARITY", sdk::FG_TRIGGEROUT_GPO_3_POLARITY, tables.outputPolarity, 7, 1, ""),
        enumRow(at(1), "GPO 4 Source", "FG_TRIGGEROUT_GPO_4_SOURCE", sdk::FG_TRIGGEROUT_GPO_4_SOURCE, tables.outputSignalSource, 7, 1, ""),
        enumRow(at(1), "GPO 4 Polarity", "FG_TRIGGEROUT_GPO_4_POLARITY", sdk::FG_TRIGGEROUT_GPO_4_POLARITY, tables.outputPolarity, 7, 1, ""),
        enumRow(at(1), "GPO 5 Source", "FG_TRIGGEROUT_GPO_5_SOURCE", sdk::FG_TRIGGEROUT_GPO_5_SOURCE, tables.outputSignalSource, 7, 1, ""),
        enumRow(at(1), "GPO 5 Polarity", "FG_TRIGGEROUT_GPO_5_POLARITY", sdk::FG_TRIGGEROUT_GPO_5_POLARITY, tables.outputPolarity, 7, 1, ""),
        enumRow(at(1), "GPO 6 Source", "FG_TRIGGEROUT_GPO_6_SOURCE", sdk::FG_TRIGGEROUT_GPO_6_SOURCE, tables.outputSignalSource, 7, 1, ""),
        enumRow(at(1), "GPO 6 Polarity", "FG_TRIGGEROUT_GPO_6_POLARITY", sdk::FG_TRIGGEROUT_GPO_6_POLARITY, tables.outputPolarity, 7, 1, ""),
        enumRow(at(1), "GPO 7 Source", "FG_TRIGGEROUT_GPO_7_SOURCE", sdk::FG_TRIGGEROUT_GPO_7_SOURCE, tables.outputSignalSource, 7, 1, ""),
        enumRow(at(1), "GPO 7 Polarity", "FG_TRIGGEROUT_GPO_7_POLARITY", sdk::FG_TRIGGEROUT_GPO_7_POLARITY, tables.outputPolarity, 7, 1, ""),
        enumRow(at(1), "Front GPO 0 Source", "FG_TRIGGEROUT_FRONT_GPO_0_SOURCE", sdk::FG_TRIGGEROUT_FRONT_GPO_0_SOURCE, tables.outputSignalSource, 7, 1, ""),
        enumRow(at(1), "Front GPO 0 Polarity", "FG_TRIGGEROUT_FRONT_GPO_0_POLARITY", sdk::FG_TRIGGEROUT_FRONT_GPO_0_POLARITY, tables.outputPolarity, 7, 1, ""),
        enumRow(at(1), "Front GPO 1 Source", "FG_TRIGGEROUT_FRONT_GPO_1_SOURCE", sdk::FG_TRIGGEROUT_FRONT_GPO_1_SOURCE, tables.outputSignalSource, 7, 1, ""),
        enumRow(at(1), "Front GPO 1 Polarity", "FG_TRIGGEROUT_FRONT_GPO_1_POLARITY", sdk::FG_TRIGGEROUT_FRONT_GPO_1_POLARITY, tables.outputPolarity, 7, 1, ""),
        int32Row(at(1), "Legacy Digital Output", "FG_DIGIO_OUTPUT", sdk::FG_DIGIO_OUTPUT, -1, 3, 1, 7, 1, ""),
        categoryRow(at(0), "GPI"),  // Digital I/O / GPI
        uint32Row(at(23), "Digital Input", "FG_DIGIO_INPUT", sdk::FG_DIGIO_INPUT, 0, 4095, 1, 1, 1, ""),
        categoryRow(at(0), "Event Source"),  // Digital I/O / Event Source
        enumRow(at(25), "Custom Signal Event 0 Source", "FG_CUSTOM_SIGNAL_EVENT_0_SOURCE", sdk::FG_CUSTOM_SIGNAL_EVENT_0_SOURCE, tables.eventAndAnalyzerSource, 7, 1, ""),
        enumRow(at(25), "Custom Signal Event 0 Polarity", "FG_CUSTOM_SIGNAL_EVENT_0_POLARITY", sdk::FG_CUSTOM_SIGNAL_EVENT_0_POLARITY, tables.outputPolarity, 7, 1, ""),
        enumRow(at(25), "Custom Signal Event 1 Source", "FG_CUSTOM_SIGNAL_EVENT_1_SOURCE", sdk::FG_CUSTOM_SIGNAL_EVENT_1_SOURCE, tables.eventAndAnalyzerSource, 7, 1, ""),
        enumRow(at(25), "Custom Signal Event 1 Polarity", "FG_CUSTOM_SIGNAL_EVENT_1_POLARITY", sdk::FG_CUSTOM_SIGNAL_EVENT_1_POLARITY, tables.outputPolarity, 7, 1, ""),
        categoryRow(-1, "CC Signal Mapping"),  // CC Signal Mapping
        enumRow(at(30), "CC 1", "FG_CC1_SOURCE", sdk::FG_CC1_SOURCE, tables.outputSignalSource, 7, 1, ""),
        enumRow(at(30), "CC 1 Polarity", "FG_CC1_POLARITY", sdk::FG_CC1_POLARITY, tables.outputPolarity, 7, 1, ""),
        enumRow(at(30), "CC 2", "FG_CC2_SOURCE", sdk::FG_CC2_SOURCE, tables.outputSignalSource, 7, 1, ""),
        enumRow(at(30), "CC 2 Polarity", "FG_CC2_POLARITY", sdk::FG_CC2_POLARITY, tables.outputPolarity, 7, 1, ""),
        enumRow(at(30), "CC 3", "FG_CC3_SOURCE", sdk::FG_CC3_SOURCE, tables.outputSignalSource, 7, 1, ""),
        enumRow(at(30), "CC 3 Polarity", "FG_CC3_POLARITY", sdk::FG_CC3_POLARITY, tables.outputPolarity, 7, 1, ""),
        enumRow(at(30), "CC 4", "FG_CC4_SOURCE", sdk::FG_CC4_SOURCE, tables.outputSignalSource, 7, 1, ""),
        enumRow(at(30), "CC 4 Polarity", "FG_CC4_POLARITY", sdk::FG_CC4_POLARITY, tables.outputPolarity, 7, 1, ""),
        categoryRow(-1, "Line Trigger / ExSync"),  // Line Trigger / ExSync
        categoryRow(at(39), "Line Trigger Input"),  // Line Trigger / ExSync / Line Trigger Input
        categoryRow(at(40), "Downscale"),  // Line Trigger / ExSync / Line Trigger Input / Downscale
        uint32Row(at(41), "Downscale", "FG_LINE_DOWNSCALE", sdk::FG_LINE_DOWNSCALE, 1, line.maxDownscale, 1, 3, 1, "pulses"),
        uint32Row(at(41), "Phase", "FG_LINE_DOWNSCALEINIT", sdk::FG_LINE_DOWNSCALEINIT, 1, line.maxDownscale, 1, 3, 1, "pulses"),
        enumRow(at(40), "Source A", "FG_LINETRIGGERINSRC", sdk::FG_LINETRIGGERINSRC, tables.triggerInputSource, 7, 1, ""),
        enumRow(at(40), "Input Polarity", "FG_LINETRIGGERINPOLARITY", sdk::FG_LINETRIGGERINPOLARITY, tables.triggerInputPolarity, 7, 1, ""),
        doubleRow(at(40), "Debouncing Time", "FG_LINETRIGGERDEBOUNCING", sdk::FG_LINETRIGGERDEBOUNCING, line.debouncing.minimum, line.debouncing.maximum, 0.008, 7, 1, "\xB5" "s"),
        categoryRow(at(39), "Shaft Encoder A/B Filter"),  // Line Trigger / ExSync / Shaft Encoder A/B Filter
        enumRow(at(47), "Enable", "FG_SHAFTENCODERON", sdk::FG_SHAFTENCODERON, tables.onOff, 7, 1, ""),
        enumRow(at(47), "Shaft Encoder Mode", "FG_SHAFTENCODERMODE", sdk::FG_SHAFTENCODERMODE, tables.shaftEncoderFilter, 7, 1, ""),
        enumRow(at(47), "Source B", "FG_SHAFTENCODERINSRC", sdk::FG_SHAFTENCODERINSRC, tables.triggerInputSource, 7, 1, ""),
        enumRow(at(47), "Leading Signal", "FG_SHAFTENCODERLEADING", sdk::FG_SHAFTENCODERLEADING, tables.leadingSignal, 7, 1, ""),
        enumRow(at(47), "Compensation Enable", "FG_SHAFTENCODER_COMPENSATION_ENABLE", sdk::FG_SHAFTENCODER_COMPENSATION_ENABLE, tables.onOff, 7, 1, ""),
        uint32Row(at(47), "Compensation Count", "FG_SHAFTENCODER_COMPENSATION_COUNT", sdk::FG_SHAFTENCODER_COMPENSATION_COUNT, 0, line.maxCompensationCount, 1, 7, 1, "pulses"),
        categoryRow(at(39), "ExSync Output"),  // Line Trigger / ExSync / ExSync Output
        doubleRow(at(54), "Period", "FG_LINEPERIODE", sdk::FG_LINEPERIODE, line.period.minimum, line.period.maximum, 0.008, 7, 1, "\xB5" "s"),
        doubleRow(at(54), "Exposure Time", "FG_LINEEXPOSURE", sdk::FG_LINEEXPOSURE, line.exposure.minimum, exposureMax, 0.008, 7, 2, "\xB5" "s"),
        enumRow(at(54), "Polarity", "FG_EXSYNCPOLARITY", sdk::FG_EXSYNCPOLARITY, tables.outputPolarity, 7, 1, ""),
        doubleRow(at(54), "Delay->Exsync", "FG_LINETRIGGERDELAY", sdk::FG_LINETRIGGERDELAY, line.minimumDelay, line.exposure.maximum, 0.008, 7, 2, "\xB5" "s"),
        enumRow(at(39), "Line Trigger Mode", "FG_LINETRIGGERMODE", sdk::FG_LINETRIGGERMODE, tables.lineTriggerMode, 3, 1, ""),
        enumRow(at(39), "Exsync Enable", "FG_EXSYNCON", sdk::FG_EXSYNCON, tables.onOff, 7, 1, ""),
        categoryRow(-1, "Image Trigger / Flash"),  // Image Trigger / Flash
        categoryRow(at(61), "Image Trigger Input"),  // Image Trigger / Flash / Image Trigger Input
        categoryRow(at(62), "Flash"),  // Image Trigger / Flash / Image Trigger Input / Flash
        enumRow(at(63), "Flash Polarity", "FG_FLASH_POLARITY", sdk::FG_FLASH_POLARITY, tables.outputPolarity, 7, 1, ""),
        categoryRow(at(62), "Software Trigger"),  // Image Trigger / Flash / Image Trigger Input / Software Trigger
        enumRow(at(65), "Software Trigger Pulse", "FG_SENDSOFTWARETRIGGER", sdk::FG_SENDSOFTWARETRIGGER, tables.apply, 7, 1, ""),
        enumRow(at(65), "Software Trigger State", "FG_SETSOFTWARETRIGGER", sdk::FG_SETSOFTWARETRIGGER, tables.outputPolarity, 7, 1, ""),
        enumRow(at(62), "Source", "FG_IMGTRIGGERINSRC", sdk::FG_IMGTRIGGERINSRC, tables.imageTriggerSource, 7, 1, ""),
        enumRow(at(62), "Polarity", "FG_IMGTRIGGERINPOLARITY", sdk::FG_IMGTRIGGERINPOLARITY, tables.triggerInputPolarity, 7, 1, ""),
        uint32Row(at(62), "Gate Delay", "FG_IMGTRIGGERGATEDELAY", sdk::FG_IMGTRIGGERGATEDELAY, 0, image.maxGateDelay, 1, 3, 1, "lines"),
        doubleRow(at(62), "Debouncing Time", "FG_IMGTRIGGERDEBOUNCING", sdk::FG_IMGTRIGGERDEBOUNCING, image.debouncing.minimum, image.debouncing.maximum, 0.008, 7, 1, "\xB5" "s"),
        uint32Row(at(62), "Flash Delay->Image Trigger", "FG_STROBEPULSEDELAY", sdk::FG_STROBEPULSEDELAY, 0, image.maxFlashDelay, 1, 3, 1, "lines"),
        enumRow(at(61), "Mode", "FG_IMGTRIGGERMODE", sdk::FG_IMGTRIGGERMODE, tables.imageTriggerMode, 3, 1, ""),
        enumRow(at(61), "Image Trigger Enable", "FG_IMGTRIGGERON", sdk::FG_IMGTRIGGERON, tables.onOff, 7, 1, ""),
        enumRow(at(61), "Flash Enable", "FG_FLASHON", sdk::FG_FLASHON, tables.onOff, 7, 1, ""),
        uint32Row(at(61), "Async Image Trigger Height", "FG_IMGTRIGGER_ASYNC_HEIGHT", sdk::FG_IMGTRIGGER_ASYNC_HEIGHT, 1, 16777216, 1, 3, 1, "lines"),
        enumRow(at(61), "Image Trigger is Busy", "FG_IMGTRIGGER_IS_BUSY", sdk::FG_IMGTRIGGER_IS_BUSY, tables.busyFlag, 1, 1, ""),
        categoryRow(-1, "Signal Analyzer"),  // Signal Analyzer
        enumRow(at(78), "Signal Analyzer 0 Source", "FG_SIGNAL_ANALYZER_0_SOURCE", sdk::FG_SIGNAL_ANALYZER_0_SOURCE, tables.eventAndAnalyzerSource, 7, 1, ""),
        enumRow(at(78), "Signal Analyzer 0 Polarity", "FG_SIGNAL_ANALYZER_0_POLARITY", sdk::FG_SIGNAL_ANALYZER_0_POLARITY, tables.outputPolarity, 7, 1, ""),
        doubleRow(at(78), "Signal Analyzer 0 Current Period", "FG_SIGNAL_ANALYZER_0_PERIOD_CURRENT", sdk::FG_SIGNAL_ANALYZER_0_PERIOD_CURRENT, 0.008, 34359738.36, 0.008, 1, 1, "\xB5" "s"),
        doubleRow(at(78), "Signal Analyzer 0 Max Period", "FG_SIGNAL_ANALYZER_0_PERIOD_MAX", sdk::FG_SIGNAL_ANALYZER_0_PERIOD_MAX, 0.008, 34359738.36, 0.008, 1, 1, "\xB5" "s"),
        doubleRow(at(78), "Signal Analyzer 0 Min Period", "FG_SIGNAL_ANALYZER_0_PERIOD_MIN", sdk::FG_SIGNAL_ANALYZER_0_PERIOD_MIN, 0.008, 34359738.36, 0.008, 1, 1, "\xB5" "s"),
        uint32Row(at(78), "Signal Analyzer 0 Pulse Count", "FG_SIGNAL_ANALYZER_0_PULSE_COUNT", sdk::FG_SIGNAL_ANALYZER_0_PULSE_COUNT, 0, 4294967295, 1, 1, 1, "\xB5" "s"),
        enumRow(at(78), "Signal Analyzer 1 Source", "FG_SIGNAL_ANALYZER_1_SOURCE", sdk::FG_SIGNAL_ANALYZER_1_SOURCE, tables.eventAndAnalyzerSource, 7, 1, ""),
        enumRow(at(78), "Signal Analyzer 1 Polarity", "FG_SIGNAL_ANALYZER_1_POLARITY", sdk::FG_SIGNAL_ANALYZER_1_POLARITY, tables.outputPolarity, 7, 1, ""),
        doubleRow(at(78), "Signal Analyzer 1 Current Period", "FG_SIGNAL_ANALYZER_1_PERIOD_CURRENT", sdk::FG_SIGNAL_ANALYZER_1_PERIOD_CURRENT, 0.008, 34359738.36, 0.008, 1, 1, "\xB5" "s"),
        doubleRow(at(78), "Signal Analyzer 1 Max Period", "FG_SIGNAL_ANALYZER_1_PERIOD_MAX", sdk::FG_SIGNAL_ANALYZER_1_PERIOD_MAX, 0.008, 34359738.36, 0.008, 1, 1, "\xB5" "s"),
        doubleRow(at(78), "Signal Analyzer 1 Min Period", "FG_SIGNAL_ANALYZER_1_PERIOD_MIN", sdk::FG_SIGNAL_ANALYZER_1_PERIOD_MIN, 0.008, 34359738.36, 0.008, 1, 1, "\xB5" "s"),
        uint32Row(at(78), "Signal Analyzer 1 Pulse Count", "FG_SIGNAL_ANALYZER_1_PULSE_COUNT", sdk::FG_SIGNAL_ANALYZER_1_PULSE_COUNT, 0, 4294967295, 1, 1, 1, "\xB5" "s"),
        int64Row(at(78), "Signal Analyzer Pulse Count Difference", "FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE", sdk::FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE, -4294967296LL, 4294967295, 1, 1, 1, "\xB5" "s"),
        enumRow(at(78), "Signal Analyzer Clear", "FG_SIGNAL_ANALYZER_CLEAR", sdk::FG_SIGNAL_ANALYZER_CLEAR, tables.apply, 7, 1, ""),
        categoryRow(-1, "Overflow"),  // Overflow
        uint32Row(at(93), "Buffer fill level", "FG_FILLLEVEL", sdk::FG_FILLLEVEL, 0, 100, 1, 1, 1, "%"),
        uint32Row(at(93), "Buffer overflow", "FG_OVERFLOW", sdk::FG_OVERFLOW, 0, 1, 1, 1, 1, ""),
        categoryRow(-1, "Image Selector"),  // Image Selector
        uint32Row(at(96), "Image select period", "FG_IMG_SELECT_PERIOD", sdk::FG_IMG_SELECT_PERIOD, 1, 256, 1, 7, 1, "image"),
        uint32Row(at(96), "Image select", "FG_IMG_SELECT", sdk::FG_IMG_SELECT, 0, 255, 1, 7, 1, "image"),
    }};
}

// The first rows of a line-scan catalogue: the categories "Camera Link",
// "Tap Geometry" and "ROI" of the line camera of `kShape`, whose sensor has
// no height.
template <const AppletShape& kShape>
constexpr auto lineCameraTreeRows(CameraEnumTables tables) {
    // A line camera has no sensor height, so sensorHeight is false and the ROI limits come from
    // the shape's line limits: height from minLines and maxLines, width from minWidth and maxLine,
    // in steps of xAlignment. The designated initialisers must keep the member order of their
    // struct, and pixelClocks() has to be a constant expression because the CameraShape is a
    // template argument.
    return cameraTreeRows<CameraShape{.pixelClocks = kShape.pixelClocks(), .sensorHeight = false}>(
        tables, {.minHeight = kShape.minLines, .widthStep = kShape.xAlignment, .maxWidth = kShape.maxLine,
                 .maxHeight = kShape.maxLines, .minWidth = kShape.minWidth});
}

// "Legacy Parameter": the camera-control outputs in
// the codes of the boards before the I/O mapping.
constexpr std::array<InfoTreeRow, 5> legacyCcTreeRows(std::uint16_t legacyCcSelect) {
    // The parent 0 of the four CC rows is this array's own "Legacy Parameter" category. FG_CCSEL0
    // to FG_CCSEL3 are shown as CC 1 to CC 4, and all four choose from the one legacy table whose
    // position the caller passes, for example LineScanEnumTable::kLegacyCCSelect, 27.
    return {{
        categoryRow(-1, "Legacy Parameter"),
        enumRow(0, "CC 1", "FG_CCSEL0", sdk::FG_CCSEL0, legacyCcSelect, 7, 1, ""),
        enumRow(0, "CC 2", "FG_CCSEL1", sdk::FG_CCSEL1, legacyCcSelect, 7, 1, ""),
        enumRow(0, "CC 3", "FG_CCSEL2", sdk::FG_CCSEL2, legacyCcSelect, 7, 1, ""),
        enumRow(0, "CC 4", "FG_CCSEL3", sdk::FG_CCSEL3, legacyCcSelect, 7, 1, ""),
    }};
}

// Both runs bind 31 positions.
constexpr std::size_t rowsOf(std::span<const EventRowRange> ranges) {
    // Sums the span of each range, so a run made of several pieces counts the same as one whole
    // range.
    std::size_t count = 0;
    // Both ends are inclusive: {0, 30} counts 30 - 0 + 1 = 31, and {31, 31} counts 1.
    for (const EventRowRange& range : ranges) count += range.last - range.first + 1u;
    // For kCamera1Rows this gives 1 + 24 + 4 + 2 = 31.
    return count;
}
// Checked at compile time, so an event added to one camera's run without a partner in the other
// run, or a range mistyped by one, fails the build. It also keeps each run the same length as the
// 31 names of a one-camera design.
static_assert(rowsOf(kCamera0Rows) == 31 && rowsOf(kCamera1Rows) == 31, "a camera run that binds other than 31 events");

}  // namespace line_scan

}  // namespace velk::applets
