// An applet's anchors as data files in tests/data, each read by one checker:
// its registry (<applet>_registry.txt: index, SDK name and id of every
// parameter, in index order), the help texts it states (<applet>_descriptions.txt:
// the SDK name, a tab, the text, on every port), the enumeration constants it
// states (<applet>_constants.txt: the name and what Info answers for it) and
// its parameter-info trees (<applet>_tree.txt,
// the lines of tree_lines.h: port 0 as the file lists it, in the order of
// creation, every further port the same but where the area trigger mode
// offers a second camera's synchronized mode, and every value node carrying
// its port's number).
#include <cctype>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data_lines.h"
#include "family_fixture.h"
#include "registry_checks.h"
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

using DescriptionFileFamily = velk::test::RegistryChecks<AppletUnderTest>;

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
    }
}

VELK_FAMILY_SUITE(ConstantFileFamily, dispatch);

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

VELK_FAMILY_SUITE(TreeFileFamily, dispatch);

}  // namespace
