// Orvalin's handlers of the lookup tables and processing curve: three colour
// tables of 4096 12-bit entries per camera process.
#include "board_status.h"
#include "lookup_table.h"
#include "orvalin_handlers.h"
#include "orvalin_tree.h"

namespace velk::orvalin {

namespace {

using applets::LookupTableConfig;
using applets::LutFileName;

constexpr std::int32_t kLutType = 110017;
constexpr std::int32_t kProcessingOffset = 300004;
constexpr std::int32_t kProcessingGain = 300002;
constexpr std::int32_t kProcessingGamma = 300003;
constexpr std::int32_t kProcessingInvert = 300005;
constexpr std::int32_t kLutCustomFile = 300000;
constexpr std::int32_t kLutSaveFile = 110021;
constexpr std::int32_t kLutValueRed = 300009;
constexpr std::int32_t kLutValueGreen = 300010;
constexpr std::int32_t kLutValueBlue = 300011;
constexpr std::int32_t kLutImplementationType = 300006;
constexpr std::int32_t kLutInBits = 300007;
constexpr std::int32_t kLutOutBits = 300008;

constexpr std::int32_t kLutTypeProcessing = 3;
constexpr std::int32_t kLutTypeCustom = 0;
constexpr std::int32_t kLutImplementationFullLut = 0;

constexpr LookupTableConfig kLookupTables{
    .typeId = kLutType,
    .types = &kOrvalinEnumTables[enum_table::kLUTType],
    .processingType = kLutTypeProcessing,
    .customType = kLutTypeCustom,
    .offsetId = kProcessingOffset,
    .gainId = kProcessingGain,
    .gammaId = kProcessingGamma,
    .invertId = kProcessingInvert,
    .customFileId = kLutCustomFile,
    .saveFileId = kLutSaveFile,
    .inBits = 12,
    .outBits = 12,
    .colours = {{
        {kLutValueRed, twin("Device1_Process0_LookupTable_R_LUTcontent", "Device1_Process1_LookupTable_R_LUTcontent")},
        {kLutValueGreen,
         twin("Device1_Process0_LookupTable_G_LUTcontent", "Device1_Process1_LookupTable_G_LUTcontent")},
        {kLutValueBlue, twin("Device1_Process0_LookupTable_B_LUTcontent", "Device1_Process1_LookupTable_B_LUTcontent")},
    }},
};

constexpr applets::LutTypeSetting kLutTypeHandler{&kLookupTables};
constexpr applets::ProcessingValue kOffsetHandler{&kLookupTables, kProcessingOffset, -1.0, 1.0};
constexpr applets::ProcessingValue kGainHandler{&kLookupTables, kProcessingGain, 0.0, 4096.0};
constexpr applets::ProcessingValue kGammaHandler{&kLookupTables, kProcessingGamma, -1000.0, 1000.0};
constexpr applets::ProcessingInvert kInvertHandler{&kLookupTables, &kOrvalinEnumTables[enum_table::kOnOff]};
constexpr LutFileName kCustomFileHandler{&kLookupTables, LutFileName::Action::Load};
constexpr LutFileName kSaveFileHandler{&kLookupTables, LutFileName::Action::Save};
constexpr applets::LutValues kRedHandler{&kLookupTables, 0};
constexpr applets::LutValues kGreenHandler{&kLookupTables, 1};
constexpr applets::LutValues kBlueHandler{&kLookupTables, 2};
constexpr applets::ConstantInt32 kImplementationHandler{kLutImplementationFullLut};
constexpr applets::ConstantInt32 kInBitsHandler{static_cast<std::int32_t>(kLookupTables.inBits)};
constexpr applets::ConstantInt32 kOutBitsHandler{static_cast<std::int32_t>(kLookupTables.outBits)};

constexpr applets::HandlerBinding kLookupTableHandlers[] = {
    {kLutType, &kLutTypeHandler},
    {kProcessingOffset, &kOffsetHandler},
    {kProcessingGain, &kGainHandler},
    {kProcessingGamma, &kGammaHandler},
    {kProcessingInvert, &kInvertHandler},
    {kLutCustomFile, &kCustomFileHandler},
    {kLutSaveFile, &kSaveFileHandler},
    {kLutValueRed, &kRedHandler},
    {kLutValueGreen, &kGreenHandler},
    {kLutValueBlue, &kBlueHandler},
    {kLutImplementationType, &kImplementationHandler},
    {kLutInBits, &kInBitsHandler},
    {kLutOutBits, &kOutBitsHandler},
};

}  // namespace

applets::HandlerSet lookupTableHandlers() { return kLookupTableHandlers; }

}  // namespace velk::orvalin
