// Morvisk's answers to the applet-information requests, as data; the
// protocol itself is answerInfo's (applets/common/engine/applet_info.h).
#include "engine/applet_info.h"
#include "morvisk_tables.h"

namespace velk::morvisk {

namespace {

using applets::AppletInfo;
using applets::InfoNumber;
using applets::PortAnswer;
using applets::portIndex;
using applets::portValue;

// These are the same thirteen keys as Lunmark's list, grouped by answer here: the eight answering
// 0, then the four answering 1, then 2048 with its packed value. Only their order and the answers
// for 848 and 2816 differ.
constexpr InfoNumber kNumbers[] = {
    {848, 0},  {1040, 0}, {2160, 0}, {2192, 0}, {2560, 0}, {2816, 0},       {3072, 0},
    {3328, 0}, {1045, 1}, {1792, 1}, {1872, 1}, {1888, 1}, {2048, 0x20001},
};

// This mirrors Lunmark's port answers key for key, except that the last key answers 9 rather than
// 10.
constexpr PortAnswer kPortAnswers[] = {
    portValue(4624, 1), portValue(4640, 1), portValue(4688, 1),
    portIndex(4656),    portIndex(4672),    portValue(4704, 9),
};

}  // namespace

// Both counts follow kShape.cameras, so changing the camera count in morvisk_shape.h changes what
// Info reports without any edit here.
constinit const applets::AppletInfo kInfo{
    .firstIdentifier = "e76c44ce-9813-4fce-9cd7-406c74a47a6d",
    .secondIdentifier = "ee0b09cd-192e-40d1-92b9-ce64208253be",
    .description = "Advanced Travenne with up to 10Bit image processing and lookup table for one Camera Link FULL "
                   "grayscale line scan cameras.",
    .boardFamily = "Travenne:Line",
    .properties = "class=standard,family=acquisition,type=single,sensortype=line,color=gray,interface=cl",
    .name = kShape.name,
    .version = "2.1.0.3",
    .buildVersion = "2.1.0.3.20180718.094246",
    .icon = {kIcon, &kIconSize},
    .designImage = applets::kEmbeddedDesign,
    .processCount = kShape.cameras,
    .portCount = kShape.cameras,
    .numbers = kNumbers,
    .portAnswers = kPortAnswers,
    .constants = applets::ConstantNames{&kInfoConstants},
};

}  // namespace velk::morvisk
