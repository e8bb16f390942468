// The camera port of a camera process and what it reports: the camera type
// and data-valid use of the Camera Link input, the timeout handed to the
// frame-grabber library, the image selector, the output pixel format with
// its bit alignment, and the status of the camera, the image buffer and the
// DMA channel. CameraPortBinding binds them for every camera of an applet's
// layout; the camera type is bound with the image geometry, whose limits
// follow it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <string_view>

#include "engine/applet_shape.h"
#include "engine/cq_access.h"
#include "engine/parameter_table.h"
#include "engine/process_layout.h"
#include "engine/sdk_ids.h"
#include "engine/simple_parameters.h"
#include "image_path/board_status.h"

namespace velk::applets {

// ---- camera port ------------------------------------------------------------

// A camera type the port accepts: the code the design's camera input takes
// for it and the bits of one pixel, which bound the sensor size.
struct CameraTypeRow {
    std::int32_t cameraType;
    std::uint32_t baseMode;
    std::uint32_t bitsPerPixel;
};

// The bits per pixel of a camera type of the table; ErrFailure for a type
// the table does not have.
std::uint32_t bitsPerPixelOfCameraType(std::span<const CameraTypeRow> table, std::uint32_t cameraType);

// The camera types of a Camera Link port and the camera input's parameter
// that takes their code ("{cam}" standing for the camera). A camera input
// that takes one type only has no such parameter (an empty pattern): the
// type is then kept and nothing is written.
struct CameraLinkTypes {
    std::span<const CameraTypeRow> rows;
    std::string_view modePattern;
};

// A base camera of one, two or three taps; the camera input takes the
// position of the type in this table as its base mode.
inline constexpr CameraTypeRow kCameraLinkBaseTypeRows[] = {
    {8, 0, 8},   {10, 1, 10},  {12, 2, 12},  {14, 3, 14}, {16, 4, 16},
    {108, 5, 8}, {110, 6, 10}, {112, 7, 12}, {120, 8, 8},
};
inline constexpr CameraLinkTypes kCameraLinkBaseTypes{kCameraLinkBaseTypeRows, "Device1_Process{cam}_Camera_BaseMode"};

struct CameraTypeConfig {
    std::int32_t sdkId;
    std::span<const CameraTypeRow> types;
    PerCamera baseMode;
    // The sensor-size limits depend on the bits per pixel: refreshed after a
    // camera type was taken (none when the applet has nothing to refresh).
    void (*afterChange)(AppletBase& applet, int process) = nullptr;
};

// FG_CAMERA_LINK_CAMTYPE of each camera of the layout.
constexpr CameraTypeConfig cameraTypeConfig(const ProcessLayout& layout, const CameraLinkTypes& types,
                                            void (*afterChange)(AppletBase& applet, int process)) {
    const PerCamera baseMode =
        types.modePattern.empty() ? PerCamera{{kNoSlot, kNoSlot}} : cameraSlots(layout, types.modePattern);
    return {sdk::FG_CAMERA_LINK_CAMTYPE, types.rows, baseMode, afterChange};
}

// One of the table's camera types, written as its base-mode code.
class CameraLinkCameraType final : public ParameterHandler {
public:
    explicit constexpr CameraLinkCameraType(const CameraTypeConfig& config) : config_(config) {}
    void set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const override;
    void get(AppletBase& applet, int process, void* value) const override;

private:
    const CameraTypeConfig& config_;
};

// A value within [minimum, maximum] (signed) that the frame-grabber library
// itself keeps: it is handed on as the library's own parameter with the
// process's DMA index, no CQ parameter is written.
class LibraryRange final : public ParameterHandler {
public:
    constexpr LibraryRange(std::int32_t sdkId, std::int32_t libraryId, std::int32_t minimum, std::int32_t maximum)
        : sdkId_(sdkId), libraryId_(libraryId), minimum_(minimum), maximum_(maximum) {}
    void set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const override;
    void get(AppletBase& applet, int process, void* value) const override;

private:
    std::int32_t sdkId_;
    std::int32_t libraryId_;
    std::int32_t minimum_;
    std::int32_t maximum_;
};

// A read-only 32-bit value that the frame-grabber library answers itself
// for the process's DMA channel.
class LibraryReading32 final : public ParameterHandler {
public:
    explicit constexpr LibraryReading32(std::int32_t libraryId) : libraryId_(libraryId) {}
    void get(AppletBase& applet, int process, void* value) const override;

private:
    std::int32_t libraryId_;
};

// ---- image selector -----------------------------------------------------------

// Of every `period` images the one at `phase` (counted from 0) passes; the
// phase always stays below the period, so raising both takes the period
// first and lowering both the phase first.
struct ImageSelectorConfig {
    std::int32_t periodId;
    std::int32_t phaseId;
    std::uint32_t maximumPeriod;
    std::uint32_t maximumPhase;
    PerCamera periodSlot;
    PerCamera phaseSlot;
};

class ImageSelectPeriod final : public ParameterHandler {
public:
    explicit constexpr ImageSelectPeriod(const ImageSelectorConfig& config) : config_(config) {}
    void set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const override;
    void get(AppletBase& applet, int process, void* value) const override;

private:
    const ImageSelectorConfig& config_;
};

class ImageSelectPhase final : public ParameterHandler {
public:
    explicit constexpr ImageSelectPhase(const ImageSelectorConfig& config) : config_(config) {}
    void set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const override;
    void get(AppletBase& applet, int process, void* value) const override;

private:
    const ImageSelectorConfig& config_;
};

// ---- output format -----------------------------------------------------------

// The alignments of the components in the output word.
inline constexpr std::int32_t kRightAligned = 0;
inline constexpr std::int32_t kLeftAligned = 1;
inline constexpr std::int32_t kCustomBitShift = 2;

// The output format, the alignment and the custom shift end in one setter,
// that of the format: it switches the design's converters (only the one of
// the chosen format passes its pixels), writes the shift for the alignment
// and selects the converter.
struct OutputFormatConfig {
    std::int32_t formatId;
    std::int32_t alignmentId;
    std::int32_t customShiftId;
    // The formats the applet offers (FG_FORMAT's enumeration), each row with
    // the bits of its component.
    const EnumTable* formats;
    // Right-aligned output keeps at most this many bits of a component.
    std::int32_t rightAlignedBits;
    PerCamera shiftSlot;
    PerCamera selectSlot;
    // Where the converters' trash switches are written: on DMA index 0 for
    // every process, or on the process's own.
    bool trashOnDmaZero;
};

// The setters of the chain, also called by one another with the throw flag
// set.
void setOutputFormat(AppletBase& applet, int process, const OutputFormatConfig& config, std::int32_t format,
                     bool throwFlag);
void setBitAlignment(AppletBase& applet, int process, const OutputFormatConfig& config, std::int32_t alignment,
                     bool throwFlag);
void setCustomBitShiftRight(AppletBase& applet, int process, const OutputFormatConfig& config, std::uint32_t shift,
                            bool throwFlag);

// The right shift of the design's output stage for a component width:
// ErrOutOfRange for a shift the stage cannot make, ErrFailure for an
// unknown alignment. writeOutputShift computes it and writes it.
std::uint32_t computeOutputShift(AppletBase& applet, int process, const OutputFormatConfig& config,
                                 std::int32_t customShift, std::int32_t alignment, std::int32_t componentBits);
void writeOutputShift(AppletBase& applet, int process, const OutputFormatConfig& config, std::int32_t customShift,
                      std::int32_t alignment, std::int32_t componentBits);

// The maximum of the custom shift's parameter-info node: one below the
// component width of the current format. Never fails.
void updateCustomBitShiftRange(AppletBase& applet, int process, const OutputFormatConfig& config);

class OutputFormat final : public ParameterHandler {
public:
    explicit constexpr OutputFormat(const OutputFormatConfig& config) : config_(config) {}
    void set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const override;
    void get(AppletBase& applet, int process, void* value) const override;

private:
    const OutputFormatConfig& config_;
};

class BitAlignment final : public ParameterHandler {
public:
    explicit constexpr BitAlignment(const OutputFormatConfig& config) : config_(config) {}
    void set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const override;
    void get(AppletBase& applet, int process, void* value) const override;

private:
    const OutputFormatConfig& config_;
};

class CustomBitShiftRight final : public ParameterHandler {
public:
    explicit constexpr CustomBitShiftRight(const OutputFormatConfig& config) : config_(config) {}
    void set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const override;
    void get(AppletBase& applet, int process, void* value) const override;

private:
    const OutputFormatConfig& config_;
};

// ---- camera status -------------------------------------------------------------

struct CameraStatusConfig {
    PerCamera overflow;
    // The fill levels (percent) of the image buffer's memories; the second
    // is kNoSlot where the buffer has one memory.
    PerCamera fillLevel;
    PerCamera secondFillLevel;
    // The frame-grabber library's own status word of the camera.
    std::int32_t libraryStatusId;
    // The shadow of the camera-simulator switch (1: the simulator feeds the
    // process, which then counts as a camera); 0 when there is none.
    std::int32_t simulatorEnableId;
    // The third and fourth memories of a buffer of four; kNoSlot otherwise.
    PerCamera thirdFillLevel{{kNoSlot, kNoSlot}};
    PerCamera fourthFillLevel{{kNoSlot, kNoSlot}};
};

// The status word: bit 0 a camera (or the simulator) is there, bit 5 the
// buffer overflowed, bits 6 and 7 the quarter of the buffer that is
// filled; every other bit as the library reports it.
constexpr std::uint32_t composeCameraStatus(std::uint32_t libraryStatus, bool simulatorEnabled,
                                            std::uint32_t fillLevel, bool overflow) {
    if (simulatorEnabled) libraryStatus |= 1u;
    const std::uint32_t quarter = fillLevel < 25 ? 0u : fillLevel < 50 ? 1u : fillLevel < 75 ? 2u : 3u;
    const std::uint32_t withQuarter = (libraryStatus & ~0xC0u) | (quarter << 6);
    return (withQuarter & ~0x20u) | ((overflow ? 1u : 0u) << 5);
}

// The percentage of the image buffer in use: 100 after an overflow, else
// the fuller of its memories.
std::uint32_t readFillLevel(AppletBase& applet, int process, const CameraStatusConfig& config);
std::uint32_t readCameraStatus(AppletBase& applet, int process, const CameraStatusConfig& config);

class FillLevel final : public ParameterHandler {
public:
    explicit constexpr FillLevel(const CameraStatusConfig& config) : config_(config) {}
    void get(AppletBase& applet, int process, void* value) const override;

private:
    const CameraStatusConfig& config_;
};

class CameraStatusExtended final : public ParameterHandler {
public:
    explicit constexpr CameraStatusExtended(const CameraStatusConfig& config) : config_(config) {}
    void get(AppletBase& applet, int process, void* value) const override;

private:
    const CameraStatusConfig& config_;
};

// Bit 0 of the status word: 1 while a camera (or the simulator) is there.
class CameraStatus final : public ParameterHandler {
public:
    explicit constexpr CameraStatus(const CameraStatusConfig& config) : config_(config) {}
    void get(AppletBase& applet, int process, void* value) const override;

private:
    const CameraStatusConfig& config_;
};

// ---- binding -------------------------------------------------------------------

// What differs between applets in their camera port.
struct CameraPortConstants {
    const EnumTable* yesNo;  // FG_USEDVAL
    // FG_FORMAT's enumeration: the formats of the output stage, each row with
    // the bits of its component; without a stage FG_FORMAT only keeps one.
    const EnumTable* formats;
    std::int32_t rightAlignedBits;  // see OutputFormatConfig
    bool trashOnDmaZero;            // see OutputFormatConfig
    std::int32_t pixelDepth;        // FG_PIXELDEPTH
    // The memories of the image buffer, one, two or four: the fill level is
    // the fullest one's.
    std::uint32_t bufferMemories;
    // The clocks the port measures: one, or one per Camera Link chip.
    PixelClocks pixelClocks = PixelClocks::Port;
    // Whether the design has an output stage (formats, alignment, shift).
    // Without one FG_FORMAT only keeps one of `formats` and the alignment and
    // shift parameters are not bound.
    bool outputStage = true;
};

// The camera port, output format and camera status of every camera of a
// layout: one set of handlers serving each camera with its own slots.
template <const ProcessLayout& kLayout, const CameraPortConstants& kConstants>
struct CameraPortBinding {
    static constexpr PerCamera outputStageSlots(std::string_view pattern) {
        return kConstants.outputStage ? cameraSlots(kLayout, pattern) : PerCamera{{kNoSlot, kNoSlot}};
    }
    static constexpr ImageSelectorConfig kImageSelector{
        sdk::FG_IMG_SELECT_PERIOD,
        sdk::FG_IMG_SELECT,
        256,
        255,
        cameraSlots(kLayout, "Device1_Process{cam}_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor"),
        cameraSlots(kLayout, "Device1_Process{cam}_ImageSelector_FG_IMG_SELECT_PHASE_Number"),
    };
    static constexpr OutputFormatConfig kOutputFormat{
        sdk::FG_FORMAT,
        sdk::FG_BITALIGNMENT,
        sdk::FG_CUSTOM_BIT_SHIFT_RIGHT,
        kConstants.formats,
        kConstants.rightAlignedBits,
        outputStageSlots("Device1_Process{cam}_OutputFormat_DynamicShift_Shift_Value"),
        outputStageSlots("Device1_Process{cam}_OutputFormat_FG_FORMAT_SelectSource"),
        kConstants.trashOnDmaZero,
    };
    static_assert(kConstants.bufferMemories == 1 || kConstants.bufferMemories == 2 || kConstants.bufferMemories == 4,
                  "a camera port with other than one, two or four buffer memories");
    static constexpr bool kClockPerChip = kConstants.pixelClocks != PixelClocks::Port;
    static constexpr bool kClockChipZ = kConstants.pixelClocks == PixelClocks::ChipsXYZ;
    // The slots of a parameter the port has only with some constants.
    static constexpr PerCamera slotsIf(bool present, const char* pattern) {
        return present ? cameraSlots(kLayout, pattern) : PerCamera{{kNoSlot, kNoSlot}};
    }
    static constexpr CameraStatusConfig kCameraStatus{
        cameraSlots(kLayout, "Device1_Process{cam}_Overflow_OverflowOccurred"),
        cameraSlots(kLayout, "Device1_Process{cam}_Buffer_0_DRAM_A_0_FillLevel"),
        slotsIf(kConstants.bufferMemories >= 2,
                       "Device1_Process{cam}_Buffer_0_DRAM_A_0_DRAM_A_1_FillLevel"),
        sdk::FG_CAMSTATUS_EXTENDED,
        sdk::FG_CAMERASIMULATOR_ENABLE,
        slotsIf(kConstants.bufferMemories == 4, "Device1_Process{cam}_Buffer_0_DRAM_A_0_DRAM_A_2_FillLevel"),
        slotsIf(kConstants.bufferMemories == 4, "Device1_Process{cam}_Buffer_0_DRAM_A_0_DRAM_A_3_FillLevel"),
    };

    static constexpr LibraryRange kTimeout{sdk::FG_TIMEOUT, sdk::FG_TIMEOUT, 2, 2147483646};
    static constexpr EnumToCq kUseDval{sdk::FG_USEDVAL, kConstants.yesNo,
                                       cameraSlots(kLayout, "Device1_Process{cam}_Camera_DvalMode")};
    static constexpr RangeToCq kCoreReset{sdk::FG_CAMERA_LINK_CORE_RESET, 0, 1,
                                          cameraSlots(kLayout, "Device1_Process{cam}_Camera_CameraLinkCoreReset")};
    static constexpr CqReading32 kPixelClock{
        slotsIf(!kClockPerChip, "Device1_Process{cam}_Camera_PixelClock")};
    static constexpr CqReading32 kPixelClockX{
        slotsIf(kClockPerChip, "Device1_Process{cam}_Camera_PixelClockX")};
    static constexpr CqReading32 kPixelClockY{
        slotsIf(kClockPerChip, "Device1_Process{cam}_Camera_PixelClockY")};
    static constexpr CqReading32 kPixelClockZ{
        slotsIf(kClockChipZ, "Device1_Process{cam}_Camera_PixelClockZ")};
    static constexpr ImageSelectPeriod kImageSelectPeriod{kImageSelector};
    static constexpr ImageSelectPhase kImageSelect{kImageSelector};
    static constexpr OutputFormat kFormat{kOutputFormat};
    static constexpr EnumToCq kStoredFormat{sdk::FG_FORMAT, kConstants.formats, {{kNoSlot, kNoSlot}}};
    static constexpr BitAlignment kBitAlignment{kOutputFormat};
    static constexpr CustomBitShiftRight kCustomBitShiftRight{kOutputFormat};
    static constexpr ConstantInt32 kPixelDepth{kConstants.pixelDepth};
    static constexpr FillLevel kFillLevel{kCameraStatus};
    static constexpr CqReading32 kOverflow{kCameraStatus.overflow};
    static constexpr CameraStatus kStatus{kCameraStatus};
    static constexpr CameraStatusExtended kStatusExtended{kCameraStatus};
    static constexpr LibraryReading32 kDmaStatus{sdk::FG_DMASTATUS};

    static constexpr HandlerBinding kAllBindings[] = {
        {sdk::FG_TIMEOUT, &kTimeout},
        {sdk::FG_USEDVAL, &kUseDval},
        {sdk::FG_CAMERA_LINK_CORE_RESET, &kCoreReset},
        {sdk::FG_CAMERA_LINK_PIXEL_CLOCK, &kPixelClock},
        {sdk::FG_IMG_SELECT_PERIOD, &kImageSelectPeriod},
        {sdk::FG_IMG_SELECT, &kImageSelect},
        {sdk::FG_FORMAT, &kFormat},
        {sdk::FG_BITALIGNMENT, &kBitAlignment},
        {sdk::FG_CUSTOM_BIT_SHIFT_RIGHT, &kCustomBitShiftRight},
        {sdk::FG_PIXELDEPTH, &kPixelDepth},
        {sdk::FG_FILLLEVEL, &kFillLevel},
        {sdk::FG_OVERFLOW, &kOverflow},
        {sdk::FG_CAMSTATUS, &kStatus},
        {sdk::FG_CAMSTATUS_EXTENDED, &kStatusExtended},
        {sdk::FG_DMASTATUS, &kDmaStatus},
        {sdk::FG_CAMERA_LINK_PIXEL_CLOCK_X, &kPixelClockX},
        {sdk::FG_CAMERA_LINK_PIXEL_CLOCK_Y, &kPixelClockY},
        {sdk::FG_CAMERA_LINK_PIXEL_CLOCK_Z, &kPixelClockZ},
    };
    // The ids the port does not bind: the clock it lacks (one for the port,
    // or one per chip), and without an output stage the alignment and the
    // shift (0 stands for none); without one the format is only kept.
    static constexpr std::int32_t kUnbound[] = {
        kClockPerChip ? sdk::FG_CAMERA_LINK_PIXEL_CLOCK : sdk::FG_CAMERA_LINK_PIXEL_CLOCK_X,
        kClockPerChip ? 0 : sdk::FG_CAMERA_LINK_PIXEL_CLOCK_Y,
        kClockChipZ ? 0 : sdk::FG_CAMERA_LINK_PIXEL_CLOCK_Z,
        kConstants.outputStage ? 0 : sdk::FG_BITALIGNMENT,
        kConstants.outputStage ? 0 : sdk::FG_CUSTOM_BIT_SHIFT_RIGHT,
    };
    static constexpr auto kBound =
        replaceBinding(bindingsWithout(kAllBindings, kUnbound),
                       {sdk::FG_FORMAT, kConstants.outputStage ? static_cast<const ParameterHandler*>(&kFormat)
                                                               : &kStoredFormat});
    static constexpr HandlerSet kBindings = kBound.set();
};

}  // namespace velk::applets
