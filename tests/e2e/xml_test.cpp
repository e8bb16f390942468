// The GenICam description through the exports of the test applet: the size
// protocol, the ports, and the document itself.
#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "applet_fixture.h"
#include "well_formed_xml.h"

namespace {

using velk::test::AppletFixture;

class XmlTest : public AppletFixture {
protected:
    void SetUp() override {
        AppletFixture::SetUp();
        ASSERT_EQ(open(1), 0);
    }

    // The document of a port, fetched the way a host does.
    std::string document(int port) {
        std::uint64_t size = 0;
        EXPECT_EQ(api.Fg_getParameterInfoXML(&cell, port, nullptr, &size), 0);
        std::vector<char> buffer(size, 'x');
        EXPECT_EQ(api.Fg_getParameterInfoXML(&cell, port, buffer.data(), &size), 0);
        return std::string(buffer.data());
    }

    int lastError() { return api.Fg_getLastErrorNumber(&cell); }
};

TEST_F(XmlTest, SizeQueryThenExactBufferThenLargerBuffer) {
    std::uint64_t size = 12345;  // whatever a size query passes is replaced
    ASSERT_EQ(api.Fg_getParameterInfoXML(&cell, 0, nullptr, &size), 0);
    EXPECT_EQ(lastError(), 0);
    const std::uint64_t n = size - 1;
    ASSERT_GT(n, 0u);

    // One byte short: the terminating zero would not fit.
    std::vector<char> buffer(n + 1 + 16, 'x');
    std::uint64_t length = n;
    EXPECT_EQ(api.Fg_getParameterInfoXML(&cell, 0, buffer.data(), &length), ErrBufferTooSmall);
    EXPECT_EQ(lastError(), ErrBufferTooSmall);
    EXPECT_EQ(length, n);
    EXPECT_EQ(std::string(buffer.begin(), buffer.end()), std::string(buffer.size(), 'x'));

    length = n + 1;
    EXPECT_EQ(api.Fg_getParameterInfoXML(&cell, 0, buffer.data(), &length), 0);
    EXPECT_EQ(lastError(), 0);
    EXPECT_EQ(length, n + 1);
    EXPECT_EQ(std::strlen(buffer.data()), n);
    EXPECT_EQ(buffer[n + 1], 'x') << "nothing is written past the given length";

    // The rest of a larger buffer is cleared up to the given length.
    std::fill(buffer.begin(), buffer.end(), 'x');
    length = n + 9;
    EXPECT_EQ(api.Fg_getParameterInfoXML(&cell, 0, buffer.data(), &length), 0);
    EXPECT_EQ(length, n + 1);
    EXPECT_EQ(std::strlen(buffer.data()), n);
    EXPECT_EQ(std::string(buffer.data() + n, 9), std::string(9, '\0'));
    EXPECT_EQ(buffer[n + 9], 'x');
}

TEST_F(XmlTest, RefusalsAreRecordedAndLeaveBufferAndLengthAlone) {
    char buffer[8] = "unused";
    const struct {
        const char* what;
        int port;
        char* buffer;
        std::uint64_t length;
        int code;
    } cases[] = {
        {"buffer with length 0", 0, buffer, 0, ErrBufferTooSmall},
        {"port past the last", 2, nullptr, 77, ErrUnsupportedValue},
        {"negative port", -1, buffer, sizeof buffer, ErrUnsupportedValue},
        {"zero length before the port", 5, buffer, 0, ErrBufferTooSmall},
    };
    for (const auto& c : cases) {
        ASSERT_FALSE(document(1).empty());  // leaves 0 as the last error
        std::uint64_t length = c.length;
        EXPECT_EQ(api.Fg_getParameterInfoXML(&cell, c.port, c.buffer, &length), c.code) << c.what;
        EXPECT_EQ(lastError(), c.code) << c.what;
        EXPECT_EQ(length, c.length) << c.what;
        EXPECT_STREQ(buffer, "unused") << c.what;
    }
    // A missing size cell is refused first, whatever else is wrong.
    EXPECT_EQ(api.Fg_getParameterInfoXML(&cell, 2, buffer, nullptr), ErrBadArgument);
    EXPECT_EQ(lastError(), ErrBadArgument);
    EXPECT_EQ(api.Fg_getParameterInfoXML(&cell, 0, nullptr, nullptr), ErrBadArgument);
}

TEST_F(XmlTest, BothPortsDescribeTheirTree) {
    const std::string zero = document(0);
    EXPECT_EQ(document(1), zero);
    const std::string expectedPath = std::string(VELK_SOURCE_DIR) + "/tests/data/testapplet_port0.xml";
    std::ifstream file(expectedPath, std::ios::binary);
    ASSERT_TRUE(file) << expectedPath;
    const std::string expected{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    EXPECT_EQ(zero, expected);
}

TEST_F(XmlTest, DocumentIsWellFormed) {
    if (!velk::test::kHaveXmlParser) GTEST_SKIP() << "built without libxml2";
    EXPECT_TRUE(velk::test::wellFormedXml(document(0)));
}

// The check refuses what a host's parser refuses, and reads nothing from
// outside the document: an external entity is left unresolved.
TEST(WellFormedXml, RefusesBrokenDocuments) {
    if (!velk::test::kHaveXmlParser) GTEST_SKIP() << "built without libxml2";
    EXPECT_TRUE(velk::test::wellFormedXml("<?xml version=\"1.0\"?>\n<a x=\"1\"><b/>&amp;</a>\n"));
    EXPECT_TRUE(velk::test::wellFormedXml(
        "<!DOCTYPE a [<!ENTITY outside SYSTEM \"/nonexistent/velk.xml\">]><a>&outside;</a>"));
    for (const char* broken : {"<a><b></a>", "<a>R&D</a>", "<a x=1/>", "<p:a/>", "<a/><b/>", ""}) {
        EXPECT_FALSE(velk::test::wellFormedXml(broken)) << broken;
    }
}

}  // namespace
