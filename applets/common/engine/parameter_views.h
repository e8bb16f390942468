// The tables the machinery reads, made at compile time from an applet's one
// row per SDK parameter (ParameterDefinition), in row order:
//   kSdkParameters  the registry: every row but the description request
//   kParameters     the dispatch: every row
//   kShadowFields   the fields of a process shadow: every writable row
//   kConfigKeys     the keys of a port section: every row with a key
//   kDefaults       the setters start-up calls: every row set at start-up,
//                   one per process where a process starts from its own value
//   kShadowStarts   those start values of one process
//   kBoardShadowIds the fields the board keeps once more
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/applet_base.h"
#include "engine/parameter_table.h"
#include "process_shadow.h"

namespace velk::applets {

namespace views_detail {

constexpr framework::ShadowField shadowFieldOf(const ParameterDefinition& definition) {
    framework::ShadowField field{definition.name, definition.id, shadowTypeOf(definition.form)};
    switch (field.type) {
        case framework::ShadowType::Int32: field.initialInt = definition.start.int32; break;
        case framework::ShadowType::Int64: field.initialInt = definition.start.int64; break;
        case framework::ShadowType::Double: field.initialDouble = definition.start.real; break;
        case framework::ShadowType::Text: field.initialText = definition.start.text; break;
        case framework::ShadowType::Array32: field.arrayLength = definition.elements; break;
    }
    return field;
}

constexpr bool isRegistered(const ParameterDefinition& definition) { return definition.form != ValueForm::Description; }
constexpr bool isWritable(const ParameterDefinition& definition) { return definition.access == Access::Writable; }
constexpr bool isKept(const ParameterDefinition& definition) { return definition.key.kept; }
constexpr bool startsOnItsOwn(const ParameterDefinition& definition) { return definition.otherProcess >= 0; }
constexpr bool isBoardWide(const ParameterDefinition& definition) { return definition.boardCopy; }

}  // namespace views_detail

// kRows: the applet's constant array of ParameterDefinition; kProcesses: the
// camera processes that start-up sets.
template <const auto& kRows, int kProcesses>
struct ParameterViews {
private:
    using Definition = ParameterDefinition;

    static constexpr std::size_t count(bool (*keep)(const Definition&)) {
        std::size_t n = 0;
        for (const Definition& definition : kRows) n += keep(definition) ? 1 : 0;
        return n;
    }

    template <typename Row, std::size_t N, typename Make>
    static constexpr std::array<Row, N> collect(bool (*keep)(const Definition&), Make make) {
        std::array<Row, N> rows{};
        std::size_t n = 0;
        for (const Definition& definition : kRows) {
            if (keep(definition)) rows[n++] = make(definition);
        }
        return rows;
    }

    static constexpr std::size_t defaultCount() {
        std::size_t n = 0;
        for (const Definition& definition : kRows) {
            if (definition.setAtStartUp) n += views_detail::startsOnItsOwn(definition) ? kProcesses : 1;
        }
        return n;
    }

    static constexpr std::array<DefaultRow, defaultCount()> defaults() {
        std::array<DefaultRow, defaultCount()> rows{};
        std::size_t n = 0;
        for (const Definition& definition : kRows) {
            if (!definition.setAtStartUp) continue;
            if (!views_detail::startsOnItsOwn(definition)) {
                rows[n++] = {definition.id, definition.start};
                continue;
            }
            for (int process = 0; process < kProcesses; ++process) {
                const ParameterValue value = process == definition.otherProcess ? definition.otherStart : definition.start;
                rows[n++] = {definition.id, value, static_cast<std::int8_t>(process)};
            }
        }
        return rows;
    }

public:
    static constexpr auto kSdkParameters =
        collect<SdkParameterRow, count(views_detail::isRegistered)>(views_detail::isRegistered, [](const Definition& definition) {
            return SdkParameterRow{definition.name, definition.id, definition.description};
        });

    static constexpr auto kParameters = collect<ParameterRow, std::size(kRows)>(
        [](const Definition&) { return true; },
        [](const Definition& definition) { return ParameterRow{definition.name, definition.id, definition.form, definition.access}; });

    static constexpr auto kShadowFields = collect<framework::ShadowField, count(views_detail::isWritable)>(
        views_detail::isWritable, views_detail::shadowFieldOf);

    static constexpr auto kConfigKeys =
        collect<ConfigKeyRow, count(views_detail::isKept)>(views_detail::isKept, [](const Definition& definition) {
            return ConfigKeyRow{definition.name, definition.id, definition.form, definition.key.source, definition.key.storedOnLoad,
                                definition.key.setOnLoad};
        });

    static constexpr auto kDefaults = defaults();

    static constexpr auto kShadowStarts = collect<ProcessShadowStart, count(views_detail::startsOnItsOwn)>(
        views_detail::startsOnItsOwn,
        [](const Definition& definition) { return ProcessShadowStart{definition.otherProcess, definition.id, definition.otherStart}; });

    static constexpr auto kBoardShadowIds = collect<std::int32_t, count(views_detail::isBoardWide)>(
        views_detail::isBoardWide, [](const Definition& definition) { return definition.id; });

    // An applet's tables with these views in them: the registry's parameters,
    // the dispatch, the configuration keys, the defaults and the shadows'
    // start values.
    static constexpr AppletTables withViews(AppletTables tables) {
        tables.sdkParameters = kSdkParameters;
        tables.parameters = kParameters;
        tables.configKeys = kConfigKeys;
        tables.defaults = kDefaults;
        tables.shadowStarts = kShadowStarts;
        tables.sharedShadowIds = kBoardShadowIds;
        return tables;
    }
};

}  // namespace velk::applets
