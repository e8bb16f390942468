// Elsquin's answers to the applet-information requests, as data; the
// protocol itself is answerInfo's (applets/common/engine/applet_info.h).
#include "elsquin_tables.h"

#include "engine/applet_info.h"

namespace velk::elsquin {

namespace {

using applets::AppletInfo;
using applets::InfoNumber;
using applets::PortAnswer;
using applets::portIndex;
using applets::portValue;

// Each entry pairs an Info request code with the number answered for it. Codes 1792, 1872 and 1888
// answer 2 here, as kShape.cameras is, but they are written as literals, so they do not follow the
// shape if it changes.
constexpr InfoNumber kNumbers[] = {
    {848, 1},  {1040, 0}, {2160, 0}, {2192, 0}, {2560, 0}, {2816, 0},       {3072, 0},
    {3328, 0}, {1045, 1}, {1792, 2}, {1872, 2}, {1888, 2}, {2048, 0x20001},
};

// The last code, 4704, answers 8, which equals kShape.lutInBits. It is likewise a literal and must
// be kept in step with the shape by hand.
constexpr PortAnswer kPortAnswers[] = {
    portValue(4624, 1), portValue(4640, 1), portValue(4688, 1),
    portIndex(4656),    portIndex(4672),    portValue(4704, 8),
};

}  // namespace

// constinit makes kInfo statically initialized, so code in other files that runs at start-up finds
// it already filled in. processCount and portCount both come from kShape.cameras, which is 2 here.
constinit const applets::AppletInfo kInfo{
    .firstIdentifier = "b5b5abf2-3e20-451d-bcb2-b5a4d8079770",
    .secondIdentifier = "0b3d5199-ba87-4e6f-913a-6e4c669745df",
    .description = "Advanced Travenne with 8Bit image processing per component and lookup table for two Camera "
                   "Link BASE configuration RGB line scan cameras.",
    .boardFamily = "Travenne:Line",
    .properties = "class=standard,family=acquisition,type=dual,sensortype=line,color=rgb,interface=cl",
    .name = kShape.name,
    .version = "2.1.0.3",
    .buildVersion = "2.1.0.3.20180718.080122",
    .icon = {kIcon, &kIconSize},
    .designImage = applets::kEmbeddedDesign,
    .processCount = kShape.cameras,
    .portCount = kShape.cameras,
    .numbers = kNumbers,
    .portAnswers = kPortAnswers,
    .constants = applets::ConstantNames{&kInfoConstants},
};

}  // namespace velk::elsquin
