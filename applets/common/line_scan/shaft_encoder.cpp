/*
 * Handlers for the shaft encoder's switch and filter, which share the design's A/B mode slot. The
 * switch writes the stored filter code there when on and 0 when off. The filter is always stored,
 * but reaches the slot only while the switch is on. A switch the design took also sets the access
 * flags of the encoder's dependent parameters.
 */
#include "line_scan/shaft_encoder.h"

namespace velk::applets {

namespace {

constexpr std::int32_t kReadOnly = 1;

// The access flag of a process's node; read only when the tree has no such
// node, so that a missing node never makes anything writable.
std::int32_t nodeAccess(AppletBase& applet, int process, std::int32_t id) {
    const auto nodes = applet.parameterNodes.find(process);
    if (nodes == applet.parameterNodes.end()) return kReadOnly;
    const ParameterInfoNode* node = nodes->second.find(id);
    return node != nullptr ? node->accessFlags : kReadOnly;
}

}  // namespace

void setEncoderDependentsAccess(AppletBase& applet, int process, const ShaftEncoderConfig& config,
                                std::int32_t accessFlags) {
    for (std::int32_t id : config.dependentIds) setInfoAccess(applet, process, id, accessFlags);
}

void ShaftEncoderOn::set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const {
    if (!isEnumValue(*config_->onOff, value.int32)) return refuseValue(throwFlag);
    const bool on = value.int32 == 1;
    const bool written = guardedSet(shadowInt32(applet, process, config_->onId), value.int32, throwFlag, [&] {
        // For example, with filter 2 stored, switching on writes 2 and switching off writes 0, so
        // the filter chosen while off takes effect at the next switch-on.
        const std::int32_t code = on ? shadowInt32(applet, process, config_->filterId) : 0;
        writeCq32(applet, config_->abMode.of(process), process, static_cast<std::uint32_t>(code));
    });
    // The flags follow only a switch the design took.
    if (written) {
        // When the switch is on, the dependents copy the switch node's own flag. So while a
        // grabber-controlled line trigger mode keeps the switch read only, the dependents stay
        // read only too.
        setEncoderDependentsAccess(applet, process, *config_, on ? nodeAccess(applet, process, config_->onId) : kReadOnly);
    }
}

void ShaftEncoderOn::get(AppletBase& applet, int process, void* value) const {
    storeAnswer(value, shadowInt32(applet, process, config_->onId));
}

void ShaftEncoderFilter::set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const {
    if (!isEnumValue(*config_->filters, value.int32)) return refuseValue(throwFlag);
    guardedSet(shadowInt32(applet, process, config_->filterId), value.int32, throwFlag, [&] {
        // Writing while off would start the encoder, which must stay at code 0.
        if (shadowInt32(applet, process, config_->onId) != 0) {
            writeCq32(applet, config_->abMode.of(process), process, static_cast<std::uint32_t>(value.int32));
        }
    });
}

void ShaftEncoderFilter::get(AppletBase& applet, int process, void* value) const {
    storeAnswer(value, shadowInt32(applet, process, config_->filterId));
}

void CompensationCount::set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const {
    setter_.set(applet, process, value, throwFlag);
}

void CompensationCount::get(AppletBase& applet, int process, void* value) const {
    reader_.get(applet, process, value);
}

}  // namespace velk::applets
