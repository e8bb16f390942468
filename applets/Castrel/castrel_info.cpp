// Castrel's answers to the applet-information requests, as data; the
// protocol itself is answerInfo's (applets/common/engine/applet_info.h).
#include "castrel_tables.h"

#include "engine/applet_info.h"

namespace velk::castrel {

namespace {

using applets::AppletInfo;
using applets::InfoNumber;
using applets::PortAnswer;
using applets::portIndex;
using applets::portValue;

// Numeric answers as pairs, read through kInfo.numbers; what each pair means is answerInfo's to
// decide.
constexpr InfoNumber kNumbers[] = {
    {848, 0},  {1040, 0}, {2160, 0}, {2192, 0}, {2560, 0}, {2816, 0},       {3072, 0},
    {3328, 0}, {1045, 1}, {1792, 2}, {1872, 2}, {1888, 2}, {2048, 0x20001},
};

// Per-port answers: portValue entries carry a fixed value, while portIndex entries carry none of
// their own.
constexpr PortAnswer kPortAnswers[] = {
    portValue(4624, 1), portValue(4640, 1), portValue(4688, 1),
    portIndex(4656),    portIndex(4672),    portValue(4704, 9),
};

}  // namespace

// constinit makes kInfo constant-initialized, so code elsewhere never reads it before it is set.
// Name, process count and port count all come from kShape, so they change with it, and the
// constant names are the enumeration rows' own, through kInfoConstants.
constinit const applets::AppletInfo kInfo{
    .firstIdentifier = "a9129f38-59a0-42be-958e-810e97fcdbb0",
    .secondIdentifier = "0da39d4d-1a43-4edb-ba0a-ec24a611deb5",
    .description = "Advanced Travenne with 16Bit image processing and lookup table for two Camera Link BASE "
                   "configuration monochrome line scan cameras.",
    .boardFamily = "Travenne:Line",
    .properties = "class=standard,family=acquisition,type=dual,sensortype=line,color=gray,interface=cl",
    .name = kShape.name,
    .version = "2.1.0.3",
    .buildVersion = "2.1.0.3.20180718.075641",
    .icon = {kIcon, &kIconSize},
    .designImage = applets::kEmbeddedDesign,
    .processCount = kShape.cameras,
    .portCount = kShape.cameras,
    .numbers = kNumbers,
    .portAnswers = kPortAnswers,
    .constants = applets::ConstantNames{&kInfoConstants},
};

}  // namespace velk::castrel
