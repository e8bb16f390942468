// Kestravel's answers to the applet-information requests, as data; the
// protocol itself is answerInfo's (applets/common/engine/applet_info.h).
#include "kestravel_tables.h"

#include "engine/applet_info.h"

namespace velk::kestravel {

namespace {

using applets::AppletInfo;
using applets::InfoNumber;
using applets::PortAnswer;
using applets::portIndex;
using applets::portValue;

// One process: the process and camera counts are 1, and an area-scan
// applet answers 1 to 2816.
constexpr InfoNumber kNumbers[] = {
    {848, 0},  {1040, 0},  {2160, 0},  {2192, 0},  {2560, 0},  {3072, 0},       {3328, 0},
    {1045, 1}, {2816, 1},  {1792, 1},  {1872, 1},  {1888, 1},  {2048, 0x20001},
};

// Six answers, passed to kInfo below as its portAnswers. The four rows built by portValue pair a
// request number with a fixed value: 1 for three of them and 9 for the last. The two rows built by
// portIndex carry only a request number and no value of their own.
constexpr PortAnswer kPortAnswers[] = {
    portValue(4624, 1), portValue(4640, 1), portValue(4688, 1),
    portIndex(4656),    portIndex(4672),    portValue(4704, 9),
};

}  // namespace

// constinit makes kInfo statically initialized, so code in other translation units sees it filled
// even during dynamic initialization. processCount and portCount both follow kShape.cameras, so a
// second camera in kShape changes both answers. constants takes the address of kInfoConstants, the
// span defined in kestravel_enums.cpp, rather than a copy of its entries.
constinit const applets::AppletInfo kInfo{
    .firstIdentifier = "7d2e9a41-5c08-4b6f-93e1-a0f4c6b8d215",
    .secondIdentifier = "c35b18f0-2e7d-4a96-8b4c-61d9e0f7a3b2",
    .description = "Advanced Travenne with 12Bit image processing and lookup table for one Camera Link MEDIUM "
                   "configuration monochrome area scan camera with high resolution sensor.",
    .boardFamily = "Travenne:Area",
    .properties = "class=standard,family=acquisition,type=single,sensortype=area,color=gray,interface=cl",
    .name = kShape.name,
    .version = "2.1.0.3",
    .buildVersion = "2.1.0.3.20180718.095045",
    .icon = {kIcon, &kIconSize},
    .designImage = applets::kEmbeddedDesign,
    .processCount = kShape.cameras,
    .portCount = kShape.cameras,
    .numbers = kNumbers,
    .portAnswers = kPortAnswers,
    .constants = applets::ConstantNames{&kInfoConstants},
};

}  // namespace velk::kestravel
