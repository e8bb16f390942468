/*
 * Implements the read-only identity and board-status handlers. Constants answer from the handler
 * itself. Design readings call the library's typed getter with their slot's CQ id and the process
 * as DMA index, and a nonzero library result is thrown as the error code.
 */
#include "image_path/board_status.h"

#include <cstring>
#include <string>

#include "engine/applet_base.h"

namespace velk::applets {

namespace {

void refuseNull(const void* value) {
    if (value == nullptr) throw std::int32_t{ErrBadArgument};
}

}  // namespace

void ConstantInt32::get(AppletBase&, int, void* value) const {
    refuseNull(value);
    std::memcpy(value, &value_, sizeof value_);
}

std::string DesignFileName::getText(AppletBase& applet, int) const {
    return std::string(applet.definition().name) + ".hap";
}

void DesignReading::get(AppletBase& applet, int process, void* value) const {
    refuseNull(value);
    // The value goes straight into the caller's buffer, so that buffer must hold the handler's
    // value type, for example eight bytes for FG_VALUE_TYPE_UINT64.
    const std::int32_t result =
        applet.libraryGetParameterWithType(applet.cqId(slot_), value, static_cast<std::uint32_t>(process), valueType_);
    if (result != 0) throw result;
}

std::string DesignReading::getText(AppletBase& applet, int process) const {
    return applet.readDesignText(applet.cqId(slot_), process);
}

void AlternativeBoardDetection::get(AppletBase& applet, int process, void* value) const {
    refuseNull(value);
    std::int32_t reported = 0;
    const std::int32_t result = applet.libraryGetParameterWithType(
        applet.cqId(slot_), &reported, static_cast<std::uint32_t>(process), FG_VALUE_TYPE_UINT32);
    if (result != 0) throw result;
    // Off is stored first, so a report other than 0 or 1 leaves the caller holding 0 when
    // ErrFailure is thrown.
    const std::int32_t off = 0;
    std::memcpy(value, &off, sizeof off);
    if (reported != 0 && reported != 1) throw std::int32_t{ErrFailure};
    const std::int32_t answer = reported == 0 ? 1 : 0;
    std::memcpy(value, &answer, sizeof answer);
}

}  // namespace velk::applets
