// The GenICam description of a port's parameter-info tree (virtual operation 18).
#include <cstring>
#include <string>

#include "wrapper.h"
#include "xml_builder.h"

namespace velk::framework {

// A host asks once without a buffer for the size, allocates it and asks again.
// The document is rendered on every call (an instance renders it under its
// lock, since setters change the tree).
std::int32_t FgCqWrapper::getParameterInfoXML(FgHandleCell* /*cell*/, std::int32_t port, char* buffer,
                                              std::uint64_t* size) {
    // Every successful call writes the size back, so a missing size cell is
    // refused before anything else.
    if (size == nullptr) return setLastError(ErrBadArgument);
    if (buffer != nullptr && *size == 0) return setLastError(ErrBufferTooSmall);
    ParameterInfoSet& set = getParameterInfoSet();
    if (set.getRoot(port) == nullptr) return setLastError(ErrUnsupportedValue);

    // A host asks twice (size, then text): the second build finds room for
    // the whole document at once.
    std::string document;
    document.reserve(lastXmlLength_ + 1);
    ParameterInfoBuilderXML(set, *this, port).build(document);
    lastXmlLength_ = document.size();
    const std::uint64_t length = document.size();
    if (buffer != nullptr) {
        // The terminating zero must fit too; a short buffer stays untouched.
        if (length >= *size) return setLastError(ErrBufferTooSmall);
        std::memcpy(buffer, document.c_str(), length + 1);
        std::memset(buffer + length + 1, 0, *size - length - 1);
    }
    *size = length + 1;
    return setLastError(0);
}

}  // namespace velk::framework
