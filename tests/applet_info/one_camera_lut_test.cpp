// The lookup tables over a design of one camera in the two forms that no
// applet of one camera binds: three colour tables, and a gray table with the
// switch that puts it into the pixel path. Each finds its tables in process
// 0 alone (a name the binding looked for and the layout lacked would not
// compile) and names no slot for a second camera. All of it is decided by
// the compiler.
#include "engine/process_layout.h"
#include "engine/sdk_ids.h"
#include "image_path/lookup_table.h"

namespace velk::applets {
namespace {

constexpr const char* kCqNames[] = {
    "Device1_Process0_LookupTable_R_LUTcontent",
    "Device1_Process0_LookupTable_G_LUTcontent",
    "Device1_Process0_LookupTable_B_LUTcontent",
    "Device1_Process0_LookupTable_LookupTable_LUTcontent",
    "Device1_Process0_LookupTable_EnableLUT_Value",
};
constexpr ProcessLayout kLayout{kCqNames, 1};
constexpr EnumTableRow kOffRows[] = {{"Off", 0, "FG_OFF"}};
constexpr EnumTable kOff{kOffRows};

constexpr bool onlyCamera0(PerCamera slots, const char* name) {
    return slots.of(0) == slotNamed(kLayout, name) && slots.of(1) == kNoSlot;
}

constexpr LookupTableConstants kColour{LutLayout::Colour, 8, 8, &kOff, &kOff};
using Colour = LookupTableBinding<kLayout, kColour>;
static_assert(onlyCamera0(Colour::kConfig.colours[0].content, "Device1_Process0_LookupTable_R_LUTcontent"));
static_assert(onlyCamera0(Colour::kConfig.colours[1].content, "Device1_Process0_LookupTable_G_LUTcontent"));
static_assert(onlyCamera0(Colour::kConfig.colours[2].content, "Device1_Process0_LookupTable_B_LUTcontent"));
static_assert(Colour::kConfig.colours[2].id == sdk::FG_LUT_VALUE_BLUE && Colour::kConfig.enable == nullptr);

constexpr LookupTableConstants kSwitchableGray{LutLayout::Gray, 10, 16, &kOff, &kOff, true};
using Gray = LookupTableBinding<kLayout, kSwitchableGray>;
static_assert(onlyCamera0(Gray::kConfig.colours[0].content, "Device1_Process0_LookupTable_LookupTable_LUTcontent"));
static_assert(Gray::kConfig.enable->id == sdk::FG_LUT_ENABLE);
static_assert(onlyCamera0(Gray::kConfig.enable->design, "Device1_Process0_LookupTable_EnableLUT_Value"));

}  // namespace
}  // namespace velk::applets
