#include "board.h"

#include <algorithm>

namespace velk::sim {

Session::Session(std::shared_ptr<const Design> d, void* boardHandle) : design(std::move(d)), board(boardHandle) {
    params.reserve(design->params().size());
    for (const CqParam& p : design->params()) params.emplace_back(p, &memory);
    for (const RegisterDef& r : design->registers()) registers.push_back(r.init);
}

Slot* Session::slotById(int32_t id) {
    if (auto position = design->paramById(id)) return &params[*position];
    if (isPentaroOwnId(id)) return &ownIds[id];
    return nullptr;
}

Slot* Session::slotByName(std::string_view name) {
    auto position = design->paramByName(name);
    return position ? &params[*position] : nullptr;
}

void Board::countCall(std::string_view function) {
    auto it = calls.find(function);
    if (it == calls.end()) it = calls.emplace(std::string(function), 0).first;
    ++it->second;
}

std::optional<int32_t> Board::injectedFailure(std::string_view function, int32_t id) {
    for (Injection& injection : injections) {
        if (injection.function != function || (injection.id != 0 && injection.id != id)) continue;
        // Counted only as far as they matter, so that neither wraps however
        // many calls pass.
        if (injection.seen < injection.skip) {
            ++injection.seen;
            continue;
        }
        if (injection.times >= 0) {
            if (injection.failed >= injection.times) continue;
            ++injection.failed;
        }
        return injection.code;
    }
    return std::nullopt;
}

namespace {

template <class T>
T* findIn(const std::vector<std::unique_ptr<T>>& items, const void* handle) {
    for (const auto& item : items)
        if (item.get() == handle) return item.get();
    return nullptr;
}

}  // namespace

HapObject* Board::findHap(const void* handle) {
    return handle == nullptr ? nullptr : findIn(haps, handle);
}

Session* Board::findSession(const void* handle) {
    return handle == nullptr ? nullptr : findIn(sessions, handle);
}

Session* Board::currentSession() {
    return sessions.empty() ? nullptr : sessions.back().get();
}

Session* Board::latestSessionForBoard(const void* boardHandle) {
    for (auto it = sessions.rbegin(); it != sessions.rend(); ++it)
        if ((*it)->board == boardHandle) return it->get();
    return nullptr;
}

void Board::closeSession(Session* session) {
    std::erase_if(sessions, [&](const auto& s) { return s.get() == session; });
}

void Board::reset() {
    sessions.clear();
    processLastError = 0;
    lastInitFlags.reset();
    lastInitHapName.clear();
    lastHapError.clear();
    writes.clear();
    writes.setCapacity(WriteLog::defaultCapacity());
    calls.clear();
    injections.clear();
}

namespace {

// Made while this library loads, before any library that calls in (they all
// depend on it, so their static objects are made after it and destroyed
// before it), and destroyed when it is unloaded: a host that loads and
// unloads the platform in a loop keeps nothing of it.
Board& boardOfThisLibrary() {
    static Board instance;
    return instance;
}
[[maybe_unused]] Board& gBoardMadeAtLoad = boardOfThisLibrary();

}  // namespace

Board& board() { return boardOfThisLibrary(); }

}  // namespace velk::sim
