/* The calling contracts between an applet and the libraries it sits on: the
 * frame-grabber library (pentaro, bound at run time by name), the
 * hardware-applet runtime (delmora) and the hardware-access library (velk_hw),
 * both linked, and the logging dispatcher (logrelay, loaded from the
 * installation's bin directory). The applet only relies on what is declared
 * here; the simulated platform in sim/ implements it. */
#ifndef VELK_PLATFORM_ABI_H
#define VELK_PLATFORM_ABI_H

#include <stdint.h>

#include "fg_types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- pentaro: entry points resolved by name ---------------------------- */
typedef void FgLibraryHandle;

typedef FgLibraryHandle* (*PFN_Fg_InitHandleSlaveAware)(const char* hapName, void* boardHandle, void* hapHandle,
                                                         int32_t flags);
typedef FgLibraryHandle* (*PFN_Fg_InitHandle)(const char* hapName, void* boardHandle, void* hapHandle);
typedef int32_t (*PFN_Fg_getLastErrorNumber)(FgLibraryHandle* h);
typedef int32_t (*PFN_Fg_getParameterIdByName)(FgLibraryHandle* h, const char* name);
typedef int32_t (*PFN_Fg_setParameterWithType)(FgLibraryHandle* h, int32_t id, const void* value, uint32_t index,
                                               int32_t type);
typedef int32_t (*PFN_Fg_getParameterWithType)(FgLibraryHandle* h, int32_t id, void* value, uint32_t index,
                                               int32_t type);
typedef int32_t (*PFN_Fg_freeParameterStringWithType)(FgLibraryHandle* h, int32_t id, void* value, uint32_t index,
                                                      int32_t type);
typedef const ParameterInfoNode* (*PFN_Fg_getParameterInfo)(FgLibraryHandle* h, int32_t zero);
typedef int32_t (*PFN_Fg_saveConfig)(FgLibraryHandle* h, const char* path);
typedef int32_t (*PFN_Fg_loadConfig)(FgLibraryHandle* h, const char* path);
typedef int32_t (*PFN_Fg_setParameter)(FgLibraryHandle* h, int32_t id, const void* value, uint32_t index);
typedef int32_t (*PFN_Fg_getParameter)(FgLibraryHandle* h, int32_t id, void* value, uint32_t index);
typedef int32_t (*PFN_Fg_getAppletId)(FgLibraryHandle* h, int64_t ignored);
typedef int32_t (*PFN_Fg_AcquireEx)(FgLibraryHandle* h, int32_t dmaIndex, int64_t numberOfImages, int32_t flags,
                                    int64_t memHandle);
typedef int32_t (*PFN_Fg_stopAcquireEx)(FgLibraryHandle* h, int32_t dmaIndex, int64_t memHandle, int32_t flags);
typedef int64_t (*PFN_Fg_getLastPicNumberEx)(FgLibraryHandle* h, int32_t dmaIndex, int64_t memHandle);
typedef int64_t (*PFN_Fg_getLastPicNumberBlockingEx)(FgLibraryHandle* h, int64_t picture, int32_t dmaIndex,
                                                     int32_t timeout, int64_t memHandle);
typedef int64_t (*PFN_Fg_getStatusEx)(FgLibraryHandle* h, int32_t param, int64_t data, int32_t dmaIndex,
                                      int64_t memHandle);
typedef int32_t (*PFN_Fg_FreeGrabber)(FgLibraryHandle* h);
typedef int32_t (*PFN_Fg_Acquire)(FgLibraryHandle* h, int32_t dmaIndex, int64_t numberOfImages);
typedef int32_t (*PFN_Fg_stopAcquire)(FgLibraryHandle* h, int32_t dmaIndex);
/* Shading entry points: resolved, never called by an applet. */
typedef void* (*PFN_Fg_AllocShading)(FgLibraryHandle* h, void* a, void* b);
typedef int32_t (*PFN_Fg_FreeShading)(FgLibraryHandle* h, void* a);
typedef int32_t (*PFN_Shad_Generic)(FgLibraryHandle* h, void* a, void* b);

/* ---- delmora: hardware-applet runtime ---------------------------------- */
typedef void HapHandle;

/* What an applet reads of an event record: the name pointer at byte 8 and
 * the kind at byte 20. */
typedef struct HapEventRecord {
    uint64_t reserved0;
    const char* name;
    int32_t reserved1;
    int32_t kind;
} HapEventRecord;

#define HAP_FILE_LOAD_MAGIC 30097

HapHandle* Hap_LoadFromMemory(const void* image, uint64_t size, int32_t one);    /* ordinal 143 */
HapHandle* Hap_LoadFromFile(const char* fileName, int32_t magic, int32_t one);   /* ordinal 37 */
void Hap_Release(HapHandle* hap);                                                /* ordinal 38 */
const HapEventRecord* Hap_GetEvent(HapHandle* hap, uint32_t index);              /* ordinal 150 */
int32_t Hap_GetRegisterCount(HapHandle* hap);                                    /* ordinal 42 */
const char* Hap_GetRegisterName(HapHandle* hap, int32_t number);                 /* ordinal 43 */
int32_t Hap_GetRegisterIndex(HapHandle* hap, const char* name);                  /* ordinal 45 */
int32_t Hap_GetRegisterWidth(HapHandle* hap, int32_t index);                     /* ordinal 46 */
int32_t Hap_IsRegisterWritable(HapHandle* hap, int32_t index);                   /* ordinal 49 */

/* ---- velk_hw: register access by board handle ------------------------- */
int32_t Hw_WriteRegister(void* boardHandle, uint32_t index, uint64_t value);     /* ordinal 12 */
int32_t Hw_ReadRegister(void* boardHandle, uint32_t index, uint64_t* value);     /* ordinal 13 */

/* ---- logrelay: the logging dispatcher ---------------------------------- */
typedef int32_t (*LogrelayGetLoggerFn)(const char* name, uint64_t* id, int32_t* threshold);
typedef int32_t (*LogrelayLogFn)(uint64_t id, uint32_t level, const char* text, int32_t value, void* pointer);
typedef void (*LogrelayGoneFn)(void);
typedef void (*LogrelayLevelChangedFn)(uint64_t id, int32_t threshold);

/* Exported by the dispatcher as the data symbol "logging_dispatcher_descriptor". */
typedef struct LoggingDispatcherDescriptor {
    int32_t (*registerLogging)(void* singleton, LogrelayGoneFn onGone, LogrelayLevelChangedFn onLevelChanged,
                               LogrelayGetLoggerFn* getLoggerSlot, LogrelayLogFn* logSlot);
    int32_t (*unregisterLogging)(void* singleton);
} LoggingDispatcherDescriptor;

#ifdef __cplusplus
} /* extern "C" */
#endif

#ifdef __cplusplus
static_assert(sizeof(void*) == 8, "the applet interfaces assume 64-bit pointers");
static_assert(__builtin_offsetof(HapEventRecord, name) == 8, "event name at byte 8");
static_assert(__builtin_offsetof(HapEventRecord, kind) == 20, "event kind at byte 20");
static_assert(__builtin_offsetof(LoggingDispatcherDescriptor, unregisterLogging) == 8, "unregister at 8");
#endif

#endif /* VELK_PLATFORM_ABI_H */
