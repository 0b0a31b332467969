/*
 * Builds and shows a dialog for merging a bag fragment into another item. init does nearly all the
 * work in one pass: it reads the entry, looks up its merge rule, derives the figures from both and
 * creates the nodes from them. The merging itself is not done here: both buttons and close() hand
 * their event to reportOrHide for the target. The figures are taken once, so the labels do not
 * follow later changes of the bag.
 */
#include "app/views/bag/MergeFragmentLayer.h"

#include "app/GlobalMgr.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/configs/ColorConfig.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/models/bag/BagManager.h"
#include "app/models/item/ItemData.h"
#include "app/models/item/ItemManager.h"
#include "app/uikit/ItemNode.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiKit.h"
#include "app/views/bag/ReportOrHide.h"
#include "app/views/public/DialogParts.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

constexpr eng::Color3B kText{92, 52, 22};
// Braces do not allow a narrowing conversion, so the casts state the step to 8-bit components
// openly.
constexpr eng::Color3B kShort{static_cast<std::uint8_t>(kRedColor.r), static_cast<std::uint8_t>(kRedColor.g),
                              static_cast<std::uint8_t>(kRedColor.b)};

}  // namespace

// Whole merges only, the rest is dropped: 7 held with 3 needed makes 2 possible. A negative count
// is treated as 0 held, and a rule that needs 0 or less gives 0 possible instead of dividing by
// it.
MergeFigures mergeFigures(const BagItemData& entry, const MergeData& rule) {
  MergeFigures f;
  f.held = std::max<std::int64_t>(entry.count, 0);
  f.needed = rule.getCount();
  f.possible = f.needed > 0 ? f.held / f.needed : 0;
  return f;
}

void MergeFragmentLayer::init() {
  AlertLayerBase::init();
  const Value& data = params_["data"];
  if (!data["id"].isNumber()) return;
  data_ = BagItemData::create(data);
  if (!data_) return;
  rule_ = gMgr().getBagManager().getMergeDataWithId(data_->id);
  // An item without a merge rule ends here, as does a missing id or entry above. No dialog is
  // opened and show is not reached.
  if (!rule_) return;
  figures_ = mergeFigures(*data_, *rule_);
  ItemManager& items = gMgr().getItemManager();
  const auto made = items.getItemConfigDataWithId(rule_->getMergeId());
  const auto fragment = items.getItemConfigDataWithId(data_->id);
  // An unknown product leaves the name empty; the title is then just its prefix and the dialog is
  // still built.
  const std::string madeName = made ? made->getName() : std::string();

  dialogs::loadSheets();
  addPlist("texture/bag.plist");
  auto root = dialogs::openCentred(*this, kSize, true, true);
  auto frame = AlertFrameNode::create({.close = true, .frameSize = kSize});
  frame->setAnchorPoint({0.0f, 0.0f});
  frame->setTarget(selfAs<MergeFragmentLayer>());
  if (frame->getCloseButton()) frame->getCloseButton()->setName("mergeClose");
  root->addChild(frame, 0);
  const float w = kSize.width;
  const float h = kSize.height;

  auto title = dialogs::label("合成" + madeName, 34, kText);
  title->setName("mergeTitle");
  title->setPosition(w / 2.0f, h - 60.0f);
  root->addChild(title, 1);

  // The fragment, with what is held against what one merge needs.
  const float rowY = h / 2.0f + 20.0f;
  auto fragmentIcon = ItemNode::create(false);
  fragmentIcon->resetData(ItemRecord{data_->id, data_->count});
  fragmentIcon->setScale(0.75f);
  fragmentIcon->setPosition(w * 0.2f, rowY);
  root->addChild(fragmentIcon, 1);
  // One colour serves both labels, and holding exactly the needed number counts as enough: 5 of 5
  // is not shown as short.
  const eng::Color3B figure = figures_.held >= figures_.needed ? kEnough : kShort;
  heldLabel_ = dialogs::label(std::to_string(figures_.held), 24, figure);
  heldLabel_->setName("mergeHeld");
  // The held number ends and the needed one begins at the same x, so the two read as one figure
  // such as 12/5 and meet at the slash however many digits each has.
  heldLabel_->setAnchorPoint({1.0f, 0.5f});
  heldLabel_->setPosition(w * 0.2f, rowY - 65.0f);
  root->addChild(heldLabel_, 1);
  neededLabel_ = dialogs::label("/" + std::to_string(figures_.needed), 24, figure);
  neededLabel_->setName("mergeNeeded");
  neededLabel_->setAnchorPoint({0.0f, 0.5f});
  neededLabel_->setPosition(w * 0.2f, rowY - 65.0f);
  root->addChild(neededLabel_, 1);

  auto picture = newSprite(kMergePicture, w / 2.0f, rowY);
  root->addChild(picture, 1);

  // What one merge makes.
  auto madeIcon = ItemNode::create(true);
  // The icon's count is the yield of a single merge, not of all the possible ones.
  madeIcon->resetData(ItemRecord{rule_->getMergeId(), rule_->getMergeCount()});
  madeIcon->setScale(0.75f);
  madeIcon->setPosition(w * 0.8f, rowY);
  root->addChild(madeIcon, 1);
  auto madeLabel = dialogs::label(madeName, 22, kText);
  madeLabel->setName("mergeMadeName");
  madeLabel->setPosition(w * 0.8f, rowY - 65.0f);
  root->addChild(madeLabel, 1);
  // With at most one merge possible the total would add nothing to the icon's count, so the label
  // is left out and maxLabel_ stays null.
  if (figures_.possible > 1) {
    // The total is merges times yield: 2 possible merges making 2 each give 4. For a timed product
    // the amount is counted in days, otherwise in pieces.
    const bool timed = made && made->getHasLastDate();
    maxLabel_ = dialogs::label(
        "最大合成:" + std::to_string(figures_.possible * rule_->getMergeCount()) + (timed ? "天" : "个"), 20, kText);
    maxLabel_->setName("mergeMax");
    maxLabel_->setPosition(w * 0.8f, rowY - 92.0f);
    root->addChild(maxLabel_, 1);
  }

  // Merging all must be allowed by the fragment's configuration, not the product's, and needs at
  // least two possible merges. Without it the single button keeps its plain title.
  const bool both = fragment && fragment->getEnableBatchHe() && figures_.possible > 1;
  merge_ = dialogs::button(*this, kNewYellowButton, both ? "合成一个" : "合  成", std::nullopt,
                           &MergeFragmentLayer::mergeOnClicked);
  if (merge_) {
    merge_->setName("mergeOne");
    merge_->setAnchorPoint({0.5f, 0.5f});
    // Alone the button is centred; as one of a pair it moves 120 to the left, mirrored by the
    // batch button at 120 to the right.
    merge_->setPosition(both ? w / 2.0f - 120.0f : w / 2.0f, 60.0f);
    root->addChild(merge_, 2);
  }
  if (both) {
    batch_ = dialogs::button(*this, kNewYellowButton, "全部合成", std::nullopt, &MergeFragmentLayer::batchOnClicked);
    if (batch_) {
      batch_->setName("mergeAll");
      batch_->setAnchorPoint({0.5f, 0.5f});
      batch_->setPosition(w / 2.0f + 120.0f, 60.0f);
      root->addChild(batch_, 2);
    }
  }
  // Comes last, when the dialog's content is complete.
  show(true);
}

// Each of the three events has an interface of its own, so a target can support one without the
// others.
void MergeFragmentLayer::mergeOnClicked(RZButton&) {
  reportOrHide(*this, &MergeFragmentLayerDidClickedMerge::mergeFragmentLayerDidClickedMerge);
}

void MergeFragmentLayer::batchOnClicked(RZButton&) {
  reportOrHide(*this, &MergeFragmentLayerDidClickedBatchHe::mergeFragmentLayerDidClickedBatchHe);
}

// Closing is reported like the buttons instead of hiding the dialog directly, which gives the
// target a say in it.
void MergeFragmentLayer::close() {
  reportOrHide(*this, &MergeFragmentLayerDidClickedClose::mergeFragmentLayerDidClickedClose);
}

}  // namespace mj
