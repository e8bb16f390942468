// delmora, the hardware-applet runtime: every function forwards to the
// simulated board in velk_sim.
// On Windows the module definition (.def) names the exports and their ordinals.
#if !defined(_WIN32)
#pragma GCC visibility push(default)
#endif
#include "velk/platform_abi.h"
#if !defined(_WIN32)
#pragma GCC visibility pop
#endif

#include "backend.h"

namespace {

const VelkSimDelmora& sim() {
    return *velk_sim_delmora_backend();
}

}  // namespace

HapHandle* Hap_LoadFromMemory(const void* image, uint64_t size, int32_t one) {
    return sim().loadFromMemory(image, size, one);
}

HapHandle* Hap_LoadFromFile(const char* fileName, int32_t magic, int32_t one) {
    return sim().loadFromFile(fileName, magic, one);
}

void Hap_Release(HapHandle* hap) {
    sim().release(hap);
}

const HapEventRecord* Hap_GetEvent(HapHandle* hap, uint32_t index) {
    return sim().getEvent(hap, index);
}

int32_t Hap_GetRegisterCount(HapHandle* hap) {
    return sim().getRegisterCount(hap);
}

const char* Hap_GetRegisterName(HapHandle* hap, int32_t number) {
    return sim().getRegisterName(hap, number);
}

int32_t Hap_GetRegisterIndex(HapHandle* hap, const char* name) {
    return sim().getRegisterIndex(hap, name);
}

int32_t Hap_GetRegisterWidth(HapHandle* hap, int32_t index) {
    return sim().getRegisterWidth(hap, index);
}

int32_t Hap_IsRegisterWritable(HapHandle* hap, int32_t index) {
    return sim().isRegisterWritable(hap, index);
}
