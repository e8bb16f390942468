// What velk_sim hands the stand-in libraries: one table of entry points per
// library, with the signatures the libraries export. pentaro, delmora,
// velk_hw and logrelay are thin shells that forward to these, so that all
// of them share the one simulated board inside velk_sim.
#ifndef VELK_SIM_BACKEND_H
#define VELK_SIM_BACKEND_H

#include "velk/platform_abi.h"
#include "velk_sim.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct VelkSimPentaro {
    PFN_Fg_InitHandleSlaveAware initHandleSlaveAware;
    PFN_Fg_InitHandle initHandle;
    PFN_Fg_getLastErrorNumber getLastErrorNumber;
    PFN_Fg_getParameterIdByName getParameterIdByName;
    PFN_Fg_setParameterWithType setParameterWithType;
    PFN_Fg_getParameterWithType getParameterWithType;
    PFN_Fg_freeParameterStringWithType freeParameterStringWithType;
    PFN_Fg_getParameterInfo getParameterInfo;
    PFN_Fg_saveConfig saveConfig;
    PFN_Fg_getAppletId getAppletId;
    PFN_Fg_AcquireEx acquireEx;
    PFN_Fg_stopAcquireEx stopAcquireEx;
    PFN_Fg_getLastPicNumberEx getLastPicNumberEx;
    PFN_Fg_getLastPicNumberBlockingEx getLastPicNumberBlockingEx;
    PFN_Fg_getStatusEx getStatusEx;
    PFN_Fg_FreeGrabber freeGrabber;
    /* Counts a call of an entry point that only refuses. */
    void (*countCall)(const char* function);
} VelkSimPentaro;

typedef struct VelkSimDelmora {
    HapHandle* (*loadFromMemory)(const void* image, uint64_t size, int32_t one);
    HapHandle* (*loadFromFile)(const char* fileName, int32_t magic, int32_t one);
    void (*release)(HapHandle* hap);
    const HapEventRecord* (*getEvent)(HapHandle* hap, uint32_t index);
    int32_t (*getRegisterCount)(HapHandle* hap);
    const char* (*getRegisterName)(HapHandle* hap, int32_t number);
    int32_t (*getRegisterIndex)(HapHandle* hap, const char* name);
    int32_t (*getRegisterWidth)(HapHandle* hap, int32_t index);
    int32_t (*isRegisterWritable)(HapHandle* hap, int32_t index);
} VelkSimDelmora;

typedef struct VelkSimHw {
    int32_t (*writeRegister)(void* boardHandle, uint32_t index, uint64_t value);
    int32_t (*readRegister)(void* boardHandle, uint32_t index, uint64_t* value);
} VelkSimHw;

VELK_SIM_API const VelkSimPentaro* velk_sim_pentaro_backend(void);
VELK_SIM_API const VelkSimDelmora* velk_sim_delmora_backend(void);
VELK_SIM_API const VelkSimHw* velk_sim_hw_backend(void);
VELK_SIM_API const LoggingDispatcherDescriptor* velk_sim_logrelay_backend(void);

#ifdef __cplusplus
} /* extern "C" */
#endif

#endif
