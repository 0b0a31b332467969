/*
 * Draws the bean package icon, the package rows and the dialog that lists them, and passes taps on
 * through listener interfaces. The dialog resolves goods ids to the package manager's shared
 * records, and its grid asks it for a cell per one-based index. A tap on a row's button travels
 * from the cell to the dialog, which looks up the goods and hands them to the current controller.
 * Bought counts come back as a bus message that changes the shared record first and then redraws
 * the visible row from it. Each listener on a button holds its owner weakly.
 */
#include "app/views/pay/package/BeanPackageViews.h"

#include <cmath>
#include <cstdio>

#include "app/GlobalMgr.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/models/goods/GoodsManager.h"
#include "app/models/package/PackageManager.h"
#include "app/models/seat/SeatManager.h"
#include "app/models/st/STManager.h"
#include "app/models/store/StoreManager.h"
#include "app/models/user/UserManager.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/NormalAlertLayer.h"
#include "app/uikit/UiKit.h"
#include "app/views/pay/PayDialogArgs.h"
#include "app/views/pay/common/PurchaseKit.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

// Fills the first two integer conversions of a table's note with the limit and the remainder;
// any other "%" stays as it is (the text is table data, never a printf format).
std::string fillTwoNumbers(const std::string& format, std::int64_t first, std::int64_t second) {
  // With 5 and 3, "%d/%s, 50%" becomes "5/3, 50%": the last "%" has no character after it and is
  // copied. A third "%d" would also stay as text, because filled has reached 2.
  std::string out;
  int filled = 0;
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] == '%' && i + 1 < format.size() && filled < 2 && (format[i + 1] == 'd' || format[i + 1] == 's')) {
      out += std::to_string(filled == 0 ? first : second);
      ++filled;
      // Steps over the conversion letter; the loop's own increment only passes the "%".
      ++i;
    } else {
      out += format[i];
    }
  }
  return out;
}

// The two texts meet at the middle of the 274 wide box: the left one ends at 137 and the right one
// starts at 141, which leaves a gap of 4. Boxes placed at the same x therefore line up whatever
// the length of their texts.
std::shared_ptr<eng::Node> newBox(const std::string& left, const std::string& right) {
  auto box = eng::Node::create();
  box->setContentSize({274.0f, 30.0f});
  box->setAnchorPoint({0.0f, 0.5f});
  auto l = pay::newRichText(left, 23, 0.0f, "右对齐", BeanPackageCell::kTextColour);
  l->setAnchorPoint({1.0f, 0.5f});
  l->setPosition(137.0f, 15.0f);
  box->addChild(l);
  auto r = pay::newRichText(right, 23, 0.0f, "左对齐", BeanPackageCell::kTextColour);
  r->setAnchorPoint({0.0f, 0.5f});
  r->setPosition(141.0f, 15.0f);
  box->addChild(r);
  return box;
}

// Outside a room there is no room data, and the click statistics then carry 0 as the room id.
std::int64_t roomIdOrZero() {
  const auto& room = gMgr().getSeatManager().getRoomData();
  return room ? room->roomId : 0;
}

}  // namespace

// ---- the icon

void BeanPackageNode::init() {
  NodeBase::init();
  pay::loadPurchaseAtlases();
  setContentSize({100.0f, 100.0f});
  setAnchorPoint({0.5f, 0.5f});
  auto glow = newSprite("image/public/public_glow_002.png");
  glow->setScale(0.44f);
  glow->setPosition(50.0f, 55.0f);
  // One full turn takes 12 seconds. The glow is a separate child below the button, so stopping the
  // button's actions leaves it turning.
  glow->runAction(eng::RepeatForever::create(eng::RotateBy::create(12.0, 360.0f)));
  addChild(glow, 0);
  auto picture = newSprite("#public_package_icon_01.png");
  picture->setScale(0.8f);
  gift_ = ButtonHelper::createScaleButton(picture);
  gift_->setAnchorPoint({0.5f, 0.5f});
  gift_->setPosition(50.0f, 55.0f);
  // The node owns the button and the button owns its listener, so a strong pointer in the capture
  // would form a cycle that keeps the node alive.
  std::weak_ptr<BeanPackageNode> weak = weakSelfAs<BeanPackageNode>();
  gift_->setClickedListener([weak](RZButton&) {
    auto self = weak.lock();
    if (!self) return;
    if (auto* t = self->targetAs<BeanPackageNodeDidClicked>()) t->beanPackageNodeDidClicked(*self);
  });
  addChild(gift_, 1);
  auto plate = newScale9Sprite("#alert_bg_gradual_24.png", 50.0f, 25.0f, eng::Size{80.0f, 20.0f});
  addChild(plate, 2);
  auto title = pay::newText("金豆礼包", 16, {255, 229, 0});
  title->setPosition(50.0f, 25.0f);
  addChild(title, 3);
}

void BeanPackageNode::playAnim() {
  if (!gift_) return;
  // Clears the running shake first, so that repeated calls do not stack several shakes on one
  // button.
  gift_->stopAllActions();
  // One round swings 30 degrees out and back in a second, then lifts the button by 5 for 0.05
  // seconds. The moves cancel out, so the button does not drift however often the round repeats.
  gift_->runAction(eng::RepeatForever::create(eng::Sequence::create(
      {eng::RotateBy::create(0.5, -30.0f), eng::RotateBy::create(0.5, 30.0f), eng::MoveBy::create(0.0, {0.0f, 5.0f}),
       eng::DelayTime::create(0.05), eng::MoveBy::create(0.0, {0.0f, -5.0f})})));
}

void BeanPackageNode::stopAnim() {
  if (gift_) gift_->stopAllActions();
}

// ---- the row

void BeanPackageCell::init() {
  NodeBase::init();
  setContentSize(size_);
  setAnchorPoint({0.5f, 0.5f});
  auto background = newScale9Sprite(pay::kBlockPanel, size_.width / 2.0f, size_.height / 2.0f, size_);
  addChild(background, 0);
}

std::string BeanPackageCell::noteOf(const BeanPackageData& record) {
  const std::string info = record.getInfo();
  if (info.empty()) return {};
  // A limit of 0 or less means no limit, and the note is then returned unchanged. With a limit of
  // 5 and 2 bought, the numbers filled in are 5 and 3.
  if (record.getMaxBuyCount() > 0)
    return fillTwoNumbers(info, record.getMaxBuyCount(), record.getMaxBuyCount() - record.getBuyCount());
  return info;
}

void BeanPackageCell::resetData(const BeanPackagePtr& record) {
  // Must be worked out before record_ is replaced, since it compares the old goods id with the new
  // one. After a null record the next real one counts as first, so its boxes are built anew.
  const bool first = !record_ || !record || record_->getGid() != record->getGid();
  record_ = record;
  if (!record_) return;
  if (first) {
    // Goes through pointers to the members so that the reset reaches the fields themselves. The
    // flag and the extra box are optional, and without the reset their getters would still return
    // the previous record's nodes.
    for (auto* node : {&icon_, &rebate_, &priceBox_, &extra_}) {
      if (*node) (*node)->removeFromParent();
      node->reset();
    }
    icon_ = newSprite(record_->getIcon());
    icon_->setScale(0.72f);
    icon_->setPosition(80.0f, size_.height / 2.0f + 8.0f);
    addChild(icon_, 1);
    if (!record_->getRebateImg().empty()) {
      rebate_ = newSprite(record_->getRebateImg());
      rebate_->setPosition(80.0f, 22.0f);
      addChild(rebate_, 2);
    }
    char price[64];
    std::snprintf(price, sizeof price, "%s", pay::yuanText(record_->getPrice() * 100.0).c_str());
    priceBox_ =
        newBox(std::string("<div fontcolor=#d40000>") + price + "元</div>购买",
               "<img src='icon_item_middle_b_901.png' scale=0.5 />" + std::to_string(std::llround(record_->getBean())));
    priceBox_->setPosition(160.0f, size_.height / 2.0f);
    addChild(priceBox_, 1);
    // Read only while the boxes are being built; a refresh for the same goods id does not look at
    // the switch again.
    if (gMgr().getStoreManager().goodsOtherInfoOpen()) {
      extra_ =
          newBox("<div fontcolor=#d40000>额外赠送</div>", "<img src='icon_item_middle_b_901.png' scale=0.5 />" +
                                                              std::to_string(std::llround(record_->getGiftBean())));
      extra_->setPosition(160.0f, size_.height / 2.0f - 34.0f);
      addChild(extra_, 1);
    }
  }
  // The note is replaced on every call, even for the same goods, because the remainder in it
  // changes with each purchase.
  if (note_) note_->removeFromParent();
  note_ = pay::newRichText(noteOf(*record_), 18, 0.0f, "左对齐", kTextColour);
  note_->setAnchorPoint({0.0f, 1.0f});
  note_->setPosition(160.0f, size_.height - 10.0f);
  note_->setName("note");
  addChild(note_, 1);
  // The button is made once and outlives changes of record. Its listener passes the cell itself,
  // so the receiver reads whichever record is current at the time of the tap.
  if (!buy_) {
    buy_ = ButtonHelper::createButtonWithType(kA2YellowButton, "购   买");
    buy_->setAnchorPoint({1.0f, 0.5f});
    buy_->setPosition(size_.width - 20.0f, size_.height / 2.0f);
    std::weak_ptr<BeanPackageCell> weak = weakSelfAs<BeanPackageCell>();
    buy_->setClickedListener([weak](RZButton&) {
      auto self = weak.lock();
      if (!self) return;
      if (auto* t = self->targetAs<PackageCellDidClicked>()) t->packageCellDidClicked(*self);
    });
    addChild(buy_, 3);
  }
  // With a limit of 3, the button is enabled at 2 bought and disabled at 3. Without a limit it
  // stays enabled. This runs on each refresh, so a new count takes effect at once.
  buy_->setEnabled(!(record_->getMaxBuyCount() > 0 && record_->getBuyCount() >= record_->getMaxBuyCount()));
}

// ---- the dialog

BeanPackageAlertLayer::Params BeanPackageAlertLayer::paramsOf(const Value& args) {
  Params params;
  params.alertInfo = args["alertInfo"];
  if (!args["list"].isList()) return params;
  const auto& records = gMgr().getPackageManager().getBeanPackageDataArr();
  // Rows follow the order of the given ids, not the manager's order. Ids without a record and
  // entries that are not numbers add no row, and an id given twice adds two. The pointers are
  // shared with the manager, so a count set through this list shows there too.
  for (const Value& gid : args["list"].items()) {
    for (const auto& record : records) {
      if (record && gid.isNumber() && record->getGid() == gid.asInt()) params.list.push_back(record);
    }
  }
  return params;
}

void BeanPackageAlertLayer::init() {
  AlertLayerBase::init();
  pay::loadPurchaseAtlases();
  const Value& info = params_.alertInfo;
  if (info["id"].isNumber()) setId(info["id"].asInt());
  setEnableBackKeyToClose(info["enableBack"].asBool());
  setEnableOutside(info["enableOutside"].asBool());
  addBlockLayer();

  const eng::Size screen = screenSize();
  auto root = eng::Node::create();
  root->setContentSize(kSize);
  root->setAnchorPoint({0.5f, 0.5f});
  root->setPosition(screen.width / 2.0f, screen.height / 2.0f);
  addChild(root, 1);
  setRootNode(root);

  frame_ = AlertFrameNode::create(
      {.title = pay::textOf(info, "title", "金豆礼包"), .close = info["needCloseBtn"].asBool(), .frameSize = kSize});
  frame_->setTarget(selfAs<BeanPackageAlertLayer>());
  frame_->setAnchorPoint({0.0f, 0.0f});
  root->addChild(frame_, 0);

  grid_ = GridViewLayer::create();
  grid_->setSize({676.0f, kSize.height - 90.0f});
  grid_->setCellNumber(static_cast<int>(params_.list.size()));
  grid_->setColumn(1);
  grid_->setCellSize({656.0f, 146.0f});
  grid_->setCellPaddingSize({0.0f, 10.0f});
  grid_->setViewPaddingRect({10.0f, 0.0f, 0.0f, 0.0f});
  grid_->setIsFillTopDown(true);
  grid_->setAutoEnableScroll(true);
  grid_->setTarget(selfAs<BeanPackageAlertLayer>());
  grid_->setAnchorPoint({0.5f, 0.0f});
  grid_->setPosition(kSize.width / 2.0f, 20.0f);
  root->addChild(grid_, 5);
  // Comes after the cell count, the sizes and the target are set, since the grid gets its cells
  // from gridCellAtIndex on that target.
  grid_->reloadView();
  show(true);
}

std::shared_ptr<eng::Node> BeanPackageAlertLayer::gridCellAtIndex(GridViewLayer&, int index) {
  auto cell = BeanPackageCell::create();
  cell->setTarget(selfAs<BeanPackageAlertLayer>());
  // Grid indices start at 1 while the list starts at 0. An index out of range gives a bare panel,
  // which has no buy button because resetData never ran.
  if (index >= 1 && index <= static_cast<int>(params_.list.size()))
    cell->resetData(params_.list[static_cast<std::size_t>(index - 1)]);
  return cell;
}

void BeanPackageAlertLayer::packageCellDidClicked(BeanPackageCell& cell) {
  const auto& record = cell.getData();
  if (!record) return;
  // The record supplies only the goods id; what is bought is the goods manager's entry for that
  // id.
  auto goods = gMgr().getGoodsManager().getGoodsWithId(record->getGid());
  if (auto controller = ControllerBase::current()) controller->buyGoods(goods, true, std::string(kReason));
  // The click is reported even when there is no current controller to start the purchase.
  gRZSTMgr().stLEBeanPackageAlertClickBuyButton(roomIdOrZero(), gMgr().getUserManager().getBean(), record->getGid());
}

void BeanPackageAlertLayer::updateBuyCount(const Value& msg) {
  const Value& data = msg["data"];
  // Both numbers must be present, otherwise the message is ignored and no count changes.
  if (!data["gid"].isNumber() || !data["buyCount"].isNumber()) return;
  const std::int64_t gid = data["gid"].asInt();
  for (std::size_t i = 0; i < params_.list.size(); ++i) {
    const auto& record = params_.list[i];
    if (!record || record->getGid() != gid) continue;
    // The record is changed before the cell is looked up, so a row without a cell right now still
    // shows the new count when its cell is built. The loop runs on after a match, which also
    // covers an id listed twice.
    record->setBuyCount(data["buyCount"].asInt());
    if (grid_) {
      if (auto cell = std::dynamic_pointer_cast<BeanPackageCell>(grid_->getCell(static_cast<int>(i) + 1)))
        cell->resetData(record);
    }
  }
}

void BeanPackageAlertLayer::frameNodeDidClickedClose(NodeBase&) { close(); }

void BeanPackageAlertLayer::close() {
  // A target that implements the close interface decides what happens to the dialog; hiding is
  // left to it. Only without such a target does the dialog hide itself.
  auto target = getTarget();
  if (auto* t = dynamic_cast<AlertDidClickedClose*>(target.get())) {
    t->alertDidClickedClose(*this);
  } else {
    hide(true);
  }
}

void BeanPackageAlertLayer::onEnterTransitionFinish() {
  AlertLayerBase::onEnterTransitionFinish();
  // The handler captures a raw this, so it must not outlive the dialog; onExitTransitionStart
  // removes it.
  regMsg(
      *this, [this](const MsgEvent& e) { updateBuyCount(e.msg); }, "kUpdateBeanPackageBuyCount");
}

void BeanPackageAlertLayer::onExitTransitionStart() {
  unregAllMsg(*this);
  AlertLayerBase::onExitTransitionStart();
}

}  // namespace mj
