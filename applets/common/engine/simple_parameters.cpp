/*
 * Implements the plainest handlers. Each setter checks the value against an enumeration table or a
 * range and refuses it through refuseValue, then hands the process's shadow, the value and a write
 * to the design to guardedSet. Each getter answers from that shadow, except CqReading32, which
 * reads the design at every request. PerCamera picks the CQ slot of the requesting process.
 */
#include "engine/simple_parameters.h"

#include <cstring>

namespace velk::applets {

namespace {

// Shared by the 32-bit setters: the shadow keeps `value` as it was set, while `written` is what
// reaches the design, so an inverted enumeration still answers its own value.
void keepAndWrite(AppletBase& applet, int process, std::int32_t id, std::int32_t value, PerCamera target, bool throwFlag,
                  std::uint32_t written) {
    guardedSet(shadowInt32(applet, process, id), value, throwFlag, [&] {
        // A kNoSlot target is a parameter the design lacks, so its value is only kept in the
        // shadow.
        if (target.of(process) != kNoSlot) writeCq32(applet, target.of(process), process, written);
    });
}

}  // namespace

void EnumToCq::set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const {
    if (!isEnumValue(*table_, value.int32)) return refuseValue(throwFlag);
    // Inverted maps 0 to 1 and any other accepted value to 0, so a polarity of 1 writes 0.
    const auto written = static_cast<std::uint32_t>(written_ == Written::Inverted ? value.int32 == 0 : value.int32);
    keepAndWrite(applet, process, id_, value.int32, target_, throwFlag, written);
}

void EnumToCq::get(AppletBase& applet, int process, void* value) const {
    requireOutput(value);
    storeAnswer<std::int32_t>(value, shadowInt32(applet, process, id_));
}

void RangeToCq::set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const {
    // The comparison is unsigned, so a negative request such as -1 becomes 4294967295 and falls
    // outside any range whose maximum is smaller.
    const auto number = static_cast<std::uint32_t>(value.int32);
    if (number < minimum_ || number > maximum_) return refuseValue(throwFlag);
    keepAndWrite(applet, process, id_, value.int32, target_, throwFlag, number);
}

void RangeToCq::get(AppletBase& applet, int process, void* value) const {
    requireOutput(value);
    storeAnswer<std::int32_t>(value, shadowInt32(applet, process, id_));
}

void RealRangeToCq::set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const {
    // Written so that NaN fails the test as well.
    const double number = value.real;
    if (!(number >= minimum_ && number <= maximum_)) return refuseValue(throwFlag);
    guardedSet(shadowDouble(applet, process, id_), number, throwFlag,
               [&] { writeCq(applet, target_.of(process), process, &number, FG_VALUE_TYPE_DOUBLE); });
}

void RealRangeToCq::get(AppletBase& applet, int process, void* value) const {
    storeAnswer<double>(value, shadowDouble(applet, process, id_));
}

void ApplyClear::set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const {
    if (!isEnumValue(*table_, value.int32)) return refuseValue(throwFlag);
    guardedSet(shadowInt32(applet, process, id_), value.int32, throwFlag, [&] {
        writeCq32(applet, target_.of(process), process, command_);
        if (action_ == Action::Pulse) writeCq32(applet, target_.of(process), process, 0);
    });
}

void ApplyClear::get(AppletBase& applet, int process, void* value) const {
    storeAnswer(value, shadowInt32(applet, process, id_));
}

void CqReading32::get(AppletBase& applet, int process, void* value) const {
    requireOutput(value);
    // The unsigned reading is reinterpreted as int32, so 0xFFFFFFFF answers -1.
    storeAnswer<std::int32_t>(value, static_cast<std::int32_t>(readCq32(applet, source_.of(process), process)));
}

}  // namespace velk::applets
