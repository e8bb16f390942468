#include <cctype>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "config_file.h"
#include "wrapper.h"

namespace velk::framework {

using templates::platform::CriticalSectionGuard;

namespace {

// An address inside this library, to find the library's own file.
void moduleAnchor() {}

std::string joinSettingsPath(const std::string& directory) { return directory + "\\inspect.conf"; }

}  // namespace

bool isSwitchOn(const char* value) {
    if (value == nullptr) return false;
    std::string lower = value;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower == "yes" || lower == "true" || lower == "on" || lower == "1";
}

FgCqWrapperImpl::FgCqWrapperImpl(const AppletDefinition& definition)
    : FgCqWrapper(definition.portCount),
      cqParameterIds(definition.cqParameterCount, 0),
      definition_(definition),
      settings_(true, false) {
    enableDra_ = isSwitchOn(std::getenv("VELK_ENABLE_DRA"));

    moduleName_ = "none";
    settings_.setSections(true);
    settings_.setCaseSensitive(true);
    const std::string path = os::modulePathOf(reinterpret_cast<const void*>(&moduleAnchor), false);
    if (!path.empty()) {
        const std::size_t separator = path.find_last_of("\\/");
        const std::string directory = separator == std::string::npos ? std::string() : path.substr(0, separator);
        std::string base = separator == std::string::npos ? path : path.substr(separator + 1);
        const std::size_t dot = base.find_last_of('.');
        if (dot != std::string::npos) base.resize(dot);
        if (!directory.empty() && !base.empty()) {
            moduleName_ = base;
            settings_.load(os::nativeLibraryPath(joinSettingsPath(directory)).c_str(), true, true);
        }
    }

    for (int process = 0; process < definition.portCount; ++process) shadows.emplace_back(definition.shadowFields);
}

FgCqWrapperImpl::~FgCqWrapperImpl() {
    for (char* text : ownedStrings_) std::free(text);
    ownedStrings_.clear();
}

tools::logging::Logger* FgCqWrapperImpl::getLogger() {
    if (appletLogger_ == nullptr) {
        const std::string name = std::string("velk.wrapper.") + definition_.name;
        appletLogger_ = tools::logging::Logging::instance()->getLogger(name.c_str());
    }
    return appletLogger_;
}

bool FgCqWrapperImpl::loadConfiguration(Fg_ConfigFileParser*) { return true; }
void FgCqWrapperImpl::saveConfiguration(Fg_ConfigFileParser*) {}
void FgCqWrapperImpl::processChannelToDma() { throw std::runtime_error("processChannelToDma() is not implemented."); }
void FgCqWrapperImpl::mapDmaToFormat() { throw std::runtime_error("mapDmaToFormat() is not implemented."); }
void FgCqWrapperImpl::setDmaAlignment() { throw std::runtime_error("setDmaAlignment() is not implemented."); }
void FgCqWrapperImpl::getDmaAlignment() { throw std::runtime_error("getDmaAlignment() is not implemented."); }
void FgCqWrapperImpl::buildParameterInfo() {}

// ---- routing of typed accesses -------------------------------------------

std::int32_t FgCqWrapperImpl::accessRegister(std::int32_t id, const void* value, bool write, void* out) {
    const auto reg = static_cast<std::uint32_t>(id - FG_REGISTER_ID_BASE);
    if (write) {
        const bool wide = Hap_GetRegisterWidth(getHapHandle(), static_cast<std::int32_t>(reg)) > 32;
        std::uint64_t raw = 0;
        if (wide) {
            std::memcpy(&raw, value, sizeof(std::uint64_t));
        } else {
            std::uint32_t narrow = 0;
            std::memcpy(&narrow, value, sizeof narrow);
            raw = narrow;
        }
        return Hw_WriteRegister(getBoardHandle(), reg, raw);
    }
    std::uint64_t raw = 0;
    const std::int32_t result = Hw_ReadRegister(getBoardHandle(), reg, &raw);
    if (result == 0) {
        const bool wide = Hap_GetRegisterWidth(getHapHandle(), static_cast<std::int32_t>(reg)) > 32;
        std::memcpy(out, &raw, wide ? sizeof(std::uint64_t) : sizeof(std::uint32_t));
    }
    return result;
}

std::int32_t FgCqWrapperImpl::setParameterWithType(std::int32_t id, const void* value, std::uint32_t index,
                                                   std::int32_t type) {
    if (value == nullptr) return setLastError(ErrBadArgument);
    CriticalSectionGuard guard(&instanceLock_);
    std::int32_t result = 0;
    if (id > FG_DIRECT_CQ_ID_BASE) {
        result = librarySetParameterWithType(id - FG_DIRECT_CQ_ID_BASE, value, index, type);
    } else if (enableDra_ && id > FG_REGISTER_ID_BASE) {
        result = accessRegister(id, value, true, nullptr);
    } else {
        try {
            dispatchSetParameter(id, value, index, type);
        } catch (std::int32_t code) {
            result = code;
        }
    }
    return setLastError(result);
}

std::int32_t FgCqWrapperImpl::getParameterWithType(std::int32_t id, void* value, std::uint32_t index,
                                                   std::int32_t type) {
    if (value == nullptr) return setLastError(ErrBadArgument);
    CriticalSectionGuard guard(&instanceLock_);
    std::int32_t result = 0;
    if (id > FG_DIRECT_CQ_ID_BASE) {
        result = libraryGetParameterWithType(id - FG_DIRECT_CQ_ID_BASE, value, index, type);
    } else if (enableDra_ && id > FG_REGISTER_ID_BASE) {
        result = accessRegister(id, nullptr, false, value);
    } else {
        try {
            dispatchGetParameter(id, value, index, type);
        } catch (std::int32_t code) {
            result = code;
        }
    }
    return setLastError(result);
}

std::int32_t FgCqWrapperImpl::processIndexOf(std::int32_t port) const {
    auto found = processOfPort.find(port);
    if (found == processOfPort.end()) throw std::int32_t{ErrBadArgument};
    return found->second;
}

void FgCqWrapperImpl::dispatchSetParameter(std::int32_t, const void*, std::uint32_t index, std::int32_t) {
    processIndexOf(static_cast<std::int32_t>(index));
    throw std::int32_t{ErrBadArgument};
}

void FgCqWrapperImpl::dispatchGetParameter(std::int32_t, void*, std::uint32_t index, std::int32_t) {
    processIndexOf(static_cast<std::int32_t>(index));
    throw std::int32_t{ErrBadArgument};
}

bool FgCqWrapperImpl::isLibraryTextId(std::int32_t id) const {
    switch (id) {
        case 601:
        case 3050:
        case 3060:
        case 3070:
        case 3080:
        case 3090:
        case 5210:
            return true;
        default:
            return false;
    }
}

char* FgCqWrapperImpl::handOutString(const char* text) {
    const std::size_t length = std::strlen(text) + 1;
    auto* copy = static_cast<char*>(std::malloc(length));
    if (copy == nullptr) throw std::bad_alloc();
    std::memcpy(copy, text, length);
    try {
        ownedStrings_.insert(copy);
    } catch (...) {
        // Not recorded, not handed out: released here, or it would leak.
        std::free(copy);
        throw;
    }
    return copy;
}

std::int32_t FgCqWrapperImpl::freeParameterStringWithType(std::int32_t id, void* value, std::uint32_t index,
                                                          std::int32_t type) {
    // Held like set and get, so that a release cannot race a hand-out.
    CriticalSectionGuard guard(&instanceLock_);
    if (id > FG_DIRECT_CQ_ID_BASE) {
        return setLastError(libraryFreeParameterStringWithType(id - FG_DIRECT_CQ_ID_BASE, value, index, type));
    }
    if (processOfPort.find(static_cast<std::int32_t>(index)) == processOfPort.end()) {
        return setLastError(ErrBadArgument);
    }
    if (isLibraryTextId(id)) return libraryFreeParameterStringWithType(id, value, index, type);
    auto owned = ownedStrings_.find(static_cast<char*>(value));
    if (owned == ownedStrings_.end()) return setLastError(ErrBadArgument);
    std::free(*owned);
    ownedStrings_.erase(owned);
    return 0;
}

// ---- registry look-ups -----------------------------------------------------

std::int32_t FgCqWrapperImpl::getParameterIdByName(const char* name) {
    if (name == nullptr || *name == '\0') return setLastError(ErrBadArgument);
    std::int32_t id = 0;
    if (!registry.find(name, id)) return setLastError(ErrBadArgument);
    setLastError(0);
    return id;
}

const char* FgCqWrapperImpl::getParameterName(std::int32_t index) {
    const char* name = registry.nameAt(index);
    setLastError(name != nullptr ? 0 : ErrBadArgument);
    return name;
}

std::int32_t FgCqWrapperImpl::getParameterId(std::int32_t index) {
    const char* name = registry.nameAt(index);
    std::int32_t id = 0;
    if (name == nullptr || !registry.find(name, id)) return setLastError(ErrBadArgument);
    setLastError(0);
    return id;
}

std::int32_t FgCqWrapperImpl::getNrOfParameter() { return registry.size(); }

// ---- configuration files ---------------------------------------------------

SaveTurns::Turn SaveTurns::take() {
    std::lock_guard<std::mutex> lock(mutex_);
    return Turn(*this, next_++);
}

void SaveTurns::Turn::wait() {
    std::unique_lock<std::mutex> lock(turns_.mutex_);
    turns_.passed_.wait(lock, [this] { return turns_.current_ == number_; });
    waited_ = true;
}

SaveTurns::Turn::~Turn() {
    // A turn is passed on only once it has come: the saves after it keep
    // their order even when this one ends early.
    if (!waited_) wait();
    {
        std::lock_guard<std::mutex> lock(turns_.mutex_);
        ++turns_.current_;
    }
    turns_.passed_.notify_all();
}

SavesInProgress::Save::Save(SavesInProgress& saves) noexcept : saves_(saves) {
    std::lock_guard<std::mutex> lock(saves_.mutex_);
    ++saves_.count_;
}

SavesInProgress::Save::~Save() {
    // Woken under the lock: the close cannot take the lock, find none left
    // and free the instance before this save has let the lock go.
    std::lock_guard<std::mutex> lock(saves_.mutex_);
    if (--saves_.count_ == 0) saves_.none_.notify_all();
}

void SavesInProgress::waitForNone() noexcept {
    std::unique_lock<std::mutex> lock(mutex_);
    none_.wait(lock, [this] { return count_ == 0; });
}

// The text is made under the instance lock, so that it is one state of the
// instance; the file is written, flushed, closed and renamed without it, so
// that a get or a set on another thread never waits for the disk. The
// temporary file is made before the lock is taken (a name or target that is
// refused costs the instance nothing, and the answer is -5001 as before).
//
// The turn taken under the lock puts the disk work of this instance's saves
// in the order of their texts. It cannot deadlock: a save holds its turn from
// the end of its critical section until its file is in place, and in that
// time it waits only for earlier turns and the disk, never for the instance
// lock; the earliest turn not yet passed therefore always goes on, and every
// later one after it. A thread that already holds the instance lock cannot
// start a save (the lock refuses re-entry, which throws and fails the save
// before it takes a turn); if it could, its wait would hold the lock only
// against threads that need the lock, never against the earlier turns it
// waits for, which do not.
std::int32_t FgCqWrapperImpl::saveConfig(FgLibraryHandle* /*libraryHandle*/, const char* path) {
    Fg_ConfigFileParser parser(nullptr, false);
    if (!parser.setSaveFile(path)) return setLastError(ErrFileIo);
    SaveTurns::Turn turn = [&] {
        CriticalSectionGuard guard(&instanceLock_);
        writeConfigText(parser);
        return saveTurns_.take();
    }();
    turn.wait();
    beforeSaveWrite();
    // A write that failed anywhere, or a file that does not close cleanly,
    // fails the save: a file reported as saved always loads back.
    return setLastError(parser.close());
}

std::int32_t FgCqWrapperImpl::loadConfig(FgLibraryHandle* libraryHandle, const char* path) {
    CriticalSectionGuard guard(&instanceLock_);
    return FgCqWrapper::loadConfig(libraryHandle, path);
}

std::int32_t FgCqWrapperImpl::getParameterInfoXML(FgHandleCell* cell, std::int32_t port, char* buffer,
                                                  std::uint64_t* size) {
    CriticalSectionGuard guard(&instanceLock_);
    return FgCqWrapper::getParameterInfoXML(cell, port, buffer, size);
}

}  // namespace velk::framework
