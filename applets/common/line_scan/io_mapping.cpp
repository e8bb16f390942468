/*
 * Handles the output-mapping parameters of a line-scan I/O block. These cover each output's source
 * and polarity, the legacy combined camera-control codes, and the legacy bit mask of static level
 * outputs. OutputSignalSelect turns a source and polarity pair into the design's select index and
 * invert bit and writes both. LegacyCcSelect and LegacyLevelOutputs write no design slots
 * themselves: they call other parameters' handlers, found through the applet's parameter table,
 * with the throw flag set. A board output's pair is read from the applet's shared shadow and a
 * camera output's pair from the process shadow, and pairHalf chooses between the two.
 */
#include "line_scan/io_mapping.h"

#include <stdexcept>
#include <string>

namespace velk::applets {

namespace {

// A board output's half in the applet's shared shadow; a missing field is a
// fault of the applet's tables.
std::int32_t& sharedInt32(AppletBase& applet, std::int32_t id) {
    framework::ProcessShadow& shared = applet.sharedShadow();
    const int field = shared.fieldOf(id);
    // A missing field means the applet's tables disagree with the bindings, which is raised as a
    // logic_error rather than an SDK error code.
    if (field < 0) throw std::logic_error("no shared shadow field for SDK id " + std::to_string(id));
    return shared.int32(static_cast<std::size_t>(field));
}

// The value a pair's half answers with: the shared copy for a board output,
// the process's own shadow for a camera's.
std::int32_t& pairHalf(AppletBase& applet, int process, const SelectableOutput& output, std::int32_t id) {
    return output.board ? sharedInt32(applet, id) : shadowInt32(applet, process, id);
}

const ParameterHandler& handlerOfId(AppletBase& applet, std::int32_t id) {
    const ParameterRow* row = applet.findParameter(id);
    // An id with no row is raised as a logic_error.
    if (row == nullptr) throw std::logic_error("no parameter with SDK id " + std::to_string(id));
    return applet.handlerOf(*row);
}

// Another parameter's setter, failing loudly so that the caller rolls back.
void setThrough(AppletBase& applet, int process, std::int32_t id, std::int32_t value) {
    handlerOfId(applet, id).set(applet, process, ParameterValue::ofInt32(value), true);
}

std::int32_t getThrough(AppletBase& applet, int process, std::int32_t id) {
    std::int32_t value = 0;
    handlerOfId(applet, id).get(applet, process, &value);
    return value;
}

}  // namespace

void OutputSignalSelect::set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const {
    const SelectableOutput& output = *output_;
    const bool source = half_ == Half::Source;
    // The value is checked against the table of its own half, either the sources or the
    // polarities.
    if (!isEnumValue(source ? *output.sources : *output.polarities, value.int32)) return refuseValue(throwFlag);
    const std::int32_t id = source ? output.sourceId : output.polarityId;
    const std::int32_t otherId = source ? output.polarityId : output.sourceId;
    // The guarded value is the process shadow even for a board output, whose answer comes from the
    // shared copy written at the end.
    guardedSet(shadowInt32(applet, process, id), value.int32, throwFlag, [&] {
        const std::int32_t other = pairHalf(applet, process, output, otherId);
        // With the dual-camera table, source 1011 and polarity 0 give select 22 and invert 1. GND
        // gives 0 and 0, and VCC gives 0 and 1, whatever the polarity.
        const SignalSelect selected = source ? translateSignalSource(output.signals->sources, value.int32, other)
                                             : translateSignalSource(output.signals->sources, other, value.int32);
        writeCq32(applet, output.select.of(process), process, selected.select);
        writeCq32(applet, output.invert.of(process), process, selected.invert);
        // Only now does the board's copy name what the design selects.
        if (output.board) sharedInt32(applet, id) = value.int32;
    });
}

void OutputSignalSelect::get(AppletBase& applet, int process, void* value) const {
    requireOutput(value);
    const std::int32_t id = half_ == Half::Source ? output_->sourceId : output_->polarityId;
    storeAnswer(value, pairHalf(applet, process, *output_, id));
}

void LegacyCcSelect::set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const {
    const LegacyCcSelectConfig& config = *config_;
    if (!isEnumValue(*config.codes, value.int32)) return refuseValue(throwFlag);
    guardedSet(shadowInt32(applet, process, config.id), value.int32, throwFlag, [&] {
        const SignalTables& signals = *config.signals;
        // On process 1, whose ExSync is 2010, code 7 gives signal 2011 with polarity 0, and code
        // 1000 gives 1001 with polarity 0.
        const auto translated = translateCcSource(signals.legacy, signals.cameraExsync[process], value.int32);
        // For kLegacyOther the code is stored but the line's source and polarity stay as they are.
        if (!translated) return;
        // The source is written first with the old polarity, then the polarity setter rewrites the
        // pair using the new source it finds stored.
        setThrough(applet, process, config.sourceId, translated->signal);
        setThrough(applet, process, config.polarityId, translated->polarity);
    });
}

void LegacyCcSelect::get(AppletBase& applet, int process, void* value) const {
    requireOutput(value);
    const LegacyCcSelectConfig& config = *config_;
    const SignalTables& signals = *config.signals;
    // Source 2012 with polarity 1 on process 1 answers 2. A signal the legacy table lacks, such as
    // 2017, answers -1.
    storeAnswer(value, reverseCcSource(signals.legacy, signals.cameraExsync[process],
                                       getThrough(applet, process, config.sourceId),
                                       getThrough(applet, process, config.polarityId)));
}

void LegacyLevelOutputs::set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const {
    const LegacyLevelOutputsConfig& config = *config_;
    // With two source ids this gives 3, so the values -1 through 3 are accepted.
    const std::int32_t highest = (std::int32_t{1} << config.sourceIds.size()) - 1;
    if (value.int32 < -1 || value.int32 > highest) return refuseValue(throwFlag);
    guardedSet(shadowInt32(applet, process, config.id), value.int32, throwFlag, [&] {
        // A value of -1 is stored, but every output keeps its source.
        if (value.int32 == -1) return;
        for (std::size_t bit = 0; bit < config.sourceIds.size(); ++bit) {
            // With kLevelOutputSourceIds, the value 2 sets GPO 3 to GND and GPO 7 to VCC.
            const bool high = (value.int32 >> bit & 1) != 0;
            setThrough(applet, process, config.sourceIds[bit], high ? kSignalVcc : kSignalGnd);
        }
    });
}

void LegacyLevelOutputs::get(AppletBase& applet, int process, void* value) const {
    requireOutput(value);
    std::int32_t levels = 0;
    for (std::size_t bit = 0; bit < config_->sourceIds.size(); ++bit) {
        const std::int32_t source = getThrough(applet, process, config_->sourceIds[bit]);
        if (source == kSignalVcc) {
            levels |= std::int32_t{1} << bit;
        } else if (source != kSignalGnd) {
            levels = -1;
            break;
        }
    }
    storeAnswer(value, levels);
}

}  // namespace velk::applets
