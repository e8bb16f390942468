/*
 * Creates and destroys an instance's binding to the frame-grabber library, and keeps process-wide
 * atomic cells for the last board and hardware-applet handles.
 */
#include "library_binding.h"

namespace velk::framework {

namespace {
std::atomic<void*> gLastBoardHandle{nullptr};
std::atomic<void*> gLastHapHandle{nullptr};

// A null handle leaves the cell unchanged, so passing null only reads the remembered value.
void* remember(std::atomic<void*>& cell, void* handle) {
    if (handle != nullptr) cell.store(handle);
    return cell.load();
}
}  // namespace

LibraryBinding::LibraryBinding(int portCount)
    : functions(std::make_unique<LibraryFunctionTable>()),
      parameterInfo(std::make_unique<ParameterInfoSet>(portCount)) {}

LibraryBinding::~LibraryBinding() {
    // The module and the applet handle are released only when set, and the tables are then dropped
    // explicitly.
    if (module != nullptr) os::freeLibrary(module);
    if (hapHandle != nullptr) Hap_Release(hapHandle);
    functions.reset();
    parameterInfo.reset();
}

void* rememberBoardHandle(void* handle) { return remember(gLastBoardHandle, handle); }

void* rememberHapHandle(void* handle) { return remember(gLastHapHandle, handle); }

}  // namespace velk::framework
