// The compile-time checks an applet puts beside its tables, and the views
// of its parameter rows: each fault the checks exist for makes them false,
// and the views keep row order, expand a default that differs between the
// processes and take a shadow field's type from the parameter's form. All
// of it is decided by the compiler.
#include <string_view>

#include "engine/applet_base.h"
#include "engine/applet_info.h"
#include "engine/parameter_views.h"
#include "image_path/lookup_table.h"

namespace velk::applets {
namespace {

using Form = ValueForm;

// ---- views of a few rows --------------------------------------------------

constexpr ParameterDefinition kRows[] = {
    setting("FG_A", 1, 7).described("a"),
    readOnly("FG_B", 2, Form::Double).withKey(key::kReported).described("b"),
    writable("FG_C", 3, lutElements(16)).described("c"),
    setting("FG_D", 4, 5).startOn(1, 6).boardWide().described("d"),
    readOnly("FG_PARAM_DESCR", 5, Form::Description),
};
using Views = ParameterViews<kRows, 2>;

static_assert(Views::kParameters.size() == 5 && Views::kSdkParameters.size() == 4);
static_assert(std::string_view(Views::kSdkParameters[3].name) == "FG_D");
static_assert(Views::kShadowFields.size() == 3);
static_assert(Views::kShadowFields[1].type == framework::ShadowType::Array32 && Views::kShadowFields[1].arrayLength == 16);
static_assert(Views::kConfigKeys.size() == 3 && Views::kConfigKeys[1].source == ConfigSource::Getter);
// FG_D: one default per process, the second from its own start value.
static_assert(Views::kDefaults.size() == 3);
static_assert(Views::kDefaults[0].process == kEveryProcessDefault && Views::kDefaults[0].value.int32 == 7);
static_assert(Views::kDefaults[1].process == 0 && Views::kDefaults[1].value.int32 == 5);
static_assert(Views::kDefaults[2].process == 1 && Views::kDefaults[2].value.int32 == 6);
static_assert(Views::kShadowStarts.size() == 1 && Views::kShadowStarts[0].process == 1);
static_assert(Views::kBoardShadowIds.size() == 1 && Views::kBoardShadowIds[0] == 4);

constexpr AppletTables kTables{
    .sdkParameters = Views::kSdkParameters,
    .parameters = Views::kParameters,
    .configKeys = Views::kConfigKeys,
    .defaults = Views::kDefaults,
    .shadowStarts = Views::kShadowStarts,
    .sharedShadowIds = Views::kBoardShadowIds,
};
static_assert(registryTablesAreConsistent(kTables) && dispatchTablesAreConsistent(kTables));
// FG_B's key comes from its getter and never from the shadow, which has no field for it.
static_assert(shadowFieldsFitTables(kTables, Views::kShadowFields, 2));

// ---- what the shadow check refuses ---------------------------------------

constexpr framework::ShadowField kFields[] = {{"FG_A", 1, framework::ShadowType::Int32}};
constexpr ConfigKeyRow kStoredKeyWithoutField[] = {{"FG_X", 9, Form::Int32, ConfigSource::Stored, false, false}};
constexpr ConfigKeyRow kKeyOfAnotherType[] = {{"FG_A", 1, Form::Double, ConfigSource::Getter, true, true}};
constexpr DefaultRow kDefaultOfAnotherKind[] = {{1, ParameterValue::ofDouble(1.0)}};
constexpr ProcessShadowStart kStartOfAMissingProcess[] = {{2, 1, ParameterValue::ofInt32(0)}};
constexpr std::int32_t kBoardIdWithoutField[] = {9};
static_assert(!shadowFieldsFitTables({.configKeys = kStoredKeyWithoutField}, kFields, 2));
static_assert(!shadowFieldsFitTables({.configKeys = kKeyOfAnotherType}, kFields, 2));
static_assert(!shadowFieldsFitTables({.defaults = kDefaultOfAnotherKind}, kFields, 2));
static_assert(!shadowFieldsFitTables({.shadowStarts = kStartOfAMissingProcess}, kFields, 2));
static_assert(!shadowFieldsFitTables({.sharedShadowIds = kBoardIdWithoutField}, kFields, 2));

// ---- handler bindings against the dispatch rows ---------------------------

class Handler final : public ParameterHandler {};
constexpr Handler kHandler;
constexpr HandlerBinding kFirstThree[] = {{1, &kHandler}, {2, &kHandler}, {3, &kHandler}};
constexpr HandlerBinding kFourth[] = {{4, &kHandler}};
constexpr HandlerBinding kUnknownId[] = {{9, &kHandler}};

constexpr HandlerSet kAll[] = {kFirstThree, kFourth};
constexpr HandlerSet kPart[] = {kFirstThree};
constexpr HandlerSet kTwice[] = {kFirstThree, kFourth, kFourth};
constexpr HandlerSet kUnknown[] = {kUnknownId};
// The description row needs no handler.
static_assert(handlersFitRows(Views::kParameters, kAll, true));
static_assert(handlersFitRows(Views::kParameters, kPart) && !handlersFitRows(Views::kParameters, kPart, true));
static_assert(!handlersFitRows(Views::kParameters, kTwice));
static_assert(!handlersFitRows(Views::kParameters, kUnknown));

// ---- a LUT shadow holds its table whole -----------------------------------

constexpr LookupTableConfig kGray256 = [] {
    LookupTableConfig config{};
    config.inBits = 8;
    config.colours[0].id = 7;
    config.layout = LutLayout::Gray;
    return config;
}();
constexpr framework::ShadowField kTable256[] = {{"FG_LUT_VALUE", 7, framework::ShadowType::Array32, 0, 0.0, "", 256}};
constexpr framework::ShadowField kTable4096[] = {
    {"FG_LUT_VALUE", 7, framework::ShadowType::Array32, 0, 0.0, "", 4096}};
constexpr framework::ShadowField kNotAnArray[] = {{"FG_LUT_VALUE", 7, framework::ShadowType::Int32, 0, 0.0, "", 0}};
static_assert(lutShadowFits(kGray256, kTable256));
static_assert(!lutShadowFits(kGray256, kTable4096));
static_assert(!lutShadowFits(kGray256, kNotAnArray));
static_assert(!lutShadowFits(kGray256, {}));

// ---- Info constants of enumeration tables ---------------------------------

constexpr EnumTableRow kOnOff[] = {{"On", 1, "FG_ON"}, {"Off", 0, "FG_OFF"}};
constexpr EnumTableRow kMode[] = {{"Off", 0, "FG_OFF"}, {"Auto", 2, "MODE_AUTO"}};
constexpr EnumTable kEnumTables[] = {kOnOff, kMode};
// A name two tables list is one constant.
constexpr auto kConstants = constantsOfEnumTables<3>(kEnumTables);
static_assert(std::string_view(kConstants[2].name) == "MODE_AUTO" && kConstants[2].value == 2);

}  // namespace
}  // namespace velk::applets
