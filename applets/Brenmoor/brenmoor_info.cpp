// Brenmoor's answers to the applet-information requests, as data; the
// protocol itself is answerInfo's (applets/common/engine/applet_info.h).
#include "brenmoor_tables.h"

#include "engine/applet_info.h"

namespace velk::brenmoor {

namespace {

using applets::AppletInfo;
using applets::InfoNumber;
using applets::PortAnswer;
using applets::portIndex;
using applets::portValue;

// Thirteen InfoNumber pairs for kInfo.numbers. The array's length comes from its initializers, so
// adding a pair needs no count elsewhere in this record.
constexpr InfoNumber kNumbers[] = {
    {848, 0},  {1040, 0},  {2160, 0},  {2192, 0},  {2560, 0},  {3072, 0},       {3328, 0},
    {1045, 1}, {2816, 1},  {1792, 2},  {1872, 2},  {1888, 2},  {2048, 0x20001},
};

// Six answers for kInfo.portAnswers. portValue pairs a code with a fixed value; portIndex takes
// the code alone.
constexpr PortAnswer kPortAnswers[] = {
    portValue(4624, 1), portValue(4640, 1), portValue(4688, 1),
    portIndex(4656),    portIndex(4672),    portValue(4704, 9),
};

}  // namespace

// constinit makes kInfo constant-initialized, so it is complete before any dynamic initializer
// runs. name, processCount and portCount all come from kShape, so both counts stay at its 2
// cameras. constants points at kInfoConstants of brenmoor_enums.cpp.
constinit const applets::AppletInfo kInfo{
    .firstIdentifier = "7e41b9a2-5c3d-4f18-a06b-3d92c5e8b104",
    .secondIdentifier = "b58f0c37-92ae-4d61-8f2c-61a7d4e039c5",
    .description = "Advanced Travenne with 16Bit image processing and lookup table for two Camera Link BASE "
                   "configuration monochrome area scan cameras and high resolution sensor.",
    .boardFamily = "Travenne:Area",
    .properties = "class=standard,family=acquisition,type=dual,sensortype=area,color=gray,interface=cl",
    .name = kShape.name,
    .version = "2.1.0.3",
    .buildVersion = "2.1.0.3.20180718.074414",
    .icon = {kIcon, &kIconSize},
    .designImage = applets::kEmbeddedDesign,
    .processCount = kShape.cameras,
    .portCount = kShape.cameras,
    .numbers = kNumbers,
    .portAnswers = kPortAnswers,
    .constants = applets::ConstantNames{&kInfoConstants},
};

}  // namespace velk::brenmoor
