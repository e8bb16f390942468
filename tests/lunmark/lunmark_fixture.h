// Opens the built Lunmark library through its exports on the simulated
// board, and reads what the applet logged at level 4 and above meanwhile.
#pragma once

#include "named_applet.h"

namespace velk::test {

class LunmarkFixture : public NamedAppletFixture {
protected:
    LunmarkFixture() : NamedAppletFixture("Lunmark") {}
};

}  // namespace velk::test
