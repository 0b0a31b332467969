#pragma once
// TestQuanzhongLayer: tries out the game's weighted draw. Five categories with a typed weight
// each (a text that is no number weighs 0; a fractional weight counts its whole part); a batch of
// 1, 100 or 1000 draws keeps the total the first draw used for the rest of the batch, and every
// category's label then shows how often it came out in that batch.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/views/test/TestLayerBase.h"

namespace eng {
class EditBox;
class Label;
}  // namespace eng

namespace mj {

class TestQuanzhongLayer : public TestLayerBase {
 public:
  static constexpr const char* kViewName = "test.ui.TestQuanzhongLayer";
  static constexpr std::size_t kCategories = 5;
  static constexpr int kMaxWeightLength = 5;

  explicit TestQuanzhongLayer(Value params) : TestLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestQuanzhongLayer"; }
  void init() override;

  // The five typed weights.
  std::vector<std::int64_t> weights() const;
  // One batch of `draws` draws; the labels show its counts.
  void drawBatch(int draws);

  const std::shared_ptr<eng::EditBox>& getWeightBox(std::size_t i) const { return boxes_.at(i); }
  const std::shared_ptr<eng::Label>& getCountLabel(std::size_t i) const { return counts_.at(i); }

 private:
  std::array<std::shared_ptr<eng::EditBox>, kCategories> boxes_{};
  std::array<std::shared_ptr<eng::Label>, kCategories> counts_{};
};

}  // namespace mj
