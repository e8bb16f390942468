/*
 * Implements the handlers of a camera process's port, output format and status, each set or get
 * receiving the applet and a process index. Most setters check the value, then pass the shadow,
 * the new value, the throw flag and a write step to guardedSet, and most getters return the shadow
 * through storeShadow. The output format, bit alignment and custom shift are chained: the shift
 * setter re-runs the alignment setter, which re-runs the format setter with the stored format, so
 * every change ends in one shift computation and converter selection. The image-selector period
 * and phase each check against the other's shadow, and the status readers combine the overflow and
 * fill-level words with the library's status word.
 */
#include "image_path/camera_port.h"

#include <algorithm>
#include <cstring>

#include "engine/simple_parameters.h"

namespace velk::applets {

namespace {

// Common body of the getters that echo the last stored value: checks the output pointer, then
// stores the shadow of the id as an int32.
void storeShadow(AppletBase& applet, int process, std::int32_t id, void* out) {
    requireOutput(out);
    storeAnswer<std::int32_t>(out, shadowInt32(applet, process, id));
}

// The component width of one of the applet's formats; 0 for another value.
std::int32_t componentBitsOf(const OutputFormatConfig& config, std::int32_t format) {
    // Linear scan, first matching row wins; the 0 for an unknown format is what setOutputFormat
    // and setCustomBitShiftRight treat as "not offered".
    for (const EnumTableRow& row : *config.formats) {
        if (row.value == format) return row.componentBits;
    }
    return 0;
}

// The inputs of the process's output stage that start-up read from the design.
std::span<const OutputFormatInput> designInputs(AppletBase& applet, int process) {
    const ProcessDesignState& design = applet.designState(process);
    // Clamped to [0, kDesignTableSize]: a negative count gives an empty span, and a larger one is
    // cut so the span never reaches past outputFormatInputs.
    const auto count = static_cast<std::size_t>(
        std::clamp<std::int32_t>(design.outputFormatInputCount, 0, static_cast<std::int32_t>(kDesignTableSize)));
    return {design.outputFormatInputs, count};
}

}  // namespace

// ---- camera port ----------------------------------------------------------------

std::uint32_t bitsPerPixelOfCameraType(std::span<const CameraTypeRow> table, std::uint32_t cameraType) {
    for (const CameraTypeRow& row : table) {
        if (static_cast<std::uint32_t>(row.cameraType) == cameraType) return row.bitsPerPixel;
    }
    // An unknown type is thrown as an int32 error code rather than answered with 0 bits.
    throw std::int32_t{ErrFailure};
}

void CameraLinkCameraType::set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const {
    // The loop keeps the last matching row, so with a repeated code the later row's base mode is
    // the one written.
    const CameraTypeRow* type = nullptr;
    for (const CameraTypeRow& row : config_.types) {
        if (row.cameraType == value.int32) type = &row;
    }
    // An unknown code is refused before the shadow is touched.
    if (type == nullptr) return refuseValue(throwFlag);
    const bool done = guardedSet(shadowInt32(applet, process, config_.sdkId), value.int32, throwFlag,
                                 [&] {
                                     // A camera input without a base-mode slot takes one type
                                     // only: the shadow is updated and nothing is written.
                                     if (config_.baseMode.of(process) == kNoSlot) return;
                                     writeCq32(applet, config_.baseMode.of(process), process, type->baseMode);
                                 });
    // The region of interest is left as it is; only the limits offered for
    // the sensor size follow the new pixel width.
    if (done && config_.afterChange != nullptr) {
        // Errors of the limit refresh are dropped: the camera type is already stored and written,
        // so the set is not reported as failed.
        try {
            config_.afterChange(applet, process);
        } catch (std::int32_t) {
        }
    }
}

void CameraLinkCameraType::get(AppletBase& applet, int process, void* value) const {
    storeShadow(applet, process, config_.sdkId, value);
}

void LibraryRange::set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const {
    const std::int32_t number = value.int32;
    // Inclusive bounds; the timeout binding uses 2 to 2147483646, so 1 is refused.
    if (number < minimum_ || number > maximum_) return refuseValue(throwFlag);
    guardedSet(shadowInt32(applet, process, sdkId_), number, throwFlag, [&] {
        // The library takes the number as UINT32 with the process as its index; a nonzero result
        // is thrown as the error code from inside the write step.
        const std::int32_t result = applet.librarySetParameterWithType(
            libraryId_, &number, static_cast<std::uint32_t>(process), FG_VALUE_TYPE_UINT32);
        if (result != 0) throw result;
    });
}

void LibraryRange::get(AppletBase& applet, int process, void* value) const {
    storeShadow(applet, process, sdkId_, value);
}

void LibraryReading32::get(AppletBase& applet, int process, void* value) const {
    requireOutput(value);
    // Starts at 0; only its four bytes are copied into the caller's buffer.
    std::uint32_t answer = 0;
    const std::int32_t result = applet.libraryGetParameterWithType(
        libraryId_, &answer, static_cast<std::uint32_t>(process), FG_VALUE_TYPE_UINT32);
    if (result != 0) throw result;
    std::memcpy(value, &answer, sizeof answer);
}

// ---- image selector ---------------------------------------------------------------

void ImageSelectPeriod::set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const {
    // As unsigned, a negative value becomes huge and is refused like 0: -1 turns into 4294967295,
    // above any maximum period.
    const auto period = static_cast<std::uint32_t>(value.int32);
    if (period < 1 || period > config_.maximumPeriod) return refuseValue(throwFlag);
    guardedSet(shadowInt32(applet, process, config_.periodId), value.int32, throwFlag, [&] {
        const auto phase = static_cast<std::uint32_t>(shadowInt32(applet, process, config_.phaseId));
        // The stored phase must stay below the new period: lowering the period to 4 while the
        // phase is 5 fails with ErrOutOfRange.
        if (phase >= period) throw std::int32_t{ErrOutOfRange};
        writeCq32(applet, config_.periodSlot.of(process), process, period);
    });
}

void ImageSelectPeriod::get(AppletBase& applet, int process, void* value) const {
    storeShadow(applet, process, config_.periodId, value);
}

void ImageSelectPhase::set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const {
    // Same unsigned cast as the period: a negative phase exceeds maximumPhase and is refused.
    const auto phase = static_cast<std::uint32_t>(value.int32);
    if (phase > config_.maximumPhase) return refuseValue(throwFlag);
    guardedSet(shadowInt32(applet, process, config_.phaseId), value.int32, throwFlag, [&] {
        const auto period = static_cast<std::uint32_t>(shadowInt32(applet, process, config_.periodId));
        // A phase equal to the period is refused too: phase 3 with period 3 fails.
        if (phase >= period) throw std::int32_t{ErrOutOfRange};
        writeCq32(applet, config_.phaseSlot.of(process), process, phase);
    });
}

void ImageSelectPhase::get(AppletBase& applet, int process, void* value) const {
    storeShadow(applet, process, config_.phaseId, value);
}

// ---- output format ----------------------------------------------------------------

std::uint32_t computeOutputShift(AppletBase& applet, int process, const OutputFormatConfig& config,
                                 std::int32_t customShift, std::int32_t alignment, std::int32_t componentBits) {
    const std::int64_t maxBits = applet.designState(process).outputFormatMaxBits;
    std::int64_t shift = 0;
    switch (alignment) {
        case kRightAligned:
            // Right-aligned keeps at most rightAlignedBits: with maxBits 16, a 12-bit component
            // and rightAlignedBits 8, the shift is 16 - 8 = 8.
            shift = maxBits - std::min(componentBits, config.rightAlignedBits);
            break;
        case kLeftAligned:
            // Left-aligned: 16 - 12 = 4 for the same numbers.
            shift = maxBits - componentBits;
            break;
        case kCustomBitShift:
            // Custom adds the requested shift to the left-aligned one: 2 + 16 - 12 = 6; anything
            // above maxBits - 1 (15 here) is refused.
            shift = std::int64_t{customShift} + maxBits - componentBits;
            if (shift > maxBits - 1) throw std::int32_t{ErrOutOfRange};
            break;
        default:
            throw std::int32_t{ErrFailure};
    }
    // A component wider than the stage's output cannot be shifted into it:
    // a negative shift would reach the design as a huge unsigned one.
    if (shift < 0) throw std::int32_t{ErrOutOfRange};
    return static_cast<std::uint32_t>(shift);
}

void writeOutputShift(AppletBase& applet, int process, const OutputFormatConfig& config, std::int32_t customShift,
                      std::int32_t alignment, std::int32_t componentBits) {
    // The shift is computed before writeCq32 runs, so a refused shift writes nothing.
    writeCq32(applet, config.shiftSlot.of(process), process,
              computeOutputShift(applet, process, config, customShift, alignment, componentBits));
}

void updateCustomBitShiftRange(AppletBase& applet, int process, const OutputFormatConfig& config) {
    try {
        // The bound follows the stored format: a 12-bit format gives a maximum of 11; an unknown
        // format (0 bits) leaves the node as it was.
        const std::int32_t bits = componentBitsOf(config, shadowInt32(applet, process, config.formatId));
        if (bits > 0) setInfoMaximum(applet, process, config.customShiftId, std::int64_t{bits - 1});
    } catch (...) {
        // The node keeps the bound it had.
    }
}

void setOutputFormat(AppletBase& applet, int process, const OutputFormatConfig& config, std::int32_t format,
                     bool throwFlag) {
    // A format the applet does not offer never reaches the shadow.
    if (componentBitsOf(config, format) == 0) return refuseValue(throwFlag);
    const bool done = guardedSet(shadowInt32(applet, process, config.formatId), format, throwFlag, [&] {
        // The design's input for the format is found before anything is
        // written: without one, every converter keeps passing what it did.
        // Where inputs repeat a format, the last one is selected.
        const std::span<const OutputFormatInput> inputs = designInputs(applet, process);
        std::int32_t selected = -1;
        std::int32_t componentBits = 0;
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            if (inputs[i].formatCode != format) continue;
            selected = static_cast<std::int32_t>(i);
            componentBits = inputs[i].bitsPerComponent;
        }
        if (selected < 0) throw std::int32_t{ErrOutOfRange};
        // What would be refused later is refused before any converter is
        // switched: a shift the stage cannot make, a trash switch the design
        // does not know.
        const std::int32_t alignment = shadowInt32(applet, process, config.alignmentId);
        // The stored custom shift is read only in custom mode, so a stored shift cannot affect the
        // other alignments.
        const std::int32_t customShift =
            alignment == kCustomBitShift ? shadowInt32(applet, process, config.customShiftId) : 0;
        const std::uint32_t shift = computeOutputShift(applet, process, config, customShift, alignment, componentBits);
        for (const OutputFormatInput& input : inputs) {
            if (input.trashEnabled && input.trashEnableCqId < 1) throw std::int32_t{ErrFailure};
        }
        // A write the library refuses puts back the converters' switches and
        // the words written before it.
        DesignWords(applet).undoOnFailure([&](DesignWords& words) {
            // Only the converters of the chosen format pass their pixels on.
            const auto dma = config.trashOnDmaZero ? 0u : static_cast<std::uint32_t>(process);
            for (const OutputFormatInput& input : inputs) {
                if (!input.trashEnabled) continue;
                try {
                    // 0 lets the chosen format's converters pass and 1 blocks the others; any
                    // library error is turned into ErrFailure, which undoOnFailure sees.
                    words.write(input.trashEnableCqId, dma, input.formatCode == format ? 0 : 1);
                } catch (std::int32_t) {
                    throw std::int32_t{ErrFailure};
                }
            }
            // Shift and converter selection are written last, inside the same undo scope as the
            // switches.
            words.writeSlot(config.shiftSlot.of(process), process, shift);
            words.writeSlot(config.selectSlot.of(process), process, static_cast<std::uint32_t>(selected));
        });
    });
    // Only when the format was taken does the custom shift's bound follow its component width.
    if (done) updateCustomBitShiftRange(applet, process, config);
}

void setBitAlignment(AppletBase& applet, int process, const OutputFormatConfig& config, std::int32_t alignment,
                     bool throwFlag) {
    // Only the three alignment constants are accepted.
    if (alignment != kRightAligned && alignment != kLeftAligned && alignment != kCustomBitShift) {
        return refuseValue(throwFlag);
    }
    guardedSet(shadowInt32(applet, process, config.alignmentId), alignment, throwFlag, [&] {
        // Re-applies the stored format with the throw flag set, so the format setter is asked to
        // throw rather than refuse quietly.
        setOutputFormat(applet, process, config, shadowInt32(applet, process, config.formatId), true);
    });
}

void setCustomBitShiftRight(AppletBase& applet, int process, const OutputFormatConfig& config, std::uint32_t shift,
                            bool throwFlag) {
    // A format the applet does not offer (a refused value a configuration
    // load left in the shadow) has no width to bound the shift by: the
    // stored state is at fault, not the value asked for.
    const std::int32_t bits = componentBitsOf(config, shadowInt32(applet, process, config.formatId));
    if (bits == 0) {
        if (throwFlag) throw std::int32_t{ErrFailure};
        return;
    }
    // Bound by the stored format's width: a 12-bit format accepts 0 to 11; a negative value, cast
    // to unsigned by the handler, is refused as too large.
    if (shift > static_cast<std::uint32_t>(bits - 1)) return refuseValue(throwFlag);
    // Kept whatever the alignment; it moves the output only in the custom mode.
    guardedSet(shadowInt32(applet, process, config.customShiftId), static_cast<std::int32_t>(shift), throwFlag, [&] {
        // Goes through the alignment setter with the stored alignment, which reaches the format
        // setter, so the new shift reaches the design only through setOutputFormat.
        setBitAlignment(applet, process, config, shadowInt32(applet, process, config.alignmentId), true);
    });
}

void OutputFormat::set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const {
    setOutputFormat(applet, process, config_, value.int32, throwFlag);
}

void OutputFormat::get(AppletBase& applet, int process, void* value) const {
    storeShadow(applet, process, config_.formatId, value);
}

void BitAlignment::set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const {
    setBitAlignment(applet, process, config_, value.int32, throwFlag);
}

void BitAlignment::get(AppletBase& applet, int process, void* value) const {
    storeShadow(applet, process, config_.alignmentId, value);
}

void CustomBitShiftRight::set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const {
    setCustomBitShiftRight(applet, process, config_, static_cast<std::uint32_t>(value.int32), throwFlag);
}

void CustomBitShiftRight::get(AppletBase& applet, int process, void* value) const {
    storeShadow(applet, process, config_.customShiftId, value);
}

// ---- camera status -------------------------------------------------------------------

std::uint32_t readFillLevel(AppletBase& applet, int process, const CameraStatusConfig& config) {
    // An overflow reports 100 without reading the memories.
    if (readCq32(applet, config.overflow.of(process), process) == 1) return 100;
    const auto first = static_cast<std::uint32_t>(readCq32(applet, config.fillLevel.of(process), process));
    // The fullest memory; the further ones where the buffer has them.
    std::uint32_t fullest = first;
    // Stops at the first memory without a slot; the binding gives third and fourth slots only to a
    // buffer of four. With levels 30 and 70 the answer is 70.
    for (const PerCamera* further : {&config.secondFillLevel, &config.thirdFillLevel, &config.fourthFillLevel}) {
        if (further->of(process) == kNoSlot) break;
        fullest = std::max(fullest, static_cast<std::uint32_t>(readCq32(applet, further->of(process), process)));
    }
    return fullest;
}

std::uint32_t readCameraStatus(AppletBase& applet, int process, const CameraStatusConfig& config) {
    const std::uint32_t fillLevel = readFillLevel(applet, process, config);
    // The overflow word is read here on its own for bit 5, apart from the fill-level read.
    const bool overflow = readCq32(applet, config.overflow.of(process), process) == 1;
    std::uint64_t libraryStatus = 0;
    const std::int32_t result = applet.libraryGetParameterWithType(
        config.libraryStatusId, &libraryStatus, static_cast<std::uint32_t>(process), FG_VALUE_TYPE_UINT32);
    // A nonzero library result is thrown as the error code.
    if (result != 0) throw result;
    // An id of 0 means the applet has no simulator switch; a shadow of 1 sets bit 0.
    const bool simulator =
        config.simulatorEnableId != 0 && shadowInt32(applet, process, config.simulatorEnableId) == 1;
    // Example: fill level 60 and no overflow give quarter 2 in bits 6 and 7 and a clear bit 5.
    return composeCameraStatus(static_cast<std::uint32_t>(libraryStatus), simulator, fillLevel, overflow);
}

void FillLevel::get(AppletBase& applet, int process, void* value) const {
    requireOutput(value);
    storeAnswer<std::int32_t>(value, static_cast<std::int32_t>(readFillLevel(applet, process, config_)));
}

void CameraStatusExtended::get(AppletBase& applet, int process, void* value) const {
    requireOutput(value);
    storeAnswer<std::int32_t>(value, static_cast<std::int32_t>(readCameraStatus(applet, process, config_)));
}

void CameraStatus::get(AppletBase& applet, int process, void* value) const {
    requireOutput(value);
    // Masks the extended word down to bit 0.
    storeAnswer<std::int32_t>(value, static_cast<std::int32_t>(readCameraStatus(applet, process, config_) & 1u));
}

}  // namespace velk::applets
