// Run-time state that a family keeps for each process beside the shadow:
// what it last made the design hold, where the shadow keeps what the host
// asked for. The engine keeps it for the family without knowing it: a family
// names its state type, which starts from the applet's tables
// (`static State startOf(const AppletTables&)`), and reaches a process's
// object through AppletBase::familyState<State>(process), made at its first
// use (under the instance lock, like every set and get).
#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace velk::applets {

struct AppletTables;

// The address of a state type's key names the type.
template <class State>
inline constexpr char kFamilyStateKey = 0;

class FamilyStates {
public:
    template <class State>
    State& of(int process, const AppletTables& tables) {
        for (Entry& entry : entries_) {
            if (entry.key == &kFamilyStateKey<State> && entry.process == process) {
                return *static_cast<State*>(entry.state.get());
            }
        }
        Owned state(new State(State::startOf(tables)), &destroy<State>);
        entries_.push_back({&kFamilyStateKey<State>, process, std::move(state)});
        return *static_cast<State*>(entries_.back().state.get());
    }

private:
    using Owned = std::unique_ptr<void, void (*)(void*)>;
    struct Entry {
        const void* key;
        int process;
        Owned state;
    };
    template <class State>
    static void destroy(void* state) {
        delete static_cast<State*>(state);
    }
    std::vector<Entry> entries_;
};

}  // namespace velk::applets
