// Rendering the GenICam description of a port of a few hundred nodes, the
// size of a full applet's tree.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "parameter_info.h"
#include "wrapper.h"
#include "xml_builder.h"
#include "detached_applet.h"

namespace {

using velk::framework::AppletDefinition;
using velk::framework::FgCqWrapperImpl;
using velk::framework::ParameterInfoBuilderXML;
using velk::framework::ParameterInfoSet;

const AppletDefinition kDefinition = velk::test::detachedApplet("BenchApplet", "Norvanta GmbH", "1.0", 1);


// 10 top-level categories, each with 2 sub-categories of 15 nodes of every
// kind the document describes (integers, doubles, texts, enumerations) plus
// a few it skips: 330 nodes.
int buildTree(ParameterInfoSet& set) {
    // Ids start at 100 and rise by one per leaf, so the 300 leaves take ids 100 to 399.
    int id = 100;
    // Counts the categories as well as the leaves: 10 top-level, 20 sub-categories and 300 leaves
    // give the 330 returned.
    int nodes = 0;
    for (int top = 0; top < 10; ++top) {
        // Each top-level category hangs from the root, with a null parent; its sub-categories name
        // it as their parent.
        ParameterInfoNode* category = set.addCategoryNode(0, nullptr, ("Group " + std::to_string(top)).c_str());
        ++nodes;
        for (int sub = 0; sub < 2; ++sub) {
            // Every third sub-category shares its name, as statistics do.
            const std::string subName = sub == 1 && top % 3 == 0 ? "Statistics" : "Unit " + std::to_string(sub);
            ParameterInfoNode* parent = set.addCategoryNode(0, category, subName.c_str());
            ++nodes;
            for (int k = 0; k < 15; ++k, ++nodes, ++id) {
                const std::string name = "FG_PARAMETER_" + std::to_string(id);
                // The label holds "<" and "&", characters that XML text cannot carry as they are,
                // so every rendered label contains both.
                const std::string shown = "Parameter <" + std::to_string(id) + "> & more";
                // With k from 0 to 14, each of the five kinds comes three times per sub-category,
                // which makes 60 of each kind in the tree.
                switch (k % 5) {
                    case 0:
                        set.addUInt32Node(parent, shown.c_str(), name.c_str(), 0, -2, 4, 7, 1, 1, "pixel", id, 0);
                        break;
                    case 1:
                        set.addDoubleNode(parent, shown.c_str(), name.c_str(), 0.0291038304567337, 12500000.0, 0.0, 7,
                                          1, 1, "Hz", id, 0);
                        break;
                    case 2: {
                        ParameterInfoNode* e = set.addEnumNode(parent, shown.c_str(), name.c_str(), 6, 7, 1, 1, "",
                                                               id, 0);
                        // Six entries whose values run from 5 down to 0, opposite to their
                        // positions.
                        for (int entry = 0; entry < 6; ++entry) {
                            velk::framework::setEnumEntry(&set, e, entry, "Entry", 5 - entry,
                                                          ("FG_ENTRY_" + std::to_string(entry)).c_str());
                        }
                        break;
                    }
                    case 3: set.addTextNode(parent, shown.c_str(), name.c_str(), "*.lut", 7, 1, 1, "", id, 0); break;
                    default:
                        set.addArrayNode(parent, shown.c_str(), name.c_str(), 4096, 0, 4095, 1, 7, 1, 1, "", id, 0);
                        break;
                }
            }
        }
    }
    return nodes;
}

void BM_RenderPortXml(benchmark::State& state) {
    auto applet = std::make_unique<FgCqWrapperImpl>(kDefinition);
    // The set is taken by reference from the applet, so the applet must outlive every use of the
    // set below.
    ParameterInfoSet& set = applet->getParameterInfoSet();
    const int nodes = buildTree(set);
    std::string document;
    for (auto _ : state) {
        // A new builder renders the port into the same string on every iteration; only the last
        // rendering is left for the counters.
        ParameterInfoBuilderXML(set, *applet, 0).build(document);
        benchmark::DoNotOptimize(document.data());
    }
    state.counters["nodes"] = nodes;
    state.counters["bytes"] = static_cast<double>(document.size());
    // Iterations times the size of one rendering, so the report gives the rendering rate in bytes
    // per second.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(document.size()));
}
BENCHMARK(BM_RenderPortXml);

}  // namespace

BENCHMARK_MAIN();
