// The frame-grabber library's side of the simulated board.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <type_traits>

#include "backend.h"
#include "board.h"

namespace velk::sim {

namespace {

// The id every session reports from Fg_getAppletId.
constexpr int32_t kAppletId = 0x1a2b;

// One call on a library handle: holds the board locked for its lifetime,
// counts the call and finds the session behind the handle.
class Call {
public:
    // lock_ is declared after board_, so board_ is set before the lock takes its mutex; counting
    // and the session lookup then run under the lock, which holds until the Call is destroyed.
    Call(const char* function, const void* handle) : lock_(board_.mutex), function_(function) {
        board_.countCall(function);
        session_ = board_.findSession(handle);
    }

    Board& board() { return board_; }
    Session* session() { return session_; }

    // Refuses an unknown handle, applies an injected failure for `id`, runs
    // body on the session otherwise, and keeps a failure as the session's
    // last error.
    template <class Body, class R = std::common_type_t<int32_t, std::invoke_result_t<Body&, Session&>>>
    R run(int32_t id, Body body) {
        // An unknown handle has no session, so nothing is recorded as last error.
        if (session_ == nullptr) return R{ErrInvalidHandle};
        // An injected failure replaces the body, so the body does not run and leaves no state
        // changed.
        auto injected = board_.injectedFailure(function_, id);
        return fail(injected ? R{*injected} : R{body(*session_)});
    }

    template <class R>
    R fail(R rc) {
        // Only negative results are kept; a success leaves the previous lastError in place.
        if (rc < 0 && session_ != nullptr) session_->lastError = static_cast<int32_t>(rc);
        return rc;
    }

private:
    Board& board_ = velk::sim::board();
    std::lock_guard<std::mutex> lock_;
    const char* function_;
    Session* session_ = nullptr;
};

// Init cannot use Call because no session exists yet, so its failures go to processLastError,
// which Fg_getLastErrorNumber(nullptr) reads.
FgLibraryHandle* openSession(const char* function, const char* hapName, void* boardHandle, void* hap,
                             int32_t flags) {
    Board& b = board();
    std::lock_guard lock(b.mutex);
    b.countCall(function);
    // Flags and name are recorded before any failure check, so they reflect even a refused init.
    b.lastInitFlags = flags;
    b.lastInitHapName = hapName != nullptr ? hapName : "";
    if (auto code = b.injectedFailure(function, 0)) {
        b.processLastError = *code;
        return nullptr;
    }
    // The design comes from the hap handle; hapName is only recorded.
    HapObject* design = b.findHap(hap);
    if (design == nullptr) {
        b.processLastError = ErrAppletLoad;
        return nullptr;
    }
    // The session's address is the handle; unique_ptr keeps it in place while sessions grows.
    b.sessions.push_back(std::make_unique<Session>(design->design, boardHandle));
    return b.sessions.back().get();
}

FgLibraryHandle* initHandleSlaveAware(const char* hapName, void* boardHandle, void* hap, int32_t flags) {
    return openSession("Fg_InitHandleSlaveAware", hapName, boardHandle, hap, flags);
}

FgLibraryHandle* initHandle(const char* hapName, void* boardHandle, void* hap) {
    // -1 marks the variant without flags in lastInitFlags.
    return openSession("Fg_InitHandle", hapName, boardHandle, hap, -1);
}

int32_t getLastErrorNumber(FgLibraryHandle* h) {
    Call call("Fg_getLastErrorNumber", h);
    // A null handle reads the process-wide error left by failed inits; an unknown non-null handle
    // gets ErrInvalidHandle.
    if (h == nullptr) return call.board().processLastError;
    return call.session() != nullptr ? call.session()->lastError : ErrInvalidHandle;
}

int32_t getParameterIdByName(FgLibraryHandle* h, const char* name) {
    return Call("Fg_getParameterIdByName", h).run(0, [&](Session& s) {
        // An unknown or null name gives id 0, which is not negative, so it is not kept as last
        // error.
        auto position = name != nullptr ? s.design->paramByName(name) : std::nullopt;
        return position ? s.design->params()[*position].id : 0;
    });
}

// The write-log record of a typed set, read from what the caller handed over.
WriteLog::Record describeWrite(int32_t id, const void* value, uint32_t dmaIndex, int32_t type) {
    WriteLog::Record w;
    w.function = 0;
    w.id = id;
    w.dmaIndex = dmaIndex;
    w.valueType = type;
    // With a null value the record holds only id, index and type.
    if (value == nullptr) return w;
    auto setNumber = [&](const Num& n) {
        w.intValue = castNum<int64_t>(n);
        w.doubleValue = castNum<double>(n);
    };
    if (scalarWidth(type) != 0) {
        setNumber(loadScalar(value, type));
    } else if (type == FG_VALUE_TYPE_CHAR_PTR || type == FG_VALUE_TYPE_STRING_HANDOUT) {
        const char* text = static_cast<const char*>(value);
        size_t length = 0;  // what the record keeps of it, read no further
        while (length < WriteLog::kMaxText && text[length] != '\0') ++length;
        w.text.assign(text, length);
    } else if (type == FG_VALUE_TYPE_FIELD_ENTRY) {
        FieldAccessEntry entry;
        std::memcpy(&entry, value, sizeof entry);
        setNumber(Num{uint64_t{entry.value}});
        w.text.append("[").append(std::to_string(entry.index)).append("]=").append(std::to_string(entry.value));
    } else if (type == FG_VALUE_TYPE_FIELD_BLOCK) {
        FieldAccessBlock block;
        std::memcpy(&block, value, sizeof block);
        const size_t width = scalarWidth(block.valueType);
        w.text.append("[").append(std::to_string(block.firstIndex)).append("+").append(std::to_string(block.count));
        w.text.append("]=");
        // Logs at most 32 values, and the first one sets the numeric fields: firstIndex 4, count
        // 3, values 1 2 3 give "[4+3]=1 2 3". A type of width 0 or null values logs only the
        // bracket.
        for (uint32_t i = 0; width != 0 && block.values != nullptr && i < std::min(block.count, 32u); ++i) {
            const Num n = loadScalar(static_cast<const unsigned char*>(block.values) + i * width, block.valueType);
            if (i == 0) setNumber(n);
            if (i != 0) w.text += ' ';
            w.text += formatNum(n);
        }
    }
    return w;
}

int32_t setParameterWithType(FgLibraryHandle* h, int32_t id, const void* value, uint32_t index, int32_t type) {
    // Every call on a known session is logged with its result, injected failures and refusals
    // included; unknown handles log nothing.
    Call call("Fg_setParameterWithType", h);
    const int32_t rc = call.run(id, [&](Session& s) {
        Slot* slot = s.slotById(id);
        return slot != nullptr ? writeSlot(*slot, value, type) : ErrBadArgument;
    });
    if (call.session() != nullptr) {
        WriteLog::Record w = describeWrite(id, value, index, type);
        w.result = rc;
        call.board().writes.append(std::move(w));
    }
    return rc;
}

int32_t getParameterWithType(FgLibraryHandle* h, int32_t id, void* value, uint32_t, int32_t type) {
    return Call("Fg_getParameterWithType", h).run(id, [&](Session& s) {
        Slot* slot = s.slotById(id);
        // The session's handouts receive any string handed out for FG_VALUE_TYPE_STRING_HANDOUT.
        return slot != nullptr ? readSlot(*slot, value, type, s.handouts) : ErrBadArgument;
    });
}

int32_t freeParameterStringWithType(FgLibraryHandle* h, int32_t id, void* value, uint32_t, int32_t type) {
    return Call("Fg_freeParameterStringWithType", h).run(id, [&](Session& s) {
        // Only handouts can be freed; any other type is refused.
        if (type != FG_VALUE_TYPE_STRING_HANDOUT) return ErrWrongValueType;
        return s.handouts.release(value) ? FG_OK : ErrBadArgument;
    });
}

const ParameterInfoNode* getParameterInfo(FgLibraryHandle* h, int32_t) {
    const ParameterInfoNode* root = nullptr;
    Call("Fg_getParameterInfo", h).run(0, [&](Session& s) {
        // Built on the first request for the session and reused, so later calls return the same
        // root.
        if (!s.info) s.info = std::make_unique<InfoTree>(*s.design, s.params);
        root = s.info->root();
        return FG_OK;
    });
    // Stays null for an unknown handle, an injected failure or a design without parameters.
    return root;
}

// Escapes quote and backslash: a"b becomes "a\"b".
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + '"';
}

int32_t saveConfig(FgLibraryHandle* h, const char* path) {
    return Call("Fg_saveConfig", h).run(0, [&](Session& s) {
        if (path == nullptr) return ErrBadArgument;
        std::FILE* file = std::fopen(path, "w");
        if (file == nullptr) return ErrFileIo;
        // ok gathers every write and the fclose, so any failure gives ErrFileIo while the file is
        // still closed.
        bool ok = std::fprintf(file, "# design %s\n", s.design->name().c_str()) > 0;
        for (const Slot& slot : s.params) {
            const bool isText = slot.param->type == CqType::Text;
            // Text values are quoted; numbers and arrays are written as slotText gives them,
            // space-separated.
            const std::string value = isText ? quoted(slotText(slot)) : slotText(slot);
            ok = ok && std::fprintf(file, "%s = %s\n", slot.param->name.c_str(), value.c_str()) > 0;
        }
        ok = (std::fclose(file) == 0) && ok;
        return ok ? FG_OK : ErrFileIo;
    });
}

int32_t getAppletId(FgLibraryHandle* h, int64_t) {
    return Call("Fg_getAppletId", h).run(0, [](Session&) { return kAppletId; });
}

int32_t acquireEx(FgLibraryHandle* h, int32_t, int64_t, int32_t, int64_t) {
    return Call("Fg_AcquireEx", h).run(0, [](Session&) { return FG_OK; });
}

int32_t stopAcquireEx(FgLibraryHandle* h, int32_t, int64_t, int32_t) {
    return Call("Fg_stopAcquireEx", h).run(0, [](Session&) { return FG_OK; });
}

int64_t getLastPicNumberEx(FgLibraryHandle* h, int32_t, int64_t) {
    // Each poll advances the counter by one, so calls return 1, 2, 3 in turn.
    return Call("Fg_getLastPicNumberEx", h).run(0, [](Session& s) { return ++s.pictureNumber; });
}

// "Waits" for `picture`: the counter jumps there if it is behind.
int64_t getLastPicNumberBlockingEx(FgLibraryHandle* h, int64_t picture, int32_t, int32_t, int64_t) {
    return Call("Fg_getLastPicNumberBlockingEx", h).run(0, [&](Session& s) {
        // With the counter at 5, asking for 3 gives 6 and asking for 10 gives 10; the timeout is
        // ignored.
        s.pictureNumber = std::max(s.pictureNumber + 1, picture);
        return s.pictureNumber;
    });
}

int64_t getStatusEx(FgLibraryHandle* h, int32_t, int64_t, int32_t, int64_t) {
    return Call("Fg_getStatusEx", h).run(0, [](Session&) { return int64_t{0}; });
}

int32_t freeGrabber(FgLibraryHandle* h) {
    Call call("Fg_FreeGrabber", h);
    return call.run(0, [&](Session& s) {
        // Closes the session under the board lock. fail touches the session only on a negative
        // result, so returning FG_OK after the close does not reach it.
        call.board().closeSession(&s);
        return FG_OK;
    });
}

void countRefused(const char* function) {
    Board& b = board();
    std::lock_guard lock(b.mutex);
    // Refused calls are counted under the board lock as well; a null name is counted under the
    // empty string.
    b.countCall(function != nullptr ? function : "");
}

// Aggregate initialization is positional, so this order must match the member order of
// VelkSimPentaro.
constexpr VelkSimPentaro kPentaro = {
    initHandleSlaveAware, initHandle,   getLastErrorNumber, getParameterIdByName, setParameterWithType,
    getParameterWithType, freeParameterStringWithType, getParameterInfo, saveConfig, getAppletId,
    acquireEx,            stopAcquireEx, getLastPicNumberEx, getLastPicNumberBlockingEx, getStatusEx,
    freeGrabber,          countRefused,
};

}  // namespace

}  // namespace velk::sim

extern "C" const VelkSimPentaro* velk_sim_pentaro_backend(void) {
    return &velk::sim::kPentaro;
}
