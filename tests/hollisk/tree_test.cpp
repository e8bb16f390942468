// Hollisk's parameter-info tree, walked the way a host walks it: every
// category and node of its port in the order of creation, with each node's
// id, kind, flags, limits, unit and entries as the catalogue lists them
// (tests/data/hollisk_tree.txt), its census, and the GenICam rendering of
// the port checked by xmllint.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "data_lines.h"
#include "hollisk_fixture.h"
#include "info_walk.h"

namespace {

using velk::test::HolliskFixture;

// A double as the catalogue writes it: a whole number in digits, anything
// else in the fewest digits that read back as the same double.
std::string shortest(double value) {
    if (value == std::floor(value) && std::fabs(value) < 1e15) return std::to_string(static_cast<std::int64_t>(value));
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

std::string escaped(const char* text) {
    std::string out;
    for (const char* c = text; c != nullptr && *c != '\0'; ++c) {
        const auto byte = static_cast<unsigned char>(*c);
        if (byte < 0x80) {
            out += *c;
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            out += hex;
        }
    }
    return out;
}

// A node as one line of the catalogue file: "C <path>" for a category,
// "N <display name> | <name> | <id> | <kind> | a/b/c | <limits> | <unit> |
// <entries or text>" for a value node. A category's own nodes follow its
// sub-categories, so the category of a node is the last one above it or one
// of that one's parents.
std::string line(const ParameterInfoNode* node) {
    std::string limits;
    std::string rest;
    switch (node->kind) {
        case PNK_UINT32:
            limits = std::to_string(static_cast<std::uint32_t>(node->u.int32Range.min)) + " " +
                     std::to_string(static_cast<std::uint32_t>(node->u.int32Range.max)) + " " +
                     std::to_string(static_cast<std::uint32_t>(node->u.int32Range.inc));
            break;
        case PNK_UINT64:
            limits = std::to_string(static_cast<std::uint64_t>(node->u.int64Range.min)) + " " +
                     std::to_string(static_cast<std::uint64_t>(node->u.int64Range.max)) + " " +
                     std::to_string(static_cast<std::uint64_t>(node->u.int64Range.inc));
            break;
        case PNK_DOUBLE:
            limits = shortest(node->u.doubleRange.min) + " " + shortest(node->u.doubleRange.max) + " " +
                     shortest(node->u.doubleRange.inc);
            break;
        case PNK_ARRAY32:
            limits = std::to_string(node->u.array32.count) + " " + std::to_string(node->u.array32.min) + " " +
                     std::to_string(node->u.array32.max);
            break;
        case PNK_ENUM:
            for (std::int32_t i = 0; i < node->u.enumeration.entryCount; ++i) {
                if (i > 0) rest += "; ";
                rest += std::string(node->u.enumeration.entryNames[i]) + "=" +
                        std::to_string(node->u.enumeration.entryValues[i]) + "/" +
                        node->u.enumeration.entryDescriptions[i];
            }
            break;
        case PNK_TEXT: rest = node->u.text.text != nullptr ? node->u.text.text : ""; break;
        default: break;
    }
    return "N " + std::string(node->displayName) + " | " + node->parameterName + " | " + std::to_string(node->id) +
           " | " + std::to_string(node->kind) + " | " + std::to_string(node->accessFlags) + "/" +
           std::to_string(node->flagB) + "/" + std::to_string(node->flagC) + " | " + limits + " | " +
           escaped(node->unit) + " | " + rest;
}

void describe(const ParameterInfoNode* node, const std::string& parent, std::vector<std::string>& out) {
    if (node->kind != PNK_CATEGORY) {
        out.push_back(line(node));
        return;
    }
    const std::string path = parent.empty() ? node->displayName : parent + " > " + node->displayName;
    out.push_back("C " + path);
    for (std::int32_t i = 0; i < node->u.category.childCount; ++i) describe(node->u.category.children[i], path, out);
}

class HolliskTreeTest : public velk::test::AppletTreeTest<HolliskFixture> {
protected:
    std::vector<std::string> catalogue(int number) {
        std::vector<const ParameterInfoNode*> tops;
        for (const ParameterInfoNode* top = api.Fg_getParameterInfo(&cell, number); top != nullptr;
             top = top->nextRoot) {
            tops.insert(tops.begin(), top);  // the newest comes first
        }
        std::vector<std::string> out;
        for (const ParameterInfoNode* top : tops) describe(top, "", out);
        return out;
    }
};

// The catalogue as the tree holds it before the defaults: only start-up's
// reading of the design has lowered the simulator's pixel frequency to what
// four pixels per 8 ns allow.
TEST_F(HolliskTreeTest, ThePortHoldsTheCatalogueInOrder) {
    std::vector<std::string> expected = velk::test::dataLines("hollisk_tree.txt");
    ASSERT_EQ(expected.size(), 184u);  // 31 categories, 153 nodes
    const std::string frequency = " | FG_CAMERASIMULATOR_PIXEL_FREQUENCY | ";
    for (std::string& row : expected) {
        if (row.find(frequency) == std::string::npos) continue;
        const std::string table = " 0 4000 ";
        const std::size_t at = row.find(table);
        ASSERT_NE(at, std::string::npos) << row;
        row.replace(at, table.size(), " 0 499.99999999999994 ");
    }
    const std::vector<std::string> actual = catalogue(0);
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(actual[i], expected[i]) << "row " << i;
    EXPECT_EQ(api.Fg_getParameterInfo(&cell, 1), nullptr);
}

// Every SDK name but the seven the library answers has a node on the one
// port; thirteen categories stand at the top.
TEST_F(HolliskTreeTest, TheCensusOfThePort) {
    const velk::test::InfoWalk walk = port(0);
    velk::test::expectPortCensus(walk, 0,
                                 {.categories = 31,
                                  .values = 153,
                                  .kinds = {{PNK_UINT32, 56}, {PNK_ENUM, 57}, {PNK_TEXT, 8}, {PNK_DOUBLE, 27},
                                            {PNK_ARRAY32, 3}, {PNK_UINT64, 2}},
                                  .access = {{1, 49}, {3, 10}, {7, 94}},
                                  .flagB = {{1, 122}, {2, 31}}});
    EXPECT_EQ(walk.tops.size(), 13u);
    velk::test::expectNodesAreTheRegistryLessTheLibraryAnsweredNames(api, cell, walk, 160);
}

TEST_F(HolliskTreeTest, XmlOfThePortIsWellFormed) {
    std::string document;
    ASSERT_NO_FATAL_FAILURE(velk::test::fetchPortXml(api, cell, 0, document));
    for (const char* name : {"FG_BAYERINIT", "GreenFollowedByRed", "FG_SCALINGFACTOR_BLUE", "FG_COL48"}) {
        EXPECT_NE(document.find(name), std::string::npos) << name;
    }
    if (!velk::test::haveXmllint()) GTEST_SKIP() << "xmllint is not installed";
    velk::test::expectWellFormedXml(document, "velk_HolliskTreeTest_port0.xml");
}

}  // namespace
