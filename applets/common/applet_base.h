// The shared half of every applet layer: an applet describes its SDK
// parameters, events, processes and CQ parameters as constant tables, and
// AppletBase turns them into the instance's registry at start-up: the SDK
// parameter index with its ids and descriptions, the direct register and
// direct CQ access entries, the event masks of the loaded design and the
// CQ-id slots. An applet derives from it and adds only what is its own.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "info_tree.h"
#include "wrapper.h"

namespace velk::applets {

// One SDK parameter: its name, its id (one numbering shared by every
// applet) and its help text, the same for every process. The index of a
// name is its position in the table.
struct SdkParameterRow {
    const char* name;
    std::int32_t id;
    const char* description;
};

// One SDK event name and the design's internal name of the event it stands for.
struct EventRow {
    const char* eventName;
    const char* internalName;
};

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

struct PortProcess {
    std::int32_t port;
    std::int32_t process;
};

// Everything an applet's registry is built from. The spans refer to
// constant arrays that live as long as the library.
struct AppletTables {
    std::span<const PortProcess> processOfPort;
    std::span<const SdkParameterRow> sdkParameters;
    std::span<const EventRow> eventRows;
    std::span<const EventBindingStep> eventBinding;
    // The design's CQ parameters the applet drives, by slot.
    std::span<const char* const> cqParameterNames;
    // The parameter-info catalogue of every process and the enumeration
    // tables its rows refer to; without rows the applet builds no tree.
    std::span<const EnumTable> enumTables = {};
    std::span<const InfoTreeRow> infoTree = {};
};

// True when the tables can be used as they stand: every name present, SDK
// names and ids unique, every event range inside the rows. Meant for a
// static_assert beside the tables.
constexpr bool tablesAreConsistent(const AppletTables& tables) {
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

class AppletBase : public framework::FgCqWrapperImpl {
public:
    // The CQ-id slots are as many as the definition asks for, and at least
    // one per name of the tables.
    AppletBase(const framework::AppletDefinition& definition, const AppletTables& tables);

    void buildSdkParameterTable() override;
    void bindCqParameterIds() override;
    void buildParameterInfo() override;
    std::uint64_t getEventMask(const char* name) override;
    const char* getEventName(std::uint64_t mask) override;

    const AppletTables& tables() const { return tables_; }

private:
    void openAllDesignParameters();
    void addRegisterEntries();
    void addDirectCqEntries();
    void bindEvents();

    const AppletTables& tables_;
};

}  // namespace velk::applets
