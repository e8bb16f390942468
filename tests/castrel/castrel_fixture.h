// Opens the built Castrel library through its exports on the simulated
// board, and reads what the applet logged at level 4 and above meanwhile.
#pragma once

#include "named_applet.h"

namespace velk::test {

class CastrelFixture : public NamedAppletFixture {
protected:
    CastrelFixture() : NamedAppletFixture("Castrel") {}
};

}  // namespace velk::test
