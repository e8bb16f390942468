// The test applet's configuration keys.
#include "test_applet.h"

namespace velk::testapplet {

bool TestApplet::loadConfiguration(framework::Fg_ConfigFileParser*) { return true; }

void TestApplet::saveConfiguration(framework::Fg_ConfigFileParser*) {}

}  // namespace velk::testapplet
