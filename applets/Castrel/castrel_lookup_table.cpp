// Castrel's handlers of the gray lookup table: per camera process one table
// of 4096 entries mapping 12-bit pixels to 16-bit values, and a switch that
// puts it into the pixel path.
#include "board_status.h"
#include "castrel_handlers.h"
#include "castrel_tree.h"
#include "lookup_table.h"

namespace velk::castrel {

namespace {

using applets::LookupTableConfig;
using applets::LutFileName;

constexpr std::int32_t kLutEnable = 12030;
constexpr std::int32_t kLutType = 110017;
constexpr std::int32_t kProcessingOffset = 300004;
constexpr std::int32_t kProcessingGain = 300002;
constexpr std::int32_t kProcessingGamma = 300003;
constexpr std::int32_t kProcessingInvert = 300005;
constexpr std::int32_t kLutCustomFile = 300000;
constexpr std::int32_t kLutSaveFile = 110021;
constexpr std::int32_t kLutValue = 300001;
constexpr std::int32_t kLutImplementationType = 300006;
constexpr std::int32_t kLutInBits = 300007;
constexpr std::int32_t kLutOutBits = 300008;

constexpr std::int32_t kOn = 1;
constexpr std::int32_t kLutTypeProcessing = 3;
constexpr std::int32_t kLutTypeCustom = 0;
constexpr std::int32_t kLutImplementationFullLut = 0;
// The id of the gray section in the LUT files this applet writes.
constexpr std::int32_t kGrayFileId = 3;

constexpr applets::LookupTableEnable kEnable{
    .id = kLutEnable,
    .values = &kCastrelEnumTables[enum_table::kOnOff],
    .on = kOn,
    .design = twin("Device1_Process0_LookupTable_EnableLUT_Value", "Device1_Process1_LookupTable_EnableLUT_Value"),
};

constexpr LookupTableConfig kLookupTable{
    .typeId = kLutType,
    .types = &kCastrelEnumTables[enum_table::kLUTType],
    .processingType = kLutTypeProcessing,
    .customType = kLutTypeCustom,
    .offsetId = kProcessingOffset,
    .gainId = kProcessingGain,
    .gammaId = kProcessingGamma,
    .invertId = kProcessingInvert,
    .customFileId = kLutCustomFile,
    .saveFileId = kLutSaveFile,
    .inBits = 12,
    .outBits = 16,
    .colours = {{
        {kLutValue, twin("Device1_Process0_LookupTable_LookupTable_LUTcontent",
                         "Device1_Process1_LookupTable_LookupTable_LUTcontent")},
        {},
        {},
    }},
    .layout = applets::LutLayout::Gray,
    .grayFileId = kGrayFileId,
    .enable = &kEnable,
};

constexpr applets::LutEnableSetting kEnableHandler{&kLookupTable};
constexpr applets::LutTypeSetting kLutTypeHandler{&kLookupTable};
constexpr applets::ProcessingValue kOffsetHandler{&kLookupTable, kProcessingOffset, -1.0, 1.0};
constexpr applets::ProcessingValue kGainHandler{&kLookupTable, kProcessingGain, 0.0, 4096.0};
constexpr applets::ProcessingValue kGammaHandler{&kLookupTable, kProcessingGamma, -1000.0, 1000.0};
constexpr applets::ProcessingInvert kInvertHandler{&kLookupTable, &kCastrelEnumTables[enum_table::kOnOff]};
constexpr LutFileName kCustomFileHandler{&kLookupTable, LutFileName::Action::Load};
constexpr LutFileName kSaveFileHandler{&kLookupTable, LutFileName::Action::Save};
constexpr applets::LutValues kValueHandler{&kLookupTable, 0};
constexpr applets::ConstantInt32 kImplementationHandler{kLutImplementationFullLut};
constexpr applets::ConstantInt32 kInBitsHandler{static_cast<std::int32_t>(kLookupTable.inBits)};
constexpr applets::ConstantInt32 kOutBitsHandler{static_cast<std::int32_t>(kLookupTable.outBits)};

constexpr applets::HandlerBinding kLookupTableHandlers[] = {
    {kLutEnable, &kEnableHandler},
    {kLutType, &kLutTypeHandler},
    {kProcessingOffset, &kOffsetHandler},
    {kProcessingGain, &kGainHandler},
    {kProcessingGamma, &kGammaHandler},
    {kProcessingInvert, &kInvertHandler},
    {kLutCustomFile, &kCustomFileHandler},
    {kLutSaveFile, &kSaveFileHandler},
    {kLutValue, &kValueHandler},
    {kLutImplementationType, &kImplementationHandler},
    {kLutInBits, &kInBitsHandler},
    {kLutOutBits, &kOutBitsHandler},
};

}  // namespace

applets::HandlerSet lookupTableHandlers() { return kLookupTableHandlers; }

}  // namespace velk::castrel
