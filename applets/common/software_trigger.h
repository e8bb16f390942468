// Software requests for trigger pulses and the trigger queue of an area
// trigger half: the request with its checks and pacing, the busy flag and
// fill levels read from the design, and the queue mode.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>

#include "cq_access.h"
#include "info_tree.h"
#include "parameter_table.h"
#include "trigger_generators.h"

namespace velk::applets {

struct SoftwareTriggerConfig {
    const TriggerGeneratorConfig* generators;
    std::int32_t sendId;
    std::int32_t queueModeId;
    std::int32_t modeId;
    std::int32_t stateId;
    std::int32_t multiplyPulsesId;
    const EnumTable* queueModeTable;

    Twin request;          // 2 asks for one pulse
    Twin generatorStatus;  // non-zero while the generator waits at its minimum period
    Twin queueValue;       // pulses waiting in the queue
    Twin queueStatus;      // status word both halves share
    Twin queueFullValue;
    Twin queueEnabled;
    std::array<std::uint32_t, 2> queueFullBit;  // bit of the status word, by process
    std::uint32_t unqueuedPeriod;               // minimum period register with the queue off
    std::chrono::nanoseconds pulsePause;        // between two requested pulses
};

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

}  // namespace velk::applets
