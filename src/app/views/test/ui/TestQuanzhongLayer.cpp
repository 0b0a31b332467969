/*
 * Tries out weighted random picking: each category has an editable weight, and a button makes 1,
 * 100 or 1000 draws and shows how often each category came up. Tapping a button leads to
 * drawBatch, which reads the boxes through weights, draws, and then rewrites the count labels.
 * Nothing is carried from one batch to the next, so edited weights take effect at the next tap.
 */
#include "app/views/test/ui/TestQuanzhongLayer.h"

#include <cmath>

#include "app/engineExt/RandomHelpers.h"
#include "app/uikit/UiKit.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/widgets/EditBox.h"

namespace mj {

namespace {

// The starting weights add up to 100, so they read as percentages; the last two categories start
// at zero.
constexpr const char* kStartWeights[TestQuanzhongLayer::kCategories] = {"10", "80", "10", "0", "0"};
constexpr float kRowGap = 70.0f;
constexpr float kBoxWidth = 100.0f;
constexpr float kBoxHeight = 38.0f;

std::string countText(int count) { return "x " + std::to_string(count) + "次"; }

}  // namespace

void TestQuanzhongLayer::init() {
  TestLayerBase::init();
  addSecondBackdrop();
  const eng::Size screen = screenSize();
  const auto self = selfAs<TestQuanzhongLayer>();
  float y = screen.height - kTitleBand - 60.0f;
  for (std::size_t i = 0; i < kCategories; ++i) {
    place(newLabel("类别" + std::to_string(i + 1), 32.0f, kTestWhite), 80.0f, y);
    auto box = eng::LayerColor::create({200, 200, 200, 255}, kBoxWidth, kBoxHeight);
    // The grey backing is lowered by half its height to centre it on the row's y, and the edit box
    // goes above it at depth 2.
    box->setPosition(200.0f, y - kBoxHeight / 2.0f);
    addChild(box, 1);
    boxes_[i] = newEditbox({kBoxWidth - 4.0f, kBoxHeight});
    if (boxes_[i]) {
      boxes_[i]->setName("weight" + std::to_string(i + 1));
      boxes_[i]->setFontSize(26.0f);
      boxes_[i]->setMaxLength(kMaxWeightLength);
      boxes_[i]->setText(kStartWeights[i]);
      place(boxes_[i], 202.0f, y, {0.0f, 0.5f}, 2);
    }
    counts_[i] = place(newLabel(countText(0), 32.0f, kTestWhite), 330.0f, y);
    counts_[i]->setName("count" + std::to_string(i + 1));
    y -= kRowGap;
  }
  const std::weak_ptr<TestQuanzhongLayer> weak = self;
  const std::pair<const char*, int> batches[] = {{"选择一次", 1}, {"选择100次", 100}, {"选择1000次", 1000}};
  float x = 600.0f;
  float by = screen.height - kTitleBand - 60.0f;
  for (const auto& [title, draws] : batches) {
    auto button = place(newButton(title, 32.0f), x, by);
    button->setName(title);
    // The listener is kept by a button that the panel itself holds, so a strong reference here
    // would form a cycle. The draw count is copied by an init-capture, since C++17 does not let a
    // lambda capture a structured binding by plain name.
    button->setClickedListener([weak, draws = draws](RZButton&) {
      if (auto panel = weak.lock()) panel->drawBatch(draws);
    });
    by -= kRowGap;
  }
}

std::vector<std::int64_t> TestQuanzhongLayer::weights() const {
  std::vector<std::int64_t> out;
  for (const auto& box : boxes_) {
    const auto number = Value(box ? box->getText() : std::string()).toNumber();
    // Fractions are cut toward zero, so 2.9 becomes 2. A missing box, or text that yields no
    // finite number, counts as 0 and keeps its place, so positions still match categories.
    out.push_back(number && std::isfinite(*number) ? static_cast<std::int64_t>(std::trunc(*number)) : 0);
  }
  return out;
}

void TestQuanzhongLayer::drawBatch(int draws) {
  const std::vector<std::int64_t> list = weights();
  // Draw indices are one-based, hence the extra slot: index 2 is counted in counts[2] and shown by
  // counts_[1]. Slot 0 is never displayed.
  std::vector<int> counts(kCategories + 1, 0);
  std::optional<std::int64_t> total;
  for (int n = 0; n < draws; ++n) {
    const WeightedDraw draw = RandomWithWeight(list, total);
    // The total returned by one draw is handed to the next, which holds because the list stays the
    // same throughout the batch.
    total = draw.total;
    if (draw.index < counts.size()) ++counts[draw.index];
  }
  for (std::size_t i = 0; i < kCategories; ++i) {
    if (counts_[i]) counts_[i]->setString(countText(counts[i + 1]));
  }
}

}  // namespace mj
