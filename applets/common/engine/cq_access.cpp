/*
 * Implements the CQ helpers that parameter handlers use. Reads and writes of a slot's CQ parameter
 * go through the applet's library calls, with the process number as the DMA index; any non-zero
 * result is thrown as that int32. DesignWords stores the first value of each 32-bit word before it
 * is written, so that restore can write those values back. The shadow accessors turn an SDK id
 * into the process's shadow field index. The info setters change only the range member that
 * matches a parameter-info node's kind.
 */
#include "engine/cq_access.h"

#include <stdexcept>

namespace velk::applets {

namespace {

// A negative field index means the id has no shadow field. The throw is a std::logic_error, not an
// int32, so neither guardedSet nor undoOnFailure catches it.
std::size_t fieldOf(AppletBase& applet, int process, std::int32_t id) {
    const int field = applet.shadow(process).fieldOf(id);
    if (field < 0) throw std::logic_error("no shadow field for SDK id " + std::to_string(id));
    return static_cast<std::size_t>(field);
}

// Returns null when the process has no node map at all; otherwise it hands back whatever the map's
// find gives for the id.
ParameterInfoNode* infoNode(AppletBase& applet, int process, std::int32_t id) {
    auto nodes = applet.parameterNodes.find(process);
    return nodes == applet.parameterNodes.end() ? nullptr : nodes->second.find(id);
}

bool isIntegerKind(std::int32_t kind) {
    return kind == PNK_UINT32 || kind == PNK_INT32 || kind == PNK_ENUM;
}
bool isWideKind(std::int32_t kind) { return kind == PNK_UINT64 || kind == PNK_INT64; }

// `apply` runs only on a node that exists, so a missing process or id is a silent no-op.
template <typename Apply>
void updateNode(AppletBase& applet, int process, std::int32_t id, Apply&& apply) {
    if (ParameterInfoNode* node = infoNode(applet, process, id); node != nullptr) apply(*node);
}

}  // namespace

void writeCq(AppletBase& applet, std::size_t slot, int process, const void* value, std::int32_t type) {
    const std::int32_t result =
        applet.librarySetParameterWithType(applet.cqId(slot), value, static_cast<std::uint32_t>(process), type);
    if (result != 0) throw result;
}

void readCq(AppletBase& applet, std::size_t slot, int process, void* value, std::int32_t type) {
    const std::int32_t result =
        applet.libraryGetParameterWithType(applet.cqId(slot), value, static_cast<std::uint32_t>(process), type);
    if (result != 0) throw result;
}

void writeCq32(AppletBase& applet, std::size_t slot, int process, std::uint32_t value) {
    writeCq(applet, slot, process, &value, FG_VALUE_TYPE_UINT32);
}

// The 64-bit local is cleared first, so any bytes the library does not write read as zero.
std::uint64_t readCq32(AppletBase& applet, std::size_t slot, int process) {
    std::uint64_t value = 0;
    readCq(applet, slot, process, &value, FG_VALUE_TYPE_UINT32);
    return value;
}

// Only the first value read for an (id, dma) pair is kept. The capacity check comes before the
// read, so a full list throws ErrFailure without touching the design.
void DesignWords::remember(std::int32_t id, std::uint32_t dma) {
    for (std::size_t i = 0; i < count_; ++i) {
        if (words_[i].id == id && words_[i].dma == dma) return;  // the first value is the one to restore
    }
    if (count_ == kCapacity) throw std::int32_t{ErrFailure};
    std::uint64_t value = 0;
    const std::int32_t result = applet_.libraryGetParameterWithType(id, &value, dma, FG_VALUE_TYPE_UINT32);
    if (result != 0) throw result;
    words_[count_++] = {id, dma, static_cast<std::uint32_t>(value)};
}

void DesignWords::write(std::int32_t id, std::uint32_t dma, std::uint32_t value) {
    // Saving the count lets a refused write drop the entry it just added. For example, with 3
    // entries, a new id makes 4; if the library refuses, the count goes back to 3. An id
    // remembered earlier leaves the count unchanged and stays in the list.
    const std::size_t known = count_;
    remember(id, dma);
    const std::int32_t result = applet_.librarySetParameterWithType(id, &value, dma, FG_VALUE_TYPE_UINT32);
    if (result == 0) return;
    // A refused write left its word as it was.
    count_ = known;
    throw result;
}

void DesignWords::restore() const {
    // Counts down from count_ - 1 to 0 without unsigned wrap-around, so the latest word is written
    // first. Library results are ignored.
    for (std::size_t i = count_; i-- > 0;) {
        std::uint32_t value = words_[i].value;
        applet_.librarySetParameterWithType(words_[i].id, &value, words_[i].dma, FG_VALUE_TYPE_UINT32);
    }
}

std::int32_t& shadowInt32(AppletBase& applet, int process, std::int32_t id) {
    return applet.shadow(process).int32(fieldOf(applet, process, id));
}
std::int64_t& shadowInt64(AppletBase& applet, int process, std::int32_t id) {
    return applet.shadow(process).int64(fieldOf(applet, process, id));
}
double& shadowDouble(AppletBase& applet, int process, std::int32_t id) {
    return applet.shadow(process).real(fieldOf(applet, process, id));
}
std::string& shadowText(AppletBase& applet, int process, std::int32_t id) {
    return applet.shadow(process).text(fieldOf(applet, process, id));
}
std::vector<std::uint32_t>& shadowArray(AppletBase& applet, int process, std::int32_t id) {
    return applet.shadow(process).array(fieldOf(applet, process, id));
}

void setInfoMaximum(AppletBase& applet, int process, std::int32_t id, std::int64_t maximum) {
    updateNode(applet, process, id, [&](ParameterInfoNode& node) {
        // The 64-bit bound is cast to int32 for the 32-bit and enum kinds. Nodes of any other kind
        // stay unchanged.
        if (isIntegerKind(node.kind)) node.u.int32Range.max = static_cast<std::int32_t>(maximum);
        if (isWideKind(node.kind)) node.u.int64Range.max = maximum;
    });
}
void setInfoMinimum(AppletBase& applet, int process, std::int32_t id, std::int64_t minimum) {
    updateNode(applet, process, id, [&](ParameterInfoNode& node) {
        if (isIntegerKind(node.kind)) node.u.int32Range.min = static_cast<std::int32_t>(minimum);
        if (isWideKind(node.kind)) node.u.int64Range.min = minimum;
    });
}
void setInfoMaximum(AppletBase& applet, int process, std::int32_t id, double maximum) {
    updateNode(applet, process, id, [&](ParameterInfoNode& node) {
        // The double overloads change only PNK_DOUBLE nodes.
        if (node.kind == PNK_DOUBLE) node.u.doubleRange.max = maximum;
    });
}
void setInfoMinimum(AppletBase& applet, int process, std::int32_t id, double minimum) {
    updateNode(applet, process, id, [&](ParameterInfoNode& node) {
        if (node.kind == PNK_DOUBLE) node.u.doubleRange.min = minimum;
    });
}
void setInfoAccess(AppletBase& applet, int process, std::int32_t id, std::int32_t accessFlags) {
    updateNode(applet, process, id, [&](ParameterInfoNode& node) { node.accessFlags = accessFlags; });
}

// A linear scan; an empty table always gives false.
bool isEnumValue(EnumTable table, std::int32_t value) {
    for (const EnumTableRow& row : table) {
        if (row.value == value) return true;
    }
    return false;
}

}  // namespace velk::applets
