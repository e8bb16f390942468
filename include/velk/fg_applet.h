/* The 32 functions every applet library exports. A host opens an instance
 * with Std_entry, keeps the returned pointer in a variable of its own (the
 * handle cell) and passes the cell's address to every other export but Info. */
#ifndef VELK_FG_APPLET_H
#define VELK_FG_APPLET_H

#include "fg_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#if defined(_WIN32)
#define VELK_APPLET_API __declspec(dllexport)
#else
#define VELK_APPLET_API __attribute__((visibility("default")))
#endif

/* The instance, opaque to hosts. */
typedef struct FgAppletInstance FgAppletInstance;
typedef FgAppletInstance* FgHandleCell;

VELK_APPLET_API int32_t Fg_AcquireEx(FgHandleCell* cell, int32_t dmaIndex, int64_t numberOfImages, int32_t flags,
                                     int64_t memHandle);
VELK_APPLET_API void* Fg_AllocShading(FgHandleCell* cell, void* a, void* b, void* c);
VELK_APPLET_API int32_t Fg_FreeGrabber(FgHandleCell* cell);
VELK_APPLET_API int32_t Fg_FreeShading(FgHandleCell* cell, void* a, void* b, void* c);
VELK_APPLET_API int32_t Fg_freeParameterStringWithType(FgHandleCell* cell, int32_t id, void* value, uint32_t index,
                                                        int32_t type);
VELK_APPLET_API int32_t Fg_getAppletId(FgHandleCell* cell, int64_t ignored);
VELK_APPLET_API uint64_t Fg_getEventMask(FgHandleCell* cell, const char* name);
VELK_APPLET_API const char* Fg_getEventName(FgHandleCell* cell, uint64_t mask);
VELK_APPLET_API int32_t Fg_getLastErrorNumber(FgHandleCell* cell);
VELK_APPLET_API int64_t Fg_getLastPicNumberBlockingEx(FgHandleCell* cell, int64_t picture, int32_t dmaIndex,
                                                      int32_t timeout, int64_t memHandle);
VELK_APPLET_API int64_t Fg_getLastPicNumberEx(FgHandleCell* cell, int32_t dmaIndex, int64_t memHandle);
VELK_APPLET_API int32_t Fg_getNrOfParameter(FgHandleCell* cell);
VELK_APPLET_API int32_t Fg_getParameterId(FgHandleCell* cell, int32_t index);
VELK_APPLET_API int32_t Fg_getParameterIdByName(FgHandleCell* cell, const char* name);
VELK_APPLET_API const ParameterInfoNode* Fg_getParameterInfo(FgHandleCell* cell, int32_t port);
VELK_APPLET_API int32_t Fg_getParameterInfoXML(FgHandleCell* cell, int32_t port, char* buffer, uint64_t* size);
VELK_APPLET_API const char* Fg_getParameterName(FgHandleCell* cell, int32_t index);
VELK_APPLET_API int32_t Fg_getParameterWithType(FgHandleCell* cell, int32_t id, void* value, uint32_t index,
                                                int32_t type);
VELK_APPLET_API int64_t Fg_getStatusEx(FgHandleCell* cell, int32_t param, int64_t data, int32_t dmaIndex,
                                       int64_t memHandle);
VELK_APPLET_API int32_t Fg_loadConfig(FgHandleCell* cell, const char* path);
VELK_APPLET_API int32_t Fg_saveConfig(FgHandleCell* cell, const char* path);
VELK_APPLET_API int32_t Fg_setParameterWithType(FgHandleCell* cell, int32_t id, const void* value, uint32_t index,
                                                int32_t type);
VELK_APPLET_API int32_t Fg_stopAcquireEx(FgHandleCell* cell, int32_t dmaIndex, int64_t memHandle, int32_t flags);
VELK_APPLET_API int32_t Info(int32_t code, uint32_t index, uint32_t third, void* out1, void* out2);
VELK_APPLET_API int32_t Shad_FreeAccess(FgHandleCell* cell, void* a, void* b, void* c);
VELK_APPLET_API int32_t Shad_GetAccess(FgHandleCell* cell, void* a, void* b, void* c);
VELK_APPLET_API int32_t Shad_GetMaxLine(FgHandleCell* cell, void* a, void* b, void* c);
VELK_APPLET_API int32_t Shad_SetFixedPatternNoiseLine(FgHandleCell* cell, void* a, void* b, void* c, int32_t value);
VELK_APPLET_API int32_t Shad_SetMultValueLine(FgHandleCell* cell, void* a, void* b, void* c, float value);
VELK_APPLET_API int32_t Shad_SetSubValueLine(FgHandleCell* cell, void* a, void* b, void* c, float value);
VELK_APPLET_API int32_t Shad_WriteActLine(FgHandleCell* cell, void* a, void* b, void* c);
VELK_APPLET_API FgAppletInstance* Std_entry(void* boardHandle, int32_t* errorCode, int32_t flags);

#ifdef __cplusplus
} /* extern "C" */
#endif

#endif /* VELK_FG_APPLET_H */
