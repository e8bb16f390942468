// Software requests for trigger pulses and the trigger queue of an area
// trigger half: the request with its checks and pacing, the busy flag and
// fill levels read from the design, and the queue mode.
// SoftwareTriggerBinding binds them to each camera's half of the board's
// trigger module.
#pragma once

#include <chrono>
#include <cstdint>
#include <string_view>

#include "area_trigger/trigger_generators.h"
#include "area_trigger/trigger_input.h"
#include "engine/cq_access.h"
#include "engine/info_tree.h"
#include "engine/parameter_table.h"
#include "engine/process_layout.h"
#include "engine/sdk_ids.h"
#include "engine/simple_parameters.h"

namespace velk::applets {

// What differs between the applets' software triggers and queues.
// The trigger-queue mode whose words the design holds (it starts with the
// queue off); a mode chosen in the generator mode waits beside it.
struct TriggerQueueState {
    std::int32_t modeWritten = 0;

    static TriggerQueueState startOf(const AppletTables&) { return {}; }
};

struct SoftwareTriggerConstants {
    const EnumTable* queueModeTable;      // off and on
    std::uint32_t unqueuedPeriod;         // minimum period register with the queue off
    std::chrono::nanoseconds pulsePause;  // between two requested pulses
    std::uint32_t minimumThreshold;       // of the queue's fill-level events
    std::uint32_t maximumThreshold;
};

struct SoftwareTriggerConfig : SoftwareTriggerConstants {
    const TriggerGeneratorConfig* generators;
    std::int32_t sendId;
    std::int32_t queueModeId;
    std::int32_t modeId;
    std::int32_t stateId;
    std::int32_t multiplyPulsesId;

    PerCamera request;          // 2 asks for one pulse
    PerCamera generatorStatus;  // non-zero while the generator waits at its minimum period
    PerCamera queueValue;       // pulses waiting in the queue
    PerCamera queueStatus;      // the board's monitoring word
    PerCamera queueFullValue;
    PerCamera queueEnabled;
};

// Writes the queue words of the stored queue mode as the queue-mode setter
// does outside the generator mode: on, the period from the stored frame rate
// (with its timing check), the full value and the enable; off, the unqueued
// period, a full value of 1 and the enable cleared; the design then holds
// the stored mode. A library code is thrown.
void writeTriggerQueue(AppletBase& applet, int process, const SoftwareTriggerConfig& config);

// Waits at least `interval`, spinning on the steady clock.
void busyWait(std::chrono::nanoseconds interval);

// 1 when a software request would find the previous one pending; 0 outside the software mode.
std::int32_t softwareTriggerIsBusy(AppletBase& applet, int process, const SoftwareTriggerConfig& config);
// Pulses waiting in the queue; 0 where the mode or state uses no queue.
std::uint32_t triggerQueueFillLevel(AppletBase& applet, int process, const SoftwareTriggerConfig& config);

class SendSoftwareTriggerHandler final : public ParameterHandler {
public:
    explicit constexpr SendSoftwareTriggerHandler(const SoftwareTriggerConfig* config) : config_(config) {}
    void set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const override;
    void get(AppletBase& applet, int process, void* value) const override;

private:
    const SoftwareTriggerConfig* config_;
};

class TriggerQueueModeHandler final : public ParameterHandler {
public:
    explicit constexpr TriggerQueueModeHandler(const SoftwareTriggerConfig* config) : config_(config) {}
    void set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const override;
    void get(AppletBase& applet, int process, void* value) const override;

private:
    const SoftwareTriggerConfig* config_;
};

// The read-only values: busy flag, queue fill level and the software
// trigger's fill level in pulses.
class SoftwareTriggerReading final : public ParameterHandler {
public:
    enum class What : std::uint8_t { Busy, QueueFillLevel, SoftwareFillLevel };
    constexpr SoftwareTriggerReading(const SoftwareTriggerConfig* config, What what) : config_(config), what_(what) {}
    void get(AppletBase& applet, int process, void* value) const override;

private:
    const SoftwareTriggerConfig* config_;
    What what_;
};

// ---- binding ----

// The software trigger and the trigger queue of each camera's half of the
// board's trigger module, over the half's generators.
template <const ProcessLayout& kLayout, const TriggerGeneratorConfig& kGenerators,
          const SoftwareTriggerConstants& kConstants>
class SoftwareTriggerBinding {
public:
    static constexpr SoftwareTriggerConfig kConfig{
        kConstants,
        &kGenerators,
        sdk::FG_SENDSOFTWARETRIGGER,
        sdk::FG_TRIGGERQUEUE_MODE,
        sdk::FG_AREATRIGGERMODE,
        sdk::FG_TRIGGERSTATE,
        sdk::FG_TRIGGER_MULTIPLY_PULSES,
        cameraSlots(kLayout, "Device1_Process{board}_Trigger_TriggerCam{cam}_TriggerMode_SoftwareTrigger_Mode"),
        cameraSlots(kLayout,
                    "Device1_Process{board}_Trigger_TriggerCam{cam}_Generators_Generator_MaximumReached_Status"),
        cameraSlots(kLayout, "Device1_Process{board}_Trigger_TriggerCam{cam}_Generators_QueueValue_Status"),
        sharedSlots(kLayout, kMonitoringWord),
        cameraSlots(kLayout, "Device1_Process{board}_Trigger_TriggerCam{cam}_Generators_Queue_QueueFullValue_Number"),
        cameraSlots(kLayout, "Device1_Process{board}_Trigger_TriggerCam{cam}_Generators_Queue_QueueEnabled_Select"),
    };


private:
    static constexpr SendSoftwareTriggerHandler kSend{&kConfig};
    static constexpr TriggerQueueModeHandler kQueueMode{&kConfig};
    static constexpr SoftwareTriggerReading kBusy{&kConfig, SoftwareTriggerReading::What::Busy};
    static constexpr SoftwareTriggerReading kQueueFillLevel{&kConfig, SoftwareTriggerReading::What::QueueFillLevel};
    static constexpr SoftwareTriggerReading kSoftwareFillLevel{&kConfig,
                                                               SoftwareTriggerReading::What::SoftwareFillLevel};
    // The queue's event thresholds: the design raises its fill-level events there.
    static constexpr RangeToCq kOnThreshold{
        sdk::FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD, kConstants.minimumThreshold, kConstants.maximumThreshold,
        cameraSlots(kLayout, "Device1_Process{board}_Trigger_TriggerCam{cam}_Hysteresis_OnLevel_Number")};
    static constexpr RangeToCq kOffThreshold{
        sdk::FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD, kConstants.minimumThreshold, kConstants.maximumThreshold,
        cameraSlots(kLayout, "Device1_Process{board}_Trigger_TriggerCam{cam}_Hysteresis_OffLevel_Number")};

public:
    static constexpr HandlerBinding kBindings[] = {
        {sdk::FG_SENDSOFTWARETRIGGER, &kSend},
        {sdk::FG_SOFTWARETRIGGER_IS_BUSY, &kBusy},
        {sdk::FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL, &kSoftwareFillLevel},
        {sdk::FG_TRIGGERQUEUE_MODE, &kQueueMode},
        {sdk::FG_TRIGGERQUEUE_FILLLEVEL, &kQueueFillLevel},
        {sdk::FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD, &kOnThreshold},
        {sdk::FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD, &kOffThreshold},
    };
};

}  // namespace velk::applets
