// delmora's design queries and velk_hw's register access.
#include <cstring>

#include "sim_fixture.h"

namespace velk::simtest {
namespace {

using Delmora = SimFixture;
using VelkHw = SimFixture;

// Each event record is read as raw bytes: the name pointer is copied out of offset 8 and the
// 32-bit kind out of offset 20 with memcpy, so the test fixes the record layout without declaring
// a struct for it and without reading through a possibly unaligned pointer.
TEST_F(Delmora, EventRecordsCarryNameAtByte8AndKindAtByte20) {
    HapHandle* hap = load(kDesign);
    ASSERT_NE(hap, nullptr);
    // The design holds these two events in this order, so record i is compared with entry i and
    // index 2 is already past the end.
    const struct {
        const char* name;
        int32_t kind;
    } expected[] = {{"Device1_Process0_FrameDone", 2}, {"Device1_Process0_Overflow", 0}};
    for (uint32_t i = 0; i < 2; ++i) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(Hap_GetEvent(hap, i));
        ASSERT_NE(bytes, nullptr);
        const char* name = nullptr;
        int32_t kind = -1;
        std::memcpy(&name, bytes + 8, sizeof name);
        std::memcpy(&kind, bytes + 20, sizeof kind);
        EXPECT_STREQ(name, expected[i].name);
        EXPECT_EQ(kind, expected[i].kind);
    }
    EXPECT_EQ(Hap_GetEvent(hap, 2), nullptr);
    // A null design handle gives no event rather than an error code.
    EXPECT_EQ(Hap_GetEvent(nullptr, 0), nullptr);
}

// Register numbers and register indices are separate keys: numbers are the 1-based positions taken
// by Hap_GetRegisterName (1 and 2 here), indices are the index= values (4 and 9), and width and
// writability are looked up by index only.
TEST_F(Delmora, RegisterQueriesByNumberNameAndIndex) {
    HapHandle* hap = load(kDesign);
    ASSERT_NE(hap, nullptr);
    EXPECT_EQ(Hap_GetRegisterCount(hap), 2);
    EXPECT_STREQ(Hap_GetRegisterName(hap, 1), "Control");
    EXPECT_STREQ(Hap_GetRegisterName(hap, 2), "Status");
    // Control is index 4, 12 bits wide and writable; Status is index 9, 64 bits wide and
    // read-only.
    const struct {
        const char* name;
        int32_t index, width, writable;
    } registers[] = {{"Control", 4, 12, 1}, {"Status", 9, 64, 0}};
    for (const auto& r : registers) {
        EXPECT_EQ(Hap_GetRegisterIndex(hap, r.name), r.index) << r.name;
        EXPECT_EQ(Hap_GetRegisterWidth(hap, r.index), r.width) << r.name;
        EXPECT_EQ(Hap_IsRegisterWritable(hap, r.index), r.writable) << r.name;
    }
    // 0 and -1 lie below the first number and 3 past the last of the two.
    for (int32_t number : {0, 3, -1}) EXPECT_EQ(Hap_GetRegisterName(hap, number), nullptr) << number;
    EXPECT_EQ(Hap_GetRegisterIndex(hap, "Nope"), -1);
    EXPECT_EQ(Hap_GetRegisterIndex(hap, nullptr), -1);
    EXPECT_EQ(Hap_GetRegisterWidth(hap, 1), 0);  // by index, not by number
    // An index that names no register reads as not writable (0), not as a negative code.
    EXPECT_EQ(Hap_IsRegisterWritable(hap, 5), 0);
    EXPECT_EQ(Hap_GetRegisterCount(nullptr), 0);
    EXPECT_EQ(Hap_GetRegisterName(nullptr, 1), nullptr);
    // Three width queries were made, the two in the loop and the one for index 1, so a query that
    // finds nothing is counted like any other.
    EXPECT_EQ(velk_sim_call_count("Hap_GetRegisterWidth"), 3);
}

// The session must keep its own copy of the design: the handle is released and the caller's image
// text is overwritten, yet parameter ids and register values still answer.
TEST_F(Delmora, ReleaseKeepsOpenSessionsWorking) {
    std::string image(kDesign);
    HapHandle* hap = Hap_LoadFromMemory(image.data(), image.size(), 1);
    FgLibraryHandle* h = api.Fg_InitHandle("SimTest.hap", &board_, hap);
    ASSERT_NE(h, nullptr);
    Hap_Release(hap);
    // Releasing null is accepted and still counted, which is why the count below is 2.
    Hap_Release(nullptr);
    image.assign(image.size(), 'x');  // the caller's image text is not kept either
    EXPECT_EQ(velk_sim_call_count("Hap_Release"), 2);
    // A released handle answers as an empty design, with no registers.
    EXPECT_EQ(Hap_GetRegisterCount(hap), 0);
    EXPECT_EQ(api.Fg_getParameterIdByName(h, "Status"), 8);
    uint64_t value = 0;
    EXPECT_EQ(Hw_ReadRegister(&board_, 9, &value), 0);
    EXPECT_EQ(value, 0xdeadbeefu);
}

// Control is 12 bits wide, so a write of 0xFFFF is stored as 0xFFFF & 0xFFF = 0xFFF, both as read
// through the board and as the simulator holds it, starting from its initial 0x10.
TEST_F(VelkHw, WritesAreMaskedToTheRegisterWidth) {
    ASSERT_NE(open(), nullptr);
    uint64_t value = 0;
    ASSERT_EQ(Hw_ReadRegister(&board_, 4, &value), 0);
    EXPECT_EQ(value, 0x10u);
    ASSERT_EQ(Hw_WriteRegister(&board_, 4, 0xFFFF), 0);
    ASSERT_EQ(Hw_ReadRegister(&board_, 4, &value), 0);
    EXPECT_EQ(value, 0xFFFu);
    ASSERT_EQ(velk_sim_register_get(4, &value), 0);
    EXPECT_EQ(value, 0xFFFu);
    ASSERT_EQ(velk_sim_register_set(9, 0x1234), 0);  // the hardware side may change read-only ones
    ASSERT_EQ(Hw_ReadRegister(&board_, 9, &value), 0);
    EXPECT_EQ(value, 0x1234u);
    VelkSimWrite w{};
    // Record 0 is the register write, logged with function 1, the code register writes carry in
    // the write log.
    ASSERT_EQ(velk_sim_write_get(0, &w), 0);
    EXPECT_EQ(w.function, 1);
    EXPECT_EQ(w.intValue, 0xFFFF);  // logged as the caller wrote it
}

TEST_F(VelkHw, RefusalsLeaveRegistersAndOutputAlone) {
    ASSERT_NE(open(), nullptr);
    int otherBoard = 0;
    // Each refused call must return a negative code and leave the output alone; 42 is preloaded so
    // any write to it shows.
    const struct {
        const char* what;
        void* board;
        uint32_t index;
    } unknown[] = {{"unknown board", &otherBoard, 4}, {"unknown index", &board_, 5}};
    for (const auto& c : unknown) {
        uint64_t value = 42;
        // otherBoard has no open session, and index 5 names no register of the design.
        EXPECT_LT(Hw_WriteRegister(c.board, c.index, 1), 0) << c.what;
        EXPECT_LT(Hw_ReadRegister(c.board, c.index, &value), 0) << c.what;
        EXPECT_EQ(value, 42u) << c.what;
    }
    EXPECT_LT(Hw_WriteRegister(&board_, 9, 1), 0);  // not writable
    EXPECT_LT(Hw_ReadRegister(&board_, 4, nullptr), 0);
    uint64_t value = 0;
    // The refused write to read-only register 9 left its initial value in place.
    ASSERT_EQ(Hw_ReadRegister(&board_, 9, &value), 0);
    EXPECT_EQ(value, 0xdeadbeefu);

    // The write failure targets register 4, lets one call pass and then fails once with -77; the
    // read failure targets any register (0), skips none and fails once with -78.
    velk_sim_inject_failure("Hw_WriteRegister", 4, 1, 1, -77);
    velk_sim_inject_failure("Hw_ReadRegister", 0, 0, 1, -78);
    // The three writes return 0, -77 and 0: one skipped, one failed, then the injection is used
    // up.
    EXPECT_EQ(Hw_WriteRegister(&board_, 4, 1), 0);
    EXPECT_EQ(Hw_WriteRegister(&board_, 4, 2), -77);
    EXPECT_EQ(Hw_WriteRegister(&board_, 4, 3), 0);
    value = 42;
    // The failed read leaves 42 in place; the following read returns 3, so the write after the
    // injected failure was applied and the failed one with 2 was not.
    EXPECT_EQ(Hw_ReadRegister(&board_, 4, &value), -78);
    EXPECT_EQ(value, 42u);
    ASSERT_EQ(Hw_ReadRegister(&board_, 4, &value), 0);
    EXPECT_EQ(value, 3u);
}

// Register access follows the newest session on the board: the 0x55 write lands in the newer
// session, freeing it makes the older session's registers current again with Control still at
// 0x10, and once both are freed the board has no registers.
TEST_F(VelkHw, TheLatestSessionOnABoardOwnsItsRegisters) {
    FgLibraryHandle* older = open();
    FgLibraryHandle* newer = open();
    ASSERT_EQ(Hw_WriteRegister(&board_, 4, 0x55), 0);
    ASSERT_EQ(api.Fg_FreeGrabber(newer), 0);
    uint64_t value = 0;
    ASSERT_EQ(Hw_ReadRegister(&board_, 4, &value), 0);
    EXPECT_EQ(value, 0x10u);  // the older session's own value
    ASSERT_EQ(api.Fg_FreeGrabber(older), 0);
    EXPECT_LT(Hw_ReadRegister(&board_, 4, &value), 0);
}

}  // namespace
}  // namespace velk::simtest
