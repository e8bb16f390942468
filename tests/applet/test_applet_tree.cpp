// The test applet's parameter-info tree.
#include "test_applet.h"

namespace velk::testapplet {

void TestApplet::buildParameterInfo() {}

}  // namespace velk::testapplet
