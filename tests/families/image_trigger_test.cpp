// The image trigger, flash and software trigger through the exports:
// the mode table with its access switching and Y window, the asynchronous
// height that only its mode uses, the trigger sources with the software
// trigger, the plain values, the busy flag read from the design, rollback,
// and the second camera's twin.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "line_scan_fixture.h"

namespace {

using velk::test::LineScanTest;
namespace sdk = velk::applets::sdk;

constexpr std::int32_t kFreeRun = 0;
constexpr std::int32_t kAsyncTrigger = 2;
constexpr std::int32_t kAsyncGated = 5;
constexpr std::int32_t kAsyncGatedMulti = 6;
constexpr std::int32_t kAsyncTriggerMulti = 8;
constexpr std::int32_t kCameraFval = 9;

constexpr std::int32_t kUnlimited = 16777216;

using ImageTriggerFamily = LineScanTest;

std::vector<std::string> window(std::int64_t offset, std::int64_t length, std::int64_t height) {
    return {"Trigger_Trigger_YOffset=0", "Trigger_Trigger_YLength=" + std::to_string(length),
            "Trigger_Trigger_YOffset=" + std::to_string(offset), "ImageHeight_ImageHeight=" + std::to_string(height)};
}

// Each mode writes its four codes and the window from the stored height and
// offset, and offers the trigger input's parameters (and the asynchronous
// height) as writable only where they mean something.
TEST_P(ImageTriggerFamily, EachModeWritesItsCodesAndWindow) {
    struct Case {
        std::int32_t mode;
        int fval, selectSource, code, maxGated;
        std::int64_t length;
        std::int32_t inputAccess;
        std::int32_t asyncAccess;
    };
    const Case cases[] = {
        {kAsyncTrigger, 1, 0, 1, 0, 1024, 7, 1},    {kAsyncTriggerMulti, 1, 0, 1, 0, 500, 7, 7},
        {kAsyncGated, 1, 0, 2, 0, 1024, 7, 1},      {kAsyncGatedMulti, 1, 0, 2, 1, kUnlimited, 7, 1},
        {kCameraFval, 0, 1, 0, 0, kUnlimited, 1, 1}, {kFreeRun, 1, 0, 0, 0, 1024, 1, 1},
    };
    for (std::uint32_t port : ports()) {
        ASSERT_EQ(set(sdk::FG_IMGTRIGGER_ASYNC_HEIGHT, 500, port), 0);
        for (const Case& c : cases) {
            velk_sim_write_clear();
            ASSERT_EQ(set(sdk::FG_IMGTRIGGERMODE, c.mode, port), 0) << c.mode;
            std::vector<std::string> expected = {
                "Camera_FvalMode=" + std::to_string(c.fval),
                "Trigger_CameraFVALMode_SelectSource=" + std::to_string(c.selectSource),
                "Trigger_Trigger_ImgTriggerMode=" + std::to_string(c.code),
                "Trigger_Trigger_MaxGatedHeight=" + std::to_string(c.maxGated),
            };
            for (const std::string& line : window(0, c.length, 1024)) expected.push_back(line);
            EXPECT_EQ(writes(port), expected) << "mode " << c.mode << " on port " << port;
            EXPECT_EQ(get(sdk::FG_IMGTRIGGERMODE, port), c.mode);
            for (std::int32_t id : {sdk::FG_IMGTRIGGERINSRC, sdk::FG_IMGTRIGGERINPOLARITY, sdk::FG_IMGTRIGGERGATEDELAY,
                                    sdk::FG_IMGTRIGGERDEBOUNCING}) {
                EXPECT_EQ(nodeAccess(id, port), c.inputAccess) << "mode " << c.mode << " id " << id;
            }
            EXPECT_EQ(nodeAccess(sdk::FG_IMGTRIGGER_ASYNC_HEIGHT, port), c.asyncAccess) << "mode " << c.mode;
        }
    }
    EXPECT_EQ(set(sdk::FG_IMGTRIGGERMODE, 1), -6000);
    EXPECT_EQ(set(sdk::FG_IMGTRIGGERMODE, 7), -6000);
    EXPECT_EQ(get(sdk::FG_IMGTRIGGERMODE), kFreeRun);
}

// The asynchronous height is kept in every mode but reaches the window only
// in the asynchronous multi-buffer mode, there with the stored Y offset (the
// image height module keeps the image's height).
TEST_P(ImageTriggerFamily, TheAsyncHeightIsWrittenOnlyInItsMode) {
    EXPECT_EQ(set(sdk::FG_IMGTRIGGER_ASYNC_HEIGHT, 500), 0);
    EXPECT_TRUE(writes().empty());
    EXPECT_EQ(get(sdk::FG_IMGTRIGGER_ASYNC_HEIGHT), 500);

    ASSERT_EQ(set(sdk::FG_YOFFSET, 40), 0);
    ASSERT_EQ(set(sdk::FG_IMGTRIGGERMODE, kAsyncTriggerMulti), 0);
    velk_sim_write_clear();
    EXPECT_EQ(set(sdk::FG_IMGTRIGGER_ASYNC_HEIGHT, 16777216), 0);
    EXPECT_EQ(writes(), (std::vector<std::string>{"Trigger_Trigger_YOffset=0", "Trigger_Trigger_YLength=16777216",
                                                  "Trigger_Trigger_YOffset=40"}));
    // The height setter programs the window with the stored asynchronous height.
    velk_sim_write_clear();
    ASSERT_EQ(set(sdk::FG_HEIGHT, 300), 0);
    const std::vector<std::string> log = writes();
    ASSERT_GE(log.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(log.end() - 4, log.end()), window(40, 16777216, 300));

    velk_sim_write_clear();
    for (std::int32_t refused : {0, 16777217, -1}) {
        EXPECT_EQ(set(sdk::FG_IMGTRIGGER_ASYNC_HEIGHT, refused), -6000) << refused;
    }
    EXPECT_TRUE(writes().empty());
    EXPECT_EQ(get(sdk::FG_IMGTRIGGER_ASYNC_HEIGHT), 16777216);
}

// An input writes source code 2 and its position among the inputs; the
// software trigger writes code 4 and index 0.
TEST_P(ImageTriggerFamily, SourcesSelectAnInputOrTheSoftwareTrigger) {
    struct Case {
        std::int32_t source;
        int code;
        int index;
    };
    const Case cases[] = {{-1, 4, 0}, {17, 2, 9}, {0, 2, 0}, {7, 2, 7}, {16, 2, 8}, {19, 2, 11}};
    for (std::uint32_t port : ports()) {
        for (const Case& c : cases) {
            velk_sim_write_clear();
            ASSERT_EQ(set(sdk::FG_IMGTRIGGERINSRC, c.source, port), 0) << c.source;
            EXPECT_EQ(writes(port), (std::vector<std::string>{
                                        "Trigger_Trigger_ImgTrgInSource=" + std::to_string(c.code),
                                        "Trigger_InputSignal_ImgTrgInSource_Input_Select=" + std::to_string(c.index)}))
                << c.source;
            EXPECT_EQ(get(sdk::FG_IMGTRIGGERINSRC, port), c.source);
        }
    }
    velk_sim_write_clear();
    for (std::int32_t refused : {8, 15, 20, -2}) {
        EXPECT_EQ(set(sdk::FG_IMGTRIGGERINSRC, refused), -6000) << refused;
    }
    EXPECT_TRUE(writes().empty());
    EXPECT_EQ(get(sdk::FG_IMGTRIGGERINSRC), 19);
}

// The plain values write their one parameter; the flash polarity is written
// inverted and read back as set.
TEST_P(ImageTriggerFamily, PlainValuesWriteTheirParameter) {
    struct Case {
        std::int32_t id;
        std::int32_t value;
        const char* written;  // null: refused with -6000
    };
    const Case cases[] = {
        {sdk::FG_IMGTRIGGERON, 0, "Trigger_Trigger_ImgTriggerEnable=0"},
        {sdk::FG_IMGTRIGGERON, 2, nullptr},
        {sdk::FG_IMGTRIGGERINPOLARITY, 1, "Trigger_Trigger_ImgTrgInPolarity=1"},
        {sdk::FG_IMGTRIGGERINPOLARITY, 2, nullptr},
        {sdk::FG_IMGTRIGGERGATEDELAY, 65535, "Trigger_Trigger_ImgTrgDelay=65535"},
        {sdk::FG_IMGTRIGGERGATEDELAY, 65536, nullptr},
        {sdk::FG_IMGTRIGGERGATEDELAY, -1, nullptr},
        {sdk::FG_FLASHON, 0, "Trigger_Trigger_FlashEnable=0"},
        {sdk::FG_FLASHON, -1, nullptr},
        {sdk::FG_FLASH_POLARITY, 1, "Trigger_Trigger_FlashPolarity=0"},
        {sdk::FG_FLASH_POLARITY, 0, "Trigger_Trigger_FlashPolarity=1"},
        {sdk::FG_FLASH_POLARITY, 2, nullptr},
        {sdk::FG_STROBEPULSEDELAY, 65535, "Trigger_Trigger_FlashDelay=65535"},
        {sdk::FG_STROBEPULSEDELAY, 65536, nullptr},
        {sdk::FG_SETSOFTWARETRIGGER, 1, "Trigger_Trigger_SoftwareTrgInput=1"},
        {sdk::FG_SETSOFTWARETRIGGER, 2, nullptr},
        {sdk::FG_SENDSOFTWARETRIGGER, 0, nullptr},
    };
    for (const Case& c : cases) {
        const std::int32_t before = get(c.id);
        velk_sim_write_clear();
        if (c.written == nullptr) {
            EXPECT_EQ(set(c.id, c.value), -6000) << c.id << "=" << c.value;
            EXPECT_TRUE(writes().empty());
            EXPECT_EQ(get(c.id), before);
        } else {
            EXPECT_EQ(set(c.id, c.value), 0) << c.id << "=" << c.value;
            EXPECT_EQ(writes(), std::vector<std::string>{c.written});
            EXPECT_EQ(get(c.id), c.value);
        }
    }

    // The debouncing time reaches the design as the double it is.
    for (double accepted : {0.008, 30.0, 0.112}) {
        velk_sim_write_clear();
        EXPECT_EQ(setDouble(sdk::FG_IMGTRIGGERDEBOUNCING, accepted), 0) << accepted;
        VelkSimWrite w{};
        ASSERT_EQ(velk_sim_write_count(), 1u);
        velk_sim_write_get(0, &w);
        EXPECT_EQ(w.id, cqId(0, "Trigger_Trigger_ImgTrgDebouncingTime"));
        EXPECT_EQ(w.valueType, FG_VALUE_TYPE_DOUBLE);
        EXPECT_EQ(w.doubleValue, accepted);
        EXPECT_EQ(getDouble(sdk::FG_IMGTRIGGERDEBOUNCING), accepted);
    }
    velk_sim_write_clear();
    for (double refused : {0.0079, 30.0001, -1.0, std::nan("")}) {
        EXPECT_EQ(setDouble(sdk::FG_IMGTRIGGERDEBOUNCING, refused), -6000);
    }
    EXPECT_EQ(velk_sim_write_count(), 0u);
    EXPECT_EQ(getDouble(sdk::FG_IMGTRIGGERDEBOUNCING), 0.112);
}

// Each software pulse writes 1 again, in any mode and with any source; the
// defaults send none.
TEST_P(ImageTriggerFamily, EverySoftwarePulseIsWritten) {
    for (std::uint32_t port : ports()) {
        velk_sim_write_clear();
        EXPECT_EQ(set(sdk::FG_SENDSOFTWARETRIGGER, 1, port), 0);
        EXPECT_EQ(set(sdk::FG_SENDSOFTWARETRIGGER, 1, port), 0);
        EXPECT_EQ(writes(port), (std::vector<std::string>{"Trigger_Trigger_SoftwareTrgPulse=1",
                                                          "Trigger_Trigger_SoftwareTrgPulse=1"}));
        EXPECT_EQ(get(sdk::FG_SENDSOFTWARETRIGGER, port), 1);
    }

    api.Fg_FreeGrabber(&cell);
    cell = nullptr;
    velk_sim_reset();
    ASSERT_EQ(open(0), 0);
    for (const std::string& line : writes()) {
        EXPECT_EQ(line.find("SoftwareTrgPulse"), std::string::npos) << line;
    }
}

// The busy flag is read from the camera's design parameter at each request.
TEST_P(ImageTriggerFamily, TheBusyFlagIsReadFromTheDesign) {
    ASSERT_EQ(velk_sim_cq_set_int(cqOf(lastPort(), "Trigger_Trigger_ImgTrgIsBusy").c_str(), 1), 0);
    if (twoCameras()) {
        EXPECT_EQ(get(sdk::FG_IMGTRIGGER_IS_BUSY, 0), 0);
    }
    EXPECT_EQ(get(sdk::FG_IMGTRIGGER_IS_BUSY, lastPort()), 1);
    velk_sim_inject_failure("Fg_getParameterWithType", cqId(lastPort(), "Trigger_Trigger_ImgTrgIsBusy"), 0, 1, -71);
    std::int32_t value = 0;
    EXPECT_EQ(api.Fg_getParameterWithType(&cell, sdk::FG_IMGTRIGGER_IS_BUSY, &value, lastPort(), FG_VALUE_TYPE_INT32), -71);
}

// A failing window write: with the throw flag the mode comes back with its
// code, the codes written before and the access flags stay; with the flag
// clear (a configuration load) the failure is silent.
TEST_P(ImageTriggerFamily, AFailingWindowWriteRestoresTheMode) {
    const std::int32_t yLength = cqId(0, "Trigger_Trigger_YLength");
    velk_sim_inject_failure("Fg_setParameterWithType", yLength, 0, 1, -77);
    EXPECT_EQ(set(sdk::FG_IMGTRIGGERMODE, kAsyncTriggerMulti), -77);
    EXPECT_EQ(writes(), (std::vector<std::string>{"Camera_FvalMode=1", "Trigger_CameraFVALMode_SelectSource=0",
                                                  "Trigger_Trigger_ImgTriggerMode=1",
                                                  "Trigger_Trigger_MaxGatedHeight=0", "Trigger_Trigger_YOffset=0",
                                                  "Trigger_Trigger_YLength=1024 failed -77"}));
    EXPECT_EQ(get(sdk::FG_IMGTRIGGERMODE), kFreeRun);
    EXPECT_EQ(nodeAccess(sdk::FG_IMGTRIGGER_ASYNC_HEIGHT), 7);
    EXPECT_EQ(nodeAccess(sdk::FG_IMGTRIGGERINSRC), 7);

    velk_sim_inject_failure("Fg_setParameterWithType", yLength, 0, 1, -78);
    velk_sim_write_clear();
    EXPECT_EQ(loadWithPortA("FG_IMGTRIGGERMODE", "2"), 0);
    bool failed = false;
    for (const std::string& line : writes()) failed |= line == "Trigger_Trigger_YLength=1024 failed -78";
    EXPECT_TRUE(failed);
}

// The second camera programs its own window from its own height, offset and
// mode, on DMA index 1.
TEST_P(ImageTriggerFamily, TheSecondCameraIsATwin) {
    if (!twoCameras()) GTEST_SKIP() << "one camera";
    const std::int32_t firstCameraAccess = nodeAccess(sdk::FG_IMGTRIGGER_ASYNC_HEIGHT, 0);
    ASSERT_EQ(set(sdk::FG_HEIGHT, 2000, lastPort()), 0);
    ASSERT_EQ(set(sdk::FG_YOFFSET, 12, lastPort()), 0);
    ASSERT_EQ(set(sdk::FG_IMGTRIGGER_ASYNC_HEIGHT, 700, lastPort()), 0);
    velk_sim_write_clear();
    ASSERT_EQ(set(sdk::FG_IMGTRIGGERMODE, kAsyncTriggerMulti, lastPort()), 0);
    std::vector<std::string> expected = {"Camera_FvalMode=1", "Trigger_CameraFVALMode_SelectSource=0",
                                         "Trigger_Trigger_ImgTriggerMode=1", "Trigger_Trigger_MaxGatedHeight=0"};
    for (const std::string& line : window(12, 700, 2000)) expected.push_back(line);
    EXPECT_EQ(writes(lastPort()), expected);
    EXPECT_EQ(get(sdk::FG_IMGTRIGGERMODE, 0), kFreeRun);
    EXPECT_EQ(nodeAccess(sdk::FG_IMGTRIGGER_ASYNC_HEIGHT, 0), firstCameraAccess);
    EXPECT_EQ(nodeAccess(sdk::FG_IMGTRIGGER_ASYNC_HEIGHT, 1), 7);
}

VELK_FAMILY_SUITE(ImageTriggerFamily, imageTrigger);

}  // namespace
