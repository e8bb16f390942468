/*
 * AnalyzerClear checks the value against its enum table, keeps it in the process's shadow slot
 * and, through guardedSet, pulses the clear register with 1 and then 0; its get answers from that
 * shadow. AnalyzerDifference reads a 64-bit count and returns it through extendAnalyzerDifference.
 */
#include "signal_analyzer.h"

namespace velk::applets {

void AnalyzerClear::set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const {
    if (!isEnumValue(*table_, value.int32)) return refuseValue(throwFlag);
    guardedSet(shadowInt32(applet, process, id_), value.int32, throwFlag, [&] {
        // Writing 1 and then 0 leaves the register at 0 after each set.
        writeCq32(applet, clear_.of(process), process, 1);
        writeCq32(applet, clear_.of(process), process, 0);
    });
}

void AnalyzerClear::get(AppletBase& applet, int process, void* value) const {
    storeAnswer(value, shadowInt32(applet, process, id_));
}

void AnalyzerDifference::get(AppletBase& applet, int process, void* value) const {
    requireOutput(value);
    std::uint64_t raw = 0;
    readCq(applet, difference_.of(process), process, &raw, FG_VALUE_TYPE_INT64);
    storeAnswer(value, extendAnalyzerDifference(raw));
}

}  // namespace velk::applets
