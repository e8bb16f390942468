// Castrel's output mapping, signal analyzers and custom signal events: the
// enumerations of its tree, bound for its two cameras.
#include <cstddef>

#include "castrel_handlers.h"
#include "castrel_tree.h"
#include "io_mapping.h"

namespace velk::castrel {

namespace {

constexpr const applets::EnumTable* table(std::size_t position) { return &kCastrelEnumTables[position]; }

constexpr applets::IoMappingConstants kIoMapping{
    .outputSources = table(enum_table::kOutputSignalSource),
    .observerSources = table(enum_table::kEventAndAnalyzerSource),
    .polarities = table(enum_table::kOutputPolarity),
    .legacyCcCodes = table(enum_table::kLegacyCCSelect),
    .apply = table(enum_table::kApply),
};

}  // namespace

applets::HandlerSet ioMappingHandlers() { return applets::IoMappingBinding<kLayout, kIoMapping>::kBindings; }

}  // namespace velk::castrel
