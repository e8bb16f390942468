/* Control interface of the simulated platform, for tests and the host tool.
 * Everything here acts on one process-wide simulated board state shared by
 * the stand-ins pentaro, delmora, velk_hw and logrelay. "The current session"
 * is the most recently initialised library handle that is still open. */
#ifndef VELK_SIM_H
#define VELK_SIM_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(_WIN32)
#define VELK_SIM_API __declspec(dllexport)
#else
#define VELK_SIM_API __attribute__((visibility("default")))
#endif

/* Forget every session, injected failure, log entry and captured message,
 * and the logger thresholds and write-log capacity set here. Loaded designs, the dispatcher's
 * clients, logger ids and the capture switch stay. */
VELK_SIM_API void velk_sim_reset(void);

/* Why the last image load (Hap_LoadFromMemory / Hap_LoadFromFile) was
 * refused, with the line; empty after a successful load. Valid until the
 * next load or reset. */
VELK_SIM_API const char* velk_sim_last_hap_error(void);

/* ---- CQ values of the current session --------------------------------- */
/* Id of a CQ name in the current session's design; 0 when unknown. */
VELK_SIM_API int32_t velk_sim_cq_id(const char* name);
/* Integer value (any integer type, array element 0 for arrays): 0 or -1 unknown. */
VELK_SIM_API int32_t velk_sim_cq_get_int(const char* name, int64_t* value);
VELK_SIM_API int32_t velk_sim_cq_set_int(const char* name, int64_t value);
VELK_SIM_API int32_t velk_sim_cq_get_double(const char* name, double* value);
VELK_SIM_API int32_t velk_sim_cq_set_double(const char* name, double value);
/* Text value copied into buffer (always terminated); returns the full length or -1. */
VELK_SIM_API int32_t velk_sim_cq_get_text(const char* name, char* buffer, size_t capacity);
VELK_SIM_API int32_t velk_sim_cq_set_text(const char* name, const char* value);
/* Register value by register index (not number); 0 or -1 when unknown. */
VELK_SIM_API int32_t velk_sim_register_get(uint32_t index, uint64_t* value);
VELK_SIM_API int32_t velk_sim_register_set(uint32_t index, uint64_t value);

/* ---- ordered log of parameter and register writes --------------------- */
/* The log keeps the most recent writes only: a ring of a capacity set with
 * velk_sim_write_set_capacity or, for hosts that do not link this interface,
 * the environment variable VELK_SIM_WRITE_LOG (a number of writes; 16384
 * without it). Once it is full each write drops the oldest and counts it, so
 * a reader that needs every write since the last clear checks that
 * velk_sim_write_dropped() is 0. */
typedef struct VelkSimWrite {
    int32_t function; /* 0 Fg_setParameterWithType, 1 Hw_WriteRegister */
    int32_t id;       /* CQ id (or SDK id pentaro handles itself); register index for writes */
    uint32_t dmaIndex;
    int32_t valueType;
    int64_t intValue; /* integer types and register writes */
    double doubleValue;
    char text[256]; /* type 6 / 22 texts, truncated */
    int32_t result;
} VelkSimWrite;

/* Writes held, and the one at a position, oldest first (0 or -1). */
VELK_SIM_API size_t velk_sim_write_count(void);
VELK_SIM_API int32_t velk_sim_write_get(size_t position, VelkSimWrite* out);
/* Forgets the writes held and the dropped count. */
VELK_SIM_API void velk_sim_write_clear(void);
/* Writes dropped from the full ring since the last clear or reset. */
VELK_SIM_API uint64_t velk_sim_write_dropped(void);
/* Number of writes the ring holds. Setting it keeps the newest writes that
 * fit (the others count as dropped); a reset goes back to the default. */
VELK_SIM_API size_t velk_sim_write_capacity(void);
VELK_SIM_API void velk_sim_write_set_capacity(size_t capacity);

/* ---- call counters ------------------------------------------------------ */
/* How often a stand-in function was called by name ("Fg_FreeGrabber",
 * "Hap_Release", "Hap_LoadFromFile", ...) since the last reset. */
VELK_SIM_API int64_t velk_sim_call_count(const char* function);
/* Arguments of the last init call: flags (-1 when Fg_InitHandle was used) and HAP name. */
VELK_SIM_API int32_t velk_sim_last_init_flags(void);
VELK_SIM_API const char* velk_sim_last_init_hap_name(void);

/* ---- failure injection ------------------------------------------------- */
/* Make calls of `function` fail with `code`: skip the first `skip` matching
 * calls, then fail `times` of them (-1 for every one). `id` filters
 * parameter and register calls (0 for any). Functions: the pentaro names
 * (a failing init returns null and sets the last error number to `code`),
 * "Hap_LoadFromMemory", "Hap_LoadFromFile" (return null), "Hw_WriteRegister",
 * "Hw_ReadRegister". Forwarded acquisition/status calls return `code`. */
VELK_SIM_API void velk_sim_inject_failure(const char* function, int32_t id, int32_t skip, int32_t times,
                                          int32_t code);
VELK_SIM_API void velk_sim_clear_failures(void);

/* ---- logging dispatcher ------------------------------------------------ */
/* Threshold handed out for a logger name (messages at or above it pass);
 * a name of "*" sets the default for names without their own (7 at start).
 * Changing the threshold of a logger that was already handed out raises the
 * level-changed callback of every registered client. */
VELK_SIM_API void velk_sim_log_set_threshold(const char* loggerName, int32_t threshold);
/* Capture messages in memory (on) instead of writing them to stderr or to the
 * file named by VELK_LOG_FILE. */
VELK_SIM_API void velk_sim_log_capture(int32_t on);
VELK_SIM_API size_t velk_sim_log_count(void);
/* Message at position: level and logger name out; returns the text or null. */
VELK_SIM_API const char* velk_sim_log_get(size_t position, uint32_t* level, const char** loggerName);
VELK_SIM_API void velk_sim_log_clear(void);
/* Forget every threshold set with velk_sim_log_set_threshold (no callbacks). */
VELK_SIM_API void velk_sim_log_reset_thresholds(void);
/* Tell every registered client that the dispatcher is going away. */
VELK_SIM_API void velk_sim_log_dispatcher_gone(void);
/* Number of clients registered with the dispatcher. */
VELK_SIM_API int32_t velk_sim_log_client_count(void);

#ifdef __cplusplus
} /* extern "C" */
#endif

#endif /* VELK_SIM_H */
