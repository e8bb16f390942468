// The GenICam description of every applet's ports, as a host fetches it:
// each port's document is well-formed XML, both as a host finds it by
// default and with the applet's registers and CQ parameters among the nodes
// (direct register and CQ access on, which adds names of the design's own);
// there is none past the last port. What a document holds is each applet's
// own tree test's.
#include <cstdint>
#include <string>

#include "family_fixture.h"
#include "info_walk.h"
#include "well_formed_xml.h"

namespace {

using velk::test::AppletUnderTest;
using velk::test::ScopedEnv;

using XmlFamily = AppletUnderTest;

TEST_P(XmlFamily, EveryPortsDocumentIsWellFormed) {
    if (!velk::test::kHaveXmlParser) GTEST_SKIP() << "built without libxml2";
    for (const char* access : {static_cast<const char*>(nullptr), "1"}) {
        SCOPED_TRACE(access == nullptr ? "by default" : "with direct register and CQ access");
        const ScopedEnv dra("VELK_ENABLE_DRA", access);
        const ScopedEnv dcqa("VELK_ENABLE_DCQA", access);
        ASSERT_EQ(open(1), 0);
        for (const std::uint32_t port : ports()) {
            std::string document;
            ASSERT_NO_FATAL_FAILURE(velk::test::fetchPortXml(api, cell, static_cast<int>(port), document));
            EXPECT_TRUE(velk::test::wellFormedXml(document)) << "port " << port;
        }
        std::uint64_t size = 0;
        EXPECT_NE(api.Fg_getParameterInfoXML(&cell, static_cast<int>(applet().cameras), nullptr, &size), 0);
        EXPECT_EQ(api.Fg_FreeGrabber(&cell), 0);
        cell = nullptr;
    }
}

INSTANTIATE_TEST_SUITE_P(Applets, XmlFamily, ::testing::ValuesIn(::velk::test::allApplets()),
                         ::velk::test::appletNameOf);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(XmlFamily);

}  // namespace
