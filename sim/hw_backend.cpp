// The hardware-access library's side of the simulated board: registers of
// the latest open session on a board handle.
#include "backend.h"
#include "board.h"

namespace velk::sim {

namespace {

// The session's register value with that index attribute; null when unknown.
uint64_t* registerOf(Session* session, uint32_t index, const RegisterDef** def) {
    // With no session, def stays untouched and null comes back, so callers test the session before
    // they use def.
    if (session == nullptr) return nullptr;
    // The position found serves both the design's register list and the session's register values.
    auto position = session->design->registerByIndex(index);
    if (!position) return nullptr;
    *def = &session->design->registers()[*position];
    return &session->registers[*position];
}

int32_t writeRegister(void* boardHandle, uint32_t index, uint64_t value) {
    Board& b = board();
    // The lock is held through the write log append, so log order matches the order of register
    // changes.
    std::lock_guard lock(b.mutex);
    b.countCall("Hw_WriteRegister");
    int32_t rc = FG_OK;
    // An injected failure skips the register store, but the write is still logged.
    if (auto code = b.injectedFailure("Hw_WriteRegister", static_cast<int32_t>(index))) {
        rc = *code;
    } else {
        const RegisterDef* def = nullptr;
        Session* session = b.latestSessionForBoard(boardHandle);
        uint64_t* stored = registerOf(session, index, &def);
        // A missing session reports ErrInvalidHandle before an unknown index can report
        // ErrBadArgument.
        if (session == nullptr) rc = ErrInvalidHandle;
        else if (stored == nullptr) rc = ErrBadArgument;
        else if (!def->writable) rc = ErrUnavailable;
        else *stored = value & registerMask(def->width);
    }
    // Every write is logged, failed ones too, with the value as passed and not masked. With width
    // 8, 0x1FF stores 0xFF but logs 0x1FF.
    WriteLog::Record w;
    w.function = 1;
    w.id = static_cast<int32_t>(index);
    w.intValue = static_cast<int64_t>(value);
    w.doubleValue = static_cast<double>(value);
    w.result = rc;
    b.writes.append(std::move(w));
    return rc;
}

int32_t readRegister(void* boardHandle, uint32_t index, uint64_t* value) {
    Board& b = board();
    std::lock_guard lock(b.mutex);
    b.countCall("Hw_ReadRegister");
    // Injected failures win even over a null output pointer.
    if (auto code = b.injectedFailure("Hw_ReadRegister", static_cast<int32_t>(index))) return *code;
    if (value == nullptr) return ErrBadArgument;
    const RegisterDef* def = nullptr;
    Session* session = b.latestSessionForBoard(boardHandle);
    const uint64_t* stored = registerOf(session, index, &def);
    if (session == nullptr) return ErrInvalidHandle;
    if (stored == nullptr) return ErrBadArgument;
    *value = *stored;
    return FG_OK;
}

constexpr VelkSimHw kHw = {writeRegister, readRegister};

}  // namespace

}  // namespace velk::sim

// The table is a static constant, so the pointer stays valid for the whole process.
extern "C" const VelkSimHw* velk_sim_hw_backend(void) {
    return &velk::sim::kHw;
}
