// Castrel's handlers of the line trigger, ExSync and shaft encoder, each
// bound once for both cameras.
#include <cstdint>

#include "castrel_handlers.h"
#include "castrel_tree.h"
#include "line_trigger.h"
#include "shaft_encoder.h"
#include "simple_parameters.h"

namespace velk::castrel {

namespace {

constexpr std::int32_t kLineTriggerMode = 8102;
constexpr std::int32_t kLinePeriod = 96;
constexpr std::int32_t kLineExposure = 10030;
constexpr std::int32_t kLineTriggerDelay = 8900;
constexpr std::int32_t kExsyncOn = 8300;
constexpr std::int32_t kExsyncPolarity = 8420;
constexpr std::int32_t kLineTriggerInSource = 8112;
constexpr std::int32_t kLineTriggerInPolarity = 8115;
constexpr std::int32_t kLineTriggerDebouncing = 110063;
constexpr std::int32_t kLineDownscale = 24040;
constexpr std::int32_t kLineDownscaleInit = 24050;
constexpr std::int32_t kShaftEncoderOn = 9110;
constexpr std::int32_t kShaftEncoderMode = 110065;
constexpr std::int32_t kShaftEncoderInSource = 9100;
constexpr std::int32_t kShaftEncoderLeading = 9120;
constexpr std::int32_t kCompensationEnable = 200370;
constexpr std::int32_t kCompensationCount = 200371;

constexpr const applets::EnumTable* table(std::size_t position) { return &kCastrelEnumTables[position]; }

constexpr applets::ShaftEncoderConfig kShaftEncoder{
    kShaftEncoderOn,
    kShaftEncoderMode,
    {kShaftEncoderMode, kShaftEncoderInSource, kShaftEncoderLeading, kCompensationEnable, kCompensationCount},
    table(enum_table::kOnOff),
    table(enum_table::kShaftEncoderFilter),
    twin("Device1_Process0_Trigger_Trigger_EncoderABMode", "Device1_Process1_Trigger_Trigger_EncoderABMode"),
};

constexpr applets::LineTriggerModeRow kModes[] = {
    {1, 0, true},   // GRABBER_CONTROLLED
    {2, 1, false},  // ASYNC_TRIGGER
    {6, 2, true},   // GRABBER_CONTROLLED_GATED
    {5, 3, false},  // ASYNC_GATED
};

constexpr std::int32_t kExternalInputs[] = {
    kLineTriggerInSource, kLineTriggerInPolarity, kLineTriggerDebouncing, kLineDownscale, kLineDownscaleInit,
    kShaftEncoderOn,
};

// Times in steps of 0.008 us: the period up to 2^18 - 1 steps, exposure up to
// 2^17 - 1; the shared prescale counts 24 ns (125 steps in 3 us).
constexpr applets::LineTriggerConfig kLineTrigger{
    kLineTriggerMode,
    kLinePeriod,
    kLineExposure,
    kLineTriggerDelay,
    kLineTriggerDebouncing,
    kModes,
    kExternalInputs,
    &kShaftEncoder,
    {0.512, 2097.144},
    {0.512, 1048.568},
    0.0,
    {0.008, 30.0},
    125.0,
    3.0,
    twin("Device1_Process0_Trigger_Trigger_LineTriggerMode", "Device1_Process1_Trigger_Trigger_LineTriggerMode"),
    twin("Device1_Process0_Trigger_Trigger_ExsyncPeriod", "Device1_Process1_Trigger_Trigger_ExsyncPeriod"),
    twin("Device1_Process0_Trigger_Trigger_ExsyncExposure", "Device1_Process1_Trigger_Trigger_ExsyncExposure"),
    twin("Device1_Process0_Trigger_Trigger_Exsync2Delay", "Device1_Process1_Trigger_Trigger_Exsync2Delay"),
    twin("Device1_Process0_Trigger_Trigger_LineTrgDebouncingTime",
         "Device1_Process1_Trigger_Trigger_LineTrgDebouncingTime"),
    shared("Device1_Process2_Trigger_Inputs_Debounce8_Prescale_Period"),
};

constexpr applets::LineTriggerMode kMode{&kLineTrigger};
constexpr applets::LineTriggerTime kPeriod{&kLineTrigger, applets::LineTriggerTime::Kind::Period};
constexpr applets::LineTriggerTime kExposure{&kLineTrigger, applets::LineTriggerTime::Kind::Exposure};
constexpr applets::LineTriggerTime kDelay{&kLineTrigger, applets::LineTriggerTime::Kind::Delay};
constexpr applets::LineTriggerDebouncing kDebouncing{&kLineTrigger};
constexpr applets::EnumToCq kExsyncEnable{
    kExsyncOn, table(enum_table::kOnOff),
    twin("Device1_Process0_Trigger_Trigger_ExsyncEnable", "Device1_Process1_Trigger_Trigger_ExsyncEnable")};
constexpr applets::EnumToCq kExsyncPolarityHandler{
    kExsyncPolarity, table(enum_table::kOutputPolarity),
    twin("Device1_Process0_Trigger_Trigger_ExsyncPolarity", "Device1_Process1_Trigger_Trigger_ExsyncPolarity"),
    applets::Written::Inverted};
// Signal A is the line trigger input; the encoder's signal B has its own.
constexpr applets::LineInputSource kSourceA{{
    kLineTriggerInSource,
    table(enum_table::kTriggerInputSource),
    0,
    twin("Device1_Process0_Trigger_Trigger_LineTrgInSourceA", "Device1_Process1_Trigger_Trigger_LineTrgInSourceA"),
    twin("Device1_Process0_Trigger_InputSignal_LineTrgInSourceA_Input_Select",
         "Device1_Process1_Trigger_InputSignal_LineTrgInSourceA_Input_Select"),
}};
constexpr applets::LineInputSource kSourceB{{
    kShaftEncoderInSource,
    table(enum_table::kTriggerInputSource),
    1,
    twin("Device1_Process0_Trigger_Trigger_LineTrgInSourceB", "Device1_Process1_Trigger_Trigger_LineTrgInSourceB"),
    twin("Device1_Process0_Trigger_InputSignal_LineTrgInSourceB_Input_Select",
         "Device1_Process1_Trigger_InputSignal_LineTrgInSourceB_Input_Select"),
}};
constexpr applets::EnumToCq kInputPolarity{
    kLineTriggerInPolarity, table(enum_table::kTriggerInputPolarity),
    twin("Device1_Process0_Trigger_Trigger_LineTrgInPolarity", "Device1_Process1_Trigger_Trigger_LineTrgInPolarity")};
constexpr applets::RangeToCq kDownscale{
    kLineDownscale, 1, 255,
    twin("Device1_Process0_Trigger_Trigger_LineTrgDownscaler", "Device1_Process1_Trigger_Trigger_LineTrgDownscaler")};
constexpr applets::RangeToCq kPhase{
    kLineDownscaleInit, 1, 255,
    twin("Device1_Process0_Trigger_Trigger_LineTrgPhase", "Device1_Process1_Trigger_Trigger_LineTrgPhase")};

constexpr applets::ShaftEncoderOn kEncoderOn{&kShaftEncoder};
constexpr applets::ShaftEncoderFilter kEncoderFilter{&kShaftEncoder};
constexpr applets::EnumToCq kLeading{
    kShaftEncoderLeading, table(enum_table::kLeadingSignal),
    twin("Device1_Process0_Trigger_Trigger_EncoderABLead", "Device1_Process1_Trigger_Trigger_EncoderABLead")};
constexpr applets::EnumToCq kCompensation{
    kCompensationEnable, table(enum_table::kOnOff),
    twin("Device1_Process0_Trigger_Trigger_EncoderCompensation",
         "Device1_Process1_Trigger_Trigger_EncoderCompensation")};
// A 20-bit counter.
constexpr applets::CompensationCount kCount{
    kCompensationCount, 0xFFFFF,
    twin("Device1_Process0_Trigger_Trigger_EncoderCompensationCount",
         "Device1_Process1_Trigger_Trigger_EncoderCompensationCount")};

constexpr applets::HandlerBinding kLineTriggerHandlers[] = {
    {kLineTriggerMode, &kMode},
    {kLinePeriod, &kPeriod},
    {kLineExposure, &kExposure},
    {kLineTriggerDelay, &kDelay},
    {kExsyncOn, &kExsyncEnable},
    {kExsyncPolarity, &kExsyncPolarityHandler},
    {kLineTriggerInSource, &kSourceA},
    {kLineTriggerInPolarity, &kInputPolarity},
    {kLineTriggerDebouncing, &kDebouncing},
    {kLineDownscale, &kDownscale},
    {kLineDownscaleInit, &kPhase},
    {kShaftEncoderOn, &kEncoderOn},
    {kShaftEncoderMode, &kEncoderFilter},
    {kShaftEncoderInSource, &kSourceB},
    {kShaftEncoderLeading, &kLeading},
    {kCompensationEnable, &kCompensation},
    {kCompensationCount, &kCount},
};

}  // namespace

applets::HandlerSet lineTriggerHandlers() { return kLineTriggerHandlers; }

}  // namespace velk::castrel
