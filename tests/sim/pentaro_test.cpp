// pentaro's entry points on the simulated board.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <thread>

#include "../framework/temp_files.h"
#include "sim_fixture.h"

#if defined(__SANITIZE_ADDRESS__)
// Set when the build uses the address sanitizer, detected either through __SANITIZE_ADDRESS__ or
// through __has_feature.
#define VELK_TEST_HEAP_OF_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELK_TEST_HEAP_OF_ASAN 1
#endif
#endif
#if defined(VELK_TEST_HEAP_OF_ASAN)
// The address sanitizer's run time answers it (gcc ships no header for it).
extern "C" size_t __sanitizer_get_current_allocated_bytes(void);
#elif defined(__GLIBC__)
#include <malloc.h>
#endif

namespace velk::simtest {
namespace {

// Parameters of the fixture's design; the tests below rely on their values, such as a width range
// of 16 to 8192 with init 1024, and a read-only Stamp at -7.
constexpr const char* kWidth = "Device1_Process0_Buffer_0_SensorWidth";
constexpr const char* kOffset = "Device1_Process0_Offset";
constexpr const char* kGain = "Device1_Process0_Gain";
constexpr const char* kFrames = "Device1_Process0_Frames";
constexpr const char* kStamp = "Device1_Process0_Stamp";
constexpr const char* kLabel = "Device1_Process0_Label";
constexpr const char* kLut = "Device1_Process0_Lut";
constexpr const char* kSecret = "Device1_Secret";

// Value types 1 and 2 take 4 bytes and the others 8; the conversion cases below use 1 as i32, 2 as
// u32, 3 as i64, 4 as u64 and 5 as double.
size_t widthOf(int32_t type) {
    return type == 1 || type == 2 ? 4 : 8;
}

template <class T>
uint64_t bitsOf(T v) {
    uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof v);
    return bits;
}

class Pentaro : public SimFixture {
protected:
    // The base SetUp runs first, and each test then starts with one open session in h.
    void SetUp() override {
        SimFixture::SetUp();
        h = open();
        ASSERT_NE(h, nullptr);
    }

    // A set whose value lives in a heap block of exactly the type's width,
    // so that reading past it is caught by the address sanitizer.
    int32_t setBits(const char* name, int32_t type, uint64_t bits) {
        auto value = std::make_unique<unsigned char[]>(widthOf(type));
        std::memcpy(value.get(), &bits, widthOf(type));
        return api.Fg_setParameterWithType(h, id(h, name), value.get(), 0, type);
    }

    int32_t getBits(const char* name, int32_t type, uint64_t& bits) {
        // Zeroed first, so a get of a 4-byte type leaves the high half 0 and the result compares
        // as a whole uint64_t.
        bits = 0;
        return api.Fg_getParameterWithType(h, id(h, name), &bits, 0, type);
    }

    std::string getText(int32_t paramId) {
        // Zero-filled so that the text read back is terminated, and a get that writes nothing
        // yields an empty string.
        char buffer[128] = {};
        EXPECT_EQ(api.Fg_getParameterWithType(h, paramId, buffer, 0, FG_VALUE_TYPE_CHAR_PTR), 0);
        return buffer;
    }

    FgLibraryHandle* h = nullptr;
};

// A typed get must write exactly the type's width into the caller's memory and no byte beyond it.
TEST_F(Pentaro, TypedGetWritesExactlyTheTypesWidth) {
    const struct {
        const char* param;
        int32_t type;
    } cases[] = {{kWidth, 1}, {kWidth, 2}, {kFrames, 3}, {kFrames, 4}, {kGain, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // 0x1A5A fits every integer type; the double case uses the bits of 2.5.
        ASSERT_EQ(setBits(c.param, c.type, c.type == 5 ? bitsOf(2.5) : 0x1A5A), 0);
        unsigned char buffer[16];
        std::memset(buffer, 0xEE, sizeof buffer);
        ASSERT_EQ(api.Fg_getParameterWithType(h, id(h, c.param), buffer, 0, c.type), 0);
        uint64_t bits = 0;
        std::memcpy(&bits, buffer, widthOf(c.type));
        EXPECT_EQ(bits, c.type == 5 ? bitsOf(2.5) : 0x1A5Au);
        // Every byte from the type's width up to byte 15 must still hold the 0xEE fill.
        for (size_t i = widthOf(c.type); i < sizeof buffer; ++i) EXPECT_EQ(buffer[i], 0xEE) << "byte " << i;
    }
}

TEST_F(Pentaro, ValuesConvertBetweenStorageAndAccessType) {
    // Worked conversions: -3.6 into i32 rounds to -4, not to -3; 0x1'0000'0007 read as u32 keeps
    // the low 32 bits, 7; 4096 set as u64 into a u32 parameter reads back as 4096.0.
    const struct {
        const char* what;
        const char* param;
        int32_t setType;
        uint64_t setBits;
        int32_t getType;
        uint64_t expected;
    } cases[] = {
        {"double into i32 rounds", kOffset, 5, bitsOf(-3.6), 1, bitsOf(int32_t{-4})},
        {"i32 as u32 keeps the bits", kOffset, 1, bitsOf(int32_t{-1}), 2, 0xFFFFFFFFu},
        {"int into f64", kGain, 1, bitsOf(int32_t{3}), 5, bitsOf(3.0)},
        {"u64 into u32 param, read as double", kWidth, 4, 4096, 5, bitsOf(4096.0)},
        {"full u64", kFrames, 4, ~uint64_t{0}, 4, ~uint64_t{0}},
        {"u64 read as u32 wraps", kFrames, 4, 0x1'0000'0007u, 2, 7},
        {"u64 read as i64", kFrames, 4, 5, 3, 5},
    };
    // Each case sets with one type and gets with another through the same parameter, then compares
    // the raw bits.
    for (const auto& c : cases) {
        ASSERT_EQ(setBits(c.param, c.setType, c.setBits), 0) << c.what;
        uint64_t bits = 0;
        ASSERT_EQ(getBits(c.param, c.getType, bits), 0) << c.what;
        EXPECT_EQ(bits, c.expected) << c.what;
    }
}

TEST_F(Pentaro, RefusedWritesLeaveTheValueAndSetTheLastError) {
    // Each refusal is returned and also left as the session's last error; the stored width and
    // stamp are checked afterwards to be unchanged.
    const struct {
        const char* what;
        int32_t paramId;
        int32_t type;
        uint64_t bits;
        int32_t expected;
    } cases[] = {
        {"read-only", id(h, kStamp), 3, 1, ErrUnavailable},
        {"above max", id(h, kWidth), 2, 9000, ErrOutOfRange},
        {"below min", id(h, kWidth), 2, 8, ErrOutOfRange},
        {"negative into unsigned", id(h, kWidth), 1, bitsOf(int32_t{-1}), ErrOutOfRange},
        {"NaN", id(h, kGain), 5, bitsOf(std::nan("")), ErrOutOfRange},
        {"unknown id", 9999, 2, 1, ErrBadArgument},
        {"id 0", 0, 2, 1, ErrBadArgument},
        {"unknown value type", id(h, kWidth), 7, 1, ErrWrongValueType},
        {"scalar type on an array", id(h, kLut), 2, 1, ErrWrongValueType},
        {"number into text", id(h, kLabel), 2, 1, ErrWrongValueType},
    };
    for (const auto& c : cases) {
        // value holds the bits in a uint64_t, wide enough for every type, and its address is
        // passed whatever the type.
        uint64_t value = c.bits;
        EXPECT_EQ(api.Fg_setParameterWithType(h, c.paramId, &value, 0, c.type), c.expected) << c.what;
        EXPECT_EQ(api.Fg_getLastErrorNumber(h), c.expected) << c.what;
    }
    EXPECT_EQ(api.Fg_setParameterWithType(h, id(h, kWidth), nullptr, 0, 2), ErrBadArgument);
    // "abc" is no number, so a text set into the width is refused as a bad argument; "2048" is
    // accepted in the text test.
    EXPECT_EQ(api.Fg_setParameterWithType(h, id(h, kWidth), "abc", 0, FG_VALUE_TYPE_CHAR_PTR), ErrBadArgument);

    int64_t width = 0, stamp = 0;
    velk_sim_cq_get_int(kWidth, &width);
    velk_sim_cq_get_int(kStamp, &stamp);
    EXPECT_EQ(width, 1024);
    EXPECT_EQ(stamp, -7);

    uint64_t bits = 0;
    // Device1_Secret can be set but not read: the get is refused as unavailable while the set
    // succeeds.
    EXPECT_EQ(getBits(kSecret, 2, bits), ErrUnavailable);
    EXPECT_EQ(api.Fg_getParameterWithType(h, id(h, kWidth), nullptr, 0, 2), ErrBadArgument);
    EXPECT_EQ(api.Fg_getParameterWithType(h, 9999, &bits, 0, 2), ErrBadArgument);
    EXPECT_EQ(setBits(kSecret, 2, 5), 0);

    int bogus = 0;
    // A pointer that is no session is refused, and the last error still answers for that pointer.
    EXPECT_EQ(api.Fg_setParameterWithType(&bogus, 1, &bits, 0, 2), ErrInvalidHandle);
    EXPECT_EQ(api.Fg_getLastErrorNumber(&bogus), ErrInvalidHandle);
}

// A CHAR_PTR get copies text into the caller's buffer; a STRING_HANDOUT get stores a pointer to
// storage the session owns, which goes back through Fg_freeParameterStringWithType with the
// handout type.
TEST_F(Pentaro, TextIsCopiedOrHandedOutAndReleased) {
    const int32_t label = id(h, kLabel);
    EXPECT_EQ(getText(label), "hello # world");
    ASSERT_EQ(api.Fg_setParameterWithType(h, label, "new text", 0, FG_VALUE_TYPE_CHAR_PTR), 0);
    EXPECT_EQ(getText(label), "new text");
    EXPECT_EQ(getText(id(h, kWidth)), "1024");  // numbers read as text
    // Numbers can also be set from text: "2048" is parsed into the width.
    ASSERT_EQ(api.Fg_setParameterWithType(h, id(h, kWidth), "2048", 0, FG_VALUE_TYPE_CHAR_PTR), 0);
    EXPECT_EQ(getText(id(h, kWidth)), "2048");

    char* handout = nullptr;
    ASSERT_EQ(api.Fg_getParameterWithType(h, label, &handout, 0, FG_VALUE_TYPE_STRING_HANDOUT), 0);
    ASSERT_NE(handout, nullptr);
    EXPECT_STREQ(handout, "new text");
    char notHandedOut[] = "x";
    // Freeing with the wrong type, freeing a pointer never handed out and freeing the same handout
    // twice are each refused.
    EXPECT_EQ(api.Fg_freeParameterStringWithType(h, label, handout, 0, FG_VALUE_TYPE_CHAR_PTR), ErrWrongValueType);
    EXPECT_EQ(api.Fg_freeParameterStringWithType(h, label, notHandedOut, 0, FG_VALUE_TYPE_STRING_HANDOUT),
              ErrBadArgument);
    EXPECT_EQ(api.Fg_freeParameterStringWithType(h, label, handout, 0, FG_VALUE_TYPE_STRING_HANDOUT), 0);
    EXPECT_EQ(api.Fg_freeParameterStringWithType(h, label, handout, 0, FG_VALUE_TYPE_STRING_HANDOUT), ErrBadArgument);

    // Released storage is handed out again: never while another holds it,
    // and whatever the length of the next text, the text comes whole.
    char* held = nullptr;
    ASSERT_EQ(api.Fg_getParameterWithType(h, label, &held, 0, FG_VALUE_TYPE_STRING_HANDOUT), 0);
    // The texts are longer than, shorter than and empty compared with the held one; each must come
    // out as a new pointer and hold its whole text.
    for (const char* text : {"a text longer than the one before it", "short", ""}) {
        ASSERT_EQ(api.Fg_setParameterWithType(h, label, text, 0, FG_VALUE_TYPE_CHAR_PTR), 0);
        ASSERT_EQ(api.Fg_getParameterWithType(h, label, &handout, 0, FG_VALUE_TYPE_STRING_HANDOUT), 0);
        EXPECT_NE(handout, held);
        EXPECT_STREQ(handout, text);
        EXPECT_EQ(api.Fg_freeParameterStringWithType(h, label, handout, 0, FG_VALUE_TYPE_STRING_HANDOUT), 0);
    }
    // held still reads its own text, so none of the later sets or handouts wrote into it.
    EXPECT_STREQ(held, "new text");
    EXPECT_EQ(api.Fg_freeParameterStringWithType(h, label, held, 0, FG_VALUE_TYPE_STRING_HANDOUT), 0);

    // One left unreleased is the session's to free (the leak checker would tell).
    ASSERT_EQ(api.Fg_getParameterWithType(h, label, &handout, 0, FG_VALUE_TYPE_STRING_HANDOUT), 0);
}

// An entry moves one element by index; a block moves a run of elements, starting at an index and
// of a count, in the element type named in the block.
TEST_F(Pentaro, ArraysTakeEntriesAndBlocks) {
    const int32_t lut = id(h, kLut);
    FieldAccessEntry entry{4000, 3};
    ASSERT_EQ(api.Fg_setParameterWithType(h, lut, &entry, 0, FG_VALUE_TYPE_FIELD_ENTRY), 0);
    entry = {0, 3};
    ASSERT_EQ(api.Fg_getParameterWithType(h, lut, &entry, 0, FG_VALUE_TYPE_FIELD_ENTRY), 0);
    EXPECT_EQ(entry.value, 4000u);
    EXPECT_EQ(entry.index, 3u);

    uint32_t narrow[] = {10, 11, 12};
    // Element type 2 (u32), starting at index 5, three elements: indices 5, 6 and 7 become 10, 11
    // and 12.
    FieldAccessBlock block{2, 5, 3, 0, narrow};
    ASSERT_EQ(api.Fg_setParameterWithType(h, lut, &block, 0, FG_VALUE_TYPE_FIELD_BLOCK), 0);
    uint64_t wide[8] = {};
    block = {4, 0, 8, 0, wide};
    ASSERT_EQ(api.Fg_getParameterWithType(h, lut, &block, 0, FG_VALUE_TYPE_FIELD_BLOCK), 0);
    // All eight start at the init value 7; index 3 became 4000 and indices 5 to 7 became 10, 11
    // and 12.
    const uint64_t expected[8] = {7, 7, 7, 4000, 7, 10, 11, 12};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(wide[i], expected[i]) << i;

    double asDouble[2] = {};
    block = {5, 6, 2, 0, asDouble};
    ASSERT_EQ(api.Fg_getParameterWithType(h, lut, &block, 0, FG_VALUE_TYPE_FIELD_BLOCK), 0);
    // The block starts at 6, so asDouble[1] is element 7, read as 12.0.
    EXPECT_EQ(asDouble[1], 12.0);

    // Refusals change nothing, not even the elements in range.
    uint32_t withBad[] = {1, 5000};
    // Past the end: start 7 with count 2 reaches index 8 of an 8-element array; above max: 5000
    // exceeds the array maximum of 4095, and the 1 before it must not be written either.
    const struct {
        const char* what;
        FieldAccessBlock block;
        int32_t expected;
    } refused[] = {
        {"past the end", {2, 7, 2, 0, narrow}, ErrOutOfRange},
        {"element above max", {2, 0, 2, 0, withBad}, ErrOutOfRange},
        {"bad element type", {9, 0, 1, 0, narrow}, ErrWrongValueType},
        {"null values", {2, 0, 1, 0, nullptr}, ErrBadArgument},
    };
    for (const auto& c : refused)
        EXPECT_EQ(api.Fg_setParameterWithType(h, lut, &c.block, 0, FG_VALUE_TYPE_FIELD_BLOCK), c.expected) << c.what;
    // Index 8 is one past the last of the 8 elements, for set and get alike.
    entry = {1, 8};
    EXPECT_EQ(api.Fg_setParameterWithType(h, lut, &entry, 0, FG_VALUE_TYPE_FIELD_ENTRY), ErrOutOfRange);
    EXPECT_EQ(api.Fg_getParameterWithType(h, lut, &entry, 0, FG_VALUE_TYPE_FIELD_ENTRY), ErrOutOfRange);
    EXPECT_EQ(api.Fg_setParameterWithType(h, id(h, kWidth), &entry, 0, FG_VALUE_TYPE_FIELD_ENTRY), ErrWrongValueType);
    block = {4, 0, 8, 0, wide};
    // Reading all eight again gives the earlier values, so no refusal wrote even part of its
    // block.
    ASSERT_EQ(api.Fg_getParameterWithType(h, lut, &block, 0, FG_VALUE_TYPE_FIELD_BLOCK), 0);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(wide[i], expected[i]) << i;
}

// The reserved ids answer every session with 0 until set, take whatever value type the caller
// uses, and keep one value per session.
TEST_F(Pentaro, OwnIdsHoldAnyTypePerSession) {
    FgLibraryHandle* other = open();
    for (int32_t ownId : {600, 601, 2050, 3050, 3060, 3080, 3090, 5210, 24092}) {
        uint64_t bits = 99;
        ASSERT_EQ(api.Fg_getParameterWithType(h, ownId, &bits, 0, 4), 0) << ownId;
        EXPECT_EQ(bits, 0u) << ownId;
        EXPECT_EQ(getText(ownId), "0") << ownId;
    }
    int32_t value = -42;
    // Set with dma index 3 and read with 0, and still -42, so these values are not kept per dma
    // index.
    ASSERT_EQ(api.Fg_setParameterWithType(h, 600, &value, 3, 1), 0);
    value = 0;
    ASSERT_EQ(api.Fg_getParameterWithType(h, 600, &value, 0, 1), 0);
    EXPECT_EQ(value, -42);
    // 24092 takes a text and 5210 an array entry, while 600 takes an int.
    ASSERT_EQ(api.Fg_setParameterWithType(h, 24092, "camera link", 0, FG_VALUE_TYPE_CHAR_PTR), 0);
    EXPECT_EQ(getText(24092), "camera link");
    FieldAccessEntry entry{77, 5};
    ASSERT_EQ(api.Fg_setParameterWithType(h, 5210, &entry, 0, FG_VALUE_TYPE_FIELD_ENTRY), 0);
    entry.value = 0;
    ASSERT_EQ(api.Fg_getParameterWithType(h, 5210, &entry, 0, FG_VALUE_TYPE_FIELD_ENTRY), 0);
    EXPECT_EQ(entry.value, 77u);

    ASSERT_EQ(api.Fg_getParameterWithType(other, 600, &value, 0, 1), 0);
    EXPECT_EQ(value, 0);  // the other session keeps its own
}

// Each parameter set and register write adds one record in call order, the refused set included
// with its error as result.
TEST_F(Pentaro, WriteLogKeepsOrderOfSetsAndRegisterWrites) {
    velk_sim_write_clear();
    uint32_t width = 2048;
    double gain = 2.5;
    ASSERT_EQ(api.Fg_setParameterWithType(h, id(h, kWidth), &width, 1, 2), 0);
    ASSERT_EQ(Hw_WriteRegister(&board_, 4, 0x123), 0);
    ASSERT_EQ(api.Fg_setParameterWithType(h, id(h, kGain), &gain, 0, 5), 0);
    width = 1;
    ASSERT_EQ(api.Fg_setParameterWithType(h, id(h, kWidth), &width, 2, 2), ErrOutOfRange);
    ASSERT_EQ(api.Fg_setParameterWithType(h, 3050, "abc", 0, FG_VALUE_TYPE_CHAR_PTR), 0);

    // Function 0 marks a parameter set and 1 a register write; a text set keeps its text, and a
    // double set logs its rounded integer.
    const struct {
        int32_t function, id;
        uint32_t dmaIndex;
        int32_t valueType;
        int64_t intValue;
        const char* text;
        int32_t result;
    } expected[] = {
        {0, id(h, kWidth), 1, 2, 2048, "", 0},
        {1, 4, 0, 0, 0x123, "", 0},
        {0, id(h, kGain), 0, 5, 3, "", 0},  // 2.5 rounds to 3 as an integer
        {0, id(h, kWidth), 2, 2, 1, "", ErrOutOfRange},
        {0, 3050, 0, 6, 0, "abc", 0},
    };
    ASSERT_EQ(velk_sim_write_count(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        VelkSimWrite w{};
        ASSERT_EQ(velk_sim_write_get(i, &w), 0);
        EXPECT_EQ(w.function, expected[i].function) << i;
        EXPECT_EQ(w.id, expected[i].id) << i;
        EXPECT_EQ(w.dmaIndex, expected[i].dmaIndex) << i;
        EXPECT_EQ(w.valueType, expected[i].valueType) << i;
        EXPECT_EQ(w.intValue, expected[i].intValue) << i;
        EXPECT_STREQ(w.text, expected[i].text) << i;
        EXPECT_EQ(w.result, expected[i].result) << i;
    }
    VelkSimWrite w{};
    // The double set also keeps the exact 2.5 in doubleValue.
    ASSERT_EQ(velk_sim_write_get(2, &w), 0);
    EXPECT_EQ(w.doubleValue, 2.5);
    // Only five records exist, so index 5 is past the end and returns -1.
    EXPECT_EQ(velk_sim_write_get(5, &w), -1);
}

// Bytes the process's heap has handed out and not taken back; -1 where the
// C runtime does not say (Windows).
long long heapInUse() {
#if defined(VELK_TEST_HEAP_OF_ASAN)
    return static_cast<long long>(__sanitizer_get_current_allocated_bytes());
#elif defined(__GLIBC__)
    // glibc's count of bytes in blocks currently allocated.
    return static_cast<long long>(mallinfo2().uordblks);
#else
    return -1;
#endif
}

// A full log drops its oldest write for each new one and counts it; what it
// holds is the newest writes in order, and the memory it holds stops growing
// once the ring is full, with texts as long as a record keeps.
TEST_F(Pentaro, FullWriteLogKeepsTheNewestWritesAndCountsTheDropped) {
    constexpr size_t kCapacity = 500;
    velk_sim_write_set_capacity(kCapacity);
    EXPECT_EQ(velk_sim_write_capacity(), kCapacity);
    const int32_t width = id(h, kWidth);
    const int32_t label = id(h, kLabel);
    const std::string longText(400, 'x');
    // Alternates a number and a long text; the numbers count up.
    uint32_t next = 16;
    // Each pass makes two writes, a number and a 400-character text, so writes/2 passes make
    // `writes` records.
    auto writeBatch = [&](size_t writes) {
        for (size_t i = 0; i < writes / 2; ++i) {
            ASSERT_EQ(api.Fg_setParameterWithType(h, width, &next, 0, 2), 0);
            ++next;
            ASSERT_EQ(api.Fg_setParameterWithType(h, label, longText.c_str(), 0, FG_VALUE_TYPE_CHAR_PTR), 0);
        }
    };
    // 1500 writes fill the 500-slot ring three times over, so it holds its full memory before the
    // heap is measured.
    writeBatch(3 * kCapacity);
    const long long heapOfAFullRing = heapInUse();
    // 10000 more writes may grow the heap by less than 64 KiB, which holds only if a full ring
    // stops allocating per write; the check is skipped where heapInUse gives -1.
    writeBatch(20 * kCapacity);
    if (heapOfAFullRing >= 0) {
        EXPECT_LT(heapInUse() - heapOfAFullRing, 64 * 1024);
    }

    EXPECT_EQ(velk_sim_write_count(), kCapacity);
    // 1500 + 10000 = 11500 = 23 × 500 writes, of which 500 are kept, so 11000 were dropped.
    EXPECT_EQ(velk_sim_write_dropped(), 23 * kCapacity - kCapacity);
    for (size_t i = 0; i < kCapacity; i += 2) {
        VelkSimWrite number{};
        VelkSimWrite text{};
        ASSERT_EQ(velk_sim_write_get(i, &number), 0);
        ASSERT_EQ(velk_sim_write_get(i + 1, &text), 0);
        // The ring holds the last 250 numbers; with next one past the last number written, the
        // pair at i holds next - 250 + i/2.
        EXPECT_EQ(number.intValue, next - kCapacity / 2 + i / 2) << i;
        EXPECT_EQ(text.valueType, FG_VALUE_TYPE_CHAR_PTR) << i;
        // Texts are cut to the record's text field, one byte being kept for the terminator.
        EXPECT_EQ(std::string(text.text), longText.substr(0, sizeof text.text - 1)) << i;
    }
    VelkSimWrite beyond{};
    EXPECT_EQ(velk_sim_write_get(kCapacity, &beyond), -1);

    // A smaller ring keeps the newest; a clear forgets the dropped count.
    velk_sim_write_set_capacity(3);
    EXPECT_EQ(velk_sim_write_count(), 3u);
    // Shrinking to 3 drops 497 more: 11000 + 497 = 11497 = 23 × 500 - 3.
    EXPECT_EQ(velk_sim_write_dropped(), 23 * kCapacity - 3);
    VelkSimWrite newest{};
    // The newest three are text, number, text, so record 1 is the last number written, next - 1.
    ASSERT_EQ(velk_sim_write_get(1, &newest), 0);
    EXPECT_EQ(newest.intValue, next - 1);
    velk_sim_write_clear();
    EXPECT_EQ(velk_sim_write_count(), 0u);
    EXPECT_EQ(velk_sim_write_dropped(), 0u);

    // A ring of none drops every write.
    velk_sim_write_set_capacity(0);
    // One number and one text, both dropped by a ring of size 0.
    writeBatch(2);
    EXPECT_EQ(velk_sim_write_count(), 0u);
    EXPECT_EQ(velk_sim_write_dropped(), 2u);
}

// The capacity a reset goes back to: the environment's when it is a number.
TEST_F(Pentaro, WriteLogCapacityComesFromTheEnvironment) {
    // 16384 is used when the variable is unset or not a whole non-negative number ("12x", empty,
    // "-1"); "0" is taken as a capacity of 0.
    const struct {
        const char* value;  // null: unset
        size_t capacity;
    } cases[] = {{nullptr, 16384}, {"300", 300}, {"0", 0}, {"12x", 16384}, {"", 16384}, {"-1", 16384}};
    for (const auto& c : cases) {
        if (c.value != nullptr) {
            setenv("VELK_SIM_WRITE_LOG", c.value, 1);
        } else {
            unsetenv("VELK_SIM_WRITE_LOG");
        }
        // Capacity is first set to 7, so each case shows that the reset reloaded it rather than
        // leaving it as it was.
        velk_sim_write_set_capacity(7);
        velk_sim_reset();
        EXPECT_EQ(velk_sim_write_capacity(), c.capacity) << (c.value != nullptr ? c.value : "unset");
    }
    // Removes the variable and resets again so later tests start at the default capacity.
    unsetenv("VELK_SIM_WRITE_LOG");
    velk_sim_reset();
}

// The injection targets the width's id, skips 1 and fails 2 times, so the four sets return 0, -77,
// -77 and 0.
TEST_F(Pentaro, InjectedFailuresHonourIdSkipAndTimes) {
    const int32_t width = id(h, kWidth);
    velk_sim_inject_failure("Fg_setParameterWithType", width, 1, 2, -77);
    uint32_t value = 100;
    const int32_t expected[] = {0, -77, -77, 0};
    for (int32_t rc : expected) EXPECT_EQ(api.Fg_setParameterWithType(h, width, &value, 0, 2), rc);
    EXPECT_EQ(api.Fg_getLastErrorNumber(h), -77);
    double gain = 1;
    EXPECT_EQ(api.Fg_setParameterWithType(h, id(h, kGain), &gain, 0, 5), 0);  // other ids pass
    EXPECT_EQ(velk_sim_write_count(), 5u);                                    // refused ones are logged too

    // Id 0 matches any id and times -1 never runs out, so every get fails until the failures are
    // cleared; the refused gets leave value at the 100 set before.
    velk_sim_inject_failure("Fg_getParameterWithType", 0, 0, -1, -5);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(api.Fg_getParameterWithType(h, width, &value, 0, 2), -5);
    velk_sim_clear_failures();
    EXPECT_EQ(api.Fg_getParameterWithType(h, width, &value, 0, 2), 0);
    EXPECT_EQ(value, 100u);
}

// Calls pentaro passes on to the board answer with plain values: picture numbers rise by one per
// call, and the blocking form returned 10 when asked for 10, then 11 when asked for 1.
TEST_F(Pentaro, ForwardedCallsAnswerPlausiblyAndHonourInjection) {
    EXPECT_EQ(api.Fg_getAppletId(h, 0), 0x1a2b);
    EXPECT_EQ(api.Fg_AcquireEx(h, 0, 10, 0, 0), 0);
    EXPECT_EQ(api.Fg_stopAcquireEx(h, 0, 0, 0), 0);
    EXPECT_EQ(api.Fg_getStatusEx(h, 1, 0, 0, 0), 0);
    EXPECT_EQ(api.Fg_getLastPicNumberEx(h, 0, 0), 1);
    EXPECT_EQ(api.Fg_getLastPicNumberEx(h, 0, 0), 2);
    EXPECT_EQ(api.Fg_getLastPicNumberBlockingEx(h, 10, 0, 100, 0), 10);
    EXPECT_EQ(api.Fg_getLastPicNumberBlockingEx(h, 1, 0, 100, 0), 11);
    // The blocking calls are counted under their own name, not as Fg_getLastPicNumberEx.
    EXPECT_EQ(velk_sim_call_count("Fg_getLastPicNumberEx"), 2);
    EXPECT_EQ(velk_sim_call_count("Fg_AcquireEx"), 1);

    const char* forwarded[] = {"Fg_getAppletId",        "Fg_AcquireEx",     "Fg_stopAcquireEx",
                               "Fg_getLastPicNumberEx", "Fg_getStatusEx",   "Fg_getLastPicNumberBlockingEx"};
    // Each forwarded call fails once with -31 for any id, and the last error follows the injected
    // result.
    for (const char* function : forwarded) velk_sim_inject_failure(function, 0, 0, 1, -31);
    EXPECT_EQ(api.Fg_getAppletId(h, 0), -31);
    EXPECT_EQ(api.Fg_AcquireEx(h, 0, 10, 0, 0), -31);
    EXPECT_EQ(api.Fg_stopAcquireEx(h, 0, 0, 0), -31);
    EXPECT_EQ(api.Fg_getLastPicNumberEx(h, 0, 0), -31);
    EXPECT_EQ(api.Fg_getStatusEx(h, 1, 0, 0, 0), -31);
    EXPECT_EQ(api.Fg_getLastPicNumberBlockingEx(h, 1, 0, 100, 0), -31);
    EXPECT_EQ(api.Fg_getLastErrorNumber(h), -31);

    // Fg_Acquire, without Ex, is answered as not supported and is still counted.
    EXPECT_EQ(api.Fg_Acquire(h, 0, 1), ErrNotSupported);
    EXPECT_EQ(velk_sim_call_count("Fg_Acquire"), 1);
}

TEST_F(Pentaro, InitRecordsItsArgumentsAndFailsWithoutADesign) {
    EXPECT_EQ(velk_sim_last_init_flags(), 0);  // SetUp opened through the slave-aware entry
    EXPECT_STREQ(velk_sim_last_init_hap_name(), "SimTest.hap");
    HapHandle* hap = load(kDesign);
    ASSERT_NE(api.Fg_InitHandle("Plain.hap", nullptr, hap), nullptr);
    // Fg_InitHandle records flags -1, while the slave-aware form records the flags it is given.
    EXPECT_EQ(velk_sim_last_init_flags(), -1);
    EXPECT_STREQ(velk_sim_last_init_hap_name(), "Plain.hap");
    ASSERT_NE(api.Fg_InitHandleSlaveAware("Slave.hap", nullptr, hap, 0x101), nullptr);
    EXPECT_EQ(velk_sim_last_init_flags(), 0x101);

    int notAHap = 0;
    // Without a design, or with a pointer that is no loaded design, init returns null and leaves
    // ErrAppletLoad as the last error of the null handle.
    EXPECT_EQ(api.Fg_InitHandle("x", nullptr, nullptr), nullptr);
    EXPECT_EQ(api.Fg_getLastErrorNumber(nullptr), ErrAppletLoad);
    velk_sim_inject_failure("Fg_InitHandleSlaveAware", 0, 0, 1, -55);
    EXPECT_EQ(api.Fg_InitHandleSlaveAware("x", nullptr, hap, 0), nullptr);
    EXPECT_EQ(api.Fg_getLastErrorNumber(nullptr), -55);
    EXPECT_EQ(api.Fg_InitHandle("x", nullptr, &notAHap), nullptr);
    EXPECT_EQ(api.Fg_getLastErrorNumber(nullptr), ErrAppletLoad);
    velk_sim_inject_failure("Fg_InitHandle", 0, 0, 1, 0);  // no handle, yet no error number
    EXPECT_EQ(api.Fg_InitHandle("x", nullptr, hap), nullptr);
    EXPECT_EQ(api.Fg_getLastErrorNumber(nullptr), 0);
    // Slave-aware: the SetUp session, the explicit call and the injected failure make 3; the plain
    // form was called 4 times.
    EXPECT_EQ(velk_sim_call_count("Fg_InitHandleSlaveAware"), 3);
    EXPECT_EQ(velk_sim_call_count("Fg_InitHandle"), 4);
}

// The value node called `name`, anywhere in the tree.
const ParameterInfoNode* findValue(const ParameterInfoNode* node, std::string_view name) {
    // Only roots link to their siblings, so the walk follows nextRoot at depth 0 and searches any
    // deeper node by itself alone.
    for (; node != nullptr; node = node->depth == 0 ? node->nextRoot : nullptr) {
        if (node->kind != PNK_CATEGORY) {
            if (node->parameterName == name) return node;
            continue;
        }
        // Value children are compared directly and category children are searched in turn, so the
        // first match in child order wins.
        for (int32_t i = 0; i < node->u.category.childCount; ++i) {
            const ParameterInfoNode* child = node->u.category.children[i];
            if (child->kind != PNK_CATEGORY && child->parameterName == name) return child;
            if (child->kind == PNK_CATEGORY)
                if (const ParameterInfoNode* hit = findValue(child, name)) return hit;
        }
    }
    return nullptr;
}

// Parameter names are split at '_' into nested categories, so
// Device1_Process0_Buffer_0_SensorWidth sits under Device1, Process0, Buffer and 0 at depth 4 and
// keeps its full name as displayName.
TEST_F(Pentaro, ParameterInfoTreeNestsCategoriesFromNames) {
    const ParameterInfoNode* root = api.Fg_getParameterInfo(h, 0);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(api.Fg_getParameterInfo(h, 0), root);  // built once per session

    // Top level: Board (from category=) was added last, Device1 before it.
    EXPECT_STREQ(root->displayName, "Board");
    EXPECT_STREQ(root->parameterName, "Board");
    EXPECT_EQ(root->previousRoot, nullptr);
    const ParameterInfoNode* device = root->nextRoot;
    ASSERT_NE(device, nullptr);
    EXPECT_STREQ(device->displayName, "Device1");
    EXPECT_EQ(device->previousRoot, root);
    EXPECT_EQ(device->nextRoot, nullptr);
    EXPECT_EQ(device->parentName, nullptr);

    // Device1 holds Process0 (first seen) and then Device1_Secret.
    ASSERT_EQ(device->u.category.childCount, 2);
    const ParameterInfoNode* process = device->u.category.children[0];
    EXPECT_STREQ(process->displayName, "Process0");
    EXPECT_EQ(process->kind, PNK_CATEGORY);
    EXPECT_EQ(process->depth, 1);
    EXPECT_STREQ(process->parentName, "Device1");
    // Device1_Secret sits directly under Device1 as its second child.
    EXPECT_EQ(device->u.category.children[1]->indexInParent, 1);
    // Seven children: the Buffer category and the six other Device1_Process0_ parameters.
    ASSERT_EQ(process->u.category.childCount, 7);
    const ParameterInfoNode* buffer = process->u.category.children[0];
    EXPECT_STREQ(buffer->displayName, "Buffer");
    ASSERT_EQ(buffer->u.category.childCount, 1);
    const ParameterInfoNode* zero = buffer->u.category.children[0];
    EXPECT_STREQ(zero->displayName, "0");
    EXPECT_EQ(zero->depth, 3);

    const ParameterInfoNode* width = zero->u.category.children[0];
    EXPECT_STREQ(width->displayName, kWidth);
    EXPECT_STREQ(width->parameterName, kWidth);
    EXPECT_STREQ(width->parentName, "0");
    EXPECT_EQ(width->depth, 4);
    EXPECT_EQ(width->id, id(h, kWidth));
    // The width's declared range of 16 to 8192, with a step of 1.
    EXPECT_EQ(width->u.int32Range.min, 16);
    EXPECT_EQ(width->u.int32Range.max, 8192);
    EXPECT_EQ(width->u.int32Range.inc, 1);
    EXPECT_EQ(width->flagB, 1);
    EXPECT_EQ(width->flagC, 1);
    EXPECT_STREQ(width->unit, "");
    EXPECT_EQ(width->port, 0);

    // Stamp and Status, read-only elsewhere, carry flags 1; Device1_Secret, settable but not
    // readable, carries 6; the others carry 7.
    const struct {
        const char* name;
        int32_t kind;
        int32_t accessFlags;
    } kinds[] = {{kWidth, PNK_UINT32, 7}, {kOffset, PNK_INT32, 7}, {kGain, PNK_DOUBLE, 7},
                 {kFrames, PNK_UINT64, 7}, {kStamp, PNK_INT64, 1},  {kLabel, PNK_TEXT, 7},
                 {kLut, PNK_ARRAY32, 7},   {"Status", PNK_UINT32, 1}, {kSecret, PNK_UINT32, 6}};
    for (const auto& k : kinds) {
        const ParameterInfoNode* node = findValue(root, k.name);
        ASSERT_NE(node, nullptr) << k.name;
        EXPECT_EQ(node->kind, k.kind) << k.name;
        EXPECT_EQ(node->accessFlags, k.accessFlags) << k.name;
        EXPECT_EQ(node->id, id(h, k.name)) << k.name;
    }
    EXPECT_EQ(findValue(root, kOffset)->u.int32Range.min, -100);
    EXPECT_EQ(findValue(root, kGain)->u.doubleRange.max, 16.0);
    EXPECT_EQ(findValue(root, kGain)->u.doubleRange.inc, 0.0);
    EXPECT_EQ(findValue(root, kStamp)->u.int64Range.min, std::numeric_limits<int64_t>::min());
    EXPECT_STREQ(findValue(root, kLabel)->u.text.text, "hello # world");
    EXPECT_EQ(findValue(root, kLut)->u.array32.count, 8);
    EXPECT_EQ(findValue(root, kLut)->u.array32.max, 4095);
    EXPECT_STREQ(findValue(root, "Status")->parentName, "Info");

    // An injected failure makes the call return null even though the tree is already built, and
    // sets the last error.
    velk_sim_inject_failure("Fg_getParameterInfo", 0, 0, 1, -3);
    EXPECT_EQ(api.Fg_getParameterInfo(h, 0), nullptr);
    EXPECT_EQ(api.Fg_getLastErrorNumber(h), -3);
}

// The file starts with "# design <name>" and has one "name = value" line per parameter: texts
// quoted, arrays as space-separated elements; the 640 set through the simulator shows that the
// session's current values are saved.
TEST_F(Pentaro, SaveConfigDumpsTheSessionValues) {
    const std::string path = velk::test::scratchPath(".cfg");
    ASSERT_EQ(velk_sim_cq_set_int(kWidth, 640), 0);
    ASSERT_EQ(api.Fg_saveConfig(h, path.c_str()), 0);
    std::stringstream content;
    content << std::ifstream(path).rdbuf();
    std::filesystem::remove(path);
    for (const char* line : {"# design SimTest\n", "Device1_Process0_Buffer_0_SensorWidth = 640\n",
                             "Device1_Process0_Label = \"hello # world\"\n", "Device1_Process0_Lut = 7 7 7 7 7 7 7 7\n",
                             "Device1_Process0_Gain = 1.5\n"})
        EXPECT_NE(content.str().find(line), std::string::npos) << line;
    // An unwritable path gives ErrFileIo and a null path gives ErrBadArgument.
    EXPECT_EQ(api.Fg_saveConfig(h, "/nonexistent/dir/config"), ErrFileIo);
    EXPECT_EQ(api.Fg_saveConfig(h, nullptr), ErrBadArgument);
}

// The newest session is the one the simulator's setter changes, so h keeps 1024; once second is
// freed, h is current again.
TEST_F(Pentaro, FreeGrabberClosesOnlyItsSession) {
    FgLibraryHandle* second = open();  // now the current session
    ASSERT_EQ(velk_sim_cq_set_int(kWidth, 2048), 0);
    uint32_t value = 0;
    ASSERT_EQ(api.Fg_getParameterWithType(h, id(h, kWidth), &value, 0, 2), 0);
    EXPECT_EQ(value, 1024u);

    EXPECT_EQ(api.Fg_FreeGrabber(second), 0);
    // A second free, a null handle and a freed handle are all refused with ErrInvalidHandle; the
    // refused frees are still counted, making 3 calls.
    EXPECT_EQ(api.Fg_FreeGrabber(second), ErrInvalidHandle);
    EXPECT_EQ(api.Fg_FreeGrabber(nullptr), ErrInvalidHandle);
    EXPECT_EQ(api.Fg_getParameterWithType(second, 1, &value, 0, 2), ErrInvalidHandle);
    int64_t current = 0;
    ASSERT_EQ(velk_sim_cq_get_int(kWidth, &current), 0);
    EXPECT_EQ(current, 1024);  // the first session is current again
    EXPECT_EQ(velk_sim_call_count("Fg_FreeGrabber"), 3);
}

TEST_F(Pentaro, VariantsLeaveOutTheirEntryPoints) {
    const char* entryPoints[] = {"Fg_InitHandleSlaveAware", "Fg_InitHandle", "Fg_AcquireEx", "Fg_FreeGrabber",
                                 "Fg_getLastErrorNumber", "Fg_getParameterInfo", "Fg_setParameterWithType"};
    // Each variant library is built without some entry points; exactly those must be absent and
    // all others must resolve.
    const struct {
        const char* variant;
        std::vector<std::string_view> missing;
    } variants[] = {
        {"no_slave_aware", {"Fg_InitHandleSlaveAware"}},
        {"no_init", {"Fg_InitHandleSlaveAware", "Fg_InitHandle"}},
        {"no_acquire", {"Fg_AcquireEx"}},
        {"no_free_grabber", {"Fg_FreeGrabber"}},
        {"no_last_error", {"Fg_getLastErrorNumber"}},
        {"no_parameter_info", {"Fg_getParameterInfo"}},
    };
    for (const auto& v : variants) {
        const std::string path = std::string(VELK_BUILD_DIR) + "/variants/" + v.variant + "/pentaro" + host::kLibrarySuffix;
        std::string error;
        void* library = host::openLibrary(path, error);
        ASSERT_NE(library, nullptr) << error;
        for (const char* name : entryPoints) {
            const bool omitted = std::find(v.missing.begin(), v.missing.end(), name) != v.missing.end();
            EXPECT_EQ(host::librarySymbol(library, name) == nullptr, omitted) << v.variant << " " << name;
        }
        // It works on the same board as the full library.
        auto appletId = resolve<PFN_Fg_getAppletId>(library, "Fg_getAppletId");
        EXPECT_EQ(appletId(h, 0), 0x1a2b) << v.variant;
        host::closeLibrary(library);
    }
    // One call per variant, six in all.
    EXPECT_EQ(velk_sim_call_count("Fg_getAppletId"), 6);
}

// Four threads each open their own session on their own board; the values 16 + 1000·t + i stay
// within the width range (at most 3215) and differ between threads, so a value seen by the wrong
// session shows up in the get.
TEST_F(Pentaro, SessionsOnSeveralThreadsKeepTheirOwnValues) {
    HapHandle* hap = load(kDesign);
    std::vector<std::thread> threads;
    int boards[4] = {};
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            FgLibraryHandle* session = api.Fg_InitHandle("T.hap", &boards[t], hap);
            // An ASSERT here returns only from this thread's lambda, so a failure skips the rest
            // of that thread's work, its FreeGrabber included.
            ASSERT_NE(session, nullptr);
            const int32_t width = api.Fg_getParameterIdByName(session, kWidth);
            for (uint32_t i = 0; i < 200; ++i) {
                const uint32_t mine = 16 + static_cast<uint32_t>(t) * 1000 + i;
                uint32_t back = 0;
                ASSERT_EQ(api.Fg_setParameterWithType(session, width, &mine, 0, 2), 0);
                ASSERT_EQ(api.Fg_getParameterWithType(session, width, &back, 0, 2), 0);
                ASSERT_EQ(back, mine);
                ASSERT_EQ(Hw_WriteRegister(&boards[t], 4, mine), 0);
                velk_sim_write_count();
            }
            EXPECT_EQ(api.Fg_FreeGrabber(session), 0);
        });
    }
    for (auto& thread : threads) thread.join();
    // Each iteration logs one set and one register write: 4 × 200 × 2 = 1600, below the default
    // capacity of 16384, so none were dropped.
    EXPECT_EQ(velk_sim_write_count(), 4u * 200u * 2u);
}

}  // namespace
}  // namespace velk::simtest
