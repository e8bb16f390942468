// Nerrow's answers to the applet-information requests, as data; the
// protocol itself is answerInfo's (applets/common/engine/applet_info.h).
#include "nerrow_tables.h"

#include "engine/applet_info.h"

namespace velk::nerrow {

namespace {

using applets::AppletInfo;
using applets::InfoNumber;
using applets::PortAnswer;
using applets::portIndex;
using applets::portValue;

// Handed to kInfo as its numbers. These are literal pairs, not derived from kShape, so editing the
// shape leaves these answers as they are.
constexpr InfoNumber kNumbers[] = {
    {848, 0},  {1040, 0},  {2160, 0},  {2192, 0},  {2560, 0},  {3072, 0},       {3328, 0},
    {1045, 1}, {2816, 1},  {1792, 1},  {1872, 1},  {1888, 1},  {2048, 0x20001},
};

// These are the per-port answers. Each portValue entry pairs a code with a fixed value, while each
// portIndex entry carries a code and no value of its own.
constexpr PortAnswer kPortAnswers[] = {
    portValue(4624, 1), portValue(4640, 1), portValue(4688, 1),
    portIndex(4656),    portIndex(4672),    portValue(4704, 10),
};

}  // namespace

// constinit forces compile-time initialisation, so other translation units may read kInfo during
// static initialisation. The constants field takes the address of kInfoConstants, not its value,
// which keeps that possible. The name and both counts follow kShape, here one camera.
constinit const applets::AppletInfo kInfo{
    .firstIdentifier = "7c13414b-77ff-4272-a24a-d4d08cd25259",
    .secondIdentifier = "1dd42167-9c84-4634-9d2e-b84a8f8e7213",
    .description = "Advanced Travenne with 10Bit image processing, Bayer demosaicing, white balancing and lookup "
                   "table for one Camera Link FULL configuration monochrome area scan camera with Bayer CFA and high "
                   "resolution sensor.",
    .boardFamily = "Travenne:Area",
    .properties = "class=standard,family=acquisition,type=single,sensortype=area,color=bayer,interface=cl",
    .name = kShape.name,
    .version = "2.1.0.3",
    .buildVersion = "2.1.0.3.20180718.093133",
    .icon = {kIcon, &kIconSize},
    .designImage = applets::kEmbeddedDesign,
    .processCount = kShape.cameras,
    .portCount = kShape.cameras,
    .numbers = kNumbers,
    .portAnswers = kPortAnswers,
    .constants = applets::ConstantNames{&kInfoConstants},
};

}  // namespace velk::nerrow
