// The exports fuzzer's values keep a host's promises: whatever value type it
// names, what it hands a text parameter (read as a terminated text whatever
// the type, since no export carries a size) ends within the storage it owns.
// Under AddressSanitizer a value that did not would be read past its end.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <vector>

#include "applet_host.h"
#include "exports_values.h"
#include "family_fixture.h"

namespace {

using velk::test::AppletUnderTest;
namespace sdk = velk::applets::sdk;

class HostValuesFamily : public velk::test::ExportAccess<AppletUnderTest> {};

TEST_P(HostValuesFamily, EveryTypeOfValueHandedToATextParameterIsTerminated) {
    ASSERT_EQ(open(0), 0);
    // The value bytes of an input that once read past the harness's entry
    // record (a set of FG_LUT_CUSTOM_FILE as an entry of all ones), all ones
    // for every form, and an input used up (zeros).
    const std::vector<std::uint8_t> inputs[] = {
        {0x00, 0xff, 0xff, 0xff, 0xff, 0x03}, std::vector<std::uint8_t>(256, 0xff), {}};
    for (const auto& bytes : inputs) {
        for (const std::int32_t type : velk::fuzz::kValueTypes) {
            velk::fuzz::Reader in(bytes.data(), bytes.size());
            velk::fuzz::SetValue v;
            const void* value = v.make(in, type);
            const std::size_t owned = v.ownedFrom(value);
            ASSERT_GE(owned, velk::fuzz::SetValue::kRoom) << "type " << type;
            EXPECT_NE(std::memchr(value, 0, owned), nullptr) << "type " << type << ": no terminator";
            for (const std::uint32_t port : ports()) {
                const std::int32_t rc = api.Fg_setParameterWithType(&cell, sdk::FG_LUT_CUSTOM_FILE, value, port, type);
                EXPECT_TRUE(rc == 0 || velk::host::errorName(rc) != nullptr) << "type " << type << ": " << rc;
            }
        }
    }
}

VELK_FAMILY_SUITE(HostValuesFamily, config);

}  // namespace
