// An applet's handler families bound together: the handler sets its
// dispatch takes handlers from and the hooks of start-up and saving, checked
// against its parameter rows when the applet names them. An applet lists its
// lookup table and camera simulator first (the hooks and the checks read
// them), then its other families.
#pragma once

#include "engine/applet_base.h"
#include "engine/parameter_table.h"
#include "image_path/lookup_table.h"

namespace velk::applets {

// `kIdleTriggerGenerators` brings a camera's trigger generators to their
// idle state at start-up (nullptr without an area trigger); a configuration
// file keeps the simulator's computed values.
template <class Parameters, class LookupTable, class Simulator, auto kIdleTriggerGenerators, class... Others>
struct AppletFamilies {
    static constexpr HandlerSet kSets[] = {LookupTable::kBindings, Simulator::kBindings, Others::kBindings...};
    // Each dispatch row that needs a handler has exactly one.
    static_assert(handlersFitRows(Parameters::kParameters, kSets, true));
    static_assert(lutShadowFits(LookupTable::kConfig, Parameters::kShadowFields),
                  "a LUT shadow of another size than its table");
    static constexpr AppletHandlers kHandlers{kSets, kIdleTriggerGenerators, &Simulator::configValue};
};

}  // namespace velk::applets
