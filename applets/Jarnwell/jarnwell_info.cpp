// Jarnwell's answers to the applet-information requests, as data; the
// protocol itself is answerInfo's (applets/common/engine/applet_info.h).
#include "jarnwell_tables.h"

#include "engine/applet_info.h"

namespace velk::jarnwell {

namespace {

using applets::AppletInfo;
using applets::InfoNumber;
using applets::PortAnswer;
using applets::portIndex;
using applets::portValue;

// Each pair is a request key and its answer. Here 848 and 2816 both answer 0, where Istrovan's
// table answers 1 to each. 2048 answers 0x20001 in both applets' tables.
constexpr InfoNumber kNumbers[] = {
    {848, 0},  {1040, 0}, {2160, 0}, {2192, 0}, {2560, 0}, {2816, 0},       {3072, 0},
    {3328, 0}, {1045, 1}, {1792, 1}, {1872, 1}, {1888, 1}, {2048, 0x20001},
};

// Three port keys answer the fixed value 1 and two answer through portIndex. 4704 answers 9, where
// Istrovan answers 10.
constexpr PortAnswer kPortAnswers[] = {
    portValue(4624, 1), portValue(4640, 1), portValue(4688, 1),
    portIndex(4656),    portIndex(4672),    portValue(4704, 9),
};

}  // namespace

// Because of constinit, this is initialized before any code runs, so answering Info does not
// depend on the start-up order of other files' statics. The name and the process and port counts
// come from kShape, so both counts are 1.
constinit const applets::AppletInfo kInfo{
    .firstIdentifier = "5e0c3a71-9d42-4b8e-a613-27f4c08d1b95",
    .secondIdentifier = "c84f1e26-03b7-4d59-8e2a-6b9d75a3f410",
    .description = "Advanced Travenne with up to 12Bit image processing and lookup table for one Camera Link "
                   "Medium grayscale line scan cameras.",
    .boardFamily = "Travenne:Line",
    .properties = "class=standard,family=acquisition,type=single,sensortype=line,color=gray,interface=cl",
    .name = kShape.name,
    .version = "2.1.0.3",
    .buildVersion = "2.1.0.3.20180718.095601",
    .icon = {kIcon, &kIconSize},
    .designImage = applets::kEmbeddedDesign,
    .processCount = kShape.cameras,
    .portCount = kShape.cameras,
    .numbers = kNumbers,
    .portAnswers = kPortAnswers,
    .constants = applets::ConstantNames{&kInfoConstants},
};

}  // namespace velk::jarnwell
