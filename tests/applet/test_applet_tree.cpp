// The test applet's parameter-info tree: the same small tree on both ports,
// holding one node of every kind and the shapes that the GenICam description
// treats specially (merged category names, skipped nodes, limits that need
// their sign, names that need escaping).
#include <iterator>

#include "test_applet.h"

namespace velk::testapplet {

namespace {

// Access levels for the add*Node calls below: nodes the host may change get kAccessReadWrite, and
// the lengths and counters that only report get kAccessReadOnly.
constexpr int kAccessReadWrite = 7;
constexpr int kAccessReadOnly = 1;

// One entry of an enumeration node: its label, its value and its constant name. The constant may
// be null, as the third row of kCameraTypes shows.
struct EnumRow {
    const char* label;
    std::int32_t value;
    const char* constant;
};

// Out of value order, with a duplicated value (the later row counts) and a
// row without a constant name.
constexpr EnumRow kCameraTypes[] = {
    {"Gray 12", 12, "FG_GRAY12"},
    {"Gray 8", 8, "FG_GRAY8"},
    {"Gray 10", 10, nullptr},
    {"Gray 8 packed", 8, "FG_GRAY8_PACKED"},
    {"Off", -1, "FG_CAMTYPE_OFF"},
};

}  // namespace

// For each port up to definition().portCount, builds the same four root categories with their
// nodes. Every non-category node is registered in that port's parameterNodes under its id;
// categories only serve as parents and are never passed to keep.
void TestApplet::buildParameterInfo() {
    framework::ParameterInfoSet& set = getParameterInfoSet();
    for (int port = 0; port < definition().portCount; ++port) {
        auto& nodes = parameterNodes[port];
        // A null return from an add call is passed over, so parameterNodes holds only nodes that
        // were actually created.
        const auto keep = [&nodes](ParameterInfoNode* node) {
            if (node != nullptr) nodes.add(node->id, node);
        };

        ParameterInfoNode* camera = set.addCategoryNode(port, nullptr, "Camera");
        // The entry count is the table's row count (5), so the loop below fills exactly that many
        // entries.
        ParameterInfoNode* cameraType =
            set.addEnumNode(camera, "Camera Type", "FG_CAMTYPE", static_cast<int>(std::size(kCameraTypes)),
                            kAccessReadWrite, 1, 1, "", 100, port);
        // Rows go in at their table index, duplicates included: entry 1 is Gray 8 and entry 3 is
        // Gray 8 packed, both with value 8, and entry 2 carries a null constant.
        for (int k = 0; k < static_cast<int>(std::size(kCameraTypes)); ++k) {
            const EnumRow& row = kCameraTypes[k];
            framework::setEnumEntry(&set, cameraType, k, row.label, row.value, row.constant);
        }
        keep(cameraType);
        keep(set.addUInt32Node(camera, "Width", "FG_WIDTH", 8, 16384, 4, kAccessReadWrite, 1, 1, "pixel", 200, port));
        // 4294967294 as the bit pattern of a signed field.
        keep(set.addUInt32Node(camera, "Timeout", "FG_TIMEOUT", 1, -2, 1, kAccessReadWrite, 1, 1, "s", 300, port));
        keep(set.addInt32Node(camera, "Digital Output", "FG_DIGIO_OUTPUT", -1, 3, 0, kAccessReadWrite, 1, 1, "",
                              400, port));

        ParameterInfoNode* acquisition = set.addCategoryNode(port, nullptr, "Acquisition");
        // An upper limit of -1 hands the signed field its all-ones bit pattern, as for Timeout
        // above, here on a read-only node.
        keep(set.addUInt32Node(acquisition, "Transfer Length", "FG_TRANSFER_LEN", 0, -1, 0, kAccessReadOnly, 1, 1,
                               "", 500, port));
        // A category named Statistics also appears under Processing, so two categories share one
        // name under different parents.
        ParameterInfoNode* acquisitionStatistics = set.addCategoryNode(port, acquisition, "Statistics");
        keep(set.addDoubleNode(acquisitionStatistics, "Frame Rate", "FG_FRAMERATE", 0.0291038304567337, 12500000.0,
                               0.0, kAccessReadWrite, 1, 1, "Hz", 700, port));
        // Kept from the host's GenICam view.
        keep(set.addUInt32Node(acquisitionStatistics, "Hidden Counter", "FG_HIDDEN_COUNTER", 0, 100, 1,
                               kAccessReadOnly, 1, 0, "", 800, port));

        ParameterInfoNode* processing = set.addCategoryNode(port, nullptr, "Processing");
        // The ampersand here, and the quotes, ampersand and angle brackets in the next node's
        // name, are the names that need escaping in the GenICam description.
        ParameterInfoNode* lut = set.addCategoryNode(port, processing, "LUT & Gamma");
        keep(set.addDoubleNode(lut, "Gain & \"Offset\" <dB>", "FG_PROCESSING_GAIN", 0.048, 34000000.0, 0.024,
                               kAccessReadWrite, 1, 1, "dB", 900, port));
        keep(set.addTextNode(lut, "Load File", "FG_LUT_CUSTOM_FILE", "*.lut", kAccessReadWrite, 1, 1, "", 1000, port));
        keep(set.addArrayNode(lut, "FG_LUT_VALUE", "FG_LUT_VALUE", 4096, 0, 4095, 1, kAccessReadWrite, 1, 1, "",
                              1100, port));
        // (1 << 57) - 1 is 144115188075855871, a limit wider than 32 bits that only the 64-bit
        // node takes.
        keep(set.addUInt64Node(lut, "Debug Write Pixel", "FG_DEBUGWRITEPIXEL", 0, (std::int64_t{1} << 57) - 1, 1,
                               kAccessReadWrite, 2, 1, "", 1200, port));
        ParameterInfoNode* processingStatistics = set.addCategoryNode(port, processing, "Statistics");
        keep(set.addUInt32Node(processingStatistics, "Lost Frames", "FG_LOST_FRAMES", 0, -1, 0, kAccessReadOnly, 1, 1,
                               "", 1300, port));

        ParameterInfoNode* registers = set.addCategoryNode(port, nullptr, "Direct Register Access");
        // The position that the other nodes fill with 100, 200 … 1300 is taken from
        // FG_REGISTER_ID_BASE here.
        keep(set.addUInt32Node(registers, "Control", "DRA_Control", 0, 255, 1, kAccessReadWrite, 1, 1, "",
                               FG_REGISTER_ID_BASE + 1, port));
    }
}

}  // namespace velk::testapplet
