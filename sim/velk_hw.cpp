// velk_hw, register access by board handle: forwards to the simulated board
// in velk_sim.
#pragma GCC visibility push(default)
#include "velk/platform_abi.h"
#pragma GCC visibility pop

#include "backend.h"

int32_t Hw_WriteRegister(void* boardHandle, uint32_t index, uint64_t value) {
    return velk_sim_hw_backend()->writeRegister(boardHandle, index, value);
}

int32_t Hw_ReadRegister(void* boardHandle, uint32_t index, uint64_t* value) {
    return velk_sim_hw_backend()->readRegister(boardHandle, index, value);
}
