/*
 * Collects the family suites' applet records in one shared list, kept sorted by name, and hands
 * out copies of it.
 */
#include "applet_traits.h"

#include <algorithm>
#include <cstring>

namespace velk::test {

namespace {
// A function-local static, so registrations made during other files' static initialization find
// the list already built.
std::vector<const AppletTraits*>& registry() {
    static std::vector<const AppletTraits*> applets;
    return applets;
}
}  // namespace

bool registerApplet(const AppletTraits& applet) {
    auto& applets = registry();
    applets.push_back(&applet);
    // Re-sorting on each registration keeps the name order whatever order the records arrive in; a
    // record registered twice stays twice.
    std::sort(applets.begin(), applets.end(),
              [](const AppletTraits* a, const AppletTraits* b) { return std::strcmp(a->name, b->name) < 0; });
    return true;
}

std::vector<const AppletTraits*> allApplets() { return registry(); }

}  // namespace velk::test
