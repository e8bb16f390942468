// Hollisk's answers to the applet-information requests, as data; the
// protocol itself is answerInfo's (applets/common/engine/applet_info.h).
#include "hollisk_tables.h"

#include "engine/applet_info.h"

namespace velk::hollisk {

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

// These are the same six port answers Gorrant gives: 1 to 4624, 4640 and 4688, 10 to 4704, and two
// portIndex entries, 4656 and 4672, that carry no value.
constexpr PortAnswer kPortAnswers[] = {
    portValue(4624, 1), portValue(4640, 1), portValue(4688, 1),
    portIndex(4656),    portIndex(4672),    portValue(4704, 10),
};

}  // namespace

// constinit fixes this record at constant initialization, so it exists before any dynamic
// initialization. processCount and portCount both take kShape.cameras, which is 1 here, matching
// the single process stated above kNumbers. The constant names Info answers with are the
// enumeration rows' own, reached through kInfoConstants.
constinit const applets::AppletInfo kInfo{
    .firstIdentifier = "58c1e7a2-9d34-4f6b-a0e8-3b2d71c5f946",
    .secondIdentifier = "e04a93d6-2b81-4c57-9f1e-6d8c05b7a243",
    .description = "Advanced Travenne with 12Bit image processing, Bayer demosaicing, white balancing and lookup "
                   "table for one Camera Link MEDIUM configuration monochrome area scan camera with Bayer CFA and "
                   "high resolution sensor.",
    .boardFamily = "Travenne:Area",
    .properties = "class=standard,family=acquisition,type=single,sensortype=area,color=bayer,interface=cl",
    .name = kShape.name,
    .version = "2.1.0.3",
    .buildVersion = "2.1.0.3.20180718.094805",
    .icon = {kIcon, &kIconSize},
    .designImage = applets::kEmbeddedDesign,
    .processCount = kShape.cameras,
    .portCount = kShape.cameras,
    .numbers = kNumbers,
    .portAnswers = kPortAnswers,
    .constants = applets::ConstantNames{&kInfoConstants},
};

}  // namespace velk::hollisk
