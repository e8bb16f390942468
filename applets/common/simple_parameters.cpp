/*
 * Setters check a value (membership in an enum table, or a minimum-to-maximum range), keep it in
 * the process's shadow slot and write it to that process's register through keepAndWrite. Their
 * getters answer from the shadow, not the hardware, while CqReading32 keeps nothing and reads its
 * register on every get.
 */
#include "simple_parameters.h"

#include <cstring>

namespace velk::applets {

namespace {

void keepAndWrite(AppletBase& applet, int process, std::int32_t id, std::int32_t value, Twin target, bool throwFlag) {
    guardedSet(shadowInt32(applet, process, id), value, throwFlag, [&] {
        // A target with no slot for this process (kNoSlot) keeps the value in the shadow only,
        // with no register write.
        if (target.of(process) != kNoSlot) writeCq32(applet, target.of(process), process, static_cast<std::uint32_t>(value));
    });
}

}  // namespace

void EnumToCq::set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const {
    if (!isEnumValue(*table_, value.int32)) return refuseValue(throwFlag);
    keepAndWrite(applet, process, id_, value.int32, target_, throwFlag);
}

void EnumToCq::get(AppletBase& applet, int process, void* value) const {
    requireOutput(value);
    storeAnswer<std::int32_t>(value, shadowInt32(applet, process, id_));
}

void RangeToCq::set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const {
    // The check runs on the unsigned form, so -1 is compared as 4294967295.
    const auto number = static_cast<std::uint32_t>(value.int32);
    if (number < minimum_ || number > maximum_) return refuseValue(throwFlag);
    keepAndWrite(applet, process, id_, value.int32, target_, throwFlag);
}

void RangeToCq::get(AppletBase& applet, int process, void* value) const {
    requireOutput(value);
    storeAnswer<std::int32_t>(value, shadowInt32(applet, process, id_));
}

void CqReading32::get(AppletBase& applet, int process, void* value) const {
    requireOutput(value);
    storeAnswer<std::int32_t>(value, static_cast<std::int32_t>(readCq32(applet, source_.of(process), process)));
}

}  // namespace velk::applets
