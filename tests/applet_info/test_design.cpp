// The embedded design image that an applet library gets from the build;
// this test executable is not an applet, so it defines a small one.
#include <cstddef>

extern "C" const unsigned char velk_embedded_hap[] = {'t', 'e', 's', 't', ' ', 'd', 'e', 's', 'i', 'g', 'n', 0};
extern "C" const std::size_t velk_embedded_hap_size = sizeof(velk_embedded_hap);
