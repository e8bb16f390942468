// Istrovan's answers to the applet-information requests, as data; the
// protocol itself is answerInfo's (applets/common/engine/applet_info.h).
#include "istrovan_tables.h"

#include "engine/applet_info.h"

namespace velk::istrovan {

namespace {

using applets::AppletInfo;
using applets::InfoNumber;
using applets::PortAnswer;
using applets::portIndex;
using applets::portValue;

// One process: the process and camera counts are 1, and an area-scan
// applet answers 1 to 2816; this design also answers 1 to 848.
constexpr InfoNumber kNumbers[] = {
    {848, 1},  {1040, 0},  {2160, 0},  {2192, 0},  {2560, 0},  {3072, 0},       {3328, 0},
    {1045, 1}, {2816, 1},  {1792, 1},  {1872, 1},  {1888, 1},  {2048, 0x20001},
};

constexpr PortAnswer kPortAnswers[] = {
    portValue(4624, 1), portValue(4640, 1), portValue(4688, 1),
    portIndex(4656),    portIndex(4672),    portValue(4704, 10),
};

}  // namespace

constinit const applets::AppletInfo kInfo{
    .firstIdentifier = "d1c13cd9-d0c5-460d-ba27-a87dddcd57b9",
    .secondIdentifier = "b1ffd7ab-4d58-4482-a3c6-9f7f708a9ad6",
    .description = "Advanced Travenne with 12Bit image processing per component, white balancing and lookup table "
                   "for one Camera Link MEDIUM configuration RGB area scan camera with high resolution sensor.",
    .boardFamily = "Travenne:Area",
    .properties = "class=standard,family=acquisition,type=single,sensortype=area,color=rgb,interface=cl",
    .name = kShape.name,
    .version = "2.1.0.3",
    .buildVersion = "2.1.0.3.20180718.095326",
    .icon = {kIcon, &kIconSize},
    .designImage = applets::kEmbeddedDesign,
    .processCount = kShape.cameras,
    .portCount = kShape.cameras,
    .numbers = kNumbers,
    .portAnswers = kPortAnswers,
    .constants = applets::ConstantNames{&kInfoConstants},
};

}  // namespace velk::istrovan
