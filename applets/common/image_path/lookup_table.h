// The lookup tables of a camera process and the processing curve they
// follow: the LUT type chooses between tables computed from offset, gain,
// gamma and invert and tables loaded from a user's LUT file (three colour
// tables or one gray table); single entries and runs of entries of each table
// can be set and read; the tables can be saved to a file; where the design
// has one, a switch puts the tables into the pixel path. The tables are kept
// as shadows (one array field per table) and written to the design whole or
// in part; the getters answer from the shadows and never read the design.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "engine/cq_access.h"
#include "engine/info_tree.h"
#include "engine/parameter_table.h"
#include "engine/process_layout.h"
#include "engine/sdk_ids.h"
#include "image_path/board_status.h"

namespace velk::applets {

// One colour table: the SDK parameter through which its entries are set and
// read (also the id of its shadow array) and the design's table.
struct LookupTableColour {
    std::int32_t id;
    PerCamera content;
};

// How many tables a process has and which LUT file sections hold them.
enum class LutLayout : std::uint8_t {
    Colour,  // red, green and blue: "[red]", "[green]", "[blue]"
    Gray,    // one table: "[gray]"
};

// The switch that puts the tables into the pixel path. While it is off the
// processing values still take their sets but are shown read-only.
struct LookupTableEnable {
    std::int32_t id;            // the switch, kept in its shadow
    const EnumTable* values;    // on and off
    std::int32_t on;            // the value that switches the tables in
    PerCamera design;           // 1 in the path, 0 out of it
};

// What an applet's lookup tables are made of. The colours stand in the order
// of the LUT file's sections: red, green, blue; a gray applet uses the first
// only.
struct LookupTableConfig {
    std::int32_t typeId;          // the LUT type, kept in its shadow
    const EnumTable* types;       // the LUT types a host may choose
    std::int32_t processingType;  // the tables follow the processing curve
    std::int32_t customType;      // the tables come from the user's file
    std::int32_t offsetId;
    std::int32_t gainId;
    std::int32_t gammaId;
    std::int32_t invertId;
    std::int32_t customFileId;
    std::int32_t saveFileId;
    std::uint32_t inBits;   // 2^inBits entries per table
    std::uint32_t outBits;  // entries within 0 .. 2^outBits - 1
    std::array<LookupTableColour, 3> colours;
    LutLayout layout = LutLayout::Colour;
    std::int32_t grayFileId = 0;                // the id a saved gray file carries
    const LookupTableEnable* enable = nullptr;  // none: the tables are always in the path
    // What the processing setters accept: a curve is computed only from
    // values within these (a configuration load may store others).
    const EnumTable* invertValues = nullptr;
    double offsetMin = -1.0;
    double offsetMax = 1.0;
    double gainMax = 0.0;  // the gain reaches from 0 as far as the table has entries
    double gammaMin = -1000.0;
    double gammaMax = 1000.0;

    constexpr std::size_t tableCount() const { return layout == LutLayout::Gray ? 1 : colours.size(); }
    constexpr std::uint32_t entries() const { return std::uint32_t{1} << inBits; }
    constexpr std::uint32_t maxValue() const { return (std::uint32_t{1} << outBits) - 1; }
};

// The operations behind the setters, for a process. Each throws an int on
// failure and is meant for the protected block of a setter. A table's shadow
// takes its new entries only once the design has taken them, so a failed
// write leaves that table and the ones after it as the design still holds them.
//
// Fills the tables with the processing curve of the shadows and writes them;
// nothing while the LUT type is not the processing type, nor while a stored
// offset, gain, gamma or invert lies outside what its setter accepts.
void computeLookupTables(AppletBase& applet, int process, const LookupTableConfig& config);
// Loads the named LUT file into the tables and writes them; nothing
// while the LUT type is not the custom type or when the name is empty.
void loadLutFile(AppletBase& applet, int process, const LookupTableConfig& config, const std::string& name);
// Saves the shadow tables to the named file; nothing for an empty name.
void saveLutFile(AppletBase& applet, int process, const LookupTableConfig& config, const std::string& name);

// The LUT type: the tables are computed or loaded at once, and the
// parameter-info nodes of the custom file and of the processing values
// become writable or read-only with it (the processing values only while the
// tables are switched into the path, where there is a switch).
class LutTypeSetting final : public ParameterHandler {
public:
    explicit constexpr LutTypeSetting(const LookupTableConfig* config) : config_(config) {}
    void set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const override;
    void get(AppletBase& applet, int process, void* value) const override;

private:
    const LookupTableConfig* config_;
};

// The switch of the tables (the configuration's `enable`, which must be
// set): a value of its enumeration table, written to the design as 1 or 0;
// the processing values' nodes are writable only while it is on under the
// processing type.
class LutEnableSetting final : public ParameterHandler {
public:
    explicit constexpr LutEnableSetting(const LookupTableConfig* config) : config_(config) {}
    void set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const override;
    void get(AppletBase& applet, int process, void* value) const override;

private:
    const LookupTableConfig* config_;
};

// Offset, gain or gamma of the processing curve: a double within
// [minimum, maximum] (NaN refused); an accepted value recomputes the tables.
class ProcessingValue final : public ParameterHandler {
public:
    constexpr ProcessingValue(const LookupTableConfig* config, std::int32_t id, double minimum, double maximum)
        : config_(config), id_(id), minimum_(minimum), maximum_(maximum) {}
    void set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const override;
    void get(AppletBase& applet, int process, void* value) const override;

private:
    const LookupTableConfig* config_;
    std::int32_t id_;
    double minimum_;
    double maximum_;
};

// The invert switch of the processing curve: a value of the enumeration
// table; an accepted value recomputes the tables.
class ProcessingInvert final : public ParameterHandler {
public:
    constexpr ProcessingInvert(const LookupTableConfig* config, const EnumTable* values)
        : config_(config), values_(values) {}
    void set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const override;
    void get(AppletBase& applet, int process, void* value) const override;

private:
    const LookupTableConfig* config_;
    const EnumTable* values_;
};

// The custom LUT file name (setting it loads the file while the LUT type is
// the custom type) or the save file name (setting it saves the tables once).
class LutFileName final : public ParameterHandler {
public:
    enum class Action : std::uint8_t { Load, Save };
    constexpr LutFileName(const LookupTableConfig* config, Action action) : config_(config), action_(action) {}
    void set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const override;
    std::string getText(AppletBase& applet, int process) const override;

private:
    const LookupTableConfig* config_;
    Action action_;
};

// The entries of one table, one at a time or as a run: the shadow
// and the design's table take them together.
class LutValues final : public ParameterHandler {
public:
    constexpr LutValues(const LookupTableConfig* config, std::size_t colour) : config_(config), colour_(colour) {}
    void set(AppletBase& applet, int process, const ParameterValue& value, bool throwFlag) const override;
    void get(AppletBase& applet, int process, void* value) const override;
    void getBlock(AppletBase& applet, int process, FieldAccessBlock* block) const override;

private:
    void setEntry(AppletBase& applet, int process, const FieldAccessEntry* entry, bool throwFlag) const;
    void setBlock(AppletBase& applet, int process, const FieldAccessBlock* block, bool throwFlag) const;

    const LookupTableConfig* config_;
    std::size_t colour_;
};

// What an applet's lookup tables have of their own.
struct LookupTableConstants {
    LutLayout layout;        // three colour tables or one gray table
    std::uint32_t inBits;    // 8, 10 or 12: 256, 1024 or 4096 entries per table
    std::uint32_t outBits;   // 8 to 16
    const EnumTable* types;  // the LUT types a host may choose
    const EnumTable* onOff;  // the invert switch's values, and the enable switch's
    // Whether the design has a switch that puts the tables into the pixel
    // path ("LookupTable_EnableLUT_Value").
    bool switchable = false;
};

// A LUT has 256, 1024 or 4096 entries of 8 to 16 bits; the applet's shadow
// of a table holds 2^inBits entries.
constexpr bool isLookupTableShape(const LookupTableConstants& constants) {
    const bool entries = constants.inBits == 8 || constants.inBits == 10 || constants.inBits == 12;
    const bool values = constants.outBits >= 8 && constants.outBits <= 16;
    return entries && values;
}

// True when the applet's shadow keeps each of its tables whole: an array
// field of 2^inBits entries for every table the configuration binds.
constexpr bool lutShadowFits(const LookupTableConfig& config, std::span<const framework::ShadowField> fields) {
    for (std::size_t colour = 0; colour < config.tableCount(); ++colour) {
        bool fits = false;
        for (const framework::ShadowField& field : fields) {
            if (field.id == config.colours[colour].id) {
                fits = field.type == framework::ShadowType::Array32 && field.arrayLength == config.entries();
            }
        }
        if (!fits) return false;
    }
    return true;
}

// One applet's lookup tables and processing curve: the handlers, one set
// serving every camera of the layout.
template <const ProcessLayout& kLayout, const LookupTableConstants& kConstants>
class LookupTableBinding {
    static_assert(isLookupTableShape(kConstants), "a LUT has 256, 1024 or 4096 entries of 8 to 16 bits");

    // SDK values of the LUT type, the enable switch and the implementation.
    static constexpr std::int32_t kLutTypeProcessing = 3;
    static constexpr std::int32_t kLutTypeCustom = 0;
    static constexpr std::int32_t kOn = 1;
    static constexpr std::int32_t kFullLut = 0;
    // The id of the gray section in the LUT files an applet writes.
    static constexpr std::int32_t kGrayFileId = 3;

    static constexpr std::array<LookupTableColour, 3> colours() {
        if constexpr (kConstants.layout == LutLayout::Gray) {
            return {{
                {sdk::FG_LUT_VALUE, cameraSlots(kLayout, "Device1_Process{cam}_LookupTable_LookupTable_LUTcontent")},
                {},
                {},
            }};
        } else {
            return {{
                {sdk::FG_LUT_VALUE_RED, cameraSlots(kLayout, "Device1_Process{cam}_LookupTable_R_LUTcontent")},
                {sdk::FG_LUT_VALUE_GREEN, cameraSlots(kLayout, "Device1_Process{cam}_LookupTable_G_LUTcontent")},
                {sdk::FG_LUT_VALUE_BLUE, cameraSlots(kLayout, "Device1_Process{cam}_LookupTable_B_LUTcontent")},
            }};
        }
    }

    static constexpr PerCamera enableSlots() {
        if constexpr (kConstants.switchable) {
            return cameraSlots(kLayout, "Device1_Process{cam}_LookupTable_EnableLUT_Value");
        } else {
            return {{kNoSlot, kNoSlot}};
        }
    }

    static constexpr LookupTableEnable kEnable{
        .id = sdk::FG_LUT_ENABLE,
        .values = kConstants.onOff,
        .on = kOn,
        .design = enableSlots(),
    };

public:
    static constexpr LookupTableConfig kConfig{
        .typeId = sdk::FG_LUT_TYPE,
        .types = kConstants.types,
        .processingType = kLutTypeProcessing,
        .customType = kLutTypeCustom,
        .offsetId = sdk::FG_PROCESSING_OFFSET,
        .gainId = sdk::FG_PROCESSING_GAIN,
        .gammaId = sdk::FG_PROCESSING_GAMMA,
        .invertId = sdk::FG_PROCESSING_INVERT,
        .customFileId = sdk::FG_LUT_CUSTOM_FILE,
        .saveFileId = sdk::FG_LUT_SAVE_FILE,
        .inBits = kConstants.inBits,
        .outBits = kConstants.outBits,
        .colours = colours(),
        .layout = kConstants.layout,
        .grayFileId = kConstants.layout == LutLayout::Gray ? kGrayFileId : 0,
        .enable = kConstants.switchable ? &kEnable : nullptr,
        .invertValues = kConstants.onOff,
        .gainMax = static_cast<double>(std::uint32_t{1} << kConstants.inBits),
    };

private:
    static constexpr LutEnableSetting kEnableHandler{&kConfig};
    static constexpr LutTypeSetting kType{&kConfig};
    static constexpr ProcessingValue kOffset{&kConfig, kConfig.offsetId, kConfig.offsetMin, kConfig.offsetMax};
    static constexpr ProcessingValue kGain{&kConfig, kConfig.gainId, 0.0, kConfig.gainMax};
    static constexpr ProcessingValue kGamma{&kConfig, kConfig.gammaId, kConfig.gammaMin, kConfig.gammaMax};
    static constexpr ProcessingInvert kInvert{&kConfig, kConfig.invertValues};
    static constexpr LutFileName kCustomFile{&kConfig, LutFileName::Action::Load};
    static constexpr LutFileName kSaveFile{&kConfig, LutFileName::Action::Save};
    static constexpr LutValues kValues[3] = {{&kConfig, 0}, {&kConfig, 1}, {&kConfig, 2}};
    static constexpr ConstantInt32 kImplementation{kFullLut};
    static constexpr ConstantInt32 kInBits{static_cast<std::int32_t>(kConfig.inBits)};
    static constexpr ConstantInt32 kOutBits{static_cast<std::int32_t>(kConfig.outBits)};

    static constexpr std::size_t kCount = 10 + kConfig.tableCount() + (kConstants.switchable ? 1 : 0);

public:
    static constexpr std::array<HandlerBinding, kCount> kBindings = [] {
        std::array<HandlerBinding, kCount> bindings{{
            {sdk::FG_LUT_TYPE, &kType},
            {sdk::FG_PROCESSING_OFFSET, &kOffset},
            {sdk::FG_PROCESSING_GAIN, &kGain},
            {sdk::FG_PROCESSING_GAMMA, &kGamma},
            {sdk::FG_PROCESSING_INVERT, &kInvert},
            {sdk::FG_LUT_CUSTOM_FILE, &kCustomFile},
            {sdk::FG_LUT_SAVE_FILE, &kSaveFile},
            {sdk::FG_LUT_IMPLEMENTATION_TYPE, &kImplementation},
            {sdk::FG_LUT_IN_BITS, &kInBits},
            {sdk::FG_LUT_OUT_BITS, &kOutBits},
        }};
        std::size_t next = 10;
        for (std::size_t colour = 0; colour < kConfig.tableCount(); ++colour) {
            bindings[next++] = {kConfig.colours[colour].id, &kValues[colour]};
        }
        if (kConstants.switchable) bindings[next] = {sdk::FG_LUT_ENABLE, &kEnableHandler};
        return bindings;
    }();
};

}  // namespace velk::applets
