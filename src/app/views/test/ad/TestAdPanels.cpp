/*
 * Builds the test panels for ads from what the advertisement manager holds and refreshes them from
 * bus events. Both layers draw their layout first and then ask the server for the daily
 * statements; the answer reaches the second layer through handlers registered once its enter
 * transition has finished. The tables share one grid node, which keeps a list of rows and calls a
 * cell maker passed in by the layer. Column positions are measured from the header text itself, so
 * header and cells line up only while they use the same font size.
 */
#include "app/views/test/ad/TestAdPanels.h"

#include <algorithm>
#include <vector>

#include "app/GlobalMgr.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/models/advertisement/AdvertisementManager.h"
#include "app/models/goods/GoodsManager.h"
#include "app/models/relief/ReliefManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/UiKit.h"
#include "app/utils/RZTime.h"
#include "app/utils/Stores.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/widgets/ScrollView.h"

namespace mj {

namespace {

// U+3000, the ideographic space the headers are spaced with.
std::string spaces(int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += "\u3000";
  return out;
}

// An absent value reads "nil" here and "0" in orZero, so the caller picks whether a missing field
// stays visible as missing or counts as zero.
std::string orNil(const Value& v) { return v.isAbsent() ? std::string("nil") : v.toString(); }
std::string orZero(const Value& v) { return v.isAbsent() ? std::string("0") : v.toString(); }

// The x of each column: the width of the header up to the column's word.
std::vector<float> columnsOf(const std::vector<std::string>& prefixes, float fontSize) {
  // Each x is measured with a real label, so fontSize must be the size the header is drawn with
  // (18 in both tables). An empty prefix skips the label and gives 0, the first column.
  std::vector<float> xs;
  for (const std::string& p : prefixes) {
    xs.push_back(p.empty() ? 0.0f : TestLayerBase::newLabel(p, fontSize)->getContentSize().width);
  }
  return xs;
}

// Words stand at even indexes and the spacers between them at odd ones. A column's prefix is
// therefore joined(parts, its even index); changing a spacer moves the header and the cells
// together.
const std::vector<std::string>& positionHeaderParts() {
  static const std::vector<std::string> parts = {"位置",    spaces(9),  "广告配置信息", spaces(8), "可曝次数",
                                                 spaces(1), "已曝次数", spaces(1),      "可领次数"};
  return parts;
}

const std::vector<std::string>& statementHeaderParts() {
  static const std::vector<std::string> parts = {"日期",     spaces(1),  "广告展数", spaces(1),  "广告点数",
                                                 spaces(1),  "付费次数", spaces(1),  "付费金额", spaces(1),
                                                 "开局次数", spaces(1),  "结算次数"};
  return parts;
}

// Joins the first upTo parts. The second bound makes a larger upTo yield the whole header.
std::string joined(const std::vector<std::string>& parts, std::size_t upTo) {
  std::string out;
  for (std::size_t i = 0; i < upTo && i < parts.size(); ++i) out += parts[i];
  return out;
}

}  // namespace

// ---- ad units

std::string TestAdIdLayer::unitText(const Value& unit) {
  AdvertisementManager& ads = gMgr().getAdvertisementManager();
  // A missing adNo is looked up as 0, the same number the row's text shows for it.
  const std::int64_t adNo = unit["adNo"].asInt(0);
  return "adNo = " + orZero(unit["adNo"]) + "    广告类型 = " + orZero(unit["adType"]) +
         "    广告位 = " + orZero(unit["adId"]) + "    " + (ads.isPreLoadDataExist(adNo) ? "有数据" : "没数据") +
         "    是否预加载 = " + (unit["isPreLoad"].truthy() ? "预加载" : "不预加载");
}

void TestAdIdLayer::init() {
  TestLayerBase::init();
  addSecondBackdrop();
  initLayout();
  gMgr().getAdvertisementManager().requestGetUDSInfo();
}

void TestAdIdLayer::onExitTransitionStart() {
  unregAllMsg(*this);
  TestLayerBase::onExitTransitionStart();
}

void TestAdIdLayer::initLayout() {
  const eng::Size screen = screenSize();
  place(newLabel("广告位信息", 30.0f, kTestWhite), screen.width / 2.0f, screen.height - kTitleBand / 2.0f,
        {0.5f, 0.5f});
  const auto& units = gMgr().getAdvertisementManager().getAdIdConfigs();
  // Without configured units the panel keeps its title and gets no list.
  if (units.empty()) return;
  const float rowHeight = 60.0f;
  const eng::Size view{screen.width - 80.0f, screen.height - kTitleBand - 20.0f};
  // The container is never lower than the view, so a short list still starts at the top. With a
  // view of 600, 4 units need 240 and get 600, while 20 units get 1200.
  const float inner = std::max(view.height, rowHeight * static_cast<float>(units.size()));
  auto list = eng::ScrollView::create(view);
  list->setName("adUnitList");
  list->setDirection(eng::ScrollDirection::Vertical);
  list->setContainerSize({view.width, inner});
  int i = 0;
  for (const auto& [adNo, unit] : units) {
    auto row = newLabel(unitText(unit), 20.0f, kTestWhite);
    row->setName("adUnitRow");
    // y grows upwards, so rows are counted down from the container's top, each centred in its 60
    // points: in a container of 1200 the first lies at 1170 and the second at 1110.
    row->setPosition(10.0f, inner - rowHeight * (static_cast<float>(i++) + 0.5f));
    list->addToContainer(row, 1);
  }
  // Scrolls to the first row: a container of 1200 in a view of 600 is shifted by -600, which
  // brings its top to the view's top. At equal heights the offset is 0.
  list->setContentOffset({0.0f, view.height - inner});
  place(list, 40.0f, 10.0f, {0.0f, 0.0f});
}

// ---- a table of rows

void TestAdTableNode::init() {
  setContentSize(size_);
  // The backdrop lies at depth 0, under the header and the grid at depth 1.
  addChild(eng::LayerColor::create({40, 40, 40, 230}, size_.width, size_.height), 0);
  auto header = TestLayerBase::newLabel(header_, 18.0f, kTestWhite);
  header->setName("tableHeader");
  header->setPosition(10.0f, size_.height - 14.0f);
  addChild(header, 1);
  // The grid exists from here on, so reloadData may be called only after init. Its height leaves
  // 30 points for the header, whose centre lies 14 below the top edge.
  grid_ = GridViewLayer::create();
  grid_->setTarget(selfAs<TestAdTableNode>());
  grid_->setColumn(1);
  grid_->setIsFillTopDown(true);
  grid_->setOnceUpdateCellCount(1);
  grid_->setCellSize({size_.width - 20.0f, rowHeight_});
  grid_->setSize({size_.width, size_.height - 30.0f});
  grid_->setPosition(0.0f, 0.0f);
  addChild(grid_, 1);
}

void TestAdTableNode::reloadData(const Value& list) {
  // Anything but a list empties the table instead of leaving old rows. The rows are stored before
  // the grid is told their number, because building the cells reads them back through
  // gridCellAtIndex.
  rows_ = list.isList() ? list : Value::list();
  grid_->setCellNumber(static_cast<int>(rows_.size()));
  grid_->reloadView();
}

std::shared_ptr<eng::Node> TestAdTableNode::gridCellAtIndex(GridViewLayer&, int index) {
  // The grid counts cells from 1 and the list from 0.
  return makeCell_(rows_[index - 1], {size_.width - 20.0f, rowHeight_});
}

// ---- limits, positions and statements

eng::Vec2 TestAdLayer::placementPoint(std::int64_t positionId) {
  const eng::Size screen = screenSize();
  // The points fit the 540 by 90 panel size that showAdOnClicked asks for: half the screen width
  // less 270 centres it, and the height less 90 puts it against the top edge. Unlisted positions
  // get the bottom left corner.
  switch (positionId) {
    case 5:
    case 6: return {screen.width / 2.0f - 270.0f, screen.height - 90.0f};
    case 9: return {0.0f, screen.height - 86.0f};
    case 14: return {screen.width / 2.0f - 270.0f, 0.0f};
    default: return {0.0f, 0.0f};
  }
}

std::string TestAdLayer::positionAdsText(const Value& position) {
  std::string text;
  // An ad with weight 30, adNo 5 and uiId 2 gives "{w=30, adNo=5, 底2}"; further ads follow after a
  // comma. Missing numbers show as 0.
  for (const Value& ad : position["infoList"].items()) {
    if (!text.empty()) text += ", ";
    text += "{w=" + std::to_string(ad["weight"].asInt(0)) + ", adNo=" + std::to_string(ad["adNo"].asInt(0)) + ", 底" +
            std::to_string(ad["uiId"].asInt(0)) + "}";
  }
  return text;
}

Value TestAdLayer::sortedStatements(const Value& list) {
  // Sorts a copy, so the event's list stays as it came. The sort is stable: statements with equal
  // dates keep their order.
  std::vector<Value> rows(list.items().begin(), list.items().end());
  std::stable_sort(rows.begin(), rows.end(),
                   [](const Value& a, const Value& b) { return a["date"].asInt(0) > b["date"].asInt(0); });
  Value out = Value::list();
  for (Value& r : rows) out.push(std::move(r));
  return out;
}

void TestAdLayer::init() {
  TestLayerBase::init();
  addSecondBackdrop();
  initLayout();
  gMgr().getAdvertisementManager().requestGetUDSInfo();
}

void TestAdLayer::onEnterTransitionFinish() {
  TestLayerBase::onEnterTransitionFinish();
  // The handlers hold a bare this, so they must be dropped before the layer goes away;
  // onExitTransitionStart does that.
  regMsg(
      *this, [this](const MsgEvent& e) { handleResponseGetUDSInfo(e.msg); }, "handle_user_day_statement_get_info");
  regMsg(
      *this, [this](const MsgEvent& e) { handleGetAdAward(e.msg); }, "handle_get_ad_award");
  regMsg(
      *this, [this](const MsgEvent& e) { handleTestAdClear(e.msg); }, "e_middle_ad_clear");
}

void TestAdLayer::onExitTransitionStart() {
  unregAllMsg(*this);
  TestLayerBase::onExitTransitionStart();
}

void TestAdLayer::initLayout() {
  const eng::Size screen = screenSize();
  place(newLabel("个人广告信息 && 玩家活跃天信息", 30.0f, kTestWhite), screen.width / 2.0f,
        screen.height - kTitleBand / 2.0f, {0.5f, 0.5f});
  const Value& info = gMgr().getAdvertisementManager().getAdsInfo();
  // The positions table is built only if the manager holds its ad info at this moment. Otherwise
  // positions_ stays null, which handleGetAdAward has to check.
  if (info.isMap()) {
    const Value stored = getValue(kAdLastExposureTime);
    const std::string last = stored.isNumber() ? RZTime::GetTimeString("%Y-%m-%d %H:%M", stored.asInt()) : "nil";
    const float y = screen.height - kTitleBand - 20.0f;
    place(newLabel("当天最大可领取次数：" + orNil(info["maxAwardTimes"]), 28.0f, kTestWhite), 40.0f, y);
    place(newLabel("已领取次数：" + orNil(info["awardedTimes"]), 28.0f, kTestWhite), 420.0f, y);
    place(newLabel("上次曝光时间：" + last, 28.0f, kTestWhite), 40.0f, y - 40.0f);
    positions_ = createPositionAdNode(980.0f, 380.0f);
    positions_->setName("adPositions");
    place(positions_, 40.0f, 60.0f, {0.0f, 0.0f});
    positions_->reloadData(info["posList"]);
  }
  // The statements table starts empty and exists in either case, so its handler needs no null
  // check.
  statements_ = createUDSInfoNode(646.0f, 380.0f);
  statements_->setName("adStatements");
  // Out, it lies below the positions (whose buttons its left end would cover); in, above them.
  place(statements_, screen.width - 280.0f, 60.0f, {0.0f, 0.0f}, 0);
  slide_ = ButtonHelper::createButtonWithType(kA4YellowButton, ButtonTitle(kShowTitle));
  slide_->setName("adSlide");
  // Depth 6 keeps the button above the statements table, which rises to 5 when slid in, so it can
  // be slid out again.
  place(slide_, screen.width - 20.0f, 30.0f, {1.0f, 0.5f}, 6);
  onClick(*slide_, selfAs<TestAdLayer>(), &TestAdLayer::slideOnClicked);
}

std::shared_ptr<TestAdTableNode> TestAdLayer::createPositionAdNode(float width, float height) {
  const auto& parts = positionHeaderParts();
  // The last entry measures the whole header. It is no column but the right end, where the button
  // is placed.
  const std::vector<float> xs = columnsOf(
      {"", joined(parts, 2), joined(parts, 4), joined(parts, 6), joined(parts, 8), joined(parts, parts.size())}, 18.0f);
  // The layer owns the table and the table owns this cell maker, so a strong pointer to the layer
  // would keep both alive forever.
  std::weak_ptr<TestAdLayer> weak = selfAs<TestAdLayer>();
  auto table = makeView<TestAdTableNode>(
      eng::Size{width, height}, 50.0f, joined(parts, parts.size()), [weak, xs](const Value& position, eng::Size size) {
        auto row = eng::Node::create();
        row->setContentSize(size);
        const std::int64_t id = position["positionId"].asInt(0);
        const float y = size.height / 2.0f;
        const auto text = [&row, y](const std::string& t, float x) {
          auto label = newLabel(t, 18.0f, kTestWhite);
          label->setPosition(10.0f + x, y);
          row->addChild(label, 1);
          return label;
        };
        text(orNil(position["positionId"]), xs[0]);
        // The frame runs from 5 left of the ads text to 15 short of the next column's text, at
        // depth 0 behind the labels.
        auto frame = eng::LayerColor::create({80, 80, 80, 255}, xs[2] - xs[1] - 10.0f, size.height - 8.0f);
        frame->setPosition(10.0f + xs[1] - 5.0f, 4.0f);
        row->addChild(frame, 0);
        text(positionAdsText(position), xs[1]);
        text(orNil(position["exposureTimes"]), xs[2]);
        // The exposures so far come from the manager rather than from the position's record, so
        // they are read anew whenever the cell is built.
        const auto shown = gMgr().getAdvertisementManager().getExposuredByPositionId(id);
        text(shown ? std::to_string(*shown) : std::string("nil"), xs[3]);
        text(orNil(position["awardTimes"]), xs[4]);
        auto show = ButtonHelper::createButtonWithType(kA4YellowButton, ButtonTitle("展示广告"), std::nullopt, false);
        show->setName("showAd" + std::to_string(id));
        // Right of the last column, clear of the statements table that slides over the row's end.
        show->setAnchorPoint({0.0f, 0.5f});
        show->setPosition(10.0f + xs[5] + 20.0f, y);
        show->setClickedListener([weak, id](RZButton&) {
          if (auto self = weak.lock()) self->showAdOnClicked(id);
        });
        row->addChild(show, 2);
        return row;
      });
  return table;
}

std::shared_ptr<TestAdTableNode> TestAdLayer::createUDSInfoNode(float width, float height) {
  const auto& parts = statementHeaderParts();
  std::vector<std::string> prefixes;
  // Takes the words at the even indexes: 13 parts give 7 prefixes, one for each entry of the
  // values array below, which must keep the header's order.
  for (std::size_t i = 0; i < parts.size(); i += 2) prefixes.push_back(joined(parts, i));
  const std::vector<float> xs = columnsOf(prefixes, 18.0f);
  return makeView<TestAdTableNode>(
      eng::Size{width, height}, 30.0f, joined(parts, parts.size()), [xs](const Value& day, eng::Size size) {
        auto row = eng::Node::create();
        row->setContentSize(size);
        const std::string values[] = {RZTime::GetTimeString("%Y-%m-%d", day["date"].asInt(0)),
                                      orZero(day["adShowTimes"]),
                                      orZero(day["adClickTimes"]),
                                      orZero(day["payTimes"]),
                                      orZero(day["payCount"]),
                                      orZero(day["gameTimes"]),
                                      orZero(day["settleTimes"])};
        for (std::size_t i = 0; i < xs.size() && i < std::size(values); ++i) {
          auto label = newLabel(values[i], 18.0f, kTestWhite);
          label->setName("statementCell");
          label->setPosition(10.0f + xs[i], size.height / 2.0f);
          row->addChild(label, 1);
        }
        return row;
      });
}

void TestAdLayer::handleResponseGetUDSInfo(const Value& event) {
  // A failed answer, or one without a data map, leaves the table as it was.
  if (event["code"].asInt(0) != 200 || !event["data"].isMap()) return;
  statements_->reloadData(sortedStatements(event["data"]["dayStatementList"]));
}

void TestAdLayer::handleGetAdAward(const Value& event) {
  if (event["code"].asInt(0) != 200 || !positions_) return;
  // The event only signals success; the counters shown are those the manager holds when it
  // arrives.
  const Value& info = gMgr().getAdvertisementManager().getAdsInfo();
  if (info.isMap()) positions_->reloadData(info["posList"]);
}

void TestAdLayer::handleTestAdClear(const Value& event) {
  // Rebuilds the tag showAdOnClicked gave the panel: position 9 has tag 10009.
  removeChildByTag(kAdTagBase + static_cast<int>(event["positionId"].asInt(0)));
}

void TestAdLayer::showAdOnClicked(std::int64_t positionId) {
  auto controller = ControllerBase::current();
  if (!controller) return;
  const auto& alerts = controller->getAlertRootLayer();
  if (positionId == 10 || positionId == 11) {
    if (gMgr().getReliefManager().checkNetRelief()) {
      if (alerts) alerts->showNetRelief();
    } else {
      toast("没有救济数据");
    }
    return;
  }
  if (positionId == 12 || positionId == 13) {
    auto goods = gMgr().getGoodsManager().getGoodsWithDeltaGold(0.0);
    if (alerts) alerts->showQuickRechargeAlertWithConfigId(AlertId::kQuickChargeGold, goods, "快速购买-加金币");
    return;
  }
  const eng::Vec2 at = placementPoint(positionId);
  const Value panelInfo = Value::map(
      {{"adPos", Value::map({{"x", at.x}, {"y", at.y}})}, {"adSize", Value::map({{"width", 540}, {"height", 90}})}});
  const ControllerBase::AdShown shown = controller->showAdvertisement(positionId, true, panelInfo);
  // Without a panel there is nothing to place on this layer.
  if (!shown.shown || !shown.panel) return;
  const int tag = kAdTagBase + static_cast<int>(positionId);
  // Takes away the position's earlier panel before the new one gets the same tag, so repeated
  // clicks don't stack panels and handleTestAdClear finds the current one.
  removeChildByTag(tag);
  shown.panel->setAnchorPoint({0.0f, 0.0f});
  shown.panel->setPosition(at);
  addChild(shown.panel, kAdDepth, tag);
}

void TestAdLayer::slideOnClicked() {
  const eng::Size screen = screenSize();
  // The flag flips first, and place, depth and title all follow from it. On a screen 1280 wide the
  // table moves between x 1000, with 280 points showing, and x 560, where its 646 points fit
  // entirely.
  slidIn_ = !slidIn_;
  statements_->setPositionX(slidIn_ ? screen.width / 2.0f - 80.0f : screen.width - 280.0f);
  statements_->setLocalZOrder(slidIn_ ? 5 : 0);
  slide_->setTitleForAllState(slidIn_ ? kHideTitle : kShowTitle);
}

}  // namespace mj
