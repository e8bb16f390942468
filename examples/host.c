/* A host against the installed package: opens Orvalin on the simulated
 * board, sets a parameter, saves the configuration, changes the parameter,
 * loads the file and reads the saved value back. Usage: host [FILE.wqf] */
#include <stdio.h>

#include "velk/fg_applet.h"

/* Runs an export that answers 0 on success; on failure prints the call with
 * its code and goes to the end, where the instance is closed. */
#define CHECK(call)                                               \
    do {                                                          \
        code = (call);                                            \
        if (code != 0) {                                          \
            fprintf(stderr, "%s failed: %d\n", #call, (int)code); \
            goto done;                                            \
        }                                                         \
    } while (0)

int main(int argc, char** argv) {
    /* A configuration file's name must contain ".wqf". */
    const char* file = argc > 1 ? argv[1] : "host.wqf";
    static int board; /* on the simulated board any handle serves */
    const char* name = NULL;
    int32_t code = 0, width = 0, value = 0;

    /* The handle cell: every export but Info takes its address. */
    FgHandleCell cell = Std_entry(&board, &code, 0); /* flags 0: apply the defaults */
    if (cell == NULL) {
        fprintf(stderr, "Std_entry failed: %d\n", (int)code);
        return 1;
    }
    CHECK(Info(4176, 0, 0, NULL, &name)); /* 4176: the applet's name */

    /* Ids are looked up by name; a negative answer is an error code. */
    width = Fg_getParameterIdByName(&cell, "FG_WIDTH");
    CHECK(width < 0 ? width : 0);
    value = 1000; /* port 0, value type 1: int32 */
    CHECK(Fg_setParameterWithType(&cell, width, &value, 0, FG_VALUE_TYPE_INT32));
    CHECK(Fg_saveConfig(&cell, file));

    value = 1024;
    CHECK(Fg_setParameterWithType(&cell, width, &value, 0, FG_VALUE_TYPE_INT32));
    CHECK(Fg_loadConfig(&cell, file)); /* brings the saved 1000 back */
    CHECK(Fg_getParameterWithType(&cell, width, &value, 0, FG_VALUE_TYPE_INT32));
    printf("%s: FG_WIDTH %d after loading %s\n", name, (int)value, file);

done:
    Fg_FreeGrabber(&cell);
    return code == 0 ? 0 : 1;
}
