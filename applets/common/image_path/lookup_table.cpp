#include "image_path/lookup_table.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <stdexcept>
#include <vector>

#include "field_access.h"
#include "lut.h"

namespace velk::applets {

namespace {

using Table = std::vector<std::uint32_t>;

constexpr std::int32_t kReadWrite = 7;
constexpr std::int32_t kReadOnly = 1;

// The shadow table of a colour (the gray table is colour 0). Its length is the applet's shadow table's;
// one that does not hold every entry is a fault of the applet's tables.
Table& shadowTable(AppletBase& applet, int process, const LookupTableConfig& config, std::size_t colour) {
    Table& table = shadowArray(applet, process, config.colours[colour].id);
    if (table.size() != config.entries()) {
        throw std::logic_error("LUT shadow of SDK id " + std::to_string(config.colours[colour].id) +
                               " does not hold its table");
    }
    return table;
}

// The framework's LUT calls work on signed entries; a table's entries lie
// within 0 .. maxValue, so both views read the same numbers.
std::span<std::int32_t> signedView(Table& table) {
    return {reinterpret_cast<std::int32_t*>(table.data()), table.size()};
}

// A whole table written as one block of 32-bit elements.
void writeWholeTable(AppletBase& applet, int process, const LookupTableColour& colour, Table& values) {
    FieldAccessBlock block{};
    block.valueType = FG_VALUE_TYPE_UINT32;
    block.firstIndex = 0;
    block.count = static_cast<std::uint32_t>(values.size());
    block.values = values.data();
    writeCq(applet, colour.content.of(process), process, &block, FG_VALUE_TYPE_FIELD_BLOCK);
}

// Red, green, blue (or the gray table) in turn: the design takes the new
// table, then the shadow.
void writeTables(AppletBase& applet, int process, const LookupTableConfig& config, std::array<Table, 3>& tables) {
    for (std::size_t colour = 0; colour < config.tableCount(); ++colour) {
        writeWholeTable(applet, process, config.colours[colour], tables[colour]);
        shadowTable(applet, process, config, colour) = tables[colour];
    }
}

// Blocks move 32-bit entries only: a wider element would address memory the
// caller's run does not have, or leave the table and the design apart.
bool is32BitElement(std::int32_t valueType) {
    return valueType == FG_VALUE_TYPE_INT32 || valueType == FG_VALUE_TYPE_UINT32;
}

// A run [first, first + count) within a table of `entries`, computed so
// that no sum wraps.
bool isRunWithin(std::uint32_t first, std::uint32_t count, std::uint32_t entries) {
    return first < entries && count <= entries && first <= entries - count;
}

// The processing values can be changed from the parameter tree only while
// they shape what reaches the pixels: under the processing type and, where
// the tables can be switched out of the path, while they are switched in.
void setProcessingAccess(AppletBase& applet, int process, const LookupTableConfig& config, bool processing) {
    const bool inPath =
        config.enable == nullptr || shadowInt32(applet, process, config.enable->id) == config.enable->on;
    for (std::int32_t id : {config.gainId, config.gammaId, config.offsetId, config.invertId}) {
        setInfoAccess(applet, process, id, processing && inPath ? kReadWrite : kReadOnly);
    }
}

bool within(double value, double minimum, double maximum) { return value >= minimum && value <= maximum; }

// Whether every input of the curve is one its setter would accept (NaN
// fails every comparison). A configuration load stores the file's values
// unchecked, and a curve from a NaN would zero the tables.
bool curveInputsValid(AppletBase& applet, int process, const LookupTableConfig& config) {
    return within(shadowDouble(applet, process, config.offsetId), config.offsetMin, config.offsetMax) &&
           within(shadowDouble(applet, process, config.gainId), 0.0, config.gainMax) &&
           within(shadowDouble(applet, process, config.gammaId), config.gammaMin, config.gammaMax) &&
           (config.invertValues == nullptr ||
            isEnumValue(*config.invertValues, shadowInt32(applet, process, config.invertId)));
}

}  // namespace

// ---- the operations -----------------------------------------------------------

void computeLookupTables(AppletBase& applet, int process, const LookupTableConfig& config) {
    if (shadowInt32(applet, process, config.typeId) != config.processingType) return;
    // The tables keep what they hold until the host has repaired every input.
    if (!curveInputsValid(applet, process, config)) return;
    Table curve(config.entries(), 0);
    framework::computeGammaLut(signedView(curve), config.inBits, config.outBits,
                               shadowDouble(applet, process, config.gainId),
                               shadowDouble(applet, process, config.gammaId),
                               shadowDouble(applet, process, config.offsetId),
                               shadowInt32(applet, process, config.invertId));
    std::array<Table, 3> tables;
    std::fill_n(tables.begin(), config.tableCount(), curve);
    writeTables(applet, process, config, tables);
}

void loadLutFile(AppletBase& applet, int process, const LookupTableConfig& config, const std::string& name) {
    if (shadowInt32(applet, process, config.typeId) != config.customType || name.empty()) return;
    // A file shorter than the table replaces only its own entries; the rest
    // keep what they hold.
    std::array<Table, 3> tables;
    for (std::size_t colour = 0; colour < config.tableCount(); ++colour) {
        tables[colour] = shadowTable(applet, process, config, colour);
    }
    const auto maxValue = static_cast<std::int32_t>(config.maxValue());
    const std::int32_t result =
        config.layout == LutLayout::Gray
            ? framework::loadGrayLut(name, signedView(tables[0]), maxValue)
            : framework::loadColorLut(name, signedView(tables[0]), signedView(tables[1]), signedView(tables[2]),
                                      maxValue);
    if (result != 0) throw result;
    writeTables(applet, process, config, tables);
}

void saveLutFile(AppletBase& applet, int process, const LookupTableConfig& config, const std::string& name) {
    if (name.empty()) return;
    if (config.layout == LutLayout::Gray) {
        const std::int32_t result =
            framework::saveGrayLut(name, signedView(shadowTable(applet, process, config, 0)), config.grayFileId);
        if (result != 0) throw result;
        return;
    }
    const std::int32_t result = framework::saveColorLut(name, signedView(shadowTable(applet, process, config, 0)),
                                                        signedView(shadowTable(applet, process, config, 1)),
                                                        signedView(shadowTable(applet, process, config, 2)));
    if (result != 0) throw result;
}

// ---- LUT type -------------------------------------------------------------------

void LutTypeSetting::set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const {
    const LookupTableConfig& config = *config_;
    if (!isEnumValue(*config.types, value.int32)) return refuseValue(throwFlag);
    guardedSet(shadowInt32(applet, process, config.typeId), value.int32, throwFlag, [&] {
        const bool custom = value.int32 == config.customType;
        const bool processing = value.int32 == config.processingType;
        if (custom) loadLutFile(applet, process, config, shadowText(applet, process, config.customFileId));
        if (processing) computeLookupTables(applet, process, config);
        setInfoAccess(applet, process, config.customFileId, custom ? kReadWrite : kReadOnly);
        setProcessingAccess(applet, process, config, processing);
    });
}

void LutTypeSetting::get(AppletBase& applet, int process, void* value) const {
    storeAnswer<std::int32_t>(value, shadowInt32(applet, process, config_->typeId));
}

// ---- LUT enable ---------------------------------------------------------------------

// The node access follows the switch once the design has taken it, so a
// failed write leaves the switch and the access as they were.
void LutEnableSetting::set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const {
    const LookupTableConfig& config = *config_;
    const LookupTableEnable& enable = *config.enable;
    if (!isEnumValue(*enable.values, value.int32)) return refuseValue(throwFlag);
    guardedSet(shadowInt32(applet, process, enable.id), value.int32, throwFlag, [&] {
        writeCq32(applet, enable.design.of(process), process, value.int32 == enable.on ? 1u : 0u);
        setProcessingAccess(applet, process, config,
                            shadowInt32(applet, process, config.typeId) == config.processingType);
    });
}

void LutEnableSetting::get(AppletBase& applet, int process, void* value) const {
    storeAnswer<std::int32_t>(value, shadowInt32(applet, process, config_->enable->id));
}

// ---- processing curve -------------------------------------------------------------

void ProcessingValue::set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const {
    // Written so that NaN, which compares false with everything, is refused too.
    if (!within(value.real, minimum_, maximum_)) return refuseValue(throwFlag);
    guardedSet(shadowDouble(applet, process, id_), value.real, throwFlag,
               [&] { computeLookupTables(applet, process, *config_); });
}

void ProcessingValue::get(AppletBase& applet, int process, void* value) const {
    requireOutput(value);
    const double stored = shadowDouble(applet, process, id_);
    std::memcpy(value, &stored, sizeof stored);
}

void ProcessingInvert::set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const {
    if (!isEnumValue(*values_, value.int32)) return refuseValue(throwFlag);
    guardedSet(shadowInt32(applet, process, config_->invertId), value.int32, throwFlag,
               [&] { computeLookupTables(applet, process, *config_); });
}

void ProcessingInvert::get(AppletBase& applet, int process, void* value) const {
    storeAnswer<std::int32_t>(value, shadowInt32(applet, process, config_->invertId));
}

// ---- file names -----------------------------------------------------------------------

void LutFileName::set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const {
    if (value.text == nullptr) return refuseValue(throwFlag);
    const LookupTableConfig& config = *config_;
    const std::int32_t id = action_ == Action::Load ? config.customFileId : config.saveFileId;
    std::string& shadow = shadowText(applet, process, id);
    guardedSet(shadow, std::string(value.text), throwFlag, [&] {
        if (action_ == Action::Load) {
            loadLutFile(applet, process, config, shadow);
        } else {
            saveLutFile(applet, process, config, shadow);
        }
    });
}

std::string LutFileName::getText(AppletBase& applet, int process) const {
    return shadowText(applet, process, action_ == Action::Load ? config_->customFileId : config_->saveFileId);
}

// ---- table entries ------------------------------------------------------------------

void LutValues::set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const {
    if (value.kind == ParameterValue::Kind::Block) return setBlock(applet, process, value.block, throwFlag);
    if (value.kind == ParameterValue::Kind::Entry) return setEntry(applet, process, value.entry, throwFlag);
    refuseValue(throwFlag);
}

void LutValues::setEntry(AppletBase& applet, int process, const FieldAccessEntry* entry, bool throwFlag) const {
    const LookupTableConfig& config = *config_;
    if (entry == nullptr || entry->index >= config.entries() || entry->value > config.maxValue()) {
        return refuseValue(throwFlag);
    }
    Table& table = shadowTable(applet, process, config, colour_);
    guardedSet(table[entry->index], entry->value, throwFlag, [&] {
        writeCq(applet, config.colours[colour_].content.of(process), process, entry, FG_VALUE_TYPE_FIELD_ENTRY);
    });
}

void LutValues::setBlock(AppletBase& applet, int process, const FieldAccessBlock* block, bool throwFlag) const {
    const LookupTableConfig& config = *config_;
    // A run that does not lie within the table, or whose values are missing.
    if (block == nullptr || !isRunWithin(block->firstIndex, block->count, config.entries()) ||
        (block->count != 0 && block->values == nullptr)) {
        return refuseValue(throwFlag);
    }
    if (!is32BitElement(block->valueType)) {
        if (throwFlag) throw std::int32_t{ErrBadArgument};
        return;
    }
    const auto* bytes = static_cast<const unsigned char*>(block->values);
    for (std::uint32_t i = 0; i < block->count; ++i) {
        std::uint32_t entry = 0;
        std::memcpy(&entry, bytes + std::size_t{i} * sizeof entry, sizeof entry);
        if (entry > config.maxValue()) return refuseValue(throwFlag);
    }

    Table& table = shadowTable(applet, process, config, colour_);
    const auto first = table.begin() + block->firstIndex;
    const Table saved(first, first + block->count);
    framework::storeFieldBlock(table.data(), block);
    try {
        writeCq(applet, config.colours[colour_].content.of(process), process, block, FG_VALUE_TYPE_FIELD_BLOCK);
    } catch (std::int32_t) {
        std::copy(saved.begin(), saved.end(), table.begin() + block->firstIndex);
        if (throwFlag) throw;
    }
}

void LutValues::get(AppletBase& applet, int process, void* value) const {
    auto* entry = static_cast<FieldAccessEntry*>(value);
    if (entry == nullptr || entry->index >= config_->entries()) throw std::int32_t{ErrBadArgument};
    framework::loadFieldEntry(shadowTable(applet, process, *config_, colour_).data(), entry);
}

void LutValues::getBlock(AppletBase& applet, int process, FieldAccessBlock* block) const {
    if (block == nullptr || !isRunWithin(block->firstIndex, block->count, config_->entries()) ||
        (block->count != 0 && block->values == nullptr) || !is32BitElement(block->valueType)) {
        throw std::int32_t{ErrBadArgument};
    }
    framework::loadFieldBlock(shadowTable(applet, process, *config_, colour_).data(), block);
}

}  // namespace velk::applets
