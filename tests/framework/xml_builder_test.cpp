/*
 * Tests of the XML register description that ParameterInfoBuilderXML renders for one port of a
 * wrapper instance's ParameterInfoSet, and of its helpers escapeXml, toNodeName and XmlCategory.
 * Each fixture test adds category and value nodes to the set, renders a port into a string, and
 * compares the whole document or excerpts of it. The expected text is built around kHeader and
 * kFooter. Together the cases pin the element order, the "\n\r" that ends each value group, which
 * nodes are left out, how categories of equal filtered names merge, and how doubles are written.
 */
#include "xml_builder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "parameter_info.h"
#include "wrapper.h"
#include "detached_applet.h"

namespace {

using velk::framework::AppletDefinition;
using velk::framework::escapeXml;
using velk::framework::FgCqWrapperImpl;
using velk::framework::ParameterInfoBuilderXML;
using velk::framework::ParameterInfoSet;
using velk::framework::setEnumEntry;
using velk::framework::toNodeName;
using velk::framework::XmlCategory;

// Shared by every fixture instance. The model name holds an '&' so that the header shows escaping,
// and VendorName keeps only the first word of the vendor text.
const AppletDefinition kDefinition = velk::test::detachedApplet("Tiny&Co", "Norvanta GmbH", "1.0", 2);


// The exact document start for kDefinition: ModelName is escaped, the version attributes read 1, 0
// and 0, and both GUIDs read 0.
const std::string kHeader =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "\n"
    "<RegisterDescription\n"
    "ModelName=\"Tiny&amp;Co\"\n"
    "VendorName=\"Norvanta\"\n"
    "StandardNameSpace=\"None\"\n"
    "SchemaMajorVersion=\"1\"\n"
    "SchemaMinorVersion=\"0\"\n"
    "SchemaSubMinorVersion=\"1\"\n"
    "MajorVersion=\"1\"\n"
    "MinorVersion=\"0\"\n"
    "SubMinorVersion=\"0\"\n"
    "ProductGuid=\"0\"\n"
    "VersionGuid=\"0\"\n"
    "xmlns=\"http://www.genicam.org/GenApi/Version_1_0\"\n"
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"\n"
    "xsi:schemaLocation=\"http://www.genicam.org/GenApi/Version_1_0 GenApiSchema_Version_1_0.xsd\">\n";

// Every document ends with the one DevicePort element and the closing root tag.
const std::string kFooter = "<Port Name=\"DevicePort\"></Port>\n</RegisterDescription>\n";

class XmlBuilderTest : public ::testing::Test {
protected:
    // Each call makes a new builder for the port, so a render reflects the set as it stands at
    // that moment.
    std::string render(int port = 0) {
        std::string out;
        ParameterInfoBuilderXML(set, applet, port).build(out);
        return out;
    }

    // The text from the first `from` up to and including the next `to`.
    static std::string excerpt(const std::string& text, const std::string& from, const std::string& to) {
        const std::size_t begin = text.find(from);
        // A missing start gives a marker text that no expected excerpt equals, so the failure
        // output names what was missing; a missing end gives the rest of the text.
        if (begin == std::string::npos) return "<" + from + " missing>";
        const std::size_t end = text.find(to, begin);
        return end == std::string::npos ? text.substr(begin) : text.substr(begin, end + to.size() - begin);
    }

    // Held by pointer: the instance's destructor may throw, a fixture's may not.
    std::unique_ptr<FgCqWrapperImpl> instance = std::make_unique<FgCqWrapperImpl>(kDefinition);
    FgCqWrapperImpl& applet = *instance;
    // Both refer into the object that instance owns, and members are initialised in declaration
    // order, so instance has to stay declared before them.
    ParameterInfoSet& set = applet.getParameterInfoSet();
};

// A text and what a name function makes of it.
struct TextCase {
    const char* in;
    const char* out;
};

TEST(EscapeXml, ReplacesTheFiveReservedCharactersOnly) {
    const TextCase cases[] = {
        {"", ""},
        {"Camera Link 1", "Camera Link 1"},
        {"a\"b&c'd<e>f", "a&quot;b&amp;c&apos;d&lt;e&gt;f"},
        {"&amp;", "&amp;amp;"},
        {"\xB5s", "\xB5s"},
    };
    // "&amp;" is escaped again, so existing entities are not recognised; bytes other than the five
    // reserved characters, including one above 0x7F, pass unchanged.
    for (const auto& c : cases) EXPECT_EQ(escapeXml(c.in), c.out) << c.in;
}

TEST(ToNodeName, KeepsLettersEverywhereDigitsAndUnderscoresOnlyAfterTheFirstCharacter) {
    // Blanks, punctuation and bytes above 0x7F vanish. A digit or underscore is dropped only at
    // position 0 of the input: "123" loses just its '1', and " 1_a" keeps its '1' because the
    // blank held position 0.
    const TextCase cases[] = {
        {"Camera Link", "CameraLink"},
        {"Pulse Form Generator 0", "PulseFormGenerator0"},
        {"FG_TRANSFER_LEN", "FG_TRANSFER_LEN"},
        {"0abc", "abc"},
        {"_x_1", "x_1"},
        {" 1_a", "1_a"},  // position counts in the input, not in the output
        {"Gain & \"Offset\" <dB>", "GainOffsetdB"},
        {"Gr\xFCn-Wert", "GrnWert"},
        {"", ""},
        {"123", "23"},
    };
    for (const auto& c : cases) EXPECT_EQ(toNodeName(c.in), c.out) << c.in;
    // Filing applies it twice, which can drop one more leading character.
    EXPECT_EQ(toNodeName(toNodeName(" 1_a")), "_a");
}

TEST(XmlCategoryTest, ChildrenAndFeaturesKeepTheirOrderAndMatchNamesExactly) {
    XmlCategory root("Root");
    XmlCategory* first = root.addChild(std::make_unique<XmlCategory>("Statistics"));
    XmlCategory* second = root.addChild(std::make_unique<XmlCategory>("Camera"));
    // A null child is refused with a null result and adds nothing, as the size check of two shows.
    EXPECT_EQ(root.addChild(nullptr), nullptr);
    ASSERT_EQ(root.children().size(), 2u);
    EXPECT_EQ(root.children()[0].get(), first);
    EXPECT_EQ(root.findChild("Camera"), second);
    EXPECT_TRUE(root.hasChild("Statistics"));
    EXPECT_FALSE(root.hasChild("statistics"));
    EXPECT_FALSE(root.hasChild("Stat"));
    // Names match in full and by case, and findChild looks only at children, never at the category
    // itself.
    EXPECT_EQ(root.findChild("Root"), nullptr);

    first->addFeature("FG_B");
    first->addFeature("FG_A");
    EXPECT_EQ(first->getFeature(0), "FG_B");
    EXPECT_EQ(first->getFeature(1), "FG_A");
    EXPECT_EQ(first->getFeature(2), "");
    // Any index past the end, even the largest size_t, gives an empty name.
    EXPECT_EQ(first->getFeature(static_cast<std::size_t>(-1)), "");
    EXPECT_TRUE(first->hasFeature("FG_A"));
    EXPECT_FALSE(first->hasFeature("FG_C"));
    // A feature belongs only to the category it was added to; the root does not see its child's.
    EXPECT_FALSE(root.hasFeature("FG_A"));
}

// Two integers of both kinds: the whole document, character by character.
TEST_F(XmlBuilderTest, RendersIntegersAndCategoriesToTheCharacter) {
    // A category without a shown name files its features in the root.
    ParameterInfoNode* unnamed = set.addCategoryNode(0, nullptr, "");
    // The -2 renders as Max 4294967294, that is -2 read as an unsigned 32-bit value (2^32 - 2).
    // The address 0, the third number 0 and the empty display name leave no Address, Inc or
    // Description element, and the access code 2 gives WO.
    set.addUInt32Node(unnamed, "", "FG_A", 0, -2, 0, 2, 1, 1, "", 0, 0);
    ParameterInfoNode* link = set.addCategoryNode(0, nullptr, "Camera Link");
    // The access code 0 gives an empty AccessMode element; the address 5 and the third number 1
    // appear as Address and Inc.
    set.addInt32Node(link, "B", "FG_B", -1, 3, 1, 0, 1, 1, "", 5, 0);

    // FG_B's group, added last, comes first, and Root lists CameraLink before FG_A. The
    // merged-category test shows the same newest-first order. Each value group ends in "\n\r", and
    // each named category gets its own element after Root.
    const std::string expected = kHeader +
                                 "<IntReg Name=\"FG_B_Reg\">\n"
                                 "<Address>5</Address>\n"
                                 "<Length>4</Length>\n"
                                 "<AccessMode></AccessMode>\n"
                                 "<pPort>DevicePort</pPort>\n"
                                 "<Sign>Signed</Sign>\n"
                                 "<Endianess>LittleEndian</Endianess>\n"
                                 "</IntReg>\n"
                                 "<Integer Name='FG_B'>\n"
                                 "<Description>B</Description>\n"
                                 "<pValue>FG_B_Reg</pValue>\n"
                                 "<Min>-1</Min>\n"
                                 "<Max>3</Max>\n"
                                 "<Inc>1</Inc>\n"
                                 "</Integer>\n\r"
                                 "<IntReg Name=\"FG_A_Reg\">\n"
                                 "<Length>4</Length>\n"
                                 "<AccessMode>WO</AccessMode>\n"
                                 "<pPort>DevicePort</pPort>\n"
                                 "<Sign>Signed</Sign>\n"
                                 "<Endianess>LittleEndian</Endianess>\n"
                                 "</IntReg>\n"
                                 "<Integer Name='FG_A'>\n"
                                 "<pValue>FG_A_Reg</pValue>\n"
                                 "<Min>0</Min>\n"
                                 "<Max>4294967294</Max>\n"
                                 "</Integer>\n\r"
                                 "<Category Name='Root' NameSpace='Standard' >\n"
                                 "<pFeature>CameraLink</pFeature>\n"
                                 "<pFeature>FG_A</pFeature>\n"
                                 "</Category>\n"
                                 "<Category Name='CameraLink'  >\n"
                                 "<pFeature>FG_B</pFeature>\n"
                                 "</Category>\n" +
                                 kFooter;
    ParameterInfoBuilderXML builder(set, applet, 0);
    // Starts non-empty, so equality shows that build replaces the output instead of appending to
    // it.
    std::string out = "left over";
    builder.build(out);
    EXPECT_EQ(out, expected);
    builder.build(out);
    EXPECT_EQ(out, expected) << "a second rendering files nothing twice";
}

TEST_F(XmlBuilderTest, FloatTextAndEnumerationGroups) {
    ParameterInfoNode* top = set.addCategoryNode(0, nullptr, "Trigger");
    // Only Min and Max appear in the Float element; the register is 8 bytes long, and the access
    // code 3 gives RW.
    set.addDoubleNode(top, "Input Debounce", "FG_TRIGGERIN_DEBOUNCE", 0.048, 1.512, 0.024, 3, 1, 1, "\xB5s", 300204,
                      0);
    // The quotes in the display name are escaped, the register is fixed at 4096 bytes, and the
    // access code 1 gives RO.
    set.addTextNode(top, "Load 'File'", "FG_LUT_CUSTOM_FILE", "*.lut", 1, 1, 1, "", 300000, 0);
    ParameterInfoNode* yesNo = set.addEnumNode(top, "Enable", "FG_ENABLE", 6, 7, 1, 1, "", 42, 0);
    setEnumEntry(&set, yesNo, 0, "Yes", 1, "FG_YES");
    setEnumEntry(&set, yesNo, 1, "No", 0, "FG_NO");
    // An entry with a null constant name is left out of the document.
    setEnumEntry(&set, yesNo, 2, "Unnamed", 2, nullptr);
    setEnumEntry(&set, yesNo, 3, "High", -5, "FG_HIGH");
    // Both entries hold -5, and only the later one, FG_<VERY>_HIGH, is rendered, with its name
    // escaped.
    setEnumEntry(&set, yesNo, 4, "Very high", -5, "FG_<VERY>_HIGH");
    // 0x7fffffff renders as 2147483647 and, as the largest value, sorts last.
    setEnumEntry(&set, yesNo, 5, "Max", 0x7fffffff, "FG_MAX");
    const std::string out = render();

    // Each excerpt runs to its group's "\n\r", so it covers the whole group and nothing after it.
    EXPECT_EQ(excerpt(out, "<FloatReg", "\n\r"),
              "<FloatReg Name=\"FG_TRIGGERIN_DEBOUNCE_Reg\">\n"
              "<Address>300204</Address>\n"
              "<Length>8</Length>\n"
              "<AccessMode>RW</AccessMode>\n"
              "<pPort>DevicePort</pPort>\n"
              "<Endianess>LittleEndian</Endianess>\n"
              "</FloatReg>\n"
              "<Float Name=\"FG_TRIGGERIN_DEBOUNCE\">\n"
              "<Description>Input Debounce</Description>\n"
              "<pValue>FG_TRIGGERIN_DEBOUNCE_Reg</pValue>\n"
              "<Min>0.048</Min>\n"
              "<Max>1.512</Max>\n"
              "</Float>\n\r");
    EXPECT_EQ(excerpt(out, "<StringReg", "\n\r"),
              "<StringReg Name=\"FG_LUT_CUSTOM_FILE\">\n"
              "<Description>Load &apos;File&apos;</Description>\n"
              "<Address>300000</Address>\n"
              "<Length>4096</Length>\n"
              "<AccessMode>RO</AccessMode>\n"
              "<pPort>DevicePort</pPort>\n"
              "</StringReg>\n\r");
    // Entries by signed value, the last of equal values winning, without the
    // entry that has no constant name.
    EXPECT_EQ(excerpt(out, "<Enumeration", "\n\r"),
              "<Enumeration Name='FG_ENABLE'>\n"
              "<Description>Enable</Description>\n"
              "<EnumEntry Name=\"FG_&lt;VERY&gt;_HIGH\">\n<Value>-5</Value>\n</EnumEntry>\n"
              "<EnumEntry Name=\"FG_NO\">\n<Value>0</Value>\n</EnumEntry>\n"
              "<EnumEntry Name=\"FG_YES\">\n<Value>1</Value>\n</EnumEntry>\n"
              "<EnumEntry Name=\"FG_MAX\">\n<Value>2147483647</Value>\n</EnumEntry>\n"
              "<pValue>FG_ENABLE_Reg</pValue>\n"
              "</Enumeration>\n"
              "\n"
              "<IntReg Name=\"FG_ENABLE_Reg\">\n"
              "<Address>42</Address>\n"
              "<Length>4</Length>\n"
              "<AccessMode>RW</AccessMode>\n"
              "<pPort>DevicePort</pPort>\n"
              "<Sign>Unsigned</Sign>\n"
              "<Endianess>LittleEndian</Endianess>\n"
              "</IntReg>\n\r");
    EXPECT_EQ(out.find("\xB5"), std::string::npos) << "units are not part of the document";
}

TEST_F(XmlBuilderTest, DoublesWithTwelveSignificantDigits) {
    // The texts match %.12g formatting: trailing zeros are dropped, 499.99999999999994 rounds to
    // 500, and an exponent appears for 1e-7 and for 1.23e14, whose exponent 14 is at least 12, but
    // not for 34000000.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.048, "0.048"},
        {34000000.0, "34000000"},
        {0.0291038304567337, "0.0291038304567"},
        {499.99999999999994, "500"},
        {-2.5, "-2.5"},
        {0.0, "0"},
        {1e-7, "1e-07"},
        {123456789012345.0, "1.23456789012e+14"},
    };
    for (const auto& c : cases) {
        // resetPort(0) before each case leaves this case's node as the one whose Min the excerpt
        // reads.
        set.resetPort(0);
        set.addDoubleNode(set.addCategoryNode(0, nullptr, "C"), "D", "FG_D", c.value, 1.0, 0.5, 3, 1, 1, "", 1, 0);
        EXPECT_EQ(excerpt(render(), "<Min>", "\n"), std::string("<Min>") + c.text + "</Min>\n") << c.text;
    }
}

// Nothing of a skipped node reaches the document: no group, no pFeature, and
// no category that would hold only skipped nodes.
TEST_F(XmlBuilderTest, SkippedNodesLeaveOnlyTheEmptyRootCategory) {
    ParameterInfoNode* registers = set.addCategoryNode(0, nullptr, "Direct Register Access");
    set.addUInt32Node(registers, "R", "DRA_R", 0, 255, 1, 3, 1, 1, "", 1000001, 0);
    ParameterInfoNode* deeper = set.addCategoryNode(0, registers, "Deeper");
    // Deeper and Deepest end up holding only a skipped double array, and Empty holds nothing, so
    // none of them gets a Category element.
    ParameterInfoNode* deepest = set.addCategoryNode(0, deeper, "Deepest");
    ParameterInfoNode* values = set.addCategoryNode(0, nullptr, "Values");
    // FG_HIDDEN differs from the nodes rendered in the other tests only in the argument before the
    // unit, which is 0 here. The other nodes are arrays, a double array, 64-bit values and the
    // DRA_R register, and every one of them is left out.
    set.addUInt32Node(values, "Hidden", "FG_HIDDEN", 0, 1, 1, 3, 1, 0, "", 1, 0);
    set.addArrayNode(values, "Lut", "FG_LUT", 16, 0, 4095, 1, 3, 1, 1, "", 2, 0);
    set.addArrayNodeKind13(values, "Lut13", "FG_LUT13", 16, 0, 4095, 1, 3, 1, 1, "", 3, 0);
    set.addDoubleArrayNode(deepest, "Gains", "FG_GAINS", 4, 0.0, 1.0, 0.5, 3, 1, 1, "", 4, 0);
    set.addUInt64Node(values, "Pixel", "FG_PIXEL", 0, 1, 1, 3, 2, 1, "", 5, 0);
    set.addInt64Node(values, "Offset", "FG_OFFSET", -1, 1, 1, 3, 2, 1, "", 6, 0);
    set.addCategoryNode(0, nullptr, "Empty");

    // Only the Root element remains, and it has no pFeature.
    EXPECT_EQ(render(), kHeader + "<Category Name='Root' NameSpace='Standard' >\n</Category>\n" + kFooter);
}

// Categories are filed by their filtered shown name, whatever their depth:
// equal names share one element listing their features in filing order.
TEST_F(XmlBuilderTest, CategoriesOfOneNameShareOneElement) {
    ParameterInfoNode* older = set.addCategoryNode(0, nullptr, "Acquisition");
    // Statistics nested two levels down, the top-level Statistics and "Stat-istics!" all filter to
    // one name and share one element. Inner holds only a category filed under that name, so it
    // gets no element and is not listed in Acquisition.
    ParameterInfoNode* deep = set.addCategoryNode(0, set.addCategoryNode(0, older, "Inner"), "Statistics");
    set.addUInt32Node(deep, "Lost", "FG_LOST", 0, 9, 1, 1, 1, 1, "", 1, 0);
    set.addUInt32Node(older, "Len", "FG_LEN", 0, 9, 1, 1, 1, 1, "", 2, 0);
    ParameterInfoNode* newer = set.addCategoryNode(0, nullptr, "Statistics");
    set.addUInt32Node(newer, "Fill", "FG_FILL", 0, 9, 1, 1, 1, 1, "", 3, 0);
    ParameterInfoNode* spelled = set.addCategoryNode(0, nullptr, "Stat-istics!");
    set.addUInt32Node(spelled, "Rate", "FG_RATE", 0, 9, 1, 1, 1, 1, "", 4, 0);

    const std::string out = render();
    // Root lists each filed name once, and Statistics lists its features newest first, whichever
    // of the three categories they were added to.
    EXPECT_EQ(excerpt(out, "<Category Name='Root'", "<Port"),
              "<Category Name='Root' NameSpace='Standard' >\n"
              "<pFeature>Statistics</pFeature>\n"
              "<pFeature>Acquisition</pFeature>\n"
              "</Category>\n"
              "<Category Name='Statistics'  >\n"
              "<pFeature>FG_RATE</pFeature>\n"
              "<pFeature>FG_FILL</pFeature>\n"
              "<pFeature>FG_LOST</pFeature>\n"
              "</Category>\n"
              "<Category Name='Acquisition'  >\n"
              "<pFeature>FG_LEN</pFeature>\n"
              "</Category>\n"
              "<Port");
}

TEST_F(XmlBuilderTest, EachPortRendersItsOwnTree) {
    // The two nodes differ only in their port arguments, and each render must show its own port's
    // feature and not the other's.
    set.addUInt32Node(set.addCategoryNode(0, nullptr, "Zero"), "A", "FG_PORT0", 0, 1, 1, 1, 1, 1, "", 1, 0);
    set.addUInt32Node(set.addCategoryNode(1, nullptr, "One"), "A", "FG_PORT1", 0, 1, 1, 1, 1, 1, "", 1, 1);
    const std::string zero = render(0);
    const std::string one = render(1);
    EXPECT_NE(zero.find("FG_PORT0"), std::string::npos);
    EXPECT_EQ(zero.find("FG_PORT1"), std::string::npos);
    EXPECT_NE(one.find("<pFeature>FG_PORT1</pFeature>"), std::string::npos);
    EXPECT_EQ(one.find("FG_PORT0"), std::string::npos);
}

// A layer may clear texts of a record after adding it; they read as empty.
TEST_F(XmlBuilderTest, MissingTextsOfARecordReadAsEmpty) {
    ParameterInfoNode* top = set.addCategoryNode(0, nullptr, "Top");
    ParameterInfoNode* node = set.addUInt32Node(top, "Shown", "FG_X", 0, 1, 0, 1, 1, 1, "", 9, 0);
    node->parameterName = nullptr;  // the set keeps the texts' room until it goes
    node->displayName = nullptr;
    top->displayName = nullptr;
    const std::string out = render();
    // A null parameter name renders as empty text, so the element is Name='' and the pValue is
    // "_Reg"; a null category display name gives Root an empty pFeature.
    EXPECT_NE(out.find("<Integer Name=''>\n<pValue>_Reg</pValue>\n"), std::string::npos);
    EXPECT_NE(out.find("<Category Name='Root' NameSpace='Standard' >\n<pFeature></pFeature>\n"), std::string::npos);
}

}  // namespace
