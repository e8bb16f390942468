// The debug and injection interface of a camera process: the design carries
// a few debug sources (read at start-up into the process's DebugSourceTable),
// and an application selects one and injects a test image at it pixel by
// pixel or, at an inject-and-monitor source, reads back the position and
// value of the pixel leaving it.
//
// These handlers use no CQ-id slot: every design access builds the name
// "<process prefix><source path><suffix>" of the selected source, looks its
// id up anew and reads or writes it at once. A design access that fails, a
// name the design does not have included, gives ErrFailure whatever the
// library answered.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/cq_access.h"
#include "engine/design_state.h"
#include "engine/info_tree.h"
#include "engine/parameter_table.h"
#include "engine/process_layout.h"
#include "engine/sdk_ids.h"

namespace velk::applets {

// What the output pixel's maximum becomes at a monitor source whose design
// parameter for the pixel value the library's tree does not show: some
// designs keep the maximum the node had, others make it 0, as at a source
// that only injects.
enum class DebugMissingPixelNode : std::uint8_t { KeepsMaximum, ZeroesMaximum };

// What the handlers of the debug interface work with: the name prefix of
// each camera process, the SDK ids whose shadow or parameter-info node the
// family uses, and the highest pixel value the injection takes.
struct DebugInterface {
    std::array<const char*, kMaxCameras> processPrefix;  // "Device1_Process0_", ...; null past the cameras
    const char* entryCountName;       // after the prefix: the design's count of debug sources
    std::int32_t sourceId;            // the selected source, kept in this parameter's shadow
    std::int32_t outputEnableId;      // node made read-only at an inject-only source
    std::int32_t outputPixelId;       // node whose maximum follows the selected source
    std::uint64_t writePixelMaximum;  // largest value a written pixel may have
    DebugMissingPixelNode missingPixelNode;  // the output pixel's maximum where the design has no node for it
};

// The operation mode of a source holds the injection switch in bit 0 and
// the monitor switch in bit 1. The monitor switch exists only at
// inject-and-monitor sources.
enum class DebugSwitchBit : std::uint8_t { Input = 0, Output = 1 };

// The index of the selected source; refused when not below the count of
// debug sources the design states and start-up read.
class DebugSourceSelect final : public ParameterHandler {
public:
    explicit constexpr DebugSourceSelect(const DebugInterface* debug) : debug_(debug) {}
    void set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const override;
    void get(AppletBase& applet, int process, void* value) const override;

private:
    const DebugInterface* debug_;
};

// The display name of the selected source.
class DebugSourceName final : public ParameterHandler {
public:
    explicit constexpr DebugSourceName(const DebugInterface* debug) : debug_(debug) {}
    std::string getText(AppletBase& applet, int process) const override;

private:
    const DebugInterface* debug_;
};

// One switch of the operation mode, set by a read-modify-write that keeps
// the other switch as the design holds it; answered from the design.
class DebugSwitch final : public ParameterHandler {
public:
    constexpr DebugSwitch(const DebugInterface* debug, std::int32_t id, const EnumTable* table, DebugSwitchBit bit)
        : debug_(debug), id_(id), table_(table), bit_(bit) {}
    void set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const override;
    void get(AppletBase& applet, int process, void* value) const override;

private:
    const DebugInterface* debug_;
    std::int32_t id_;
    const EnumTable* table_;
    DebugSwitchBit bit_;
};

// What a choice makes sure of at the selected source before it writes.
// Some designs want their operation mode readable before an image is
// inserted: the read's value is not used, but a source whose mode cannot be
// read fails the set and is not written.
enum class DebugChoiceCheck : std::uint8_t { None, OperationModeReadable };

// A value of the enumeration table written to one design parameter of the
// selected source; answered from the shadow.
class DebugChoice final : public ParameterHandler {
public:
    constexpr DebugChoice(const DebugInterface* debug, std::int32_t id, const EnumTable* table, const char* suffix,
                          DebugChoiceCheck check = DebugChoiceCheck::None)
        : debug_(debug), id_(id), table_(table), suffix_(suffix), check_(check) {}
    void set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const override;
    void get(AppletBase& applet, int process, void* value) const override;

private:
    const DebugInterface* debug_;
    std::int32_t id_;
    const EnumTable* table_;
    const char* suffix_;
    DebugChoiceCheck check_;
};

// The next pixel to inject, a 64-bit value; answered from the shadow.
class DebugWritePixel final : public ParameterHandler {
public:
    constexpr DebugWritePixel(const DebugInterface* debug, std::int32_t id) : debug_(debug), id_(id) {}
    void set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const override;
    void get(AppletBase& applet, int process, void* value) const override;

private:
    const DebugInterface* debug_;
    std::int32_t id_;
};

// The file the selected source injects from; answered from the design.
class DebugFile final : public ParameterHandler {
public:
    constexpr DebugFile(const DebugInterface* debug, std::int32_t id) : debug_(debug), id_(id) {}
    void set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const override;
    std::string getText(AppletBase& applet, int process) const override;

private:
    const DebugInterface* debug_;
    std::int32_t id_;
};

// A file name under which the frame-grabber library saves its own
// configuration of the board; answered from the shadow.
class DebugSaveConfig final : public ParameterHandler {
public:
    explicit constexpr DebugSaveConfig(std::int32_t id) : id_(id) {}
    void set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const override;
    std::string getText(AppletBase& applet, int process) const override;

private:
    std::int32_t id_;
};

// A 32-bit value read from one design parameter of the selected source.
// A monitor reading answers 0 at an inject-only source.
class DebugReading final : public ParameterHandler {
public:
    constexpr DebugReading(const DebugInterface* debug, const char* suffix, bool monitorOnly)
        : debug_(debug), suffix_(suffix), monitorOnly_(monitorOnly) {}
    void get(AppletBase& applet, int process, void* value) const override;

private:
    const DebugInterface* debug_;
    const char* suffix_;
    bool monitorOnly_;
};

// The name suffixes of a source's design parameters.
namespace debug_suffix {
inline constexpr const char* kOperationMode = "_OperationMode";
inline constexpr const char* kInsert = "_Insert";
inline constexpr const char* kWritePixel = "_Inject_WritePixel";
inline constexpr const char* kWriteFlag = "_Inject_WriteFlag";
inline constexpr const char* kReady = "_Inject_ReadyForInjection";
inline constexpr const char* kDebugFile = "_DebugFile";
inline constexpr const char* kXPosition = "_XPosition";
inline constexpr const char* kYPosition = "_YPosition";
inline constexpr const char* kPixelValue = "_PixelValue";
}  // namespace debug_suffix

// What an applet's debug interface has of its own.
struct DebugInterfaceConstants {
    const EnumTable* onOff;       // the injection and monitor switches
    const EnumTable* apply;       // the insert action
    const EnumTable* writeFlags;  // end of line, end of frame
    // What inserting an image makes sure of at the selected source first.
    DebugChoiceCheck insertCheck = DebugChoiceCheck::None;
    DebugMissingPixelNode missingPixelNode = DebugMissingPixelNode::KeepsMaximum;
};

// One applet's debug interface: the handlers, one set serving every camera
// of the layout, each reaching the design under its camera's name prefix.
template <const ProcessLayout& kLayout, const DebugInterfaceConstants& kConstants>
class DebugInterfaceBinding {
    static constexpr std::array<layout_detail::Name, kMaxCameras> prefixNames() {
        std::array<layout_detail::Name, kMaxCameras> names{};
        for (int camera = 0; camera < kLayout.cameras; ++camera) {
            names[static_cast<std::size_t>(camera)] =
                layout_detail::expand("Device1_Process{cam}_", camera, kLayout.boardProcess());
        }
        return names;
    }
    static constexpr std::array<layout_detail::Name, kMaxCameras> kPrefixNames = prefixNames();

    static constexpr std::array<const char*, kMaxCameras> prefixes() {
        std::array<const char*, kMaxCameras> texts{};
        for (int camera = 0; camera < kLayout.cameras; ++camera) {
            texts[static_cast<std::size_t>(camera)] = kPrefixNames[static_cast<std::size_t>(camera)].text;
        }
        return texts;
    }

    // A name of a source's parameter may have at most 2047 characters. The
    // family builds names whole, and the longest one a design can describe
    // (the longest prefix, a path filling its field, the longest suffix)
    // stays far inside that, so no name is ever cut short into another
    // parameter's.
    static constexpr std::size_t longestName() {
        std::size_t prefix = 0;
        for (const layout_detail::Name& name : kPrefixNames) prefix = std::max(prefix, name.length);
        std::size_t suffix = 0;
        for (std::string_view text : {debug_suffix::kOperationMode, debug_suffix::kInsert, debug_suffix::kWritePixel,
                                      debug_suffix::kWriteFlag, debug_suffix::kReady, debug_suffix::kDebugFile,
                                      debug_suffix::kXPosition, debug_suffix::kYPosition, debug_suffix::kPixelValue}) {
            suffix = std::max(suffix, text.size());
        }
        return prefix + (kDesignTextSize - 1) + suffix;
    }
    static_assert(longestName() <= 2047);

public:
    // A written pixel carries up to 57 bits.
    static constexpr DebugInterface kDebug{
        .processPrefix = prefixes(),
        .entryCountName = "Debug_Entries",
        .sourceId = sdk::FG_DEBUGSOURCE,
        .outputEnableId = sdk::FG_DEBUGOUTENABLE,
        .outputPixelId = sdk::FG_DEBUGOUTPIXEL,
        .writePixelMaximum = (std::uint64_t{1} << 57) - 1,
        .missingPixelNode = kConstants.missingPixelNode,
    };

private:
    static constexpr DebugSourceSelect kSource{&kDebug};
    static constexpr DebugSourceName kSourceName{&kDebug};
    static constexpr DebugSwitch kInEnable{&kDebug, sdk::FG_DEBUGINENABLE, kConstants.onOff, DebugSwitchBit::Input};
    static constexpr DebugSwitch kOutEnable{&kDebug, sdk::FG_DEBUGOUTENABLE, kConstants.onOff, DebugSwitchBit::Output};
    static constexpr DebugChoice kInsert{&kDebug, sdk::FG_DEBUGINSERT, kConstants.apply, debug_suffix::kInsert,
                                         kConstants.insertCheck};
    static constexpr DebugChoice kWriteFlag{&kDebug, sdk::FG_DEBUGWRITEFLAG, kConstants.writeFlags,
                                            debug_suffix::kWriteFlag};
    static constexpr DebugWritePixel kWritePixel{&kDebug, sdk::FG_DEBUGWRITEPIXEL};
    static constexpr DebugFile kFile{&kDebug, sdk::FG_DEBUGFILE};
    static constexpr DebugSaveConfig kSaveConfig{sdk::FG_DEBUGSAVECONFIG};
    static constexpr DebugReading kOutXPos{&kDebug, debug_suffix::kXPosition, true};
    static constexpr DebugReading kOutYPos{&kDebug, debug_suffix::kYPosition, true};
    static constexpr DebugReading kOutPixel{&kDebug, debug_suffix::kPixelValue, true};
    static constexpr DebugReading kReady{&kDebug, debug_suffix::kReady, false};

public:
    static constexpr HandlerBinding kBindings[] = {
        {sdk::FG_DEBUGSOURCE, &kSource},         {sdk::FG_DEBUGSOURCENAME, &kSourceName},
        {sdk::FG_DEBUGINENABLE, &kInEnable},     {sdk::FG_DEBUGFILE, &kFile},
        {sdk::FG_DEBUGINSERT, &kInsert},         {sdk::FG_DEBUGWRITEPIXEL, &kWritePixel},
        {sdk::FG_DEBUGWRITEFLAG, &kWriteFlag},   {sdk::FG_DEBUGOUTENABLE, &kOutEnable},
        {sdk::FG_DEBUGOUTXPOS, &kOutXPos},       {sdk::FG_DEBUGOUTYPOS, &kOutYPos},
        {sdk::FG_DEBUGOUTPIXEL, &kOutPixel},     {sdk::FG_DEBUGREADY, &kReady},
        {sdk::FG_DEBUGSAVECONFIG, &kSaveConfig},
    };
};

}  // namespace velk::applets
