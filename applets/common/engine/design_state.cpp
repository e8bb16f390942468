// Reading the design's self-description at start-up: for every process its
// debug sources and the formats of its output stage, then the
// pixel-frequency limit of its parameter-info node and the idle state of
// its trigger generators. The first failure ends the whole set-up silently;
// start-up goes on.
#include <algorithm>
#include <cstring>
#include <string>

#include "engine/applet_base.h"

namespace velk::applets {

namespace {

struct FormatName {
    const char* name;
    std::int32_t code;
    std::int32_t bits;
};

constexpr FormatName kFormatNames[] = {
    {"FG_GRAY", 3, 8},       {"FG_GRAY10", 21, 10},  {"FG_GRAY12", 22, 12},  {"FG_GRAY14", 23, 14},
    {"FG_GRAY16", 1, 16},    {"FG_COL24", 2, 8},     {"FG_COL30", 5, 10},    {"FG_COL36", 7, 12},
    {"FG_COL42", 9, 14},     {"FG_COL48", 6, 16},    {"FG_RGBX32", 408, 8},  {"FG_RGBX40", 410, 10},
    {"FG_RGBX48", 412, 12},  {"FG_RGBX56", 414, 14}, {"FG_RGBX64", 416, 16},
};

[[noreturn]] void fail() { throw std::int32_t{ErrFailure}; }

// A decimal digit of a design text as a number; anything else ends the set-up.
std::int32_t digitOf(const std::string& text, std::size_t position) {
    if (position >= text.size() || text[position] < '0' || text[position] > '9') fail();
    return text[position] - '0';
}

// Copies a design text into a fixed field, cut to fit with its terminator.
template <std::size_t N>
void copyField(char (&field)[N], const std::string& text) {
    const std::size_t length = text.size() < N - 1 ? text.size() : N - 1;
    std::memcpy(field, text.data(), length);
    field[length] = '\0';
}

}  // namespace

bool outputFormatOfName(const char* name, std::int32_t& code, std::int32_t& bits) {
    for (const FormatName& entry : kFormatNames) {
        if (std::strcmp(entry.name, name) == 0) {
            code = entry.code;
            bits = entry.bits;
            return true;
        }
    }
    return false;
}

std::string AppletBase::readDesignText(std::int32_t cqId, int process) {
    // The hand-out form gives the whole text whatever its length; the copy
    // is given back to the library at once.
    char* text = nullptr;
    const auto dma = static_cast<std::uint32_t>(process);
    const std::int32_t result = libraryGetParameterWithType(cqId, &text, dma, FG_VALUE_TYPE_STRING_HANDOUT);
    if (result != 0) throw result;
    if (text == nullptr) return {};
    std::string copy(text);
    libraryFreeParameterStringWithType(cqId, text, dma, FG_VALUE_TYPE_STRING_HANDOUT);
    return copy;
}

void AppletBase::setUpDesignState(int process) {
    ProcessDesignState& state = designState(process);
    const std::string prefix = "Device1_Process" + std::to_string(process) + "_";
    // A named design text of this process; a text that is not there ends the set-up.
    const auto read = [&](const std::string& name) {
        const std::int32_t id = libraryGetParameterIdByName((prefix + name).c_str());
        if (id < 1) fail();
        try {
            return readDesignText(id, process);
        } catch (std::int32_t) {
            fail();
        }
    };
    const auto numbered = [](const char* name, std::int32_t i) { return name + std::to_string(i); };

    const std::int32_t sources = digitOf(read("Debug_Entries"), 0);
    for (std::int32_t i = 0; i < sources; ++i) {
        DebugSourceEntry& entry = state.DebugSourceTable[i];
        copyField(entry.name, read(numbered("Debug_Name", i)));
        const std::string kind = read(numbered("Debug_Type", i));
        if (kind == "Inject") {
            entry.kind = 0;
        } else if (kind == "InjectMonitor") {
            entry.kind = 1;
        } else {
            fail();
        }
        copyField(entry.path, read(numbered("Debug_Path", i)));
        state.debugSourceCount = i + 1;
    }

    // A design without an output stage describes none.
    if (tables_.designStart.outputStage) {
        const std::int32_t inputs = digitOf(read("OutputFormat_FG_FORMAT_NoOfInputs"), 0);
        const std::string maxBits = read("OutputFormat_FG_FORMAT_MaxBits");
        // One or two digits ("8", "12", "16").
        state.outputFormatMaxBits =
            maxBits.size() > 1 ? 10 * digitOf(maxBits, 0) + digitOf(maxBits, 1) : digitOf(maxBits, 0);
        for (std::int32_t i = 0; i < inputs; ++i) {
            OutputFormatInput& input = state.outputFormatInputs[i];
            if (!outputFormatOfName(read(numbered("OutputFormat_FG_FORMAT_Input", i)).c_str(), input.formatCode,
                                    input.bitsPerComponent)) {
                fail();
            }
            const std::string flag = read(numbered("OutputFormat_FG_FORMAT_InputFlag", i));
            input.trashEnabled = !flag.empty() && flag[0] == '1';
            input.trashEnableCqId =
                input.trashEnabled
                    ? libraryGetParameterIdByName(
                          (prefix + numbered("OutputFormat_Convert", i) + "_VirtualTrash_EnableTrash_Value").c_str())
                    : 0;
            state.outputFormatInputCount = i + 1;
        }
    }
    const DesignStart& start = tables_.designStart;
    if (start.pixelFrequencyId != 0) {
        auto nodes = parameterNodes.find(process);
        if (nodes != parameterNodes.end()) {
            ParameterInfoNode* node = nodes->second.find(start.pixelFrequencyId);
            if (node != nullptr && node->kind == PNK_DOUBLE) node->u.doubleRange.max = start.pixelFrequencyMax;
        }
    }
    if (families_.idleTriggerGenerators != nullptr) families_.idleTriggerGenerators(*this, process);
    if (process == 0) {
        std::copy(tables_.outputSelectStart.begin(), tables_.outputSelectStart.end(), outputSelectCodes_.begin());
    }
}

void AppletBase::setUpDebugEntries() {
    try {
        for (std::size_t process = 0; process < designStates_.size(); ++process) {
            setUpDesignState(static_cast<int>(process));
        }
    } catch (...) {
        // The set-up never fails the start-up: what was read stays, the rest
        // keeps the values the instance started with.
    }
}

}  // namespace velk::applets
