// Compiles against the installed headers and calls into the installed
// simulated platform: prints the write log's capacity.
#include <cstdio>

#include "velk/fg_applet.h"
#include "velk_sim.h"

int main() {
    velk_sim_reset();
    std::printf("write log capacity %zu\n", velk_sim_write_capacity());
    return 0;
}
