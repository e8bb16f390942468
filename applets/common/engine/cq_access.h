// How parameter handlers reach the design and keep their shadows: typed
// CQ access by slot with the process's DMA index, the save-and-restore frame
// of a setter, the refusals, the shadow of an SDK id and the range updates
// of the parameter-info tree. Every handler family is written on these.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/applet_base.h"
#include "engine/process_layout.h"

namespace velk::applets {

// One typed write or read of a slot's CQ parameter with the DMA index of the
// process; a non-zero answer of the library is thrown as it is.
void writeCq(AppletBase& applet, std::size_t slot, int process, const void* value, std::int32_t type);
void readCq(AppletBase& applet, std::size_t slot, int process, void* value, std::int32_t type);
// The common cases: a 32-bit write, and a read into a cleared 64-bit local
// with value type 2.
void writeCq32(AppletBase& applet, std::size_t slot, int process, std::uint32_t value);
std::uint64_t readCq32(AppletBase& applet, std::size_t slot, int process);

// A refused value: -6000 with the throw flag, else nothing happens.
inline void refuseValue(bool throwFlag) {
    if (throwFlag) throw std::int32_t{ErrOutOfRange};
}

// A getter's output pointer must not be null.
inline void requireOutput(const void* value) {
    if (value == nullptr) throw std::int32_t{ErrBadArgument};
}

// A getter's answer, written at the output in exactly the width of T.
template <typename T>
void storeAnswer(void* out, T value) {
    requireOutput(out);
    std::memcpy(out, &value, sizeof value);
}

// The 32-bit design words a setter changes, each read before it is first
// written, so that a setter that fails half way leaves the design as it was:
// `restore` writes them back, the latest first (best effort: a word the
// library refuses again keeps what it has). They are kept in the object
// itself, so that a set allocates nothing; a setter that would remember more
// than `kCapacity` words fails with -2031 before writing the one too many.
class DesignWords {
public:
    explicit DesignWords(AppletBase& applet) : applet_(applet) {}
    // Reads the word of a CQ id (DMA index `dma`) to be put back later; a
    // failed read is thrown, before anything is written.
    void remember(std::int32_t id, std::uint32_t dma);
    void rememberSlot(std::size_t slot, int process) {
        remember(applet_.cqId(slot), static_cast<std::uint32_t>(process));
    }
    // Remembers the word, then writes `value`; the library's refusal is
    // thrown (the refused word is not written back).
    void write(std::int32_t id, std::uint32_t dma, std::uint32_t value);
    void writeSlot(std::size_t slot, int process, std::uint32_t value) {
        write(applet_.cqId(slot), static_cast<std::uint32_t>(process), value);
    }
    void restore() const;

    // Runs `body` with the words; when it throws an int, they are put back
    // and the int passes on.
    template <typename Body>
    void undoOnFailure(Body&& body) {
        try {
            body(*this);
        } catch (std::int32_t) {
            restore();
            throw;
        }
    }

private:
    struct Word {
        std::int32_t id;
        std::uint32_t dma;
        std::uint32_t value;
    };

public:
    // More than any setter changes: a switch per design input (at most the
    // design table's 16) and two more words.
    static constexpr std::size_t kCapacity = 32;

private:
    AppletBase& applet_;
    Word words_[kCapacity];
    std::size_t count_ = 0;
};

// The setter frame: the shadow takes the new value, then `body` writes the
// design. When `body` throws an int the shadow gets its previous value back
// (design writes already made stay) and the int is rethrown with the throw
// flag, else swallowed. True when `body` succeeded, so that the caller runs
// its range updates.
template <typename T, typename Body>
bool guardedSet(T& shadow, T value, bool throwFlag, Body&& body) {
    const T saved = shadow;
    shadow = value;
    try {
        body();
        return true;
    } catch (std::int32_t) {
        shadow = saved;
        if (throwFlag) throw;
        return false;
    }
}

// The shadow of an SDK id in a process. The id must be one of the applet's
// shadow fields; asking for another is a fault of the applet's tables.
std::int32_t& shadowInt32(AppletBase& applet, int process, std::int32_t id);
std::int64_t& shadowInt64(AppletBase& applet, int process, std::int32_t id);
double& shadowDouble(AppletBase& applet, int process, std::int32_t id);
std::string& shadowText(AppletBase& applet, int process, std::int32_t id);
std::vector<std::uint32_t>& shadowArray(AppletBase& applet, int process, std::int32_t id);

// Range updates of a process's parameter-info node; a missing node or any
// failure leaves the tree as it was.
void setInfoMaximum(AppletBase& applet, int process, std::int32_t id, std::int64_t maximum);
void setInfoMinimum(AppletBase& applet, int process, std::int32_t id, std::int64_t minimum);
void setInfoMaximum(AppletBase& applet, int process, std::int32_t id, double maximum);
void setInfoMinimum(AppletBase& applet, int process, std::int32_t id, double minimum);
// Switches a node between read-write (7) and read-only (1) access.
void setInfoAccess(AppletBase& applet, int process, std::int32_t id, std::int32_t accessFlags);

// True when the value is one of the table's values.
bool isEnumValue(EnumTable table, std::int32_t value);

}  // namespace velk::applets
