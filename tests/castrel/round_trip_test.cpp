// A configuration file carries an instance's whole state: after settings
// away from the defaults on both cameras and on the shared I/O block, a
// fresh instance that loads the saved file answers every key's getter on
// both ports exactly as the instance that saved it, and saves the same file.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "../framework/temp_files.h"
#include "castrel_fixture.h"

namespace {

using velk::applets::ValueForm;
using velk::test::CastrelFixture;
using velk::test::readFile;
using velk::test::scratchPath;

// One set through the exports: an integer or a double on a port.
struct Setting {
    const char* name;
    std::uint32_t port;
    double value;
    bool isDouble = false;
};

// Values away from the defaults for every family, on either camera, in an
// order each setter accepts. A camera-control line is saved as its legacy
// code as well, which a load applies last; a line at a fixed level has one
// code whatever its polarity, so the lines here carry signals.
const Setting kSettings[] = {
    {"FG_CAMERA_LINK_CAMTYPE", 1, 110},           // FG_CL_SINGLETAP_10_BIT
    {"FG_WIDTH", 0, 1000},
    {"FG_HEIGHT", 0, 512},
    {"FG_YOFFSET", 1, 8},
    {"FG_FORMAT", 1, 1},                          // FG_GRAY16
    {"FG_BITALIGNMENT", 0, 1},                    // FG_LEFT_ALIGNED
    {"FG_IMG_SELECT_PERIOD", 1, 4},
    {"FG_LUT_ENABLE", 0, 0},
    {"FG_LINETRIGGERDEBOUNCING", 0, 1.0, true},
    {"FG_LINEPERIODE", 1, 100.0, true},
    {"FG_LINEEXPOSURE", 1, 50.0, true},
    {"FG_LINETRIGGERDELAY", 1, 20.0, true},
    {"FG_LINE_DOWNSCALE", 0, 3},
    {"FG_LINETRIGGERMODE", 0, 2},                 // ASYNC_TRIGGER
    {"FG_SHAFTENCODERON", 0, 1},
    {"FG_SHAFTENCODERMODE", 0, 2},
    {"FG_IMGTRIGGERMODE", 1, 8},                  // ASYNC_TRIGGER_MULTIFRAME
    {"FG_IMGTRIGGER_ASYNC_HEIGHT", 1, 300},
    {"FG_SHAFTENCODERINSRC", 1, 17},              // TRGINSRC_FRONT_GPI_1
    {"FG_IMGTRIGGERINSRC", 0, 2},                 // TRGINSRC_GPI_2
    {"FG_IMGTRIGGERDEBOUNCING", 1, 2.5, true},
    {"FG_STROBEPULSEDELAY", 0, 100},
    {"FG_FLASH_POLARITY", 1, 0},
    {"FG_CC2_SOURCE", 1, 4},                      // GND
    {"FG_CC3_SOURCE", 0, 2001},                   // FG_SIGNAL_CAM0_EXSYNC2, saved as CC_NOT_PRESCALER
    {"FG_CC3_POLARITY", 0, 0},
    {"FG_TRIGGEROUT_GPO_2_SOURCE", 0, 5},         // VCC
    {"FG_TRIGGEROUT_FRONT_GPO_1_POLARITY", 1, 0},
    {"FG_SIGNAL_ANALYZER_1_SOURCE", 1, 2001},     // FG_SIGNAL_CAM0_EXSYNC2
    {"FG_CUSTOM_SIGNAL_EVENT_0_POLARITY", 0, 0},
    {"FG_CAMERASIMULATOR_ENABLE", 1, 1},
    {"FG_CAMERASIMULATOR_WIDTH", 1, 1000},
    {"FG_CAMERASIMULATOR_SELECT_MODE", 0, 2},     // frame rate
    {"FG_CAMERASIMULATOR_FRAMERATE", 0, 5.0, true},
    {"FG_PROCESSING_GAIN", 0, 1.5, true},
};

class CastrelRoundTripTest : public CastrelFixture {
protected:
    // Every key's getter answer on both ports, as bytes (the answer's code
    // included, so that a getter failing alike in both is equal too).
    std::vector<std::string> answers() {
        std::vector<std::string> out;
        for (const velk::applets::ConfigKeyRow& key : velk::castrel::kCastrelConfigKeys) {
            for (std::uint32_t port = 0; port < 2; ++port) {
                char value[1024] = {};
                const std::int32_t type = key.form == ValueForm::Text ? FG_VALUE_TYPE_CHAR_PTR : FG_VALUE_TYPE_INT64;
                const std::int32_t code = api.Fg_getParameterWithType(&cell, key.id, value, port, type);
                const std::size_t size = key.form == ValueForm::Text ? std::strlen(value) : 8;
                out.push_back(std::string(key.key) + "@" + std::to_string(port) + " " + std::to_string(code) + " " +
                              std::string(value, size));
            }
        }
        return out;
    }

    std::string save() {
        const std::string path = scratchPath(".wqf");
        EXPECT_EQ(api.Fg_saveConfig(&cell, path.c_str()), 0);
        return path;
    }
};

TEST_F(CastrelRoundTripTest, AFreshInstanceLoadsEveryGettersAnswerBack) {
    ASSERT_EQ(open(), 0);
    for (const Setting& setting : kSettings) {
        const std::int32_t id = api.Fg_getParameterIdByName(&cell, setting.name);
        std::int32_t code = 0;
        if (setting.isDouble) {
            double value = setting.value;
            code = api.Fg_setParameterWithType(&cell, id, &value, setting.port, FG_VALUE_TYPE_DOUBLE);
        } else {
            auto value = static_cast<std::int32_t>(setting.value);
            code = api.Fg_setParameterWithType(&cell, id, &value, setting.port, FG_VALUE_TYPE_INT32);
        }
        EXPECT_EQ(code, 0) << setting.name << " on port " << setting.port;
    }
    const std::vector<std::string> before = answers();
    const std::string path = save();
    const std::string saved = readFile(path);
    api.Fg_FreeGrabber(&cell);

    ASSERT_EQ(open(), 0);
    ASSERT_EQ(api.Fg_loadConfig(&cell, path.c_str()), 0);
    const std::vector<std::string> after = answers();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(after[i], before[i]);
    EXPECT_EQ(readFile(save()), saved);
}

}  // namespace
