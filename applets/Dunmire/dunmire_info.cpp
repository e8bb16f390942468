// Dunmire's answers to the applet-information requests, as data; the
// protocol itself is answerInfo's (applets/common/engine/applet_info.h).
#include "dunmire_tables.h"

#include "engine/applet_info.h"

namespace velk::dunmire {

namespace {

using applets::AppletInfo;
using applets::InfoNumber;
using applets::PortAnswer;
using applets::portIndex;
using applets::portValue;

// Each pair is an information code and the number answered for it. Codes missing from this list
// get no numeric answer from this table.
constexpr InfoNumber kNumbers[] = {
    {848, 1},  {1040, 0},  {2160, 0},  {2192, 0},  {2560, 0},  {3072, 0},       {3328, 0},
    {1045, 1}, {2816, 1},  {1792, 2},  {1872, 2},  {1888, 2},  {2048, 0x20001},
};

// Entries built with portValue carry a fixed value for their code. Entries built with portIndex
// carry only the code.
constexpr PortAnswer kPortAnswers[] = {
    portValue(4624, 1), portValue(4640, 1), portValue(4688, 1),
    portIndex(4656),    portIndex(4672),    portValue(4704, 8),
};

}  // namespace

// The name, processCount and portCount come from kShape, so they follow kShape.cameras. constinit
// makes the compiler reject any initializer it cannot evaluate statically. The constants are
// reached through kInfoConstants, the span defined in dunmire_enums.cpp.
constinit const applets::AppletInfo kInfo{
    .firstIdentifier = "5e3397d7-1181-49bb-a006-2ed4fef6cbc5",
    .secondIdentifier = "80d35a00-622a-4096-be5a-d9f463bdd446",
    .description = "Advanced Travenne with 8Bit image processing per component and lookup table for two Camera "
                   "Link BASE configuration RGB area scan cameras and high resolution sensor.",
    .boardFamily = "Travenne:Area",
    .properties = "class=standard,family=acquisition,type=dual,sensortype=area,color=rgb,interface=cl",
    .name = kShape.name,
    .version = "2.1.0.3",
    .buildVersion = "2.1.0.3.20180718.074901",
    .icon = {kIcon, &kIconSize},
    .designImage = applets::kEmbeddedDesign,
    .processCount = kShape.cameras,
    .portCount = kShape.cameras,
    .numbers = kNumbers,
    .portAnswers = kPortAnswers,
    .constants = applets::ConstantNames{&kInfoConstants},
};

}  // namespace velk::dunmire
