// Gorrant's answers to the applet-information requests, as data; the
// protocol itself is answerInfo's (applets/common/engine/applet_info.h).
#include "gorrant_tables.h"

#include "engine/applet_info.h"

namespace velk::gorrant {

namespace {

using applets::AppletInfo;
using applets::InfoNumber;
using applets::PortAnswer;
using applets::portIndex;
using applets::portValue;

// Each entry pairs an information request number with the number answered for it. Gorrant answers
// 1 to 848, 1045, 1792, 1872 and 1888, 0x20001 to 2048, and 0 to the other seven.
constexpr InfoNumber kNumbers[] = {
    {848, 1},  {1040, 0}, {2160, 0}, {2192, 0}, {2560, 0}, {2816, 0},       {3072, 0},
    {3328, 0}, {1045, 1}, {1792, 1}, {1872, 1}, {1888, 1}, {2048, 0x20001},
};

// These are the port requests. The portValue entries give a fixed answer: 1 for 4624, 4640 and
// 4688, and 10 for 4704. The portIndex entries, 4656 and 4672, carry no value of their own.
constexpr PortAnswer kPortAnswers[] = {
    portValue(4624, 1), portValue(4640, 1), portValue(4688, 1),
    portIndex(4656),    portIndex(4672),    portValue(4704, 10),
};

}  // namespace

// constinit makes this record constant-initialized, so it is ready before any dynamic
// initialization runs. The name and both counts come from kShape, so one camera gives a process
// count and port count of 1. The constants refer to kInfoConstants from gorrant_enums.cpp.
constinit const applets::AppletInfo kInfo{
    .firstIdentifier = "a196eeff-bed3-4957-8824-96d4b5c1d6cc",
    .secondIdentifier = "8004a3b8-6215-4a95-813e-e5d04c4bd43b",
    .description = "Advanced Travenne with 8Bit image processing per component, white balancing and lookup table "
                   "for one Camera Link MEDIUM configuration RGB line scan camera.",
    .boardFamily = "Travenne:Line",
    .properties = "class=standard,family=acquisition,type=single,sensortype=line,color=rgb,interface=cl",
    .name = kShape.name,
    .version = "2.1.0.3",
    .buildVersion = "2.1.0.3.20180718.095836",
    .icon = {kIcon, &kIconSize},
    .designImage = applets::kEmbeddedDesign,
    .processCount = kShape.cameras,
    .portCount = kShape.cameras,
    .numbers = kNumbers,
    .portAnswers = kPortAnswers,
    .constants = applets::ConstantNames{&kInfoConstants},
};

}  // namespace velk::gorrant
