// The settings store ("inspect.conf") on arbitrary files: never a crash, and
// every key it lists can be read back.
#include <cstdlib>

#include "fuzz_input.h"
#include "settings_store.h"

using velk::templates::platform::SettingsStore;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const velk::fuzz::InputFile input("settings_store_fuzz");
    if (!input.write(data, size)) return 0;
    const std::string& path = input.path();

    SettingsStore sections(true, true);
    if (sections.load(path, false, true)) {
        for (const char* section : {"Orvalin", "TestApplet", ""}) {
            for (const std::string& key : sections.listKeys(section)) {
                bool found = false;
                sections.get(std::string(section) + "::" + key, &found);
                if (!found) std::abort();
            }
        }
    }
    SettingsStore flat(false, false);
    flat.load(path, true, false);
    bool found = false;
    flat.get("VELK_ENABLE_DCQA", &found);
    return 0;
}
