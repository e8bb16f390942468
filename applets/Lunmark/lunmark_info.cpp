// Lunmark's answers to the applet-information requests, as data; the
// protocol itself is answerInfo's (applets/common/engine/applet_info.h).
#include "lunmark_tables.h"

#include "engine/applet_info.h"

namespace velk::lunmark {

namespace {

using applets::InfoNumber;
using applets::PortAnswer;
using applets::portIndex;
using applets::portValue;

// Each pair is a key with the number Info answers for it. There are thirteen, and the last answers
// a packed value rather than 0 or 1. Next to Morvisk's list, keys 848 and 2816 answer 1 here, not
// 0.
constexpr InfoNumber kNumbers[] = {
    {848, 1},  {1045, 1}, {1792, 1}, {1872, 1}, {1888, 1}, {2816, 1},       {1040, 0},
    {2160, 0}, {2192, 0}, {2560, 0}, {3072, 0}, {3328, 0}, {2048, 0x20001},
};

// portValue entries carry a key and a value, and portIndex entries only a key. The last key
// answers 10 here, where Morvisk's answers 9.
constexpr PortAnswer kPortAnswers[] = {
    portValue(4624, 1), portValue(4640, 1), portValue(4688, 1),
    portIndex(4656),    portIndex(4672),    portValue(4704, 10),
};

}  // namespace

// constinit makes the compiler fill this record statically, so no start-up order can expose it
// unset. Name, processCount and portCount all come from kShape, so one camera gives one process
// and one port.
constinit const applets::AppletInfo kInfo{
    .firstIdentifier = "4331cc4a-b319-412a-823d-62d7c235872d",
    .secondIdentifier = "37e7c5b0-ccce-41fb-bf03-62871ddf7a6f",
    .description = "Advanced Travenne with 8Bit image processing per component, white balancing and lookup table "
                   "for one Camera Link FULL configuration RGB area scan camera with high resolution sensor.",
    .boardFamily = "Travenne:Area",
    .properties = "class=standard,family=acquisition,type=single,sensortype=area,color=rgb,interface=cl",
    .name = kShape.name,
    .version = "2.1.0.3",
    .buildVersion = "2.1.0.3.20180718.093644",
    .icon = {kIcon, &kIconSize},
    .designImage = applets::kEmbeddedDesign,
    .processCount = kShape.cameras,
    .portCount = kShape.cameras,
    .numbers = kNumbers,
    .portAnswers = kPortAnswers,
    .constants = applets::ConstantNames{&kInfoConstants},
};

}  // namespace velk::lunmark
