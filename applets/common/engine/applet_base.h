// The shared half of every applet layer: an applet describes its SDK
// parameters, events, processes and CQ parameters as constant tables, and
// AppletBase turns them into the instance's registry at start-up: the SDK
// parameter index with its ids and descriptions, the direct register and
// direct CQ access entries, the event masks of the loaded design and the
// CQ-id slots. With the handler families the applet binds to its dispatch
// rows, the tables are the whole applet: its entry makes an AppletBase.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/design_state.h"
#include "engine/family_state.h"
#include "engine/info_tree.h"
#include "engine/parameter_table.h"
#include "engine/process_layout.h"
#include "wrapper.h"

namespace velk::applets {

// One SDK parameter: its name, its id and its help text. The index of a
// name is its position in the table.
using framework::SdkParameterRow;

// One SDK event name and the design's internal name of the event it stands for.
struct EventRow {
    const char* eventName;
    const char* internalName;
};

// An event written once for the processes the board's I/O may lie in: its
// SDK name and the design's name with "{board}" for that process.
struct EventPattern {
    const char* eventName;
    std::string_view internalName;
};

// The design's names of the first N patterns, the board's I/O in process
// `board`. Kept as objects of their own, which the event rows point into.
template <std::size_t N>
constexpr std::array<layout_detail::Name, N> eventInternalNames(std::span<const EventPattern> patterns, int board) {
    if (patterns.size() < N) throw "fewer event patterns than rows";
    std::array<layout_detail::Name, N> names{};
    for (std::size_t i = 0; i < N; ++i) names[i] = layout_detail::expand(patterns[i].internalName, -1, board);
    return names;
}

// The event rows of the first N patterns with their expanded `names`.
template <std::size_t N>
constexpr std::array<EventRow, N> eventRowsOf(std::span<const EventPattern> patterns,
                                              const std::array<layout_detail::Name, N>& names) {
    std::array<EventRow, N> rows{};
    for (std::size_t i = 0; i < N; ++i) rows[i] = {patterns[i].eventName, names[i].text};
    return rows;
}

// Positions first to last (both included, from 0) of the event rows.
struct EventRowRange {
    std::uint16_t first;
    std::uint16_t last;
};

// One step of the event binding, run in table order: either a pass over the
// design's events that registers those of kind 1 under their internal
// names, or a pass that binds the listed rows in the order given. Where two
// steps write one mask, the later step's name is the one getEventName gives.
struct EventBindingStep {
    enum class Kind : std::uint8_t { DesignEvents, Rows };
    Kind kind;
    std::span<const EventRowRange> rows;
};

constexpr EventBindingStep designEventPass() { return {EventBindingStep::Kind::DesignEvents, {}}; }
constexpr EventBindingStep rowPass(std::span<const EventRowRange> rows) {
    return {EventBindingStep::Kind::Rows, rows};
}

// A shadow field of one process that starts from another value than the
// field's own start value (the fields are described once for all processes).
struct ProcessShadowStart {
    std::int32_t process;
    std::int32_t id;
    ParameterValue value;
};

struct PortProcess {
    std::int32_t port;
    std::int32_t process;
};

// Everything an applet's registry is built from. The spans refer to
// constant arrays that live as long as the library.
struct AppletTables {
    std::span<const PortProcess> processOfPort = {};
    std::span<const SdkParameterRow> sdkParameters = {};
    std::span<const EventRow> eventRows = {};
    std::span<const EventBindingStep> eventBinding = {};
    // The design's CQ parameters the applet drives, by slot.
    std::span<const char* const> cqParameterNames = {};
    // The parameter-info catalogue of every process and the enumeration
    // tables its rows refer to; without rows the applet builds no tree.
    std::span<const EnumTable> enumTables = {};
    std::span<const InfoTreeRow> infoTree = {};
    // The dispatch: every SDK id a host may set or get.
    std::span<const ParameterRow> parameters = {};
    // The keys of a port section of a configuration file, in file order.
    std::span<const ConfigKeyRow> configKeys = {};
    // The defaults, applied in order to every process at start-up.
    std::span<const DefaultRow> defaults = {};
    // Shadow fields whose start value differs between the processes.
    std::span<const ProcessShadowStart> shadowStarts = {};
    // Shadow fields that exist once more for the whole board (outputs both
    // cameras drive), starting at the process shadows' start values.
    std::span<const std::int32_t> sharedShadowIds = {};
    // Start state of every process's design state, and the start codes of
    // the trigger outputs that the processes share.
    DesignStart designStart = {};
    std::span<const std::int32_t> outputSelectStart = {};
};

// What an applet binds to its tables: the handler families that serve its
// dispatch rows, and the hooks its families supply.
struct AppletHandlers {
    std::span<const HandlerSet> sets = {};
    // Start-up brings a camera's trigger generators to their idle state
    // (nothing to do without a trigger family).
    void (*idleTriggerGenerators)(AppletBase& applet, int process) = nullptr;
    // The value a configuration file keeps for a key of source Computed; the
    // shadow's value is saved when there is none or it throws.
    double (*computeConfigValue)(AppletBase& applet, int process, std::int32_t id) = nullptr;
};

// True when the registry tables can be used as they stand: every name
// present, SDK names and ids unique, every event range inside the rows.
// Meant for a static_assert beside the tables.
constexpr bool registryTablesAreConsistent(const AppletTables& tables) {
    const auto present = [](const char* text) { return text != nullptr && *text != '\0'; };
    const auto& sdk = tables.sdkParameters;
    for (std::size_t i = 0; i < sdk.size(); ++i) {
        if (!present(sdk[i].name) || sdk[i].description == nullptr) return false;
        for (std::size_t j = 0; j < i; ++j) {
            if (sdk[j].id == sdk[i].id || std::string_view(sdk[j].name) == sdk[i].name) return false;
        }
    }
    for (const EventRow& row : tables.eventRows) {
        if (!present(row.eventName) || !present(row.internalName)) return false;
    }
    for (const EventBindingStep& step : tables.eventBinding) {
        for (const EventRowRange& range : step.rows) {
            if (range.first > range.last || range.last >= tables.eventRows.size()) return false;
        }
    }
    for (const char* name : tables.cqParameterNames) {
        if (!present(name)) return false;
    }
    return true;
}

// True when the dispatch rows, configuration keys and defaults fit each
// other: ids unique, every key and default naming a row of its form, and
// only writable parameters given to setters.
constexpr bool dispatchTablesAreConsistent(const AppletTables& tables) {
    const auto present = [](const char* text) { return text != nullptr && *text != '\0'; };
    const auto& parameters = tables.parameters;
    // Positions, not addresses: under the undefined-behaviour sanitizer gcc
    // cannot compare an object's address with null in a constant expression.
    const auto findParameter = [&](std::int32_t id) {
        std::size_t i = 0;
        while (i < parameters.size() && parameters[i].id != id) ++i;
        return i;
    };
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (!present(parameters[i].name)) return false;
        for (std::size_t j = 0; j < i; ++j) {
            if (parameters[j].id == parameters[i].id) return false;
        }
    }
    // A configuration key names a parameter of the dispatch and keeps its form;
    // a key given to a setter, and every default, names a writable one.
    for (const ConfigKeyRow& key : tables.configKeys) {
        const std::size_t at = findParameter(key.id);
        if (!present(key.key) || at == parameters.size()) return false;
        const ParameterRow& row = parameters[at];
        if (std::string_view(row.name) != key.key || key.form != row.form) return false;
        if (key.form != ValueForm::Int32 && key.form != ValueForm::Int64 && key.form != ValueForm::Double &&
            key.form != ValueForm::Text) {
            return false;
        }
        if (key.setOnLoad && row.access != Access::Writable) return false;
    }
    for (const DefaultRow& entry : tables.defaults) {
        const std::size_t at = findParameter(entry.id);
        if (at == parameters.size() || parameters[at].access != Access::Writable) return false;
        const ParameterRow& row = parameters[at];
        using Kind = ParameterValue::Kind;
        const Kind kind = entry.value.kind;
        const bool fits = (row.form == ValueForm::Int32 && kind == Kind::Int32) ||
                          (row.form == ValueForm::Int64 && kind == Kind::Int64) ||
                          (row.form == ValueForm::Double && kind == Kind::Double) ||
                          (row.form == ValueForm::Text && kind == Kind::Text);
        if (!fits) return false;
    }
    return true;
}

// The type of the shadow field that keeps a parameter of `form`, and the
// kind of the values such a field starts from or is set with.
constexpr framework::ShadowType shadowTypeOf(ValueForm form) {
    switch (form) {
        case ValueForm::Int64: return framework::ShadowType::Int64;
        case ValueForm::Double: return framework::ShadowType::Double;
        case ValueForm::Text: return framework::ShadowType::Text;
        case ValueForm::LutElements: return framework::ShadowType::Array32;
        default: return framework::ShadowType::Int32;
    }
}
constexpr ParameterValue::Kind valueKindOf(framework::ShadowType type) {
    switch (type) {
        case framework::ShadowType::Int64: return ParameterValue::Kind::Int64;
        case framework::ShadowType::Double: return ParameterValue::Kind::Double;
        case framework::ShadowType::Text: return ParameterValue::Kind::Text;
        default: return ParameterValue::Kind::Int32;
    }
}

// True when every value that passes through a process shadow has its field
// there, of its form: each default, each configuration key that a save
// takes from the shadow or a load stores in it, each start value of one
// process (of a process the applet has) and each field the board keeps
// once more.
constexpr bool shadowFieldsFitTables(const AppletTables& tables, std::span<const framework::ShadowField> fields,
                                     int processes) {
    // Positions, not addresses (see dispatchTablesAreConsistent).
    const auto has = [&](std::int32_t id, auto&& fits) {
        for (const framework::ShadowField& f : fields) {
            if (f.id == id) return fits(f.type);
        }
        return false;
    };
    for (const ConfigKeyRow& key : tables.configKeys) {
        if (key.source != ConfigSource::Stored && !key.storedOnLoad) continue;
        if (!has(key.id, [&](framework::ShadowType type) { return type == shadowTypeOf(key.form); })) return false;
    }
    for (const DefaultRow& entry : tables.defaults) {
        if (!has(entry.id, [&](framework::ShadowType type) { return valueKindOf(type) == entry.value.kind; })) {
            return false;
        }
    }
    for (const ProcessShadowStart& start : tables.shadowStarts) {
        if (!has(start.id, [&](framework::ShadowType type) { return valueKindOf(type) == start.value.kind; }) ||
            start.process < 0 || start.process >= processes) {
            return false;
        }
    }
    for (std::int32_t id : tables.sharedShadowIds) {
        if (!has(id, [](framework::ShadowType) { return true; })) return false;
    }
    return true;
}

// The sizes of an applet's tables that its description states and nothing
// derives: a table that gains or loses a row fails the build until its count
// changes with it. (The registry's names and events, the CQ parameters and
// the configuration keys are its test traits' to compare.) Defaults are
// counted as each process gets them (the rows for every process and its own).
struct TableCounts {
    std::size_t shadowFields;
    std::size_t shadowStarts;
    std::size_t keysStoredOnLoad;
    std::size_t keysSetOnLoad;
    std::size_t defaultsPerProcess;
    // The categories and value nodes the tree gives each process.
    std::size_t categories;
    std::size_t nodes;
};

// True when an applet's tables have the sizes it states, every default is
// for every process or one of its `processes`, and the tables fit each other
// and its shadow fields (the three checks above). Meant for the one
// static_assert beside the tables; in a constant expression a failed check
// stops the compilation with the check's own text.
constexpr bool tablesFit(const AppletTables& tables, std::span<const framework::ShadowField> fields, int processes,
                         const TableCounts& counts) {
    std::size_t storedOnLoad = 0;
    std::size_t setOnLoad = 0;
    for (const ConfigKeyRow& key : tables.configKeys) {
        storedOnLoad += key.storedOnLoad ? 1 : 0;
        setOnLoad += key.setOnLoad ? 1 : 0;
    }
    for (const DefaultRow& row : tables.defaults) {
        if (row.process != kEveryProcessDefault && (row.process < 0 || row.process >= processes)) {
            throw "a default for a process the applet does not have";
        }
    }
    for (int process = 0; process < processes; ++process) {
        std::size_t defaults = 0;
        for (const DefaultRow& row : tables.defaults) {
            defaults += row.process == kEveryProcessDefault || row.process == process ? 1 : 0;
        }
        if (defaults != counts.defaultsPerProcess) throw "another number of defaults per process than stated";
    }
    if (tables.parameters.size() != tables.sdkParameters.size() + 1) {
        throw "a dispatch other than the registry's names and FG_PARAM_DESCR";
    }
    if (fields.size() != counts.shadowFields) throw "another number of shadow fields than stated";
    if (tables.shadowStarts.size() != counts.shadowStarts) throw "another number of process shadow starts than stated";
    if (storedOnLoad != counts.keysStoredOnLoad) throw "another number of keys a load stores than stated";
    if (setOnLoad != counts.keysSetOnLoad) throw "another number of keys a load sets than stated";
    if (!infoTreeIsConsistent(tables.infoTree, tables.enumTables.size())) {
        throw "a tree row whose parent, name, id or enumeration table does not fit";
    }
    for (int process = 0; process < processes; ++process) {
        if (infoTreeCounts(tables.infoTree, process) != InfoTreeCounts{counts.categories, counts.nodes}) {
            throw "a tree that gives a process another number of categories or nodes than stated";
        }
    }
    if (!registryTablesAreConsistent(tables)) throw "registry tables that do not fit (names, ids or event ranges)";
    if (!dispatchTablesAreConsistent(tables)) throw "dispatch tables that do not fit the registry";
    if (!shadowFieldsFitTables(tables, fields, processes)) throw "shadow fields that do not fit the tables";
    return true;
}

class AppletBase : public framework::FgCqWrapperImpl {
public:
    // The CQ-id slots are as many as the definition asks for, and at least
    // one per name of the tables.
    AppletBase(const framework::AppletDefinition& definition, const AppletTables& tables,
               const AppletHandlers& handlers = {});

    void buildSdkParameterTable() override;
    void bindCqParameterIds() override;
    void buildParameterInfo() override;
    void setUpDebugEntries() override;
    void applyDefaults() override;
    std::uint64_t getEventMask(const char* name) override;
    const char* getEventName(std::uint64_t mask) override;
    void dispatchSetParameter(std::int32_t id, const void* value, std::uint32_t index, std::int32_t type) override;
    void dispatchGetParameter(std::int32_t id, void* value, std::uint32_t index, std::int32_t type) override;
    bool loadConfiguration(framework::Fg_ConfigFileParser* parser) override;
    void saveConfiguration(framework::Fg_ConfigFileParser* parser) override;

    const AppletTables& tables() const { return tables_; }

    // ---- what the handlers work with ----
    // The dispatch row of an SDK id; null when the applet has none.
    const ParameterRow* findParameter(std::int32_t id) const;
    // The handler bound to a row, or the one that answers ErrNotSupported
    // for a parameter this build does not handle.
    const ParameterHandler& handlerOf(const ParameterRow& row) const;
    // The design's CQ id bound to a slot at start-up (0 when unknown).
    std::int32_t cqId(std::size_t slot) const { return slot < cqParameterIds.size() ? cqParameterIds[slot] : 0; }
    framework::ProcessShadow& shadow(int process) { return shadows[static_cast<std::size_t>(process)]; }
    ProcessDesignState& designState(int process) { return designStates_[static_cast<std::size_t>(process)]; }
    // A family's run-time state of a process (family_state.h).
    template <class State>
    State& familyState(int process) {
        return familyStates_.of<State>(process, tables_);
    }
    std::vector<std::int32_t>& outputSelectCodes() { return outputSelectCodes_; }
    // The board's one copy of the shared fields (empty without any).
    framework::ProcessShadow& sharedShadow() { return *sharedShadow_; }
    // A text of the design, read whole through the library's hand-out form.
    std::string readDesignText(std::int32_t cqId, int process);
    // True while a configuration load gives its values to the setters: a
    // setter that re-applies values stored by the load's first pass takes
    // the file's values then, not the ones in effect.
    bool applyingConfiguration() const { return applyingConfiguration_; }

private:
    void applyShadowStart(const ProcessShadowStart& start);
    void addRegisterEntries();
    void addDirectCqEntries();
    void bindEvents();
    void bindEvent(const char* name, std::size_t position);
    void setUpDesignState(int process);
    std::int32_t processFor(std::int32_t id, std::uint32_t index, const char* verb);
    [[noreturn]] void refuseUnknown(std::int32_t id, std::int32_t process, const char* verb);
    void saveKey(framework::Fg_ConfigFileParser& parser, const ConfigKeyRow& key, int process);

    const AppletTables& tables_;
    const AppletHandlers families_;
    // Dispatch rows sorted by id, for the look-up of every set and get.
    std::vector<const ParameterRow*> parametersById_;
    // The handler of each row of the dispatch table, by the row's position.
    std::vector<const ParameterHandler*> handlers_;
    std::vector<ProcessDesignState> designStates_;
    FamilyStates familyStates_;
    std::vector<std::int32_t> outputSelectCodes_;
    bool applyingConfiguration_ = false;
    // The design's CQ parameters opened for direct access, as their ids
    // + 2,000,000 in byte order of their names.
    std::vector<std::int32_t> directCqIds_;
    // The library's tree of the design while the instance is set up.
    std::unique_ptr<DesignIndex> designIndex_;
    // The events' masks by name and names by mask, each sorted; the names
    // lie in one buffer, each ended by a zero.
    struct BoundEvent {
        std::uint32_t name;  // offset in eventNames_
        std::uint64_t mask;
    };
    std::string eventNames_;
    std::vector<BoundEvent> eventsByName_;
    std::vector<BoundEvent> eventsByMask_;
    std::vector<framework::ShadowField> sharedFields_;
    std::unique_ptr<framework::ProcessShadow> sharedShadow_;
};

// The `create` of an applet's definition: an AppletBase over the applet's
// tables with its handlers bound.
template <const AppletTables& (*kTables)(), const AppletHandlers& kHandlers>
framework::FgCqWrapperImpl* createApplet(const framework::AppletDefinition& definition) {
    return new AppletBase(definition, kTables(), kHandlers);
}

}  // namespace velk::applets
