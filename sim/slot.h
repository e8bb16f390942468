// The value of one parameter within one session, and the typed accesses of
// the frame-grabber library on it.
#ifndef VELK_SIM_SLOT_H
#define VELK_SIM_SLOT_H

#include <cstdint>
#include <memory>
#include <memory_resource>
#include <string>
#include <string_view>
#include <vector>

#include "hap_image.h"
#include "value.h"

namespace velk::sim {

// Room from a memory resource, the values copied into it as they are: a
// polymorphic allocator would construct each element with its own
// allocator-aware machinery, which a table of thousands of values pays for.
template <class T>
struct ResourceAllocator {
    using value_type = T;
    std::pmr::memory_resource* resource = std::pmr::new_delete_resource();

    ResourceAllocator() = default;
    explicit ResourceAllocator(std::pmr::memory_resource* r) : resource(r) {}
    template <class U>
    ResourceAllocator(const ResourceAllocator<U>& other) : resource(other.resource) {}
    T* allocate(size_t n) { return static_cast<T*>(resource->allocate(n * sizeof(T), alignof(T))); }
    void deallocate(T* p, size_t n) { resource->deallocate(p, n * sizeof(T), alignof(T)); }
    friend bool operator==(const ResourceAllocator& a, const ResourceAllocator& b) { return a.resource == b.resource; }
};

struct Slot {
    // The CQ parameter; null for an id the library answers itself, which
    // holds whatever was set last, of any type.
    const CqParam* param = nullptr;
    std::vector<Num, ResourceAllocator<Num>> elements;  // one for scalars, `length` for arrays
    std::string text;
    bool holdsText = false;  // without a param: text was set last

    Slot();
    // The elements come from `memory`: a session takes the slots of all its
    // CQ parameters, which never grow, from a few blocks.
    Slot(const CqParam& p, std::pmr::memory_resource* memory);
};

// Texts handed out by gets of value type 22, owned by the caller until
// released. The storage of a released text is kept for the next hand-out, so
// that a host that reads a text and gives it back at once, as the applets
// do on a set, makes the library allocate nothing after the first time.
class Handouts {
public:
    // A copy of `text` with its terminator, live until released.
    const char* handOut(std::string_view text);
    // False when `text` is not a live hand-out.
    bool release(const void* text);

private:
    struct Buffer {
        std::unique_ptr<char[]> data;
        size_t capacity = 0;
    };
    static constexpr size_t kSpares = 4;  // released buffers kept for reuse
    std::vector<Buffer> live_;
    std::vector<Buffer> spare_;
};

// A typed set / get as the library's Fg_setParameterWithType and
// Fg_getParameterWithType see it. Read-only refuses a set, write-only a get.
int32_t writeSlot(Slot& slot, const void* value, int32_t type);
int32_t readSlot(const Slot& slot, void* value, int32_t type, Handouts& handouts);

// Unchecked by access, checked by type and range: the way the simulated
// hardware side changes a value.
int32_t storeNumber(Slot& slot, uint32_t element, const Num& n);
int32_t storeText(Slot& slot, std::string_view text);
Num loadNumber(const Slot& slot, uint32_t element);
// Text of the value: the text itself, a number, or array elements spaced.
std::string slotText(const Slot& slot);

}  // namespace velk::sim

#endif
