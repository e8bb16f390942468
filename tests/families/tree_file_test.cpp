// An applet's parameter-info trees against its tree file in tests/data
// (<applet>_tree.txt, the lines of tree_lines.h): port 0 as the file lists
// it, in the order of creation, every further port the same but where the
// area trigger mode offers a second camera's synchronized mode, and every
// value node carrying its port's number.
#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "family_fixture.h"
#include "tree_lines.h"

namespace {

using velk::test::AppletUnderTest;

class TreeFileFamily : public AppletUnderTest {
protected:
    // The trees as a host finds them after an open without the defaults and
    // without direct register or CQ access.
    void SetUp() override {
        AppletUnderTest::SetUp();
        ASSERT_EQ(open(1), 0);
    }
    static std::string fileName() {
        std::string name = applet().name;
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return name + "_tree.txt";
    }

    const velk::test::ScopedEnv noDra_{"VELK_ENABLE_DRA", nullptr};
    const velk::test::ScopedEnv noDcqa_{"VELK_ENABLE_DCQA", nullptr};
};

TEST_P(TreeFileFamily, EachPortHoldsTheTreeOfItsFile) {
    const std::vector<std::string> first = velk::test::treeLines(api.Fg_getParameterInfo(&cell, 0));
    EXPECT_EQ(first, velk::test::treeFile(fileName()));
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
