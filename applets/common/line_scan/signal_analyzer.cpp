/*
 * Reads one camera's analyzer difference from the design as a 64-bit word, then returns it
 * sign-extended from bit 32.
 */
#include "line_scan/signal_analyzer.h"

namespace velk::applets {

void AnalyzerDifference::get(AppletBase& applet, int process, void* value) const {
    requireOutput(value);
    std::uint64_t raw = 0;
    readCq(applet, difference_.of(process), process, &raw, FG_VALUE_TYPE_INT64);
    storeAnswer(value, extendAnalyzerDifference(raw));
}

}  // namespace velk::applets
