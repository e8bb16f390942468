// The camera status word of the shared camera-port family: bit 0 the camera
// (or the simulator), bit 5 the overflow, bits 6 and 7 the filled quarter,
// every other bit as the library reports it. The library's own bits cannot
// be set from outside on the simulated board, so the word is tested here.
#include <gtest/gtest.h>

#include <cstdint>

#include "image_path/camera_port.h"

namespace {

TEST(CameraStatusWord, ComposesTheLibraryWordWithBufferAndSimulator) {
    struct Case {
        std::uint32_t library;
        bool simulator;
        std::uint32_t fillLevel;
        bool overflow;
        std::uint32_t word;
    };
    const Case cases[] = {
        {0x00, true, 80, false, 0xC1},  {0x00, false, 100, true, 0xE0}, {0xFF, false, 10, false, 0x1F},
        {0xFF, false, 100, true, 0xFF}, {0x100, true, 25, false, 0x141}, {0x1F, false, 60, false, 0x9F},
        {0x1E, false, 100, true, 0xFE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(velk::applets::composeCameraStatus(c.library, c.simulator, c.fillLevel, c.overflow), c.word)
            << std::hex << c.library;
    }
}

}  // namespace
