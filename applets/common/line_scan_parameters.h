// The SDK parameters of the Camera Link line-scan applets that they have
// alike, one row each (see ParameterDefinition): the line trigger with ExSync
// and shaft encoder, the image trigger with flash and software trigger, and
// the outputs, inputs, signal analyzers and signal events of the board's I/O
// block that start the same on every such board. An applet lists these by
// name among its own rows, in its own order.
#pragma once

#include "parameter_table.h"
#include "sdk_ids.h"

// NOLINTBEGIN(readability-identifier-naming): the SDK's own names.
namespace velk::applets::param {

using Form = ValueForm;

// Default 1 is grabber-controlled, so ExSync comes from the internal generator. Per
// shaft_encoder.h, this mode also sets the encoder switch's own access flag, which the switch then
// passes on to the encoder's dependent parameters.
inline constexpr ParameterDefinition FG_LINETRIGGERMODE = setting("FG_LINETRIGGERMODE", sdk::FG_LINETRIGGERMODE, 1)  // GRABBER_CONTROLLED
    .described("This parameter selects the operation mode for the Exsync signal generation. The source for the external trigger input can be selected via the parameters SourceA and SourceB. Grabber_Controlled: Exsync is generated periodically by the internal signal generator. ASync_Trigger: Each external trigger signal from a peripheral device is used to generate an ExSync based on the defined exposure time. Grabber_Controlled_Gated: Exsync is generated periodically by the internal signal generator during the acquisition of a frame. Extern_Trigger_Gated: An external trigger signal from a peripheral device is used to generate the ExSync during the acquisition of a frame only.");
// On by default. The pulse this switch gates takes its width from FG_LINEEXPOSURE, its period from
// FG_LINEPERIODE and its polarity from FG_EXSYNCPOLARITY.
inline constexpr ParameterDefinition FG_EXSYNCON = setting("FG_EXSYNCON", sdk::FG_EXSYNCON, 1)  // FG_ON
    .described("Enables or disables the ExSync output to the camera. Please make sure that the camera is expecting this signal and interprets it in the expected way. The polarity of this signal is relevant for proper functionality.");
// Serves as the single-pulse input and as encoder input A. Its default GPI 1 differs from
// FG_SHAFTENCODERINSRC's GPI 2 and FG_IMGTRIGGERINSRC's GPI 0, so the three defaults use three
// different inputs.
inline constexpr ParameterDefinition FG_LINETRIGGERINSRC = setting("FG_LINETRIGGERINSRC", sdk::FG_LINETRIGGERINSRC, 1)  // TRGINSRC_GPI_1
    .described("Trigger input signal source for the ExSync generation. This signal is also interpreted as source A when using a shaft encoder. This is only relevant if the TriggerMode is set to ASync_Trigger.");
// One polarity covers encoder inputs A and B alike. It starts at 0, the same code
// FG_IMGTRIGGERINPOLARITY starts with.
inline constexpr ParameterDefinition FG_LINETRIGGERINPOLARITY = setting("FG_LINETRIGGERINPOLARITY", sdk::FG_LINETRIGGERINPOLARITY, 0)  // HIGH_ON_ZERO_HIGH
    .described("The parameter defines the polarity of the external input trigger signal encoder source A and source B. When set to LowActive, the Exsync generator starts on a falling edge of the signal specified by the parameter FG_IMGTRIGGERINSRC. Otherwise, the Exsync generation starts on a rising edge. This is only relevant if the TriggerMode is set to Extern_Trigger.");
inline constexpr ParameterDefinition FG_LINETRIGGERDEBOUNCING = setting("FG_LINETRIGGERDEBOUNCING", sdk::FG_LINETRIGGERDEBOUNCING, 0.112)
    .described("This parameter specifies the debouncing time of the input line trigger, events, IO forwarwards and analyzers. Signals must keep the same state during the debounce time to be detected as such. Fast signal changes within the debounce time will be filtered out.");
// Worked case: with the default 1, each accepted trigger pulse yields one ExSync. Set to 4, four
// input pulses are needed per ExSync, so 100 pulses give 25 ExSyncs.
inline constexpr ParameterDefinition FG_LINE_DOWNSCALE = setting("FG_LINE_DOWNSCALE", sdk::FG_LINE_DOWNSCALE, 1)
    .described("Downscale factor of the trigger input signal. Specifies the number of external input trigger signals, which are needed to generate a single Exsync. This is only relevant if the TriggerMode is set to an external ASync_trigger mode.");
// Counts only the pulses before the first ExSync of a gated frame; FG_LINE_DOWNSCALE counts all
// later ones. With both at 1, the first ExSync and every later one each take one pulse.
inline constexpr ParameterDefinition FG_LINE_DOWNSCALEINIT = setting("FG_LINE_DOWNSCALEINIT", sdk::FG_LINE_DOWNSCALEINIT, 1)
    .described("Phase of the downscaling with respect to the image gate. Specifies the number of external input trigger signals, which are needed to generate the first Exsync of a frame. This is only relevant if the TriggerMode is set to ASync_Trigger_Gated.");
// Off by default. In ShaftEncoderOn, switching on writes the stored filter into the design's AB
// mode code and hands the five dependents the switch's own flag. Switching off writes 0 and makes
// them read only.
inline constexpr ParameterDefinition FG_SHAFTENCODERON = setting("FG_SHAFTENCODERON", sdk::FG_SHAFTENCODERON, 0)  // FG_OFF
    .described("Switch shaft encoder filter enable switch. Specifies whether a single trigger input (off = A only) is used for the Exsync generation, or the signals A and B (on).");
// First of ShaftEncoderConfig's dependents. ShaftEncoderFilter always stores it but writes it to
// the design only while the encoder is on, so the default 1 is what the first switch-on writes
// unless changed before. x1 gives one ExSync per forward A/B cycle, x2 two, x4 four.
inline constexpr ParameterDefinition FG_SHAFTENCODERMODE = setting("FG_SHAFTENCODERMODE", sdk::FG_SHAFTENCODERMODE, 1)  // FILTER_X1
    .described("Select the shaft encoder mode. Filter_x1: Exsync is generated for a forward rotation of the shaft encoder in single resolution, i.e., a trigger pulse for a rising edge of LineTrgInSourceA. Filter_x2: Exsync is generated for a forward rotation of the shaft encoder in double resolution, i.e., a trigger pulse for a rising edge of LineTrgInSourceA and a rising edge of LineTrgInSourceB. Filter_x4: Exsync is generated for a forward rotation of the shaft encoder in quad resolution, i.e., a trigger pulse for a rising and a falling edge of LineTrgInSourceA and a rising and a falling edge of LineTrgInSourceB.");
// Second dependent and encoder input B, a plain parameter otherwise, so it is writable only while
// the encoder is on and the line trigger takes external pulses.
inline constexpr ParameterDefinition FG_SHAFTENCODERINSRC = setting("FG_SHAFTENCODERINSRC", sdk::FG_SHAFTENCODERINSRC, 2)  // TRGINSRC_GPI_2
    .described("Trigger input signal source for the ExSync generation. This signal is also interpreted as source B when using a shaft encoder. This is only relevant if the TriggerMode is set to ASync_Trigger.");
// Third dependent. Default 0 counts A leading B as forward. Choosing Source_B makes the opposite
// rotation the forward one, with no change to the wiring.
inline constexpr ParameterDefinition FG_SHAFTENCODERLEADING = setting("FG_SHAFTENCODERLEADING", sdk::FG_SHAFTENCODERLEADING, 0)  // SOURCE_A
    .described("Defines the leading signal / direction for the shadt encoder. A foreward movement is defined by a rising edge of signal A before signal B if the parameter is set to Signal_AB. Source_A: Forward is defined by A before B. Source_B: Forward is defined by B before A.");
// Fourth dependent, on by default. Worked case: 30 steps back then 50 forward gives triggers only
// for the last 20 forward steps. Switched off, all 50 forward steps trigger, and the 30 backward
// steps never do.
inline constexpr ParameterDefinition FG_SHAFTENCODER_COMPENSATION_ENABLE = setting("FG_SHAFTENCODER_COMPENSATION_ENABLE", sdk::FG_SHAFTENCODER_COMPENSATION_ENABLE, 1)  // FG_ON
    .described("Enables or disables the shaft encoder rollback compensation. Is relevant in case of a shaft encoder AB configuration. If switched to ON, in case of shaft encoder backward movement the operator counts how many shaft encoder steps the shaft encoder moves backwards. When the shaft encoder moves forwards again, this number of shaft encoder steps (now forward direction) is not transmitted as external trigger signals. Only after the transportation belt is back to the place where the backward movement started, the shaft encoder steps (forward direction) are transmitted as external trigger signals again. If switched to OFF, the operator simply doesn't transmit any trigger signals as long as the transportation belt moves backwards. As soon as the transport belt starts to move forwards again, the operator transmits the shaft encoder steps (forward direction) as trigger signals.");
// Fifth dependent, handled by CompensationCount. Writes pass a range check starting at 0, and
// writing 0 resets the compensator. Reads come from the design, which counts by itself, so a read
// can differ from the last write. The 20-bit counter spans 2^20 = 1048576 steps.
inline constexpr ParameterDefinition FG_SHAFTENCODER_COMPENSATION_COUNT = setting("FG_SHAFTENCODER_COMPENSATION_COUNT", sdk::FG_SHAFTENCODER_COMPENSATION_COUNT, 0, key::kAppliedFromGetter)  // design
    .described("Read or write the current compensation count. Value 0 refers to no compensation. You can reset the compensator by writing 0 to the parameter. Is based on a 20bit counter enabling a backward movement of up to 1048576 steps.");
// The default 200.0 stays above FG_LINETRIGGERDELAY's default 0.0, keeping the rule that the
// period exceeds the delay. A period at or below the delay breaks that rule, even in external
// modes that do not use the period.
inline constexpr ParameterDefinition FG_LINEPERIODE = setting("FG_LINEPERIODE", sdk::FG_LINEPERIODE, 200.0)
    .described("Length of the ExSync period. It defines the line frequency when using the grabber controlled mode to send a trigger signal to the connected camera. Note that the value of the line period needs to be greater than the line delay.");
// The default pulse width 19.0 lies well under the default period 200.0. The description allows
// changing it while grabbing, so no stop is needed before a write.
inline constexpr ParameterDefinition FG_LINEEXPOSURE = setting("FG_LINEEXPOSURE", sdk::FG_LINEEXPOSURE, 19.0)
    .described("Length of the ExSync signal pulse. This parameter specifies the pulse width of the Exsync signal, which can be used by many cameras as externaly defined exposure time. By this it is possible to adjust the exposure time during runtime via software, even while grabbing.");
// The delay description says the delayed Exsync2 clone keeps Exsync's polarity. A change here
// therefore affects both signals, including GPO 1, which carries Exsync2 by default.
inline constexpr ParameterDefinition FG_EXSYNCPOLARITY = setting("FG_EXSYNCPOLARITY", sdk::FG_EXSYNCPOLARITY, 1)  // FG_HIGH
    .described("Polarity of the ExSync output signal. Adjusts the polarity of the Exsync signal genarator to the polarity accepted by the connected camera. Use LowActive, if the camera starts exposure on a falling edge, otherwise use HighActive.");
// With the default 0.0, Exsync2 coincides with ExSync. Any value must stay below FG_LINEPERIODE,
// which is 200.0 by default.
inline constexpr ParameterDefinition FG_LINETRIGGERDELAY = setting("FG_LINETRIGGERDELAY", sdk::FG_LINETRIGGERDELAY, 0.0)
    .described("Delay of the ExSync signal with respect to the trigger input signal. Specifies the delay of the generated Exsync signal, with respect to an external trigger input. The resulting Exsync2 signal is a delayed clone of the Exsync. Polarity, period, etc. are the same as for Exsync. Note that the line delay needs to be less than the line period even for external trigger modes where the internal line period is not used.");
// Default 0 accepts every line and sizes frames by ROI alone. The external modes start frames from
// the input chosen by FG_IMGTRIGGERINSRC, and the multibuffer modes also read
// FG_IMGTRIGGER_ASYNC_HEIGHT.
inline constexpr ParameterDefinition FG_IMGTRIGGERMODE = setting("FG_IMGTRIGGERMODE", sdk::FG_IMGTRIGGERMODE, 0)  // FREE_RUN
    .described("Trigger mode to the image generation. An image trigger can define the start and length of an image. FreeRun: All incoming lines received from camera are accepted. Image size is defined by ROI. ASync_External_Trigger: At the rising edge of an accepted image trigger input signal, a new frame is started and incoming lines are appended to an image up to ROI-Height. A new rising edge of the image trigger is only accepted after the current frame is finished. Gated_External_Trigger: In gated mode, the input signal active state defines the height of the resulting frame. ROI-Height is the maximum height. _Multibuffer modes can handle a certain number of lines for multiple frames of ROI size.");
// On by default, yet FG_IMGTRIGGERMODE starts at free run, and the description equates this
// module's off state with free run.
inline constexpr ParameterDefinition FG_IMGTRIGGERON = setting("FG_IMGTRIGGERON", sdk::FG_IMGTRIGGERON, 1)  // FG_ON
    .described("Enable or disable the image trigger module. The off state corresponds to FreeRun.");
// The pulse spans one line period and fires once per frame. FG_STROBEPULSEDELAY shifts it by whole
// ExSyncs, and GPO 0 and front GPO 0 take it as their default source.
inline constexpr ParameterDefinition FG_FLASHON = setting("FG_FLASHON", sdk::FG_FLASHON, 1)  // FG_ON
    .described("Switch the flash signal on or off. The pulse width of the flash signal is equal to one line period. This will give a signal between the first Exsync rising edge and the following. A single Trigger is fired for a full frame. Flash Delay->Image Trigger will delay this by a given number of Exsync's.");
// Default 1024 lines is the total across several frames and applies only to the multibuffer modes.
// The ROI height still limits each single frame.
inline constexpr ParameterDefinition FG_IMGTRIGGER_ASYNC_HEIGHT = setting("FG_IMGTRIGGER_ASYNC_HEIGHT", sdk::FG_IMGTRIGGER_ASYNC_HEIGHT, 1024)
    .described("Total image height in lines in case of multi buffer mode. Only relevant if a Multibuffer image trigger mode is used.");
// A read-only Int32 with no default. While it reports busy, further image triggers are ignored, so
// polling it shows whether a new trigger would be accepted.
inline constexpr ParameterDefinition FG_IMGTRIGGER_IS_BUSY = readOnly("FG_IMGTRIGGER_IS_BUSY", sdk::FG_IMGTRIGGER_IS_BUSY, Form::Int32)
    .described("Using this readonly value it is possible to check if the image trigger is busy. This means that a image is currently acquired. During this time an additional image trigger will be ignored.");
// The default GPI 0 keeps the image trigger apart from the line trigger's A and B defaults, GPI 1
// and GPI 2.
inline constexpr ParameterDefinition FG_IMGTRIGGERINSRC = setting("FG_IMGTRIGGERINSRC", sdk::FG_IMGTRIGGERINSRC, 0)  // TRGINSRC_GPI_0
    .described("Image trigger input signal source. Specifies the signal source which is used to trigger the image acquisition. This is only relevant if the Image Trigger Mode is set to Extern/Gate.");
// Starts at 0, the same code as FG_LINETRIGGERINPOLARITY.
inline constexpr ParameterDefinition FG_IMGTRIGGERINPOLARITY = setting("FG_IMGTRIGGERINPOLARITY", sdk::FG_IMGTRIGGERINPOLARITY, 0)  // HIGH_ON_ZERO_HIGH
    .described("Polarity of the image trigger input.");
// Counted in lines, not time. Default 0 opens the gate on the ExSync that meets the trigger; 5
// would hold it back five lines.
inline constexpr ParameterDefinition FG_IMGTRIGGERGATEDELAY = setting("FG_IMGTRIGGERGATEDELAY", sdk::FG_IMGTRIGGERGATEDELAY, 0)
    .described("Delay of the image gate in lines with respect to ExSync. The image trigger will be delayed by a defined number of lines.");
// Separate from FG_LINETRIGGERDEBOUNCING but with the same default 0.112, so the line and image
// inputs filter alike until one of them is changed.
inline constexpr ParameterDefinition FG_IMGTRIGGERDEBOUNCING = setting("FG_IMGTRIGGERDEBOUNCING", sdk::FG_IMGTRIGGERDEBOUNCING, 0.112)
    .described("This parameter specifies the debouncing time of the input image trigger. Signals must keep the same state during the debounce time to be detected as such. Fast signal changes within the debounce time will be filtered out.");
// Default 1 is the same code that the ExSync, CC, GPO, analyzer and event polarities start with.
inline constexpr ParameterDefinition FG_FLASH_POLARITY = setting("FG_FLASH_POLARITY", sdk::FG_FLASH_POLARITY, 1)  // FG_HIGH
    .described("Defines the generated Flash signal polarity.");
// Counted in lines like the gate delay. Default 0 leaves the flash on the first ExSync of the
// frame.
inline constexpr ParameterDefinition FG_STROBEPULSEDELAY = setting("FG_STROBEPULSEDELAY", sdk::FG_STROBEPULSEDELAY, 0)
    .described("Delay of the flash signal in lines with respect to the image trigger input signal with respect to ExSync.");
// Default 0 leaves the software gate low. In an extern gated mode, writing high and later low
// opens and closes one gate, so the frame height follows the time between the two writes, capped
// by ROI height.
inline constexpr ParameterDefinition FG_SETSOFTWARETRIGGER = setting("FG_SETSOFTWARETRIGGER", sdk::FG_SETSOFTWARETRIGGER, 0)  // FG_LOW
    .described("Turn software trigger signal on or off. With this parameter a software gate can be produced in case of an extern gated image trigger mode.");
// The CC rows lack boardWide(), unlike the GPO, analyzer and event rows below. Every CC polarity
// starts at 1.
inline constexpr ParameterDefinition FG_CC1_POLARITY = setting("FG_CC1_POLARITY", sdk::FG_CC1_POLARITY, 1).described("CC 1 signal mapping polarity");  // FG_HIGH
// CC 2 to 4 all start at source 5, the same number FG_CCSEL1 to FG_CCSEL3 start with.
inline constexpr ParameterDefinition FG_CC2_SOURCE = setting("FG_CC2_SOURCE", sdk::FG_CC2_SOURCE, 5).described("CC 2 signal mapping");  // VCC
inline constexpr ParameterDefinition FG_CC2_POLARITY = setting("FG_CC2_POLARITY", sdk::FG_CC2_POLARITY, 1).described("CC 2 signal mapping polarity");  // FG_HIGH
// Keeps the same default source 5 as CC 2 and CC 4, whatever role the camera gives this line.
inline constexpr ParameterDefinition FG_CC3_SOURCE = setting("FG_CC3_SOURCE", sdk::FG_CC3_SOURCE, 5)  // VCC
    .described("CC 3 signal mapping, in most cameras used as direction related input.");
inline constexpr ParameterDefinition FG_CC3_POLARITY = setting("FG_CC3_POLARITY", sdk::FG_CC3_POLARITY, 1).described("CC 3 signal mapping polarity");  // FG_HIGH
inline constexpr ParameterDefinition FG_CC4_SOURCE = setting("FG_CC4_SOURCE", sdk::FG_CC4_SOURCE, 5).described("CC 4 signal mapping");  // VCC
inline constexpr ParameterDefinition FG_CC4_POLARITY = setting("FG_CC4_POLARITY", sdk::FG_CC4_POLARITY, 1).described("CC 4 signal mapping polarity");  // FG_HIGH
// Like each GPO, analyzer source/polarity and event row, it carries key::kAppliedFromGetter and
// boardWide(). Default 2002 is also the default of front GPO 0 and custom event 1.
inline constexpr ParameterDefinition FG_TRIGGEROUT_GPO_0_SOURCE = setting("FG_TRIGGEROUT_GPO_0_SOURCE", sdk::FG_TRIGGEROUT_GPO_0_SOURCE, 2002, key::kAppliedFromGetter).boardWide()  // FG_SIGNAL_CAM0_FLASH
    .described("Select the signal source for GPO 0 output");
// The description says polarity is ignored for VCC or GND sources. GPO 3 and GPO 7 start at source
// 5 (VCC), so their polarity rows have no effect until their sources change.
inline constexpr ParameterDefinition FG_TRIGGEROUT_GPO_0_POLARITY = setting("FG_TRIGGEROUT_GPO_0_POLARITY", sdk::FG_TRIGGEROUT_GPO_0_POLARITY, 1, key::kAppliedFromGetter).boardWide()  // FG_HIGH
    .described("GPO 0 signal polarity. Ignored if source is VCC or GND.");
// Default 2001 is the delayed Exsync2 clone, so by default GPO 1 and GPO 2 together carry both
// ExSync copies.
inline constexpr ParameterDefinition FG_TRIGGEROUT_GPO_1_SOURCE = setting("FG_TRIGGEROUT_GPO_1_SOURCE", sdk::FG_TRIGGEROUT_GPO_1_SOURCE, 2001, key::kAppliedFromGetter).boardWide()  // FG_SIGNAL_CAM0_EXSYNC2
    .described("Select the signal source for GPO 1 output");
inline constexpr ParameterDefinition FG_TRIGGEROUT_GPO_1_POLARITY = setting("FG_TRIGGEROUT_GPO_1_POLARITY", sdk::FG_TRIGGEROUT_GPO_1_POLARITY, 1, key::kAppliedFromGetter).boardWide()  // FG_HIGH
    .described("GPO 1 signal polarity. Ignored if source is VCC or GND.");
// Default 2000 is plain ExSync, the same default as analyzer 0 and custom event 0.
inline constexpr ParameterDefinition FG_TRIGGEROUT_GPO_2_SOURCE = setting("FG_TRIGGEROUT_GPO_2_SOURCE", sdk::FG_TRIGGEROUT_GPO_2_SOURCE, 2000, key::kAppliedFromGetter).boardWide()  // FG_SIGNAL_CAM0_EXSYNC
    .described("Select the signal source for GPO 2 output");
inline constexpr ParameterDefinition FG_TRIGGEROUT_GPO_2_POLARITY = setting("FG_TRIGGEROUT_GPO_2_POLARITY", sdk::FG_TRIGGEROUT_GPO_2_POLARITY, 1, key::kAppliedFromGetter).boardWide()  // FG_HIGH
    .described("GPO 2 signal polarity. Ignored if source is VCC or GND.");
// Source 5 also sets bit 0 of FG_DIGIO_OUTPUT. While this source is neither VCC nor GND, that
// parameter reads -1.
inline constexpr ParameterDefinition FG_TRIGGEROUT_GPO_3_SOURCE = setting("FG_TRIGGEROUT_GPO_3_SOURCE", sdk::FG_TRIGGEROUT_GPO_3_SOURCE, 5, key::kAppliedFromGetter).boardWide()  // VCC
    .described("Select the signal source for GPO 3 output");
inline constexpr ParameterDefinition FG_TRIGGEROUT_GPO_3_POLARITY = setting("FG_TRIGGEROUT_GPO_3_POLARITY", sdk::FG_TRIGGEROUT_GPO_3_POLARITY, 1, key::kAppliedFromGetter).boardWide()  // FG_HIGH
    .described("GPO 3 signal polarity. Ignored if source is VCC or GND.");
// GPO 4 to 6 have polarity rows here, each starting at 1 like the other outputs.
inline constexpr ParameterDefinition FG_TRIGGEROUT_GPO_4_POLARITY = setting("FG_TRIGGEROUT_GPO_4_POLARITY", sdk::FG_TRIGGEROUT_GPO_4_POLARITY, 1, key::kAppliedFromGetter).boardWide()  // FG_HIGH
    .described("GPO 4 signal polarity. Ignored if source is VCC or GND.");
inline constexpr ParameterDefinition FG_TRIGGEROUT_GPO_5_POLARITY = setting("FG_TRIGGEROUT_GPO_5_POLARITY", sdk::FG_TRIGGEROUT_GPO_5_POLARITY, 1, key::kAppliedFromGetter).boardWide()  // FG_HIGH
    .described("GPO 5 signal polarity. Ignored if source is VCC or GND.");
inline constexpr ParameterDefinition FG_TRIGGEROUT_GPO_6_POLARITY = setting("FG_TRIGGEROUT_GPO_6_POLARITY", sdk::FG_TRIGGEROUT_GPO_6_POLARITY, 1, key::kAppliedFromGetter).boardWide()  // FG_HIGH
    .described("GPO 6 signal polarity. Ignored if source is VCC or GND.");
// Source 5 sets bit 1 of FG_DIGIO_OUTPUT. Together with GPO 3's source it decides what that
// parameter reads.
inline constexpr ParameterDefinition FG_TRIGGEROUT_GPO_7_SOURCE = setting("FG_TRIGGEROUT_GPO_7_SOURCE", sdk::FG_TRIGGEROUT_GPO_7_SOURCE, 5, key::kAppliedFromGetter).boardWide()  // VCC
    .described("Select the signal source for GPO 7 output");
inline constexpr ParameterDefinition FG_TRIGGEROUT_GPO_7_POLARITY = setting("FG_TRIGGEROUT_GPO_7_POLARITY", sdk::FG_TRIGGEROUT_GPO_7_POLARITY, 1, key::kAppliedFromGetter).boardWide()  // FG_HIGH
    .described("GPO 7 signal polarity. Ignored if source is VCC or GND.");
// Front GPO 0 and 1 repeat the defaults of GPO 0 and 1, flash and Exsync2, so the front and rear
// outputs start with the same signals.
inline constexpr ParameterDefinition FG_TRIGGEROUT_FRONT_GPO_0_SOURCE = setting("FG_TRIGGEROUT_FRONT_GPO_0_SOURCE", sdk::FG_TRIGGEROUT_FRONT_GPO_0_SOURCE, 2002, key::kAppliedFromGetter).boardWide()  // FG_SIGNAL_CAM0_FLASH
    .described("Select the signal source for front GPO 0 output");
inline constexpr ParameterDefinition FG_TRIGGEROUT_FRONT_GPO_0_POLARITY = setting("FG_TRIGGEROUT_FRONT_GPO_0_POLARITY", sdk::FG_TRIGGEROUT_FRONT_GPO_0_POLARITY, 1, key::kAppliedFromGetter).boardWide()  // FG_HIGH
    .described("Front GPO 0 signal polarity. Ignored if source is VCC or GND.");
inline constexpr ParameterDefinition FG_TRIGGEROUT_FRONT_GPO_1_SOURCE = setting("FG_TRIGGEROUT_FRONT_GPO_1_SOURCE", sdk::FG_TRIGGEROUT_FRONT_GPO_1_SOURCE, 2001, key::kAppliedFromGetter).boardWide()  // FG_SIGNAL_CAM0_EXSYNC2
    .described("Select the signal source for front GPO 1 output");
inline constexpr ParameterDefinition FG_TRIGGEROUT_FRONT_GPO_1_POLARITY = setting("FG_TRIGGEROUT_FRONT_GPO_1_POLARITY", sdk::FG_TRIGGEROUT_FRONT_GPO_1_POLARITY, 1, key::kAppliedFromGetter).boardWide()  // FG_HIGH
    .described("Front GPO 1 signal polarity. Ignored if source is VCC or GND.");
// Worked case: GPO 3 and GPO 7 both start at VCC, so bit 0 and bit 1 are set, and 1 + 2 gives the
// default 3. Writing 1 would set only output 3's bit; if either source is neither VCC nor GND,
// reads give -1.
inline constexpr ParameterDefinition FG_DIGIO_OUTPUT = setting("FG_DIGIO_OUTPUT", sdk::FG_DIGIO_OUTPUT, 3, key::kAppliedFromGetter)  // derived from the shared sources of GPO 3 and GPO 7
    .described("Set the output values on output number 3 and 7. This is a 2 bit value. One bit for each output. Bit 0 of the parameter refers to the value at output 3, while bit 1 refers to output 7. The parameter will overwrite parameters FG_TRIGGEROUT_GPO_0_SOURCE and FG_TRIGGEROUT_GPO_7_SOURCE. If these parameters are not set to VCC or GND this parameter will return value -1 as it cannot represent the value as a bitmask.");
// Worked case: GPI 2 and front GPI 1 active sets bits 2 and 9, so the read returns 4 + 512 = 516.
// Reads come from the design.
inline constexpr ParameterDefinition FG_DIGIO_INPUT = readOnly("FG_DIGIO_INPUT", sdk::FG_DIGIO_INPUT, Form::Int32).withKey(key::kReported)  // design
    .described("Read the current state of all digital inputs. You can read the current state of these inputs using this parameter. LSB Bit 0 of the read value represents input 0, bit 1 represents input 1 and so on. Bits 0 to 7 use GPI 0 to 7. Front GPI 0 to 3 are represented by bits 8 to 11.");
// By default analyzer 0 counts ExSync (2000) and analyzer 1 counts the camera's line starts
// (2100). That is the pairing the difference row below describes for spotting lost triggers.
inline constexpr ParameterDefinition FG_SIGNAL_ANALYZER_0_SOURCE = setting("FG_SIGNAL_ANALYZER_0_SOURCE", sdk::FG_SIGNAL_ANALYZER_0_SOURCE, 2000, key::kAppliedFromGetter).boardWide()  // FG_SIGNAL_CAM0_EXSYNC
    .described("Select the signal source analyzer module 0");
inline constexpr ParameterDefinition FG_SIGNAL_ANALYZER_0_POLARITY = setting("FG_SIGNAL_ANALYZER_0_POLARITY", sdk::FG_SIGNAL_ANALYZER_0_POLARITY, 1, key::kAppliedFromGetter).boardWide()  // FG_HIGH
    .described("Select the signal analyzer module 0 polarity");
// Read-only doubles reported from the design. The current value follows each period, while max and
// min keep their extremes since the last reset.
inline constexpr ParameterDefinition FG_SIGNAL_ANALYZER_0_PERIOD_CURRENT = readOnly("FG_SIGNAL_ANALYZER_0_PERIOD_CURRENT", sdk::FG_SIGNAL_ANALYZER_0_PERIOD_CURRENT, Form::Double).withKey(key::kReported)  // design
    .described("Will return the last meassured period of the selected souce and polarity.");
// Holds the largest period since reset, so a single slow gap stays visible here after the current
// value has recovered.
inline constexpr ParameterDefinition FG_SIGNAL_ANALYZER_0_PERIOD_MAX = readOnly("FG_SIGNAL_ANALYZER_0_PERIOD_MAX", sdk::FG_SIGNAL_ANALYZER_0_PERIOD_MAX, Form::Double).withKey(key::kReported)  // design
    .described("Will return the maximum meassured period of the selected souce and polarity after reset.");
// Holds the smallest period since reset, which catches short gaps or bounces that pass the
// debounce filter.
inline constexpr ParameterDefinition FG_SIGNAL_ANALYZER_0_PERIOD_MIN = readOnly("FG_SIGNAL_ANALYZER_0_PERIOD_MIN", sdk::FG_SIGNAL_ANALYZER_0_PERIOD_MIN, Form::Double).withKey(key::kReported)  // design
    .described("Will return the minimum meassured period of the selected souce and polarity after reset.");
// An Int32 count of rising edges since reset. The difference to analyzer 1 is read from the design
// as its own row, not computed from the two counts.
inline constexpr ParameterDefinition FG_SIGNAL_ANALYZER_0_PULSE_COUNT = readOnly("FG_SIGNAL_ANALYZER_0_PULSE_COUNT", sdk::FG_SIGNAL_ANALYZER_0_PULSE_COUNT, Form::Int32).withKey(key::kReported)  // design
    .described("Returns the number of rising edges e.g. pulses of the selected source and polarity after reset.");
// Default 2100 differs from analyzer 0's 2000, so the two counters watch different signals from
// the start.
inline constexpr ParameterDefinition FG_SIGNAL_ANALYZER_1_SOURCE = setting("FG_SIGNAL_ANALYZER_1_SOURCE", sdk::FG_SIGNAL_ANALYZER_1_SOURCE, 2100, key::kAppliedFromGetter).boardWide()  // FG_SIGNAL_CAM0_LINE_START
    .described("Select the signal source analyzer module 0");
inline constexpr ParameterDefinition FG_SIGNAL_ANALYZER_1_POLARITY = setting("FG_SIGNAL_ANALYZER_1_POLARITY", sdk::FG_SIGNAL_ANALYZER_1_POLARITY, 1, key::kAppliedFromGetter).boardWide()  // FG_HIGH
    .described("Select the signal analyzer module 0 polarity");
// Analyzer 1's readings mirror analyzer 0's: a current period, extremes since reset and a pulse
// count, each reported from the design.
inline constexpr ParameterDefinition FG_SIGNAL_ANALYZER_1_PERIOD_CURRENT = readOnly("FG_SIGNAL_ANALYZER_1_PERIOD_CURRENT", sdk::FG_SIGNAL_ANALYZER_1_PERIOD_CURRENT, Form::Double).withKey(key::kReported)  // design
    .described("Will return the last meassured period of the selected souce and polarity.");
inline constexpr ParameterDefinition FG_SIGNAL_ANALYZER_1_PERIOD_MAX = readOnly("FG_SIGNAL_ANALYZER_1_PERIOD_MAX", sdk::FG_SIGNAL_ANALYZER_1_PERIOD_MAX, Form::Double).withKey(key::kReported)  // design
    .described("Will return the maximum meassured period of the selected souce and polarity after reset.");
inline constexpr ParameterDefinition FG_SIGNAL_ANALYZER_1_PERIOD_MIN = readOnly("FG_SIGNAL_ANALYZER_1_PERIOD_MIN", sdk::FG_SIGNAL_ANALYZER_1_PERIOD_MIN, Form::Double).withKey(key::kReported)  // design
    .described("Will return the minimum meassured period of the selected souce and polarity after reset.");
// Worked case: after 1000 ExSyncs and 999 returned lines, this reads 999 and analyzer 0 reads
// 1000.
inline constexpr ParameterDefinition FG_SIGNAL_ANALYZER_1_PULSE_COUNT = readOnly("FG_SIGNAL_ANALYZER_1_PULSE_COUNT", sdk::FG_SIGNAL_ANALYZER_1_PULSE_COUNT, Form::Int32).withKey(key::kReported)  // design
    .described("Returns the number of rising edges e.g. pulses of the selected source and polarity after reset.");
// An Int64 because AnalyzerDifference sign-extends the design's 33-bit value from bit 32. Raw
// 0x1FFFFFFFF reads as -1, and raw 5 as 5. With the default sources, a value above 1 for a
// single-line camera without extra delay points to lost lines.
inline constexpr ParameterDefinition FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE = readOnly("FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE", sdk::FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE, Form::Int64).withKey(key::kReported)  // design
    .described("Use this read only parameter to check the difference of the signal analyzer 0 and 1 pulse counter values (Analyzer 0 - Analyzer 1 value). This can be used to check for trigger lost signals if analyzer 0 will count the exsyc pulses and analyzer 1 the returned camera lines. In this case the difference is between 0 and 1 for sinle line cameras with no extra delay.");
// Default 1 is the apply code. Per its description, a write clears all results, which resets both
// counts and so the difference, and restarts the period extremes.
inline constexpr ParameterDefinition FG_SIGNAL_ANALYZER_CLEAR = setting("FG_SIGNAL_ANALYZER_CLEAR", sdk::FG_SIGNAL_ANALYZER_CLEAR, 1)  // FG_APPLY
    .described("Clear all measurement results. ");
// Reads return -1 when CC 1's current source and polarity match no legacy code. A written 0 can
// therefore read back as -1 after the CC 1 mapping is changed directly.
inline constexpr ParameterDefinition FG_CCSEL0 = setting("FG_CCSEL0", sdk::FG_CCSEL0, 0, key::kAppliedFromGetter)  // CC_EXSYNC; derived: the legacy code of the matching CC output's source and polarity; -1 (FG_OTHER) when none
    .described("CC 1 signal mapping, in most cameras used for exposure control. Note that this is a legacy parameter. If the value is set to FG_OTHER, the value cannot be represented by this parameter.");
// Starts at 5, matching FG_CC2_SOURCE's default 5 and FG_CC2_POLARITY's default 1.
inline constexpr ParameterDefinition FG_CCSEL1 = setting("FG_CCSEL1", sdk::FG_CCSEL1, 5, key::kAppliedFromGetter)  // CC_VCC; derived: the legacy code of the matching CC output's source and polarity; -1 (FG_OTHER) when none
    .described("CC 2 signal mapping. Note that this is a legacy parameter. If the value is set to FG_OTHER, the value cannot be represented by this parameter.");
// Starts at 5, matching FG_CC3_SOURCE's default 5 and FG_CC3_POLARITY's default 1.
inline constexpr ParameterDefinition FG_CCSEL2 = setting("FG_CCSEL2", sdk::FG_CCSEL2, 5, key::kAppliedFromGetter)  // CC_VCC; derived: the legacy code of the matching CC output's source and polarity; -1 (FG_OTHER) when none
    .described("CC 3 signal mapping, in most cameras used as direction related input. Note that this is a legacy parameter. If the value is set to FG_OTHER, the value cannot be represented by this parameter.");
// Starts at 5, matching FG_CC4_SOURCE's default 5 and FG_CC4_POLARITY's default 1.
inline constexpr ParameterDefinition FG_CCSEL3 = setting("FG_CCSEL3", sdk::FG_CCSEL3, 5, key::kAppliedFromGetter)  // CC_VCC; derived: the legacy code of the matching CC output's source and polarity; -1 (FG_OTHER) when none
    .described("CC 4 signal mapping. Note that this is a legacy parameter. If the value is set to FG_OTHER, the value cannot be represented by this parameter.");
// Event 0 defaults to ExSync and event 1 to flash, the same two signals that GPO 2 and GPO 0 carry
// by default.
inline constexpr ParameterDefinition FG_CUSTOM_SIGNAL_EVENT_0_SOURCE = setting("FG_CUSTOM_SIGNAL_EVENT_0_SOURCE", sdk::FG_CUSTOM_SIGNAL_EVENT_0_SOURCE, 2000, key::kAppliedFromGetter).boardWide()  // FG_SIGNAL_CAM0_EXSYNC
    .described("Select the signal source for the custom signal event 0");
inline constexpr ParameterDefinition FG_CUSTOM_SIGNAL_EVENT_0_POLARITY = setting("FG_CUSTOM_SIGNAL_EVENT_0_POLARITY", sdk::FG_CUSTOM_SIGNAL_EVENT_0_POLARITY, 1, key::kAppliedFromGetter).boardWide()  // FG_HIGH
    .described("Select the signal polarity for the custom signal event 0");
// Default 2002, flash, gives event 1 one signal per frame, while event 0's default ExSync gives
// one per line.
inline constexpr ParameterDefinition FG_CUSTOM_SIGNAL_EVENT_1_SOURCE = setting("FG_CUSTOM_SIGNAL_EVENT_1_SOURCE", sdk::FG_CUSTOM_SIGNAL_EVENT_1_SOURCE, 2002, key::kAppliedFromGetter).boardWide()  // FG_SIGNAL_CAM0_FLASH
    .described("Select the signal source for the custom signal event 1");
inline constexpr ParameterDefinition FG_CUSTOM_SIGNAL_EVENT_1_POLARITY = setting("FG_CUSTOM_SIGNAL_EVENT_1_POLARITY", sdk::FG_CUSTOM_SIGNAL_EVENT_1_POLARITY, 1, key::kAppliedFromGetter).boardWide()  // FG_HIGH
    .described("Select the signal polarity for the custom signal event 1");

}  // namespace velk::applets::param
// NOLINTEND(readability-identifier-naming)
