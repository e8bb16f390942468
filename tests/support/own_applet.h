// The fixture of an applet's own tests: the applet its test directory is
// named for (VELK_OWN_APPLET, which velk_applet_tests defines), opened by
// name through its exports on the simulated board.
#pragma once

#include "named_applet.h"

namespace velk::test {

class OwnAppletFixture : public NamedAppletFixture {
protected:
    OwnAppletFixture() : NamedAppletFixture(VELK_OWN_APPLET) {}
};

}  // namespace velk::test
