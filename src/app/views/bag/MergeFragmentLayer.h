#pragma once
// MergeFragmentLayer ("bag.MergeFragmentLayer"): the popup in which the player turns fragments
// into the item they make, built from {data = the fragment's bag entry}; nothing is built without
// an entry or without a merge rule for the fragment.
//
// "合成<item>" over the fragment's icon with "held/needed" (green once the fragments cover one
// merge, red otherwise), the merge picture, and the made item with its count per merge and its
// name; when more than one merge is possible, "最大合成:" with what all of them make ("天" for a
// timed item, "个" otherwise). A fragment that may be merged all at once, with more than one merge
// possible, offers "合成一个" and "全部合成"; otherwise one "合  成". The buttons stay enabled: the
// answer refuses a merge the fragments do not cover. The close button, a touch outside the frame
// and the back key report mergeFragmentLayerDidClickedClose; a target without the report for a
// button hides the popup at once.

#include <cstdint>
#include <memory>

#include "app/models/bag/BagRecords.h"
#include "app/uikit/AlertFrameNode.h"
#include "app/uikit/AlertLayerBase.h"
#include "platform/value/Value.h"

namespace eng {
class Label;
}

namespace mj {

class MergeData;
class MergeFragmentLayer;
class RZButton;

inline constexpr const char* kMergeFragmentView = "bag.MergeFragmentLayer";

class MergeFragmentLayerDidClickedMerge {
 public:
  virtual ~MergeFragmentLayerDidClickedMerge() = default;
  virtual void mergeFragmentLayerDidClickedMerge(MergeFragmentLayer& popup) = 0;
};
class MergeFragmentLayerDidClickedBatchHe {
 public:
  virtual ~MergeFragmentLayerDidClickedBatchHe() = default;
  virtual void mergeFragmentLayerDidClickedBatchHe(MergeFragmentLayer& popup) = 0;
};
class MergeFragmentLayerDidClickedClose {
 public:
  virtual ~MergeFragmentLayerDidClickedClose() = default;
  virtual void mergeFragmentLayerDidClickedClose(MergeFragmentLayer& popup) = 0;
};

// What a fragment entry and its rule come to.
struct MergeFigures {
  std::int64_t held = 0;
  std::int64_t needed = 0;
  std::int64_t possible = 0;  // whole merges the fragments cover
};
MergeFigures mergeFigures(const BagItemData& entry, const MergeData& rule);

class MergeFragmentLayer : public AlertLayerBase, public FrameNodeDidClickedClose {
 public:
  static constexpr eng::Size kSize{600, 420};
  static constexpr eng::Color3B kEnough{0x27, 0x74, 0x00};
  static constexpr const char* kMergePicture = "#bag_merge_arrow.png";

  static std::shared_ptr<MergeFragmentLayer> create(const Value& params) {
    return makeView<MergeFragmentLayer>(params);
  }
  explicit MergeFragmentLayer(Value params) : params_(std::move(params)) {}
  const char* getDescription() const override { return "MergeFragmentLayer"; }
  void init() override;

  void mergeOnClicked(RZButton& button);
  void batchOnClicked(RZButton& button);
  void close() override;
  void frameNodeDidClickedClose(NodeBase&) override { close(); }

  const std::shared_ptr<BagItemData>& getData() const { return data_; }
  const std::shared_ptr<MergeData>& getMergeData() const { return rule_; }
  const MergeFigures& getFigures() const { return figures_; }
  const std::shared_ptr<RZButton>& getMergeButton() const { return merge_; }
  const std::shared_ptr<RZButton>& getBatchButton() const { return batch_; }
  const std::shared_ptr<eng::Label>& getHeldLabel() const { return heldLabel_; }
  const std::shared_ptr<eng::Label>& getNeededLabel() const { return neededLabel_; }
  // Empty when one merge at most is possible.
  const std::shared_ptr<eng::Label>& getMaxLabel() const { return maxLabel_; }

 private:
  Value params_;
  std::shared_ptr<BagItemData> data_;
  std::shared_ptr<MergeData> rule_;
  MergeFigures figures_;
  std::shared_ptr<RZButton> merge_;
  std::shared_ptr<RZButton> batch_;
  std::shared_ptr<eng::Label> heldLabel_;
  std::shared_ptr<eng::Label> neededLabel_;
  std::shared_ptr<eng::Label> maxLabel_;
};

}  // namespace mj
