// Orvalin's answers to the applet-information requests, as data; the
// protocol itself is answerInfo's (applets/common/engine/applet_info.h).
#include "orvalin_tables.h"

#include "engine/applet_info.h"

namespace velk::orvalin {

namespace {

using applets::AppletInfo;
using applets::InfoNumber;
using applets::PortAnswer;
using applets::portIndex;
using applets::portValue;

// Fixed numeric answers that answerInfo reads through kInfo.numbers. They are constexpr data in an
// unnamed namespace, so they are built at compile time and no other file can name them.
constexpr InfoNumber kNumbers[] = {
    {848, 0},  {1040, 0},  {2160, 0},  {2192, 0},  {2560, 0},  {3072, 0},       {3328, 0},
    {1045, 1}, {2816, 1},  {1792, 2},  {1872, 2},  {1888, 2},  {2048, 0x20001},
};

// Per-port answers. Rows made with portValue carry a fixed value next to the request number, while
// rows made with portIndex carry the request number alone.
constexpr PortAnswer kPortAnswers[] = {
    portValue(4624, 1), portValue(4640, 1), portValue(4688, 1),
    portIndex(4656),    portIndex(4672),    portValue(4704, 10),
};

}  // namespace

// constinit makes the compiler reject any initialiser here that is not constant, so kInfo is ready
// before dynamic initialisation runs. Name, process count and port count all come from kShape, so
// they follow its camera count.
constinit const applets::AppletInfo kInfo{
    .firstIdentifier = "e98f5c09-aeed-40b8-8065-12c0796298f6",
    .secondIdentifier = "3ced25c2-e01b-4f1a-a3cc-bfaf6d5a291b",
    .description = "Ready-made acquisition applet with 12-bit image processing, Bayer demosaicing, white balancing "
                   "and a lookup table for two Camera Link base configuration area-scan cameras with a Bayer "
                   "colour filter array and a high-resolution sensor.",
    .boardFamily = "Travenne:Area",
    .properties = "class=standard,family=acquisition,type=dual,sensortype=area,color=bayer,interface=cl",
    .name = kShape.name,
    .version = "2.1.0.3",
    .buildVersion = "2.1.0.3.20180718.073911",
    .icon = {kIcon, &kIconSize},
    .designImage = applets::kEmbeddedDesign,
    .processCount = kShape.cameras,
    .portCount = kShape.cameras,
    .numbers = kNumbers,
    .portAnswers = kPortAnswers,
    .constants = applets::ConstantNames{&kInfoConstants},
};

}  // namespace velk::orvalin
