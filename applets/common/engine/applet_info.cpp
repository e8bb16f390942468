/*
 * Answers an applet's information queries from one AppletInfo. Fixed codes are handled in a switch
 * that writes texts, byte blocks or handles through the caller's out pointers. Any other code is
 * looked up first among the plain numbers, then among the per-port answers. Constant names resolve
 * through a map that is built once, on the first lookup. The returned integer carries the answer,
 * or ErrBadArgument or ErrNotSupported for a refused query.
 */
#include "engine/applet_info.h"

#include <algorithm>
#include <cstdint>

#include "library_binding.h"
#include "velk/fg_types.h"
#include "velk/platform_abi.h"

namespace velk::applets {

std::optional<std::int32_t> ConstantNames::find(std::string_view name) const {
    // std::call_once builds the map exactly once, even when several threads look up at the same
    // moment. Later calls read the finished map without taking a lock.
    std::call_once(built_, [this] {
        auto& map = map_.emplace();
        map.reserve(entries().size());
        // A name listed twice keeps its first value, because emplace leaves an existing key as it
        // is.
        for (const InfoConstant& entry : entries()) map.emplace(entry.name, entry.value);
    });
    const auto found = map_->find(name);
    if (found == map_->end()) return std::nullopt;
    return found->second;
}

namespace {

void writeText(void* out2, const void* text) {
    if (out2 != nullptr) *static_cast<const void**>(out2) = text;
}

void writePointerSized(void* out1, std::uintptr_t value) {
    if (out1 != nullptr) *static_cast<std::uintptr_t*>(out1) = value;
}

void writeHandle(void* out1, void* handle) {
    if (out1 != nullptr) *static_cast<void**>(out1) = handle;
}

// The size goes through out1 as a pointer-sized integer and the data pointer through out2. A null
// out pointer is skipped, so a caller can ask for either one alone.
std::int32_t answerBytes(const EmbeddedBytes& bytes, void* out1, void* out2) {
    writePointerSized(out1, *bytes.size);
    writeText(out2, bytes.data);
    return 0;
}

std::int32_t answerText(const char* text, void* out2) {
    writeText(out2, text);
    return 0;
}

// The name arrives through out1 as a zero-terminated string. An unknown name answers
// ErrBadArgument, as a null name does.
std::int32_t answerConstant(const ConstantNames& constants, const void* name) {
    if (name == nullptr) return ErrBadArgument;
    return constants.find(static_cast<const char*>(name)).value_or(ErrBadArgument);
}

std::int32_t answerPort(const PortAnswer& answer, std::uint32_t portCount, std::uint32_t index,
                        std::uint32_t third) {
    // Only indexes below portCount are answered. For example, with a portCount of 4, index 4 is
    // refused.
    if (index >= portCount) return ErrBadArgument;
    switch (answer.kind) {
        case PortAnswer::Kind::Value:
            return answer.value;
        case PortAnswer::Kind::Index:
            // An Index answer is the port's own index: index 2 gives 2, but only when third is
            // zero.
            return third == 0 ? static_cast<std::int32_t>(index) : ErrBadArgument;
    }
    return ErrBadArgument;
}

}  // namespace

std::int32_t answerInfo(const AppletInfo& info, std::int32_t code, std::uint32_t index, std::uint32_t third,
                        void* out1, void* out2) {
    namespace c = info_code;
    switch (code) {
        case c::kIcon: return answerBytes(info.icon, out1, out2);
        case c::kDesignImage: return answerBytes(info.designImage, out1, out2);
        case c::kFirstIdentifier: return answerText(info.firstIdentifier, out2);
        case c::kSecondIdentifier: return answerText(info.secondIdentifier, out2);
        case c::kDesignFileMagic: return HAP_FILE_LOAD_MAGIC;
        case c::kZeroInt32:
            if (out1 != nullptr) *static_cast<std::int32_t*>(out1) = 0;
            return 0;
        case c::kDescription: return answerText(info.description, out2);
        case c::kBoardFamily: return answerText(info.boardFamily, out2);
        case c::kProperties: return answerText(info.properties, out2);
        case c::kBoardHandle:
            writeHandle(out1, framework::rememberBoardHandle(nullptr));
            return 0;
        case c::kHapHandle:
            writeHandle(out1, framework::rememberHapHandle(nullptr));
            return 0;
        case c::kName: return answerText(info.name, out2);
        case c::kVersion: return answerText(info.version, out2);
        case c::kBuildVersion: return answerText(info.buildVersion, out2);
        case c::kConstantValue: return answerConstant(info.constants, out1);
        case c::kProcessCount: return info.processCount;
        default: break;
    }
    // For a code outside the switch, the first matching entry in numbers wins over portAnswers. A
    // code found in neither is ErrNotSupported.
    const auto number = std::ranges::find(info.numbers, code, &InfoNumber::code);
    if (number != info.numbers.end()) return number->result;
    const auto port = std::ranges::find(info.portAnswers, code, &PortAnswer::code);
    if (port != info.portAnswers.end()) return answerPort(*port, info.portCount, index, third);
    return ErrNotSupported;
}

}  // namespace velk::applets
