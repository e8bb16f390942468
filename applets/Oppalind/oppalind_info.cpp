// Oppalind's answers to the applet-information requests, as data; the
// protocol itself is answerInfo's (applets/common/engine/applet_info.h).
#include "oppalind_tables.h"

#include "engine/applet_info.h"

namespace velk::oppalind {

namespace {

using applets::AppletInfo;
using applets::InfoNumber;
using applets::PortAnswer;
using applets::portIndex;
using applets::portValue;

// Given to kInfo as its numbers. The pairs are written out as literals and not computed from
// kShape, so a change to the shape does not alter these answers.
constexpr InfoNumber kNumbers[] = {
    {848, 0},  {1040, 0},  {2160, 0},  {2192, 0},  {2560, 0},  {3072, 0},       {3328, 0},
    {1045, 1}, {2816, 1},  {1792, 1},  {1872, 1},  {1888, 1},  {2048, 0x20001},
};

// These are the answers given per port. A portValue entry couples a code with a fixed value; a
// portIndex entry holds only its code and no value.
constexpr PortAnswer kPortAnswers[] = {
    portValue(4624, 1), portValue(4640, 1), portValue(4688, 1),
    portIndex(4656),    portIndex(4672),    portValue(4704, 9),
};

}  // namespace

// Because of constinit this object is built at compile time and is readable from any translation
// unit during static initialisation. Storing the address of kInfoConstants, rather than a copy, is
// what lets that hold. The name and the process and port counts track kShape, which has one
// camera.
constinit const applets::AppletInfo kInfo{
    .firstIdentifier = "ad2f8a69-dcb1-4f1c-aebb-bf4acc5ab2d3",
    .secondIdentifier = "7be2f384-8706-4e9a-a05e-c20435e33a46",
    .description = "Advanced Travenne with 10Bit image processing and lookup table for one Camera Link FULL "
                   "configuration monochrome area scan camera with high resolution sensor.",
    .boardFamily = "Travenne:Area",
    .properties = "class=standard,family=acquisition,type=single,sensortype=area,color=gray,interface=cl",
    .name = kShape.name,
    .version = "2.1.0.3",
    .buildVersion = "2.1.0.3.20180718.093407",
    .icon = {kIcon, &kIconSize},
    .designImage = applets::kEmbeddedDesign,
    .processCount = kShape.cameras,
    .portCount = kShape.cameras,
    .numbers = kNumbers,
    .portAnswers = kPortAnswers,
    .constants = applets::ConstantNames{&kInfoConstants},
};

}  // namespace velk::oppalind
