/*
 * Turns tile ids typed as text into a score or a list of waits and shows the outcome in a dialog.
 * init builds the five rows and keeps the edit boxes in boxes_, indexed by Box. confirmOnClicked
 * reads the five boxes, makes the melds and has the hand scored, while tingOnClicked reads just
 * the hand box; both finish in showResult. That call hides the boxes and the alert callbacks bring
 * them back, so a new way of closing the dialog must pass through them too.
 */
#include "app/views/test/ai/TestCalulatePointLayers.h"

#include <vector>

#include "app/models/seat/mahjongLogic/PairData.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiKit.h"
#include "app/utils/Log.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/widgets/EditBox.h"

namespace mj {

namespace {

constexpr float kLeft = 40.0f;
constexpr float kBoxLeft = 200.0f;
constexpr float kBoxWidth = 700.0f;
constexpr float kBoxHeight = 40.0f;
constexpr float kRowGap = 50.0f;
// These three arrays are indexed by Box, so their order must match the enum; a new box needs an
// entry in each, or the loops up to kBoxCount read past the end.
constexpr const char* kBoxTitles[] = {"吃牌", "碰牌", "明杠牌", "暗杠牌", "手牌"};
constexpr const char* kBoxNames[] = {"chiBox", "pengBox", "mingGangBox", "anGangBox", "handBox"};
constexpr const char* kLogTags[] = {"chiStr:", "pengSTr:", "minggangSTr:", "angangSTr:", "handStr:"};

}  // namespace

void TestCalulatePointLayer::init() {
  TestLayerBase::init();
  addSecondBackdrop();
  const eng::Size screen = screenSize();
  float y = screen.height - kTitleBand - 25.0f;
  place(newLabel(kHint, 32.0f, kTestWhite), kLeft, y);
  for (int i = 0; i < kBoxCount; ++i) {
    y -= kRowGap;
    place(newLabel(kBoxTitles[i], 32.0f, kTestWhite), kLeft, y);
    auto grey = eng::LayerColor::create({200, 200, 200, 255}, kBoxWidth, kBoxHeight);
    grey->setName(std::string(kBoxNames[i]) + "Back");
    // The backing is anchored at its bottom left, so dropping it by half of 40 centres it on y,
    // where the box sits with a vertical anchor of 0.5.
    place(grey, kBoxLeft, y - kBoxHeight / 2.0f, {0.0f, 0.0f});
    auto box = newEditbox({kBoxWidth - 8.0f, kBoxHeight});
    if (box) {
      box->setName(kBoxNames[i]);
      if (i == kHand) box->setText(startingHand());
      place(box, kBoxLeft + 4.0f, y, {0.0f, 0.5f}, 2);
    }
    // The slot stays null when no box could be made; boxText then reads it as empty and showBoxes
    // skips it.
    boxes_[static_cast<std::size_t>(i)] = box;
  }
  y -= 38.0f;
  place(newLabel(kNote, 18.0f, kTestWhite), kLeft, y);
  y -= 45.0f;
  auto self = selfAs<TestCalulatePointLayer>();
  ting_ = newButton("听", 40.0f);
  ting_->setName("tingButton");
  place(ting_, kBoxLeft, y, {0.0f, 0.5f}, 3);
  onClick(*ting_, self, &TestCalulatePointLayer::tingOnClicked);
  confirm_ = newButton(confirmTitle(), 40.0f);
  confirm_->setName("confirmButton");
  place(confirm_, kBoxLeft + kBoxWidth, y, {1.0f, 0.5f}, 3);
  onClick(*confirm_, self, &TestCalulatePointLayer::confirmOnClicked);
  auto legendLabel = newLabel(legend(), 18.0f, kTestWhite);
  legendLabel->setName("tileLegend");
  place(legendLabel, kLeft, y - 25.0f, {0.0f, 1.0f});
}

std::string TestCalulatePointLayer::boxText(Box box) const {
  const auto& edit = boxes_[box];
  return edit ? edit->getText() : std::string();
}

void TestCalulatePointLayer::confirmOnClicked() {
  std::array<std::vector<int>, kBoxCount> ids;
  for (int i = 0; i < kBoxCount; ++i) {
    const std::string text = boxText(static_cast<Box>(i));
    print_ai(std::string(kLogTags[i]) + text);
    ids[static_cast<std::size_t>(i)] = numArrWithStr(text);
  }
  std::vector<PairData> melds;
  // One id makes one meld, so "5,5" asks for two chows around 5. A refused id stops the scoring
  // with a toast, before the empty-hand check is reached.
  for (int id : ids[kChow]) {
    auto chow = PairData::createChow(id);
    if (!chow) {
      toast("ID为" + std::to_string(id) + "的牌不能创建吃");
      return;
    }
    melds.push_back(*chow);
  }
  // A pung or kong of an id that is no tile is left out, as the table model would never hold it.
  for (int id : ids[kPeng])
    if (auto m = PairData::createPeng(id)) melds.push_back(*m);
  for (int id : ids[kMingGang])
    if (auto m = PairData::createMingGang(id)) melds.push_back(*m);
  for (int id : ids[kAnGang])
    if (auto m = PairData::createAnGang(id)) melds.push_back(*m);
  if (ids[kHand].empty()) {
    toast(kNoHand);
    return;
  }
  // The ids go on in typed order, since the last one counts as the winning tile.
  showResult(scoreTypedHand(rules_, melds, ids[kHand]).text);
}

void TestCalulatePointLayer::tingOnClicked() {
  const std::string text = boxText(kHand);
  print_ai(std::string("handStr:") + text);
  const std::vector<int> hand = numArrWithStr(text);
  if (hand.empty()) {
    toast(kNoHand);
    return;
  }
  showResult(tingText(rules_, hand));
}

void TestCalulatePointLayer::showResult(const std::string& text) {
  // result_ is weak and the child list keeps the dialog alive, so the lock fails once an earlier
  // dialog has been released.
  if (auto old = result_.lock()) old->hide(false);
  showBoxes(false);
  AlertData data;
  data.title.clear();
  data.msg = text;
  data.needCloseBtn = true;
  data.leftBtnType = 1;
  data.rightBtnType = 2;
  auto dialog = NormalAlertLayer::create(std::move(data));
  dialog->setName("fanResult");
  dialog->setTarget(selfAs<TestCalulatePointLayer>());
  addChild(dialog, 50);
  result_ = dialog;
  print_ai(text);
}

void TestCalulatePointLayer::showBoxes(bool on) {
  for (const auto& box : boxes_) {
    if (!box) continue;
    box->setEnabled(on);
    box->setVisible(on);
  }
}

// The left and right buttons end here too, so the boxes return whichever control closes the
// dialog.
void TestCalulatePointLayer::alertDidClickedClose(AlertLayerBase& alert) {
  showBoxes(true);
  alert.hide(true);
}

void TestCalulatePointLayer::alertDidClickedLeft(AlertLayerBase& alert, RZButton&) { alertDidClickedClose(alert); }

void TestCalulatePointLayer::alertDidClickedRight(AlertLayerBase& alert, RZButton&) { alertDidClickedClose(alert); }

std::string TestCalulateGuoBiaoPointLayer::legend() const { return tileLegend(34); }

std::string TestCalulateRaVaravPointLayer::legend() const { return tileLegend(18) + "\n筒子是缺牌"; }

}  // namespace mj
