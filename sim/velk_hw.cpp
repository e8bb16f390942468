// velk_hw, register access by board handle: forwards to the simulated board
// in velk_sim.
// On Windows the module definition (.def) names the exports and their ordinals.
#if !defined(_WIN32)
#pragma GCC visibility push(default)
#endif
#include "velk/platform_abi.h"
#if !defined(_WIN32)
#pragma GCC visibility pop
#endif

#include "backend.h"

int32_t Hw_WriteRegister(void* boardHandle, uint32_t index, uint64_t value) {
    return velk_sim_hw_backend()->writeRegister(boardHandle, index, value);
}

int32_t Hw_ReadRegister(void* boardHandle, uint32_t index, uint64_t* value) {
    return velk_sim_hw_backend()->readRegister(boardHandle, index, value);
}
