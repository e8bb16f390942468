#include "image_path/debug_interface.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "parameter_info.h"

namespace velk::applets {

namespace {

constexpr std::int32_t kInjectOnly = 0;
constexpr std::int32_t kInjectMonitor = 1;
constexpr std::int32_t kReadOnlyAccess = 1;
constexpr std::int32_t kReadWriteAccess = 7;

// Whatever the library answered, a debug access that fails is reported as
// the applet's own failure.
[[noreturn]] void designFailure() { throw std::int32_t{ErrFailure}; }

std::uint32_t dmaOf(int process) { return static_cast<std::uint32_t>(process); }

// The name prefix of a camera process; null for a process that is no
// camera of the layout, which reaches no design parameter.
const char* prefixOf(const DebugInterface& debug, int process) {
    const auto camera = static_cast<std::size_t>(process);
    return process < 0 || camera >= debug.processPrefix.size() ? nullptr : debug.processPrefix[camera];
}

// The selected source of the process; null when start-up read no such
// source (a design without debug sources still has the index 0 selected).
const DebugSourceEntry* selectedSource(AppletBase& applet, const DebugInterface& debug, int process) {
    const auto selected = static_cast<std::uint32_t>(shadowInt32(applet, process, debug.sourceId));
    const ProcessDesignState& state = applet.designState(process);
    const auto filled = static_cast<std::uint32_t>(std::clamp<std::int32_t>(
        state.debugSourceCount, 0, static_cast<std::int32_t>(kDesignTableSize)));
    return selected < filled ? &state.DebugSourceTable[selected] : nullptr;
}

bool isMonitorSource(const DebugSourceEntry* source) { return source != nullptr && source->kind == kInjectMonitor; }

// The id of the design parameter named by the three parts put together; 0
// when the library does not know the name. The name is put together on the
// stack: a get or a set allocates nothing.
std::int32_t idOfName(AppletBase& applet, const char* first, const char* second, const char* third) {
    char name[256];
    const int length = std::snprintf(name, sizeof name, "%s%s%s", first, second, third);
    return length >= 0 && static_cast<std::size_t>(length) < sizeof name
               ? applet.libraryGetParameterIdByName(name)
               : applet.libraryGetParameterIdByName((std::string(first) + second + third).c_str());
}

// The id of a design parameter of the selected source, looked up anew on
// every access: the selection decides which parameter the name reaches. 0
// when there is no such parameter.
std::int32_t findDebugCqId(AppletBase& applet, const DebugInterface& debug, int process, const char* suffix) {
    const DebugSourceEntry* source = selectedSource(applet, debug, process);
    const char* prefix = prefixOf(debug, process);
    if (source == nullptr || prefix == nullptr) return 0;
    const std::int32_t id = idOfName(applet, prefix, source->path, suffix);
    return id < 1 ? 0 : id;
}

std::int32_t debugCqId(AppletBase& applet, const DebugInterface& debug, int process, const char* suffix) {
    const std::int32_t id = findDebugCqId(applet, debug, process, suffix);
    if (id == 0) designFailure();
    return id;
}

void writeDebugCq(AppletBase& applet, const DebugInterface& debug, int process, const char* suffix,
                  const void* value, std::int32_t type) {
    const std::int32_t id = debugCqId(applet, debug, process, suffix);
    if (applet.librarySetParameterWithType(id, value, dmaOf(process), type) != 0) designFailure();
}

void writeDebugCq32(AppletBase& applet, const DebugInterface& debug, int process, const char* suffix,
                    std::uint32_t value) {
    writeDebugCq(applet, debug, process, suffix, &value, FG_VALUE_TYPE_UINT32);
}

std::uint32_t readDebugCq32(AppletBase& applet, const DebugInterface& debug, int process, const char* suffix) {
    const std::int32_t id = debugCqId(applet, debug, process, suffix);
    std::uint64_t value = 0;
    if (applet.libraryGetParameterWithType(id, &value, dmaOf(process), FG_VALUE_TYPE_UINT32) != 0) designFailure();
    return static_cast<std::uint32_t>(value);
}

int bitOf(DebugSwitchBit bit) { return static_cast<int>(bit); }

// A switch as the design holds it. An inject-only source has no monitor,
// so its monitor switch is off whatever the operation mode says.
std::uint32_t readSwitch(AppletBase& applet, const DebugInterface& debug, int process, DebugSwitchBit bit) {
    if (bit == DebugSwitchBit::Output && !isMonitorSource(selectedSource(applet, debug, process))) return 0;
    return (readDebugCq32(applet, debug, process, debug_suffix::kOperationMode) >> bitOf(bit)) & 1u;
}

// The number of debug sources the design states: its single leading digit,
// 0 when the text cannot be read or does not start with one. It is read
// from the design on every call; only its first character is looked at, in
// the library's own hand-out of the whole text, which goes back at once.
std::int32_t statedSourceCount(AppletBase& applet, const DebugInterface& debug, int process) {
    const char* prefix = prefixOf(debug, process);
    if (prefix == nullptr) return 0;
    const std::int32_t id = idOfName(applet, prefix, debug.entryCountName, "");
    if (id < 1) return 0;
    char* text = nullptr;
    if (applet.libraryGetParameterWithType(id, &text, dmaOf(process), FG_VALUE_TYPE_STRING_HANDOUT) != 0) return 0;
    if (text == nullptr) return 0;
    const char lead = text[0];
    applet.libraryFreeParameterStringWithType(id, text, dmaOf(process), FG_VALUE_TYPE_STRING_HANDOUT);
    return lead >= '0' && lead <= '9' ? lead - '0' : 0;
}

// The library's integer node of the selected source's pixel value; null when
// the design has no such parameter or the library shows no tree of it.
const ParameterInfoNode* pixelValueNode(AppletBase& applet, const DebugInterface& debug, int process) {
    const std::int32_t id = findDebugCqId(applet, debug, process, debug_suffix::kPixelValue);
    if (id == 0) return nullptr;
    // The library's own tree of the design; it is the same for every port,
    // and the walk only reads it.
    auto* root = const_cast<ParameterInfoNode*>(applet.libraryGetParameterInfo());
    const ParameterInfoNode* node = framework::findNodeById(root, id);
    return node != nullptr && (node->kind == PNK_UINT32 || node->kind == PNK_INT32) ? node : nullptr;
}

// The maximum of the output-pixel node follows the selected source: the
// maximum of the design's pixel-value parameter at a monitor source, 0 at an
// inject-only one. Like every range update it never fails; where the
// library cannot tell the design's maximum the node keeps the one it has or
// gets 0, as the interface's constants say.
void updateOutPixelRange(AppletBase& applet, const DebugInterface& debug, int process) {
    try {
        std::int64_t maximum = 0;
        if (isMonitorSource(selectedSource(applet, debug, process))) {
            const ParameterInfoNode* node = pixelValueNode(applet, debug, process);
            if (node != nullptr) {
                maximum = static_cast<std::uint32_t>(node->u.int32Range.max);
            } else if (debug.missingPixelNode == DebugMissingPixelNode::KeepsMaximum) {
                return;
            }
        }
        setInfoMaximum(applet, process, debug.outputPixelId, maximum);
    } catch (...) {
        // The node keeps its previous maximum.
    }
}

}  // namespace

// ---- the selected source -----------------------------------------------------

void DebugSourceSelect::set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const {
    const auto selected = static_cast<std::uint32_t>(value.int32);
    // Compared wide and signed, and against the sources start-up actually
    // read as well: a design stating no source (or more than it describes)
    // must not let an index past the table's filled entries.
    const std::int64_t count = std::min({std::int64_t{statedSourceCount(applet, *debug_, process)},
                                         std::int64_t{applet.designState(process).debugSourceCount},
                                         static_cast<std::int64_t>(kDesignTableSize)});
    if (static_cast<std::int64_t>(selected) >= count) return refuseValue(throwFlag);

    const bool applied = guardedSet(shadowInt32(applet, process, debug_->sourceId), value.int32, throwFlag, [&] {
        const std::int32_t kind = applet.designState(process).DebugSourceTable[selected].kind;
        if (kind == kInjectOnly) {
            setInfoAccess(applet, process, debug_->outputEnableId, kReadOnlyAccess);
        } else if (kind == kInjectMonitor) {
            setInfoAccess(applet, process, debug_->outputEnableId, kReadWriteAccess);
        } else {
            designFailure();
        }
    });
    if (applied) updateOutPixelRange(applet, *debug_, process);
}

void DebugSourceSelect::get(AppletBase& applet, int process, void* value) const {
    storeAnswer(value, shadowInt32(applet, process, debug_->sourceId));
}

std::string DebugSourceName::getText(AppletBase& applet, int process) const {
    const DebugSourceEntry* source = selectedSource(applet, *debug_, process);
    if (source == nullptr) return {};
    const char* end = std::find(std::begin(source->name), std::end(source->name), '\0');
    return std::string(source->name, end);
}

// ---- injection and monitor switches -------------------------------------------

void DebugSwitch::set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const {
    if (!isEnumValue(*table_, value.int32)) return refuseValue(throwFlag);
    guardedSet(shadowInt32(applet, process, id_), value.int32, throwFlag, [&] {
        // At an inject-only source the monitor choice is only kept.
        if (bit_ == DebugSwitchBit::Output && !isMonitorSource(selectedSource(applet, *debug_, process))) return;
        const DebugSwitchBit other = bit_ == DebugSwitchBit::Input ? DebugSwitchBit::Output : DebugSwitchBit::Input;
        const std::uint32_t mode = (static_cast<std::uint32_t>(value.int32) << bitOf(bit_)) |
                                   (readSwitch(applet, *debug_, process, other) << bitOf(other));
        writeDebugCq32(applet, *debug_, process, debug_suffix::kOperationMode, mode);
    });
}

void DebugSwitch::get(AppletBase& applet, int process, void* value) const {
    requireOutput(value);
    storeAnswer(value, static_cast<std::int32_t>(readSwitch(applet, *debug_, process, bit_)));
}

// ---- injection ------------------------------------------------------------------

void DebugChoice::set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const {
    if (!isEnumValue(*table_, value.int32)) return refuseValue(throwFlag);
    guardedSet(shadowInt32(applet, process, id_), value.int32, throwFlag, [&] {
        if (check_ == DebugChoiceCheck::OperationModeReadable) {
            readDebugCq32(applet, *debug_, process, debug_suffix::kOperationMode);
        }
        writeDebugCq32(applet, *debug_, process, suffix_, static_cast<std::uint32_t>(value.int32));
    });
}

void DebugChoice::get(AppletBase& applet, int process, void* value) const {
    storeAnswer(value, shadowInt32(applet, process, id_));
}

void DebugWritePixel::set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const {
    const auto pixel = static_cast<std::uint64_t>(value.int64);
    if (pixel > debug_->writePixelMaximum) return refuseValue(throwFlag);
    guardedSet(shadowInt64(applet, process, id_), value.int64, throwFlag, [&] {
        writeDebugCq(applet, *debug_, process, debug_suffix::kWritePixel, &pixel, FG_VALUE_TYPE_UINT64);
    });
}

void DebugWritePixel::get(AppletBase& applet, int process, void* value) const {
    storeAnswer(value, shadowInt64(applet, process, id_));
}

void DebugFile::set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const {
    if (value.text == nullptr) return refuseValue(throwFlag);
    guardedSet(shadowText(applet, process, id_), std::string(value.text), throwFlag, [&] {
        writeDebugCq(applet, *debug_, process, debug_suffix::kDebugFile, value.text, FG_VALUE_TYPE_CHAR_PTR);
    });
}

std::string DebugFile::getText(AppletBase& applet, int process) const {
    const std::int32_t id = debugCqId(applet, *debug_, process, debug_suffix::kDebugFile);
    // Read whole, however long a name the design was given.
    try {
        return applet.readDesignText(id, process);
    } catch (std::int32_t) {
        designFailure();
    }
}

// A save the library reports as failed is reported to the caller, and the
// name it was asked for is not kept as if it had been saved.
void DebugSaveConfig::set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const {
    if (value.text == nullptr) return refuseValue(throwFlag);
    guardedSet(shadowText(applet, process, id_), std::string(value.text), throwFlag, [&] {
        const auto save = applet.getLibraryFunctions().get<PFN_Fg_saveConfig>(
            framework::LibraryFunctionTable::kSaveConfig);
        if (save == nullptr) throw std::int32_t{ErrUnavailable};
        const std::int32_t result = save(applet.getLibraryHandle(), value.text);
        if (result != 0) throw result;
    });
}

std::string DebugSaveConfig::getText(AppletBase& applet, int process) const { return shadowText(applet, process, id_); }

// ---- monitor and ready readings -------------------------------------------------

void DebugReading::get(AppletBase& applet, int process, void* value) const {
    requireOutput(value);
    if (monitorOnly_ && !isMonitorSource(selectedSource(applet, *debug_, process))) {
        storeAnswer(value, std::int32_t{0});
        return;
    }
    storeAnswer(value, static_cast<std::int32_t>(readDebugCq32(applet, *debug_, process, suffix_)));
}

}  // namespace velk::applets
