/* The 32 functions every applet library exports. A host opens an instance
 * with Std_entry, keeps the returned pointer in a variable of its own (the
 * handle cell) and passes the cell's address to every other export but Info.
 *
 * Codes: 0 is success; the failures are the FgErrorCode values of fg_types.h,
 * or the frame-grabber library's own code where a call is forwarded to it.
 * Every export given a null cell, or a cell holding null, answers -2001
 * (ErrInvalidHandle) or null/0 where it returns a pointer or a mask, and
 * records nothing. Most calls on an instance record their answer (0 on
 * success) as the instance's last error (Fg_getLastErrorNumber). No C++
 * exception leaves an export: an allocation failure answers -500, anything
 * else unexpected -2031 with a log line (a pointer export answers null and
 * records the code).
 *
 * Threads: every export may be called from any thread. Sets, gets, the text
 * release, the XML, and configuration saves and loads hold the instance's
 * lock, so they are serialised per instance; instances of different boards
 * run side by side. The look-ups (ids, names, events, the parameter count)
 * read tables fixed at open and take no lock. The tree Fg_getParameterInfo
 * returns is the live tree: read it while no other thread sets parameters on
 * that instance. Fg_FreeGrabber waits for the instance's saves in progress;
 * a save that meets a close either is waited for or answers -2001 without
 * touching the instance. No other call on the instance may overlap the
 * close or start after it. Calls forwarded to the frame-grabber library take no lock
 * of the applet's. No export changes the process locale. */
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

/* Starts acquisition on DMA channel `dmaIndex`: forwarded to the
 * frame-grabber library as it is. Answers the library's result (its error
 * number recorded when negative), -12 when the library has no such entry. The
 * simulated board produces no frames. */
VELK_APPLET_API int32_t Fg_AcquireEx(FgHandleCell* cell, int32_t dmaIndex, int64_t numberOfImages, int32_t flags,
                                     int64_t memHandle);

/* Shading is not supported: answers null and records -1. */
VELK_APPLET_API void* Fg_AllocShading(FgHandleCell* cell, void* a, void* b, void* c);

/* Closes the instance: the cell is set to null at once (a save that starts
 * from then on answers -2001); once the saves of the instance in progress
 * (which write their files outside the instance lock) have answered, the
 * frame-grabber library's session of the board is closed and the instance
 * freed. Answers the library's result (0 when it has no such entry), -2001
 * without an instance. No call on this instance but a save may start at the
 * same time or after it. */
VELK_APPLET_API int32_t Fg_FreeGrabber(FgHandleCell* cell);

/* Shading is not supported: answers -2130 (ErrNotSupported). */
VELK_APPLET_API int32_t Fg_FreeShading(FgHandleCell* cell, void* a, void* b, void* c);

/* Releases a text Fg_getParameterWithType handed out with value type 22
 * (pass the same id, port and the handed-out pointer). Answers 0; -2078 for
 * another value type; -2070 for a pointer this instance did not hand out or a
 * port the applet does not have. Direct CQ ids (above 2,000,000) are passed to
 * the frame-grabber library. Holds the instance lock. */
VELK_APPLET_API int32_t Fg_freeParameterStringWithType(FgHandleCell* cell, int32_t id, void* value, uint32_t index,
                                                        int32_t type);

/* The applet id: forwarded to the frame-grabber library (-12 when it has no
 * such entry). */
VELK_APPLET_API int32_t Fg_getAppletId(FgHandleCell* cell, int64_t ignored);

/* The mask of the event named `name`; 0 (and -2070 recorded) for an unknown
 * or null name. No lock. */
VELK_APPLET_API uint64_t Fg_getEventMask(FgHandleCell* cell, const char* name);

/* The name of the event whose mask is `mask`, owned by the instance; null
 * (and -2070 recorded) when no event has that mask. No lock. */
VELK_APPLET_API const char* Fg_getEventName(FgHandleCell* cell, uint64_t mask);

/* The code the instance's last call recorded (0 after a success); -2001
 * without an instance. One value per instance, shared by its threads. */
VELK_APPLET_API int32_t Fg_getLastErrorNumber(FgHandleCell* cell);

/* Forwarded to the frame-grabber library (-12 when it has no such entry);
 * its result, a picture number or a negative code. */
VELK_APPLET_API int64_t Fg_getLastPicNumberBlockingEx(FgHandleCell* cell, int64_t picture, int32_t dmaIndex,
                                                      int32_t timeout, int64_t memHandle);

/* Forwarded to the frame-grabber library (-12 when it has no such entry);
 * its result, a picture number or a negative code. */
VELK_APPLET_API int64_t Fg_getLastPicNumberEx(FgHandleCell* cell, int32_t dmaIndex, int64_t memHandle);

/* How many parameters the instance lists: the index range of
 * Fg_getParameterId and Fg_getParameterName. No lock; records nothing. */
VELK_APPLET_API int32_t Fg_getNrOfParameter(FgHandleCell* cell);

/* The id of the parameter at `index` (0 to Fg_getNrOfParameter() - 1);
 * -2070 outside that range. No lock. */
VELK_APPLET_API int32_t Fg_getParameterId(FgHandleCell* cell, int32_t index);

/* The id of the parameter named `name` (exact, e.g. "FG_WIDTH"): ids are
 * looked up by name, never assumed. -2070 for an unknown, empty or null name.
 * No lock. */
VELK_APPLET_API int32_t Fg_getParameterIdByName(FgHandleCell* cell, const char* name);

/* The root of port `port`'s parameter-info tree (nodes of fg_types.h), owned
 * by the instance; null for a port without a tree, or when the frame-grabber
 * library has no parameter-info entry. It is the live tree: setters change
 * its ranges and access flags, so read it while no other thread sets
 * parameters on this instance. No lock. */
VELK_APPLET_API const ParameterInfoNode* Fg_getParameterInfo(FgHandleCell* cell, int32_t port);

/* The GenICam description of port `port`. Call with a null `buffer` to learn
 * the size (the text and its terminating zero) in `*size`, then again with a
 * buffer of that size. Answers 0; -2070 for a null `size`; -500 when `*size`
 * is 0 or too small for a given buffer (the buffer is left untouched); -2075
 * for a port without a tree. Rendered on every call, under the instance
 * lock. */
VELK_APPLET_API int32_t Fg_getParameterInfoXML(FgHandleCell* cell, int32_t port, char* buffer, uint64_t* size);

/* The name of the parameter at `index`, owned by the instance; null (and
 * -2070 recorded) outside 0 to Fg_getNrOfParameter() - 1. No lock. */
VELK_APPLET_API const char* Fg_getParameterName(FgHandleCell* cell, int32_t index);

/* Reads parameter `id` of port `index` into `value` as value type `type`.
 * Text parameters: type 22 writes into `*(char**)value` a copy the host
 * releases with Fg_freeParameterStringWithType; any other type copies the
 * text into the caller's buffer, which must be large enough. Ids from
 * 1,000,001 to 2,000,000 read design registers when VELK_ENABLE_DRA is set;
 * above 2,000,000 a CQ parameter of the design directly (2,000,000 + its id).
 * Answers 0; -2070 for a null `value`, an unknown id or a port the applet does
 * not have; -2130 for a parameter the applet lists but does not read; the
 * frame-grabber library's code for a parameter it answers itself or a direct
 * access it refuses. Holds the instance lock. */
VELK_APPLET_API int32_t Fg_getParameterWithType(FgHandleCell* cell, int32_t id, void* value, uint32_t index,
                                                int32_t type);

/* Forwarded to the frame-grabber library (-12 when it has no such entry);
 * its result. The simulated board answers plausible values. */
VELK_APPLET_API int64_t Fg_getStatusEx(FgHandleCell* cell, int32_t param, int64_t data, int32_t dmaIndex,
                                       int64_t memHandle);

/* Loads a configuration file written by Fg_saveConfig (the name must contain
 * ".wqf") and applies it to every port. Answers 0; -2076 for a null path or a
 * file that cannot be opened (no ".wqf" in its name, missing, or not a
 * regular file: a FIFO or a device is refused without blocking; or larger
 * than 256 KB, far above any saved configuration of 3 to 7 KB, so that no
 * load holds the lock for long); -5000 when the file is of another applet or
 * lacks a key this applet reads (an empty file too, and a regular file that
 * reports 0 bytes, which is read as empty). A key missing from a
 * two-camera applet's port section is read from a later section (for port
 * A, port B's), as files written by other tools expect. Lines may end in LF,
 * CR LF or a lone CR; a UTF-8 byte-order mark at the start is skipped; a
 * quoted text runs to the last apostrophe of its line. A value a setter
 * refuses during the load stays in the stored settings and does not fail the
 * load. Holds the instance lock. The file rules in full: README.md,
 * "Configuration and LUT files". */
VELK_APPLET_API int32_t Fg_loadConfig(FgHandleCell* cell, const char* path);

/* Saves the configuration of every port to `path` (the name must contain
 * ".wqf"). The file is written beside the target under a temporary name and
 * renamed over it only once whole, so a failed save leaves the previous file
 * as it was. Answers 0; -5001 for a null path, a name without ".wqf", or a
 * file that cannot be created, written, flushed or closed (a FIFO, a device
 * or a directory is refused without blocking, and so is a path longer than
 * the system opens). A file a save reports as written loads again. A path is
 * resolved as the system's own open resolves it, links of /proc included. The text is made under the instance lock;
 * the file is written, flushed and renamed after the lock is let go, so a
 * get or set on another thread does not wait for the disk. The saves of one
 * instance still write one after another: of two, the file left holds the
 * text made later.
 * What the replacement keeps: the target's permission bits, and its owner
 * and group where the saver may set them (a mode change the file system
 * refuses fails no save); on Windows its owner, access list and attributes.
 * What it does not keep: a hard link is split (the path names the new file,
 * the other names the old one), and on Linux extended attributes (with them
 * access-control lists and security labels) are dropped. A save needs a
 * directory the saver may write, room there for a second copy, and, in a
 * sticky directory that every user may write, a link of the saver's own or
 * the directory owner's: another user's link there answers -5001 and nothing
 * is written. The directory is flushed after the rename only where the saver
 * may read it. In full: README.md, "Configuration and LUT files". */
VELK_APPLET_API int32_t Fg_saveConfig(FgHandleCell* cell, const char* path);

/* Sets parameter `id` of port `index` from `value`, read in the parameter's
 * own form (int32, int64, double or text; for a LUT, `type` 4096 passes a
 * block and 4098 an entry). Ids as for Fg_getParameterWithType.
 * A set that fails leaves everything as it was. Answers 0; -2070 for a null
 * `value`, an unknown id or a port the applet does not have; -12 for a
 * read-only parameter; -6000 for a value outside the parameter's range or
 * list (NaN included); -2130 for a parameter the applet lists but does not
 * set; a family's own refusal (-7080 alignment, -2079/-2078 timing
 * conflicts, -2075, -2140/-2141/-60 software trigger); for the LUT file
 * parameters, -2076 for a file that cannot be opened or is not a regular
 * file and -5001 for one that cannot be read or written whole (a LUT load is
 * all or nothing); the frame-grabber library's code when a write to the
 * design fails. Holds the instance lock. */
VELK_APPLET_API int32_t Fg_setParameterWithType(FgHandleCell* cell, int32_t id, const void* value, uint32_t index,
                                                int32_t type);

/* Stops acquisition on DMA channel `dmaIndex`: forwarded to the frame-grabber
 * library (-12 when it has no such entry). */
VELK_APPLET_API int32_t Fg_stopAcquireEx(FgHandleCell* cell, int32_t dmaIndex, int64_t memHandle, int32_t flags);

/* Applet information, with no instance and no lock: `code` selects the
 * answer. Texts are written as a pointer into `*(const char**)out2` (name
 * 4176, version 4192, build 4208, description 4096, board family 4112,
 * properties 4128, identifiers 1043/1044); the icon 1041 and the design
 * image 1042 write their size to `*(uintptr_t*)out1` and their address to
 * out2; 4144 writes the board handle of the last instance opened to
 * `*(void**)out1`; 4352 answers the value of the enumeration constant named
 * by the text `out1` (-2070 for an unknown name); 4608 answers the process
 * count; per-port codes answer -2070 for `index` at or above the port count.
 * An unknown code answers -2130. */
VELK_APPLET_API int32_t Info(int32_t code, uint32_t index, uint32_t third, void* out1, void* out2);

/* Shading is not supported: answers -2130. */
VELK_APPLET_API int32_t Shad_FreeAccess(FgHandleCell* cell, void* a, void* b, void* c);

/* Shading is not supported: answers -2130. */
VELK_APPLET_API int32_t Shad_GetAccess(FgHandleCell* cell, void* a, void* b, void* c);

/* Shading is not supported: answers -2130. */
VELK_APPLET_API int32_t Shad_GetMaxLine(FgHandleCell* cell, void* a, void* b, void* c);

/* Shading is not supported: answers -2130. */
VELK_APPLET_API int32_t Shad_SetFixedPatternNoiseLine(FgHandleCell* cell, void* a, void* b, void* c, int32_t value);

/* Shading is not supported: answers -2130. */
VELK_APPLET_API int32_t Shad_SetMultValueLine(FgHandleCell* cell, void* a, void* b, void* c, float value);

/* Shading is not supported: answers -2130. */
VELK_APPLET_API int32_t Shad_SetSubValueLine(FgHandleCell* cell, void* a, void* b, void* c, float value);

/* Shading is not supported: answers -2130. */
VELK_APPLET_API int32_t Shad_WriteActLine(FgHandleCell* cell, void* a, void* b, void* c);

/* Opens an instance of the applet for the board `boardHandle` (on the
 * simulated board any value serves, null included). Loads the frame-grabber
 * library from beside the applet and the applet's design, opens the board
 * (`flags` passed on to the frame-grabber library) and then, unless bit 0 of
 * `flags` is set, applies the defaults. Returns the instance for the host's
 * handle cell, or null. `*errorCode` (when not null) receives 0 or the
 * failure: -2031 when the frame-grabber library cannot be loaded or has no
 * init entry; -100 when the design cannot be loaded or the board gives no
 * handle without naming an error; the library's own code when it refuses the
 * board; -500 for an allocation failure; a start-up step's code. A failed
 * open releases all it built. No lock: each open builds its own instance. */
VELK_APPLET_API FgAppletInstance* Std_entry(void* boardHandle, int32_t* errorCode, int32_t flags);

#ifdef __cplusplus
} /* extern "C" */
#endif

#endif /* VELK_FG_APPLET_H */
