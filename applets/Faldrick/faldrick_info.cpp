// Faldrick's answers to the applet-information requests, as data; the
// protocol itself is answerInfo's (applets/common/engine/applet_info.h).
#include "engine/applet_info.h"
#include "faldrick_tables.h"

namespace velk::faldrick {

namespace {

using applets::AppletInfo;
using applets::InfoNumber;
using applets::PortAnswer;
using applets::portIndex;
using applets::portValue;

// Each entry pairs an Info request code with the number answered for it. Codes 1792, 1872 and 1888
// answer 1 here, as kShape.cameras is, but they are written as literals, so they do not follow the
// shape if it changes.
constexpr InfoNumber kNumbers[] = {
    {848, 1},  {1040, 0}, {2160, 0}, {2192, 0}, {2560, 0}, {2816, 0},       {3072, 0},
    {3328, 0}, {1045, 1}, {1792, 1}, {1872, 1}, {1888, 1}, {2048, 0x20001},
};

// The last code, 4704, answers 10, which equals kShape.lutInBits. It is likewise a literal and
// must be kept in step with the shape by hand.
constexpr PortAnswer kPortAnswers[] = {
    portValue(4624, 1), portValue(4640, 1), portValue(4688, 1),
    portIndex(4656),    portIndex(4672),    portValue(4704, 10),
};

}  // namespace

// constinit makes kInfo statically initialized, so code in other files that runs at start-up finds
// it already filled in. processCount and portCount both come from kShape.cameras, which is 1 here.
constinit const applets::AppletInfo kInfo{
    .firstIdentifier = "a9f60102-ae95-444a-80f5-c5f06aeab984",
    .secondIdentifier = "153d5ba1-64a6-47e7-bfde-2f7e1034ba37",
    .description = "Advanced Travenne with 10Bit image processing per component, white balancing and lookup table "
                   "for one Camera Link FULL configuration RGB line scan camera.",
    .boardFamily = "Travenne:Line",
    .properties = "class=standard,family=acquisition,type=single,sensortype=line,color=rgb,interface=cl",
    .name = kShape.name,
    .version = "2.1.0.3",
    .buildVersion = "2.1.0.3.20180718.094521",
    .icon = {kIcon, &kIconSize},
    .designImage = applets::kEmbeddedDesign,
    .processCount = kShape.cameras,
    .portCount = kShape.cameras,
    .numbers = kNumbers,
    .portAnswers = kPortAnswers,
    .constants = applets::ConstantNames{&kInfoConstants},
};

}  // namespace velk::faldrick
