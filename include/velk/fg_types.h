/* Types shared across the applet boundary: value types, error codes, array
 * access records and the parameter-info node. Plain C so that any host can use
 * them; offsets are fixed and checked at compile time. */
#ifndef VELK_FG_TYPES_H
#define VELK_FG_TYPES_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* How the value pointer of a typed access is read. */
enum FgValueType {
    /* The values cross the boundary as a plain int32_t `type` argument, so each keeps its fixed
       number; the gaps between numbers belong to no member. */
    FG_VALUE_TYPE_INT32 = 1,
    FG_VALUE_TYPE_UINT32 = 2,
    FG_VALUE_TYPE_INT64 = 3,
    FG_VALUE_TYPE_UINT64 = 4,
    FG_VALUE_TYPE_DOUBLE = 5,
    FG_VALUE_TYPE_CHAR_PTR = 6,
    /* With this type, a text read writes a pointer into *(char**)value, and the host gives that
       pointer back through Fg_freeParameterStringWithType. */
    FG_VALUE_TYPE_STRING_HANDOUT = 22,
    /* The two field types make the value pointer a FieldAccessBlock (4096) or a FieldAccessEntry
       (4098), not a scalar. */
    FG_VALUE_TYPE_FIELD_BLOCK = 4096,
    FG_VALUE_TYPE_FIELD_ENTRY = 4098
};

/* Error codes returned by the exports and recorded as an instance's last error. */
enum FgErrorCode {
    /* Every code but FG_OK is negative and no two share a number, so a returned int32_t maps back
       to exactly one name; the list is not sorted by value. */
    FG_OK = 0,
    ErrInvalidHandle = -2001,
    ErrUnavailable = -12,
    ErrBadArgument = -2070,
    ErrWrongValueType = -2078,
    ErrOutOfRange = -6000,
    ErrFailure = -2031,
    ErrUnsupportedValue = -2075,
    ErrFileNotFound = -2076,
    ErrConfigMismatch = -5000,
    ErrFileIo = -5001,
    ErrKeyNotFound = -8000,
    ErrAppletLoad = -100,
    ErrNotSupported = -2130,
    ErrBufferTooSmall = -500,
    ErrAlignment = -7080,
    ErrTimingConflict = -2079,
    ErrNotSoftwareTrigger = -2140,
    ErrTriggerNotActive = -2141,
    ErrTriggerBusy = -60,
    ErrShadingRefused = -1
};

/* Parameter id ranges. */
#define FG_REGISTER_ID_BASE 1000000
/* Ids from 1,000,001 to 2,000,000 address design registers; above this base, a CQ parameter is
   reached as the base plus its own id, so CQ id 17 is passed as 2,000,017. */
#define FG_DIRECT_CQ_ID_BASE 2000000

/* One element of an array parameter (8 bytes). */
typedef struct FieldAccessEntry {
    /* value sits at offset 0 and index at 4 with no padding, as the assertions below fix. */
    uint32_t value;
    uint32_t index;
} FieldAccessEntry;

/* A run of elements of an array parameter (24 bytes). */
typedef struct FieldAccessBlock {
    /* valueType sets the width of each element behind values, so a count of 10 with type 5 spans
       80 bytes, and with type 1 spans 40. */
    int32_t valueType; /* 1, 2: 4-byte elements; 3, 4, 5: 8-byte elements */
    uint32_t firstIndex;
    uint32_t count;
    /* reserved fills bytes 12 to 15, which the pointer's 8-byte alignment would otherwise leave as
       hidden padding, so values sits at 16. */
    uint32_t reserved;
    void* values;
} FieldAccessBlock;

/* These numbers are what a node's int32_t kind field holds. */
enum ParameterNodeKind {
    PNK_CATEGORY = 0,
    PNK_UINT32 = 1,
    PNK_ENUM = 3,
    PNK_TEXT = 5,
    PNK_DOUBLE = 6,
    PNK_ARRAY32 = 7,
    PNK_ARRAY_DOUBLE = 8,
    PNK_UINT64 = 9,
    PNK_INT32 = 11,
    PNK_INT64 = 12,
    PNK_ARRAY_KIND13 = 13
};

/* One node of a parameter-info tree: 128 bytes, little-endian, 64-bit pointers. */
typedef struct ParameterInfoNode ParameterInfoNode;

/* Traced layout: kind at 0, indexInParent at 4, two 8-byte name pointers at 8 and 16, four int32_t
   fields at 24 to 39, the 40-byte union at 40, links at 80 and 88, depth at 96, parentName at 104,
   unit at 112, port at 120, and reserved1 ending at 128. */
struct ParameterInfoNode {
    /* The small fields are int32_t rather than enum types because an enum's size is left to the
       compiler, and a different size would move every later offset. */
    int32_t kind;
    int32_t indexInParent;
    char* displayName;
    char* parameterName;
    int32_t accessFlags;
    int32_t flagB;
    int32_t flagC;
    int32_t id;
    /* All members overlay the same 40 bytes; raw pins the union at that size, and enumeration,
       spanning offsets 40 to 79, also fills it exactly. */
    union {
        struct {
            int32_t childCount;
            int32_t pad0;
            ParameterInfoNode** children;
            int32_t nextChildIndex;
            int32_t pad1;
        } category;
        struct {
            int32_t entryCount;
            int32_t pad0;
            char** entryNames;
            int32_t* entryValues;
            /* pad1 keeps entryDescriptions at 72, so offset 64 lies unused between the value array
               and the descriptions. */
            int64_t pad1;
            char** entryDescriptions;
        } enumeration;
        struct {
            int32_t min;
            int32_t max;
            int32_t inc;
        } int32Range;
        struct {
            int64_t min;
            int64_t max;
            int64_t inc;
        } int64Range;
        struct {
            double min;
            double max;
            double inc;
        } doubleRange;
        struct {
            int32_t min;
            int32_t max;
            int64_t count;
            /* minCopy is an int32_t at 56 here but a double at 64 in arrayDouble, because there
               the 8-byte min and max push count to 56. */
            int32_t minCopy;
        } array32;
        struct {
            double min;
            double max;
            int64_t count;
            double minCopy;
        } arrayDouble;
        struct {
            int64_t pad0;
            char* text;
        } text;
        unsigned char raw[40];
    } u;
    /* The links begin right after the union, so a union member grown past 40 bytes would shift
       them and fail the offset checks. */
    ParameterInfoNode* nextRoot;
    ParameterInfoNode* previousRoot;
    int32_t depth;
    int32_t reserved0;
    char* parentName;
    char* unit;
    int32_t port;
    int32_t reserved1;
};

#ifdef __cplusplus
} /* extern "C" */
#endif

#if defined(__cplusplus)
/* C++ and C11 spell the compile-time assertion differently; both forms take a message, so the
   checks below read the same in either language. */
#define VELK_STATIC_ASSERT static_assert
#else
#define VELK_STATIC_ASSERT _Static_assert
#endif

/* A size or offset that differs stops the build, so a host compiled against this header never
   reads a field at a shifted position. */
VELK_STATIC_ASSERT(sizeof(FieldAccessEntry) == 8, "FieldAccessEntry is 8 bytes");
VELK_STATIC_ASSERT(offsetof(FieldAccessEntry, index) == 4, "FieldAccessEntry.index at 4");
VELK_STATIC_ASSERT(sizeof(FieldAccessBlock) == 24, "FieldAccessBlock is 24 bytes");
VELK_STATIC_ASSERT(offsetof(FieldAccessBlock, firstIndex) == 4, "firstIndex at 4");
VELK_STATIC_ASSERT(offsetof(FieldAccessBlock, count) == 8, "count at 8");
VELK_STATIC_ASSERT(offsetof(FieldAccessBlock, values) == 16, "values at 16");

/* The 128 bytes assume 8-byte pointers; with 4-byte pointers the pointer fields shrink the node
   and this assertion fails, so the header builds only where pointers are 64-bit. */
VELK_STATIC_ASSERT(sizeof(ParameterInfoNode) == 128, "ParameterInfoNode is 128 bytes");
VELK_STATIC_ASSERT(offsetof(ParameterInfoNode, kind) == 0, "kind at 0");
VELK_STATIC_ASSERT(offsetof(ParameterInfoNode, indexInParent) == 4, "indexInParent at 4");
VELK_STATIC_ASSERT(offsetof(ParameterInfoNode, displayName) == 8, "displayName at 8");
VELK_STATIC_ASSERT(offsetof(ParameterInfoNode, parameterName) == 16, "parameterName at 16");
VELK_STATIC_ASSERT(offsetof(ParameterInfoNode, accessFlags) == 24, "accessFlags at 24");
VELK_STATIC_ASSERT(offsetof(ParameterInfoNode, flagB) == 28, "flagB at 28");
VELK_STATIC_ASSERT(offsetof(ParameterInfoNode, flagC) == 32, "flagC at 32");
VELK_STATIC_ASSERT(offsetof(ParameterInfoNode, id) == 36, "id at 36");
VELK_STATIC_ASSERT(offsetof(ParameterInfoNode, u) == 40, "kind-dependent region at 40");
VELK_STATIC_ASSERT(offsetof(ParameterInfoNode, u.category.childCount) == 40, "childCount at 40");
VELK_STATIC_ASSERT(offsetof(ParameterInfoNode, u.category.children) == 48, "children at 48");
VELK_STATIC_ASSERT(offsetof(ParameterInfoNode, u.category.nextChildIndex) == 56, "nextChildIndex at 56");
VELK_STATIC_ASSERT(offsetof(ParameterInfoNode, u.enumeration.entryCount) == 40, "entryCount at 40");
VELK_STATIC_ASSERT(offsetof(ParameterInfoNode, u.enumeration.entryNames) == 48, "entryNames at 48");
VELK_STATIC_ASSERT(offsetof(ParameterInfoNode, u.enumeration.entryValues) == 56, "entryValues at 56");
/* entryDescriptions at 72 takes the last 8 bytes of the union. */
VELK_STATIC_ASSERT(offsetof(ParameterInfoNode, u.enumeration.entryDescriptions) == 72, "entryDescriptions at 72");
VELK_STATIC_ASSERT(offsetof(ParameterInfoNode, u.int32Range.max) == 44, "int32 max at 44");
VELK_STATIC_ASSERT(offsetof(ParameterInfoNode, u.int32Range.inc) == 48, "int32 inc at 48");
VELK_STATIC_ASSERT(offsetof(ParameterInfoNode, u.int64Range.max) == 48, "int64 max at 48");
VELK_STATIC_ASSERT(offsetof(ParameterInfoNode, u.int64Range.inc) == 56, "int64 inc at 56");
VELK_STATIC_ASSERT(offsetof(ParameterInfoNode, u.doubleRange.max) == 48, "double max at 48");
VELK_STATIC_ASSERT(offsetof(ParameterInfoNode, u.doubleRange.inc) == 56, "double inc at 56");
VELK_STATIC_ASSERT(offsetof(ParameterInfoNode, u.array32.count) == 48, "array count at 48");
VELK_STATIC_ASSERT(offsetof(ParameterInfoNode, u.array32.minCopy) == 56, "array min copy at 56");
VELK_STATIC_ASSERT(offsetof(ParameterInfoNode, u.arrayDouble.count) == 56, "double array count at 56");
VELK_STATIC_ASSERT(offsetof(ParameterInfoNode, u.arrayDouble.minCopy) == 64, "double array min copy at 64");
VELK_STATIC_ASSERT(offsetof(ParameterInfoNode, u.text.text) == 48, "text at 48");
/* The offsets after the union are checked on their own, so a change in the union's size shows up
   here even when each member's own offsets still hold. */
VELK_STATIC_ASSERT(offsetof(ParameterInfoNode, nextRoot) == 80, "nextRoot at 80");
VELK_STATIC_ASSERT(offsetof(ParameterInfoNode, previousRoot) == 88, "previousRoot at 88");
VELK_STATIC_ASSERT(offsetof(ParameterInfoNode, depth) == 96, "depth at 96");
VELK_STATIC_ASSERT(offsetof(ParameterInfoNode, parentName) == 104, "parentName at 104");
VELK_STATIC_ASSERT(offsetof(ParameterInfoNode, unit) == 112, "unit at 112");
VELK_STATIC_ASSERT(offsetof(ParameterInfoNode, port) == 120, "port at 120");

#endif /* VELK_FG_TYPES_H */
