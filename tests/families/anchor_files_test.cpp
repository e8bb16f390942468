// An applet's anchors as data files in tests/data, each read by one checker:
// its registry (<applet>_registry.txt: index, SDK name and id of every
// parameter, in index order), the help texts it states (<applet>_descriptions.txt:
// the SDK name, a tab, the text, on every port), the enumeration constants it
// states (<applet>_constants.txt: the name and what Info answers for it), the
// events it states (<applet>_events.txt) and its parameter-info trees (<applet>_tree.txt,
// the lines of tree_lines.h: port 0 as the file lists it, in the order of
// creation, every further port the same but where the area trigger mode
// offers a second camera's synchronized mode, and every value node carrying
// its port's number).
#include <cctype>
#include <cstdio>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data_lines.h"
#include "family_fixture.h"
#include "info_walk.h"
#include "shared_tree_nodes.h"
#include "tree_lines.h"

namespace {

using velk::test::AppletUnderTest;
using velk::test::dataLines;

// The lower-case name of the running test's applet.
std::string fileStem() {
    std::string name = ::testing::WithParamInterface<const velk::test::AppletTraits*>::GetParam()->name;
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

using RegistryFileFamily = AppletUnderTest;

// Every name sits at its index under its id and is found by name; there is
// no name after the last. Names in another case, the empty name and the
// help-text id are no registry names.
TEST_P(RegistryFileFamily, EveryNameSitsAtItsIndexUnderItsId) {
    ASSERT_EQ(open(1), 0);
    const std::int32_t count = api.Fg_getNrOfParameter(&cell);
    const std::vector<std::string> rows = dataLines(fileStem() + "_registry.txt");
    ASSERT_EQ(count, static_cast<std::int32_t>(rows.size()));
    for (const std::string& row : rows) {
        std::istringstream fields(row);
        std::int32_t index = -1;
        std::string name;
        std::int32_t id = 0;
        ASSERT_TRUE(fields >> index >> name >> id) << row;
        EXPECT_STREQ(api.Fg_getParameterName(&cell, index), name.c_str()) << index;
        EXPECT_EQ(api.Fg_getParameterId(&cell, index), id) << index;
        EXPECT_EQ(api.Fg_getParameterIdByName(&cell, name.c_str()), id) << name;
    }
    EXPECT_EQ(api.Fg_getParameterName(&cell, count), nullptr);
    EXPECT_EQ(lastError(), ErrBadArgument);
    for (const char* unknown : {"fg_timeout", "", "FG_PARAM_DESCR"}) {
        EXPECT_LT(api.Fg_getParameterIdByName(&cell, unknown), 0) << unknown;
    }
}

VELK_FAMILY_SUITE(RegistryFileFamily, dispatch);

class DescriptionFileFamily : public AppletUnderTest {
protected:
    // A parameter's help text as a host reads it: the name goes in, the text
    // comes back in its place.
    std::string helpText(const char* name, std::uint32_t port) {
        char buffer[2048] = {};
        std::snprintf(buffer, sizeof buffer, "%s", name);
        EXPECT_EQ(api.Fg_getParameterWithType(&cell, velk::applets::sdk::FG_PARAM_DESCR, buffer, port,
                                              FG_VALUE_TYPE_CHAR_PTR),
                  0)
            << name;
        return buffer;
    }
};

TEST_P(DescriptionFileFamily, EveryPortAnswersTheStatedHelpTexts) {
    const std::string name = fileStem() + "_descriptions.txt";
    if (!std::ifstream(std::string(VELK_SOURCE_DIR) + "/tests/data/" + name)) GTEST_SKIP() << "no help texts stated";
    ASSERT_EQ(open(1), 0);
    const std::vector<std::string> rows = dataLines(name);
    ASSERT_FALSE(rows.empty());
    for (const std::string& row : rows) {
        const std::size_t tab = row.find('\t');
        ASSERT_NE(tab, std::string::npos) << row;
        const std::string sdkName = row.substr(0, tab);
        for (std::uint32_t port : ports()) EXPECT_EQ(helpText(sdkName.c_str(), port), row.substr(tab + 1)) << sdkName;
    }
}

VELK_FAMILY_SUITE(DescriptionFileFamily, dispatch);

using ConstantFileFamily = AppletUnderTest;

TEST_P(ConstantFileFamily, InfoAnswersEveryStatedConstantByItsExactName) {
    const std::string name = fileStem() + "_constants.txt";
    if (!std::ifstream(std::string(VELK_SOURCE_DIR) + "/tests/data/" + name)) GTEST_SKIP() << "no constants stated";
    const std::vector<std::string> rows = dataLines(name);
    ASSERT_FALSE(rows.empty());
    for (const std::string& row : rows) {
        std::istringstream fields(row);
        std::string constant;
        std::int32_t value = 0;
        ASSERT_TRUE(fields >> constant >> value) << row;
        EXPECT_EQ(api.Info(4352, 0, 0, constant.data(), nullptr), value) << constant;
        // The name must be exact: with a blank after it, it is none.
        std::string blank = constant + " ";
        EXPECT_EQ(api.Info(4352, 0, 0, blank.data(), nullptr), -2070) << "'" << blank << "'";
    }
}

VELK_FAMILY_SUITE(ConstantFileFamily, dispatch);

using EventFileFamily = AppletUnderTest;

// Where an applet states every event (<applet>_events.txt: the SDK name and
// the design event it stands for, in the order of binding), each sits at
// the bit of its row and that bit names it.
TEST_P(EventFileFamily, EveryStatedEventHasTheBitOfItsRow) {
    const std::string name = fileStem() + "_events.txt";
    if (!std::ifstream(std::string(VELK_SOURCE_DIR) + "/tests/data/" + name)) GTEST_SKIP() << "no events stated";
    ASSERT_EQ(open(1), 0);
    const std::vector<std::string> rows = dataLines(name);
    ASSERT_EQ(rows.size(), applet().dispatch->events);
    for (std::size_t bit = 0; bit < rows.size(); ++bit) {
        std::istringstream fields(rows[bit]);
        std::string event;
        std::string designEvent;
        ASSERT_TRUE(fields >> event >> designEvent) << rows[bit];
        const std::uint64_t mask = std::uint64_t{1} << bit;
        EXPECT_EQ(api.Fg_getEventMask(&cell, event.c_str()), mask) << event;
        EXPECT_STREQ(api.Fg_getEventName(&cell, mask), event.c_str()) << designEvent;
    }
}

VELK_FAMILY_SUITE(EventFileFamily, dispatch);

class TreeFileFamily : public AppletUnderTest {
protected:
    // The trees as a host finds them after an open without the defaults and
    // without direct register or CQ access.
    void SetUp() override {
        AppletUnderTest::SetUp();
        ASSERT_EQ(open(1), 0);
    }
    static std::string fileName() { return fileStem() + "_tree.txt"; }

    const velk::test::ScopedEnv noDra_{"VELK_ENABLE_DRA", nullptr};
    const velk::test::ScopedEnv noDcqa_{"VELK_ENABLE_DCQA", nullptr};
};

TEST_P(TreeFileFamily, EachPortHoldsTheTreeOfItsFile) {
    const std::vector<std::string> first = velk::test::treeLines(api.Fg_getParameterInfo(&cell, 0));
    EXPECT_EQ(first, dataLines(fileName()));
    for (std::uint32_t port : ports()) {
        SCOPED_TRACE(port);
        const ParameterInfoNode* root = api.Fg_getParameterInfo(&cell, static_cast<std::int32_t>(port));
        velk::test::expectNodesOfPort(root, static_cast<std::int32_t>(port));
        const std::vector<std::string> lines = velk::test::treeLines(root);
        ASSERT_EQ(lines.size(), first.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].find("| FG_AREATRIGGERMODE |") != std::string::npos) continue;
            EXPECT_EQ(lines[i], first[i]);
        }
    }
    EXPECT_EQ(api.Fg_getParameterInfo(&cell, static_cast<std::int32_t>(applet().cameras)), nullptr);
}

// The root a host is handed is the newest top-level category and its links
// lead back to the oldest: the file lists them oldest first.
TEST_P(TreeFileFamily, TheRootIsTheNewestTopLevelCategory) {
    std::vector<std::string> tops;
    for (const std::string& line : dataLines(fileName())) {
        if (line.rfind("C ", 0) == 0 && line.find(" > ") == std::string::npos) tops.insert(tops.begin(), line.substr(2));
    }
    std::vector<std::string> chain;
    for (const ParameterInfoNode* top = api.Fg_getParameterInfo(&cell, 0); top != nullptr; top = top->nextRoot) {
        chain.push_back(top->displayName);
    }
    EXPECT_EQ(chain, tops);
}

// Every registry name has one node under its own id, but those the library
// answers, which have none; no node stands for anything else. Every value
// node names a unit, if only an empty one.
TEST_P(TreeFileFamily, NodesAreTheRegistryLessTheLibraryAnsweredNames) {
    const velk::test::InfoWalk walk = velk::test::walkPort(api.Fg_getParameterInfo(&cell, 0));
    std::size_t withNodes = 0;
    for (std::int32_t index = 0; index < api.Fg_getNrOfParameter(&cell); ++index) {
        const std::string name = api.Fg_getParameterName(&cell, index);
        const std::int32_t id = api.Fg_getParameterId(&cell, index);
        const auto node = walk.byName.find(name);
        if (velk::test::libraryAnswers(id)) {
            EXPECT_EQ(node, walk.byName.end()) << name;
            continue;
        }
        ++withNodes;
        ASSERT_NE(node, walk.byName.end()) << name;
        EXPECT_EQ(node->second->id, id) << name;
    }
    EXPECT_EQ(walk.values.size(), withNodes);
    for (std::uint32_t port : ports()) {
        for (const ParameterInfoNode* node :
             velk::test::walkPort(api.Fg_getParameterInfo(&cell, static_cast<std::int32_t>(port))).values) {
            EXPECT_NE(node->unit, nullptr) << node->parameterName << " on port " << port;
        }
    }
}

// Every node knows its index among its parent's children; a category also
// its depth below the top and its parent's name.
TEST_P(TreeFileFamily, EveryNodeKnowsItsPlace) {
    const auto below = [](const auto& self, const ParameterInfoNode* category) -> void {
        for (std::int32_t i = 0; i < category->u.category.childCount; ++i) {
            const ParameterInfoNode* child = category->u.category.children[i];
            if (child->kind != PNK_CATEGORY) {
                EXPECT_EQ(child->indexInParent, i) << child->parameterName;
                continue;
            }
            EXPECT_EQ(child->indexInParent, i) << child->displayName;
            EXPECT_EQ(child->depth, category->depth + 1) << child->displayName;
            EXPECT_STREQ(child->parentName, category->displayName) << child->displayName;
            self(self, child);
        }
    };
    for (std::uint32_t port : ports()) {
        for (const ParameterInfoNode* top = api.Fg_getParameterInfo(&cell, static_cast<std::int32_t>(port));
             top != nullptr; top = top->nextRoot) {
            EXPECT_EQ(top->depth, 0) << top->displayName;
            below(below, top);
        }
    }
    EXPECT_EQ(api.Fg_getParameterInfo(&cell, -1), nullptr);
}

// Every port offers the same enumeration entries, in table order, but for
// the area trigger mode, which offers "Synchronized" on a second camera's
// port alone.
TEST_P(TreeFileFamily, PortsDifferOnlyInTheAreaTriggerModesEntries) {
    const velk::test::InfoWalk first = velk::test::walkPort(api.Fg_getParameterInfo(&cell, 0));
    for (std::uint32_t port : ports()) {
        SCOPED_TRACE(port);
        const velk::test::InfoWalk walk =
            velk::test::walkPort(api.Fg_getParameterInfo(&cell, static_cast<std::int32_t>(port)));
        ASSERT_EQ(walk.values.size(), first.values.size());
        for (std::size_t i = 0; i < walk.values.size(); ++i) {
            const ParameterInfoNode* node = walk.values[i];
            if (node->kind != PNK_ENUM) continue;
            if (std::string(node->parameterName) == "FG_AREATRIGGERMODE") {
                EXPECT_EQ(velk::test::entries(node), velk::test::areaTriggerModeEntries(port > 0));
            } else {
                EXPECT_EQ(velk::test::entries(node), velk::test::entries(first.values[i])) << node->parameterName;
            }
        }
    }
}

VELK_FAMILY_SUITE(TreeFileFamily, dispatch);

}  // namespace
