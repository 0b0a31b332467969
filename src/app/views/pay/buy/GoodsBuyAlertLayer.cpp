/*
 * Checks whether the player may buy one goods for diamonds, lays the result out as a dialog and
 * turns the button tap into a store visit or a question to the target. init runs check once and
 * keeps its result, and the button title in that result later decides what confirmOnClicked does.
 * The layout is measured before it is placed: the texts are created first, their heights give the
 * dialog height, and only then is the root node sized and filled.
 */
#include "app/views/pay/buy/GoodsBuyAlertLayer.h"

#include <cstdio>

#include "app/GlobalMgr.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/configs/EventActionConfig.h"
#include "app/configs/StoreTabIdConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/controllers/protocals/CouponButtonProtocal.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/models/goods/GoodsManager.h"
#include "app/models/item/ItemManager.h"
#include "app/models/pay/PayManager.h"
#include "app/models/user/UserManager.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/ItemNode.h"
#include "app/uikit/UiKit.h"
#include "app/views/pay/PayDialogArgs.h"
#include "app/views/pay/common/PurchaseKit.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"

namespace mj {
namespace {

// The format must hold exactly one %lld, which the cast matches on platforms where int64_t is a
// plain long. Text beyond 159 bytes would be cut, and the Chinese characters take three bytes each
// in UTF-8.
std::string formatted(const char* format, std::int64_t n) {
  char buf[160];
  std::snprintf(buf, sizeof buf, format, static_cast<long long>(n));
  return buf;
}

}  // namespace

// A missing reason stays empty here, so getReason then answers with an empty text, not with
// nullopt.
GoodsBuyAlertLayer::Params GoodsBuyAlertLayer::paramsOf(const Value& args) {
  return {pay::goodsFromArgs(args), pay::textOf(args, "reason")};
}

GoodsBuyAlertLayer::GoodsBuyAlertLayer(Params params)
    : goods_(std::move(params.goodsData)), reason_(std::move(params.reason)) {}

// Tests run in a fixed order: info only grows, while each later failure overwrites hint and
// buttonTitle. With level 10 needed at level 5 and VIP 2 needed at VIP 1, info holds two red lines
// but only the VIP hint and title remain. Swapping the blocks would change which button the player
// gets.
GoodsBuyAlertLayer::Check GoodsBuyAlertLayer::check(const GoodsData& goods) {
  Check c;
  // The one place where canBuy can become true; the limits below can only clear it. Goods without
  // a positive diamond price therefore never reach the recharge proposal.
  c.canBuy = goods.getDiamond() > 0;
  UserManager& user = gMgr().getUserManager();
  const auto config = goods.getItemConfig();
  if (config) {
    const std::int64_t level = config->getLevel();
    // A limit of zero or less means there is none, and no line is written for it.
    if (level > 0) {
      if (level <= user.getUserLevel()) {
        c.info += formatted("使用等级：%lld级", level);
      } else {
        c.canBuy = false;
        c.info += formatted("<div fontcolor=#ff0000>使用等级：%lld级（等级不足）</div>", level);
        c.hint = "可通过打牌或购买经验进行升级";
        c.buttonTitle = std::string(kBuyExpTitle);
      }
    }
    const std::int64_t vip = config->getVipLimit();
    if (vip > 0) {
      if (!c.info.empty()) c.info += "\n";
      if (vip <= user.getUserVipLevel()) {
        c.info += formatted("贵族限制：%lld级", vip);
      } else {
        c.canBuy = false;
        c.info += formatted("<div fontcolor=#ff0000>贵族限制：%lld级（等级不足）</div>", vip);
        c.hint = "游戏内任意充值可增加贵族积分";
        c.buttonTitle = std::string(kUpgradeVipTitle);
      }
    }
    if (!config->getPartName().empty()) {
      if (!c.info.empty()) c.info += "\n";
      c.info += "装备部位：" + config->getPartName() + formatted("\n装备魅力：%lld", config->getEvaluation());
    }
  }
  // An unknown balance counts as zero, so the shortfall is then the full price. With a price of
  // 100 and 30 diamonds, goods covering 70 are asked for.
  const std::int64_t diamonds = user.getDiamond().value_or(0);
  if (c.canBuy && diamonds < goods.getDiamond()) {
    c.payGoods = gMgr().getGoodsManager().getGoodsWithDeltaDiamond(static_cast<double>(goods.getDiamond() - diamonds));
    // When nothing is proposed, the hint stays empty and the title stays kBuyTitle, so the dialog
    // looks like one with enough diamonds.
    if (c.payGoods) {
      const auto gained = static_cast<std::int64_t>(c.payGoods->getGainDiamondCount(user.getUserVipLevel() > 0));
      c.hint = "您钻石不足，马上充值" + c.payGoods->getRichPriceString() + formatted("获得%lld钻石吧", gained);
      c.buttonTitle = gMgr().getPayManager().getConfirmTitle();
    }
  }
  return c;
}

void GoodsBuyAlertLayer::init() {
  AlertLayerBase::init();
  pay::loadPurchaseAtlases();
  addBlockLayer();
  setEnableOutside(false);
  // Without goods the setup ends here, with neither a root node nor a frame and without the call
  // to show; the registered factory refuses that case beforehand.
  if (!goods_) return;
  check_ = check(*goods_);
  // Held apart from check_ because setPayGoodsData may replace it later while the check result
  // stays as it was.
  payGoods_ = check_.payGoods;
  const auto config = goods_->getItemConfig();

  // ---- the lower block, measured from the bottom up
  const float inner = 376.0f;
  const float bottom = 30.0f;
  button_ = ButtonHelper::createButtonWithType(kA2YellowButton, check_.buttonTitle);
  // The real height is needed for stacking the rows above; 74 stands in when no button could be
  // made.
  const float buttonHeight = button_ ? button_->getContentSize().height : 74.0f;
  std::shared_ptr<eng::Node> hint;
  if (!check_.hint.empty()) hint = pay::newRichText(check_.hint, 18, inner, "居中", {230, 30, 30});
  auto price = pay::newRichText("购买单价：" + goods_->getRichPriceString(), 23, inner);
  std::shared_ptr<eng::Node> skill;
  if (config && config->getBuffInfo() && !config->getBuffInfo()->empty())
    skill = pay::newRichText("装备技能：" + *config->getBuffInfo(), 18, 360.0f);
  const std::string detailText = !goods_->getName().empty() ? goods_->getName() : (config ? config->getDetail() : "");
  auto detail = pay::newRichText(detailText, 18, inner);

  float y = bottom + buttonHeight + 12.0f;
  // Returns the centre of a row and moves y above it; a null node takes neither height nor gap.
  // From y 116, a hint 20 high gets centre 126 and leaves y at 146.
  const auto stack = [&y](const std::shared_ptr<eng::Node>& node, float gap) {
    if (!node) return 0.0f;
    const float h = node->getContentSize().height;
    const float centre = y + h / 2.0f;
    y += h + gap;
    return centre;
  };
  // The order of these four calls is the order of the rows from the bottom up.
  const float hintY = stack(hint, 10.0f);
  const float priceY = stack(price, 12.0f);
  const float skillY = stack(skill, 12.0f);
  const float detailY = stack(detail, 16.0f);

  // ---- the top row: icon, name and info lines
  auto name = pay::newText(goods_->getName(), 28, {255, 255, 255});
  if (config) {
    if (auto quality = gMgr().getItemManager().getItemQualityDataWithId(config->getQuality())) {
      if (const auto colour = quality->getFontColorData()) name->setColor({colour->r, colour->g, colour->b});
    }
  }
  // Leaves 277 for the text: it starts at 143, right of the icon, and ends 20 short of the right
  // edge.
  const float textWidth = kWidth - 40.0f - 103.0f - 20.0f;
  auto info = pay::newRichText(check_.info, 20, textWidth, "左对齐", {64, 24, 0}, 3.0f);
  // The row is never lower than the icon's 103, so a short name and info cannot pull the icon into
  // the rows below.
  const float topRow = std::max(103.0f, name->getContentSize().height + 8.0f + info->getContentSize().height);
  const float height = y + topRow + 52.0f;

  const eng::Size screen = screenSize();
  auto root = eng::Node::create();
  root->setContentSize({kWidth, height});
  root->setAnchorPoint({0.5f, 0.5f});
  root->setPosition(screen.width / 2.0f, screen.height / 2.0f);
  addChild(root, 1);
  setRootNode(root);
  const float centre = kWidth / 2.0f;

  const float rowTop = height - 52.0f;
  auto icon = ItemNode::create(false);
  icon->resetData(ItemRecord{goods_->getItemId(), std::nullopt});
  icon->setScale(0.86f);
  icon->setAnchorPoint({0.5f, 0.5f});
  icon->setPosition(20.0f + 103.0f / 2.0f, rowTop - 103.0f / 2.0f);
  icon->setName("goodsIcon");
  root->addChild(icon, 5);
  const float textLeft = 20.0f + 103.0f + 20.0f;
  name->setAnchorPoint({0.0f, 1.0f});
  name->setPosition(textLeft, rowTop);
  name->setName("title");
  root->addChild(name, 5);
  info->setAnchorPoint({0.0f, 1.0f});
  info->setPosition(textLeft, rowTop - name->getContentSize().height - 8.0f);
  info->setName("info");
  root->addChild(info, 5);

  const auto place = [&](const std::shared_ptr<eng::Node>& node, float at, const char* label) {
    if (!node) return;
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(centre, at);
    node->setName(label);
    root->addChild(node, 5);
  };
  place(hint, hintY, "hint");
  place(price, priceY, "price");
  // The panel is 10 higher than the text, reaching 5 into the gap of 12 on either side, and lies
  // one layer below it.
  if (skill) {
    auto panel =
        newScale9Sprite(pay::kBlockPanel, centre, skillY, eng::Size{inner, skill->getContentSize().height + 10.0f});
    root->addChild(panel, 4);
  }
  place(skill, skillY, "skill");
  place(detail, detailY, "detail");

  if (button_) {
    button_->setAnchorPoint({0.5f, 0.0f});
    button_->setPosition(centre, bottom);
    // The dialog holds the button, so a strong pointer in the listener would form a cycle and keep
    // both alive.
    std::weak_ptr<GoodsBuyAlertLayer> weak = weakSelfAs<GoodsBuyAlertLayer>();
    button_->setClickedListener([weak](RZButton& b) {
      if (auto self = weak.lock()) self->confirmOnClicked(b);
    });
    root->addChild(button_, 10);
    ButtonHelper::addCouponForA2(*button_, pay::goodsArg(payGoods_));
  }

  // Made last because it needs the final height, and added at layer 0 so that the rest is drawn
  // over it.
  frame_ = AlertFrameNode::create({.close = true, .frameSize = {kWidth, height}});
  frame_->setTarget(selfAs<GoodsBuyAlertLayer>());
  frame_->setAnchorPoint({0.0f, 0.0f});
  root->addChild(frame_, 0);
  show(true);
}

// The title is the key that selects the action, so the constants compared here must be the very
// ones check writes. The pay manager's confirm title falls through to the target like kBuyTitle.
void GoodsBuyAlertLayer::confirmOnClicked(RZButton& button) {
  const std::string title = check_.buttonTitle;
  if (title == kBuyExpTitle || title == kUpgradeVipTitle) {
    const std::int64_t tab = title == kBuyExpTitle ? StoreTabId::kItem : StoreTabId::kGold;
    const std::int64_t subTab = title == kBuyExpTitle ? kExpSubTab : 0;
    hide(true);
    auto controller = ControllerBase::current();
    if (!controller) return;
    // If the current controller can switch store tabs, it does so in place; otherwise the store
    // scene is opened with the same tab in its params.
    if (auto* store = dynamic_cast<StoreTabChanger*>(controller.get())) {
      store->changeStoreTab(tab, subTab);
    } else {
      Value params = Value::map({{"tabId", tab}});
      // Zero means no sub tab, so the key is left out for the gold tab.
      if (subTab) params.set("subTabId", subTab);
      controller->doEventAction(EventActionId::kShowStoreScene, params);
    }
    return;
  }
  // A target that takes the answer also decides whether the dialog closes; without one it just
  // hides.
  auto target = getTarget();
  if (auto* t = dynamic_cast<GoodsBuyAlertDidClickedConfirm*>(target.get())) {
    t->goodsBuyAlertDidClickedConfirm(*this, couponItemDataOf(button));
  } else {
    hide(true);
  }
}

void GoodsBuyAlertLayer::frameNodeDidClickedClose(NodeBase&) {
  // The report belongs to the close button alone: close() called directly sends none. It names the
  // recommended pay type and an empty list of shown types.
  const pay::PurchaseReport report{reason_, goods_};
  report.clicked(report.recommendedPayType(), std::string(pay::kCloseLabel), {});
  close();
}

void GoodsBuyAlertLayer::close() {
  auto target = getTarget();
  if (auto* t = dynamic_cast<GoodsBuyAlertDidClickedClose*>(target.get())) {
    t->goodsBuyAlertDidClickedClose(*this);
  } else {
    hide(true);
  }
}

}  // namespace mj
