// The GenICam description of a port's parameter-info tree (virtual operation 18).
#include "wrapper.h"

namespace velk::framework {

std::int32_t FgCqWrapper::getParameterInfoXML(FgHandleCell* /*cell*/, std::int32_t /*port*/, char* /*buffer*/,
                                              std::uint64_t* size) {
    if (size == nullptr) return setLastError(ErrBadArgument);
    return setLastError(ErrNotSupported);
}

}  // namespace velk::framework
