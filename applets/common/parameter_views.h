// The tables the machinery reads, made at compile time from an applet's one
// row per SDK parameter (ParameterSpec), in row order:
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

#include "applet_base.h"
#include "parameter_table.h"
#include "process_shadow.h"

namespace velk::applets {

namespace views_detail {

constexpr framework::ShadowField shadowFieldOf(const ParameterSpec& spec) {
    framework::ShadowField field{spec.name, spec.id, shadowTypeOf(spec.form)};
    switch (field.type) {
        case framework::ShadowType::Int32: field.initialInt = spec.start.int32; break;
        case framework::ShadowType::Int64: field.initialInt = spec.start.int64; break;
        case framework::ShadowType::Double: field.initialDouble = spec.start.real; break;
        case framework::ShadowType::Text: field.initialText = spec.start.text; break;
        case framework::ShadowType::Array32: field.arrayLength = spec.elements; break;
    }
    return field;
}

constexpr bool isRegistered(const ParameterSpec& spec) { return spec.form != ValueForm::Description; }
constexpr bool isWritable(const ParameterSpec& spec) { return spec.access == Access::Writable; }
constexpr bool isKept(const ParameterSpec& spec) { return spec.key.kept; }
constexpr bool startsOnItsOwn(const ParameterSpec& spec) { return spec.otherProcess >= 0; }
constexpr bool isBoardWide(const ParameterSpec& spec) { return spec.boardCopy; }

}  // namespace views_detail

// kRows: the applet's constant array of ParameterSpec; kProcesses: the
// camera processes that start-up sets.
template <const auto& kRows, int kProcesses>
struct ParameterViews {
private:
    using Spec = ParameterSpec;

    static constexpr std::size_t count(bool (*keep)(const Spec&)) {
        std::size_t n = 0;
        for (const Spec& spec : kRows) n += keep(spec) ? 1 : 0;
        return n;
    }

    template <typename Row, std::size_t N, typename Make>
    static constexpr std::array<Row, N> collect(bool (*keep)(const Spec&), Make make) {
        std::array<Row, N> rows{};
        std::size_t n = 0;
        for (const Spec& spec : kRows) {
            if (keep(spec)) rows[n++] = make(spec);
        }
        return rows;
    }

    static constexpr std::size_t defaultCount() {
        std::size_t n = 0;
        for (const Spec& spec : kRows) {
            if (spec.setAtStartUp) n += views_detail::startsOnItsOwn(spec) ? kProcesses : 1;
        }
        return n;
    }

    static constexpr std::array<DefaultRow, defaultCount()> defaults() {
        std::array<DefaultRow, defaultCount()> rows{};
        std::size_t n = 0;
        for (const Spec& spec : kRows) {
            if (!spec.setAtStartUp) continue;
            if (!views_detail::startsOnItsOwn(spec)) {
                rows[n++] = {spec.id, spec.start};
                continue;
            }
            for (int process = 0; process < kProcesses; ++process) {
                const ParameterValue value = process == spec.otherProcess ? spec.otherStart : spec.start;
                rows[n++] = {spec.id, value, static_cast<std::int8_t>(process)};
            }
        }
        return rows;
    }

public:
    static constexpr auto kSdkParameters =
        collect<SdkParameterRow, count(views_detail::isRegistered)>(views_detail::isRegistered, [](const Spec& spec) {
            return SdkParameterRow{spec.name, spec.id, spec.description};
        });

    static constexpr auto kParameters = collect<ParameterRow, std::size(kRows)>(
        [](const Spec&) { return true; },
        [](const Spec& spec) { return ParameterRow{spec.name, spec.id, spec.form, spec.access}; });

    static constexpr auto kShadowFields = collect<framework::ShadowField, count(views_detail::isWritable)>(
        views_detail::isWritable, views_detail::shadowFieldOf);

    static constexpr auto kConfigKeys =
        collect<ConfigKeyRow, count(views_detail::isKept)>(views_detail::isKept, [](const Spec& spec) {
            return ConfigKeyRow{spec.name, spec.id, spec.form, spec.key.source, spec.key.storedOnLoad,
                                spec.key.setOnLoad};
        });

    static constexpr auto kDefaults = defaults();

    static constexpr auto kShadowStarts = collect<ProcessShadowStart, count(views_detail::startsOnItsOwn)>(
        views_detail::startsOnItsOwn,
        [](const Spec& spec) { return ProcessShadowStart{spec.otherProcess, spec.id, spec.otherStart}; });

    static constexpr auto kBoardShadowIds = collect<std::int32_t, count(views_detail::isBoardWide)>(
        views_detail::isBoardWide, [](const Spec& spec) { return spec.id; });
};

}  // namespace velk::applets
