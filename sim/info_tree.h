// The parameter-info tree the frame-grabber library hands out for a session:
// the design's CQ parameters below nested categories, in the public
// ParameterInfoNode layout. The tree owns every node, name and child list.
#ifndef VELK_SIM_INFO_TREE_H
#define VELK_SIM_INFO_TREE_H

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "hap_image.h"
#include "slot.h"
#include "velk/fg_types.h"

namespace velk::sim {

class InfoTree {
public:
    // `values` holds the session's slot of each design parameter, by position;
    // text nodes carry the value they have now.
    InfoTree(const Design& design, const std::vector<Slot>& values);
    InfoTree(const InfoTree&) = delete;
    InfoTree& operator=(const InfoTree&) = delete;

    // The last top-level node added: its nextRoot leads to the one added
    // before it and so on, previousRoot back. Top-level nodes have no
    // parentName. Null when the design has no parameters.
    const ParameterInfoNode* root() const { return root_; }

private:
    struct Pending;
    ParameterInfoNode* emit(const std::vector<Pending>& all, size_t at, int32_t depth, char* parentName,
                            int32_t indexInParent, const std::vector<Slot>& values);
    void fillValue(ParameterInfoNode& node, const CqParam& param, const Slot& value);
    char* keep(std::string_view text);

    // Reserved for the whole tree, or kept in blocks: what was handed out
    // never moves.
    std::vector<ParameterInfoNode> nodes_;
    std::vector<std::unique_ptr<char[]>> textBlocks_;
    size_t textUsed_ = 0;
    std::vector<ParameterInfoNode*> childCells_;  // reserved for the whole tree
    char* empty_ = nullptr;
    ParameterInfoNode* root_ = nullptr;
};

}  // namespace velk::sim

#endif
