#include "app/views/test/ai/TestDealCardClientLayers.h"

#include "app/configs/ButtonIdConfig.h"
#include "app/models/seat/mahjongLogic/CardData.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiKit.h"
#include "app/utils/Log.h"
#include "app/views/game/seat/settlenew/PlayerSettleDetailNode.h"
#include "engine/nodes/Label.h"

namespace mj {

void TestDealCardClientLayer::init() {
  TestLayerBase::init();
  addSecondBackdrop();
  id_ = 1;
  if (dealer_) models_ = dealer_->getAllModel();
  const eng::Size screen = screenSize();
  struct Entry {
    const char* title;
    int style;
    void (TestDealCardClientLayer::*handler)();
  };
  const Entry entries[] = {{"上一个模型", kNewGreenButton, &TestDealCardClientLayer::frontOnClicked},
                           {"下一个模型", kNewGreenButton, &TestDealCardClientLayer::nextOnClicked},
                           {"再获取一次", kNewGreenButton, &TestDealCardClientLayer::randomOnClicked},
                           {"算番", kNewYellowButton, &TestDealCardClientLayer::settleOnClicked}};
  auto self = selfAs<TestDealCardClientLayer>();
  const float step = screen.width / 5.0f;
  float x = step;
  for (const Entry& e : entries) {
    auto button = ButtonHelper::createButtonWithType(e.style, ButtonTitle(e.title));
    if (!button) continue;
    place(button, x, screen.height / 2.0f + 60.0f, {0.5f, 0.5f}, 2);
    onClick(*button, self, e.handler);
    buttons_.push_back(button);
    x += step;
  }
  label_ = newLabel(models_.empty() ? kNoModels : "", 24.0f, kTestWhite);
  label_->setName("modelLabel");
  place(label_, screen.width / 2.0f, screen.height / 2.0f - 10.0f, {0.5f, 0.5f}, 2);
  hand_ = makeView<HandAndPairNode>();
  hand_->setName("modelHand");
  place(hand_, 30.0f, screen.height / 2.0f - 160.0f, {0.0f, 0.0f}, 2);
  randomOnClicked();
}

int TestDealCardClientLayer::getIndex() const {
  const auto n = static_cast<std::int64_t>(models_.size());
  if (n == 0) return 0;
  std::int64_t counter = id_;
  if (counter < 1) counter += 100000 * n;
  // Still below 1 after a very long walk back: the remainder is taken non-negative.
  const std::int64_t r = ((counter - 1) % n + n) % n;
  return static_cast<int>(r + 1);
}

std::optional<TestDealCardClientLayer::Sample> TestDealCardClientLayer::getData() {
  const int index = getIndex();
  if (index == 0 || !dealer_) return std::nullopt;
  if (rules_ == FanRules::GuiYangZhuoJi) {
    print_ai("id = %d, count = %d", static_cast<long long>(id_), getModelCount());
    print_ai("index = %d", index);
  }
  const DealCardModelData& model = models_[static_cast<std::size_t>(index - 1)];
  auto ids = dealer_->getCardIdListWithModel(&model, nullptr, rng_);
  Sample sample;
  sample.id = index;
  sample.name = model.getName().value_or(std::to_string(model.getId()));
  sample.cards = ids.value_or(std::vector<int>{});
  return sample;
}

void TestDealCardClientLayer::resetData(const Sample& sample) {
  shown_ = sample.cards;
  label_->setString(sample.name + "_" + std::to_string(sample.id));
  std::vector<CardData> tiles;
  for (int id : shown_)
    if (auto card = CardData::create(id)) tiles.push_back(*card);
  hand_->resetData(tiles, {});
}

void TestDealCardClientLayer::frontOnClicked() {
  --id_;
  randomOnClicked();
}

void TestDealCardClientLayer::nextOnClicked() {
  ++id_;
  randomOnClicked();
}

void TestDealCardClientLayer::randomOnClicked() {
  if (auto sample = getData()) resetData(*sample);
}

void TestDealCardClientLayer::settleOnClicked() {
  if (shown_.empty()) {
    toast(kNothingToScore);
    return;
  }
  const std::string text = scoreTypedHand(rules_, {}, shown_).text;
  print_ai(text);
  if (auto old = result_.lock()) old->hide(false);
  AlertData data;
  data.title.clear();
  data.msg = text;
  data.needCloseBtn = true;
  auto dialog = NormalAlertLayer::create(std::move(data));
  dialog->setName("modelResult");
  dialog->setTarget(selfAs<TestDealCardClientLayer>());
  addChild(dialog, 50);
  result_ = dialog;
}

void TestDealCardClientLayer::alertDidClickedClose(AlertLayerBase& alert) { alert.hide(true); }

}  // namespace mj
