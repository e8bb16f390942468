// An opened applet instance. FgCqWrapper is the framework's half: it owns the
// library binding and implements what every applet shares (configuration
// files, GenICam XML, shading refusal, the event walk). FgCqWrapperImpl adds
// the applet-independent state of an instance (lock, settings, registry,
// shadows, routing of typed accesses); each applet derives from it and
// supplies its tables and handlers.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "library_binding.h"
#include "locks.h"
#include "logging.h"
#include "parameter_info.h"
#include "parameter_registry.h"
#include "process_shadow.h"
#include "settings_store.h"
#include "velk/fg_applet.h"

namespace velk::framework {

class Fg_ConfigFileParser;
class FgCqWrapperImpl;

class FgCqWrapper {
public:
    explicit FgCqWrapper(int portCount);
    FgCqWrapper(const FgCqWrapper&) = delete;
    FgCqWrapper& operator=(const FgCqWrapper&) = delete;

    virtual tools::logging::Logger* getLogger();                               // 0
    virtual bool loadConfiguration(Fg_ConfigFileParser* parser) = 0;           // 1
    virtual void saveConfiguration(Fg_ConfigFileParser* parser) = 0;           // 2
    virtual void processChannelToDma() = 0;                                    // 3
    virtual void mapDmaToFormat() = 0;                                         // 4
    virtual void setDmaAlignment() = 0;                                        // 5
    virtual void getDmaAlignment() = 0;                                        // 6
    // Destroying an instance whose lock is held reports the misuse by throwing.
    virtual ~FgCqWrapper();                                                    // 7
    virtual void buildParameterInfo() = 0;                                     // 8
    virtual std::int32_t setParameterWithType(std::int32_t id, const void* value, std::uint32_t index,
                                              std::int32_t type) = 0;          // 9
    virtual std::int32_t getParameterWithType(std::int32_t id, void* value, std::uint32_t index,
                                              std::int32_t type) = 0;          // 10
    virtual std::int32_t freeParameterStringWithType(std::int32_t id, void* value, std::uint32_t index,
                                                     std::int32_t type) = 0;   // 11
    virtual std::int32_t getParameterIdByName(const char* name) = 0;          // 12
    virtual const char* getParameterName(std::int32_t index) = 0;             // 13
    virtual std::int32_t getParameterId(std::int32_t index) = 0;              // 14
    virtual std::int32_t getNrOfParameter() = 0;                              // 15
    virtual std::int32_t saveConfig(FgLibraryHandle* libraryHandle, const char* path);  // 16
    virtual std::int32_t loadConfig(FgLibraryHandle* libraryHandle, const char* path);  // 17
    virtual std::int32_t getParameterInfoXML(FgHandleCell* cell, std::int32_t port, char* buffer,
                                             std::uint64_t* size);             // 18
    virtual void* allocShading(void* a, void* b, void* c);                     // 19
    virtual std::int32_t freeShading(void* a, void* b, void* c);               // 20
    virtual std::int32_t setSubValueLine(void* a, void* b, void* c, float value);            // 21
    virtual std::int32_t setMultValueLine(void* a, void* b, void* c, float value);           // 22
    virtual std::int32_t setFixedPatternNoiseLine(void* a, void* b, void* c, std::int32_t value);  // 23
    virtual std::int32_t getMaxLine(void* a, void* b, void* c);                // 24
    virtual std::int32_t getAccess(void* a, void* b, void* c);                 // 25
    virtual std::int32_t freeAccess(void* a, void* b, void* c);                // 26
    virtual std::int32_t writeActLine(void* a, void* b, void* c);              // 27
    virtual std::uint64_t getEventMask(const char* name);                      // 28
    virtual const char* getEventName(std::uint64_t mask);                      // 29
    virtual const char* getVendorName() = 0;                                   // 30
    virtual const char* getAppletName() = 0;                                   // 31
    virtual const char* getAppletVersion() = 0;                                // 32
    virtual std::int64_t getLoadAppletId() = 0;                                // 33

    // ---- the library binding ----
    std::int32_t loadLibraryFunctions(const char* fileName);
    std::int32_t initLibraryHandle(const char* hapName, void* boardHandle, HapHandle* hapHandle,
                                   std::int32_t flags);
    void setBoardAndHapHandles(void* boardHandle, HapHandle* hapHandle);
    const LibraryFunctionTable& getLibraryFunctions() const { return *binding_->functions; }
    FgLibraryHandle* getLibraryHandle() const { return binding_->libraryHandle; }
    void* getBoardHandle() const { return binding_->boardHandle; }
    HapHandle* getHapHandle() const { return binding_->hapHandle; }
    LastError& getLastError() { return binding_->lastError; }
    std::int32_t setLastError(std::int32_t code) { return binding_->lastError.set(code); }
    ParameterInfoSet& getParameterInfoSet() { return *binding_->parameterInfo; }
    ParameterInfoNode* getParameterInfoRoot(std::int32_t port) const { return binding_->parameterInfo->getRoot(port); }
    std::int32_t libraryGetParameterIdByName(const char* name);
    std::int32_t librarySetParameterWithType(std::int32_t id, const void* value, std::uint32_t index,
                                             std::int32_t type);
    std::int32_t libraryGetParameterWithType(std::int32_t id, void* value, std::uint32_t index, std::int32_t type);
    std::int32_t libraryFreeParameterStringWithType(std::int32_t id, void* value, std::uint32_t index,
                                                    std::int32_t type);
    const ParameterInfoNode* libraryGetParameterInfo();
    std::int32_t libraryGetLastErrorNumber();

    // Value nodes of the parameter-info tree by process and SDK id, for the
    // range updaters of the applet layer. The nodes belong to the set.
    std::map<int, InfoNodeIndex> parameterNodes;

protected:
    // Writes the file's header and the applet's sections into the save that
    // `parser` started: the text only, the file is written when the parser
    // is closed.
    void writeConfigText(Fg_ConfigFileParser& parser);

    bool enableDra_ = false;

private:
    std::size_t lastXmlLength_ = 0;  // room for the next GenICam document
    tools::logging::Logger* logger_ = nullptr;
    std::unique_ptr<LibraryBinding> binding_;
};

// The order in which an instance's saves write their files: the order in
// which they made their texts, so that of two saves the file left is the
// later text. A save takes its turn while it still holds the instance lock,
// right after making its text, and lets the lock go before it waits for the
// turn; each turn is passed on when its Turn ends, however its save ended.
// A save of another instance or process is not ordered (the last rename
// wins, and every file is whole).
class SaveTurns {
public:
    class Turn {
    public:
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;
        // Waits for the turn if it has not come yet, then passes it on.
        ~Turn();
        // Returns once every earlier turn has been passed on.
        void wait();

    private:
        friend class SaveTurns;
        Turn(SaveTurns& turns, std::uint64_t number) : turns_(turns), number_(number) {}
        SaveTurns& turns_;
        std::uint64_t number_;
        bool waited_ = false;
    };

    SaveTurns() = default;
    SaveTurns(const SaveTurns&) = delete;
    SaveTurns& operator=(const SaveTurns&) = delete;

    // The next turn, after every turn taken before.
    Turn take();

private:
    std::mutex mutex_;
    std::condition_variable passed_;
    std::uint64_t next_ = 0;     // the number the next turn gets
    std::uint64_t current_ = 0;  // the turn that may write now
};

// The saves of an instance that a host has started and that have not yet
// answered: a close waits for them before it frees what they use. A save
// counts itself when it takes the instance from the cell (in one step with
// it, under the lock the close takes to empty the cell) until its answer is
// made, and its last step is to wake the close under the lock, so that once
// the close holds the lock with none left no save touches the instance
// again.
class SavesInProgress {
public:
    class Save {
    public:
        explicit Save(SavesInProgress& saves) noexcept;
        ~Save();
        Save(const Save&) = delete;
        Save& operator=(const Save&) = delete;

    private:
        SavesInProgress& saves_;
    };

    SavesInProgress() = default;
    SavesInProgress(const SavesInProgress&) = delete;
    SavesInProgress& operator=(const SavesInProgress&) = delete;

    // Returns once no save is in progress.
    void waitForNone() noexcept;

private:
    std::mutex mutex_;
    std::condition_variable none_;
    std::uint64_t count_ = 0;
};

// What an applet supplies to the framework: its identity, its constants and
// how to make its instance.
struct AppletDefinition {
    const char* name;         // "Orvalin": library name, logger suffix, "<name>.hap"
    const char* vendorName;   // written into configuration files
    const char* version;
    std::int64_t loadAppletId;
    int portCount;
    std::size_t cqParameterCount;
    std::span<const ShadowField> shadowFields;
    FgCqWrapperImpl* (*create)(const AppletDefinition& definition);
    std::int32_t (*info)(std::int32_t code, std::uint32_t index, std::uint32_t third, void* out1, void* out2);
};

// Supplied by each applet library.
const AppletDefinition& appletDefinition();

// True when an environment switch value means "on": "yes", "true", "on" or
// "1" in any letter case, nothing more or less.
bool isSwitchOn(const char* value);

class FgCqWrapperImpl : public FgCqWrapper {
public:
    explicit FgCqWrapperImpl(const AppletDefinition& definition);
    ~FgCqWrapperImpl() override;

    tools::logging::Logger* getLogger() override;
    bool loadConfiguration(Fg_ConfigFileParser* parser) override;
    void saveConfiguration(Fg_ConfigFileParser* parser) override;
    void processChannelToDma() override;
    void mapDmaToFormat() override;
    void setDmaAlignment() override;
    void getDmaAlignment() override;
    void buildParameterInfo() override;
    std::int32_t setParameterWithType(std::int32_t id, const void* value, std::uint32_t index,
                                      std::int32_t type) override;
    std::int32_t getParameterWithType(std::int32_t id, void* value, std::uint32_t index, std::int32_t type) override;
    std::int32_t freeParameterStringWithType(std::int32_t id, void* value, std::uint32_t index,
                                             std::int32_t type) override;
    std::int32_t getParameterIdByName(const char* name) override;
    const char* getParameterName(std::int32_t index) override;
    std::int32_t getParameterId(std::int32_t index) override;
    std::int32_t getNrOfParameter() override;
    // Configuration load and the rendering of the XML (setters change the
    // tree's ranges and access flags) hold the instance lock, like set and
    // get. A save makes its text under the lock and writes, flushes and
    // renames its file after letting the lock go, so that no get or set on
    // another thread waits for the disk; the saves of an instance still
    // write one after another, in the order they made their texts.
    std::int32_t saveConfig(FgLibraryHandle* libraryHandle, const char* path) override;
    std::int32_t loadConfig(FgLibraryHandle* libraryHandle, const char* path) override;
    std::int32_t getParameterInfoXML(FgHandleCell* cell, std::int32_t port, char* buffer,
                                     std::uint64_t* size) override;
    const char* getVendorName() override { return definition_.vendorName; }
    const char* getAppletName() override { return definition_.name; }
    const char* getAppletVersion() override { return definition_.version; }
    std::int64_t getLoadAppletId() override { return definition_.loadAppletId; }

    // ---- set-up hooks, run by Std_entry in this order ----
    virtual void buildSdkParameterTable() {}
    virtual void bindCqParameterIds() {}
    virtual void setUpDebugEntries() {}
    virtual void applyDefaults() {}

    // ---- the applet's SDK parameter dispatch; codes travel as thrown ints ----
    virtual void dispatchSetParameter(std::int32_t id, const void* value, std::uint32_t index, std::int32_t type);
    virtual void dispatchGetParameter(std::int32_t id, void* value, std::uint32_t index, std::int32_t type);
    // Ids whose texts the frame-grabber library hands out and releases itself.
    virtual bool isLibraryTextId(std::int32_t id) const;

    // The process of a DMA/port index; throws ErrBadArgument when unmapped.
    std::int32_t processIndexOf(std::int32_t port) const;
    // Hands out a copy of `text` as an owned string (value type 22).
    char* handOutString(const char* text);

    const AppletDefinition& definition() const { return definition_; }
    SavesInProgress& savesInProgress() { return savesInProgress_; }
    bool directRegisterAccessEnabled() const { return enableDra_; }
    const std::string& moduleName() const { return moduleName_; }
    templates::platform::SettingsStore& settings() { return settings_; }

protected:
    templates::platform::CriticalSection& instanceLock() { return instanceLock_; }
    const SaveTurns& saveTurns() const { return saveTurns_; }
    // Runs when a save's turn to write has come, outside the instance lock,
    // just before its file is written; nothing by default. A test's instance
    // holds a save here to see what other threads can do meanwhile.
    virtual void beforeSaveWrite() {}

    // Registry: filled by buildSdkParameterTable. A host's name is looked up
    // as it comes, so that a look-up allocates nothing.
    std::map<std::int32_t, std::int32_t> processOfPort;
    ParameterRegistry registry;

    std::vector<std::int32_t> cqParameterIds;
    std::vector<ProcessShadow> shadows;

private:
    std::int32_t accessRegister(std::int32_t id, const void* value, bool write, void* out);

    const AppletDefinition& definition_;
    tools::logging::Logger* appletLogger_ = nullptr;
    templates::platform::CriticalSection instanceLock_;
    SaveTurns saveTurns_;
    SavesInProgress savesInProgress_;
    templates::platform::SettingsStore settings_;
    std::string moduleName_;
    std::set<char*> ownedStrings_;
};

}  // namespace velk::framework
