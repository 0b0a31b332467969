/*
 * Draws the recharge boards as a paged table with the player's own line beneath it. A request goes
 * to the activity manager, its reply event reaches handleMoneyPoolRank, and resetData copies the
 * manager's rows, count and more flag into the members that the table callbacks read. The
 * callbacks turn an index into a loaded row, a placeholder or the tip, and building the trigger
 * row sends the next request. tabId_ picks the board throughout, so it is set before the data is
 * read. pending_ holds back repeated requests, reloading_ those a reload would cause.
 */
#include "app/views/public/rank/RechargeRankAlertLayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/GlobalMgr.h"
#include "app/configs/EventConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/controllers/SceneServices.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/ImageHelpers.h"
#include "app/engineExt/NumberHelpers.h"
#include "app/models/UserData.h"
#include "app/models/activity/ActivityManager.h"
#include "app/models/user/UserManager.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/UiKit.h"
#include "app/uikit/UiRichLabel.h"
#include "app/utils/RZTime.h"
#include "app/utils/Stores.h"
#include "app/views/public/DialogParts.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/TableView.h"

namespace mj {
namespace {

constexpr const char* kProfileSheet = "texture/profile.plist";
constexpr float kPanelWidth = 780.0f;
constexpr float kPanelHeight = 452.0f;
constexpr float kListHeight = 300.0f;
constexpr float kPanelBottom = 8.0f;
constexpr float kTabY = 466.0f;  // the tabs stand on the panel's top edge, below the title
constexpr eng::Color3B kDark{0x40, 0x18, 0x00};
// The city in a deep orange: a light one does not stand out from the cream rows.
constexpr eng::Color3B kCityColour{190, 75, 0};
constexpr std::int64_t kMale = 1;

// The columns of a line, from its left edge.
constexpr float kRankX = 55.0f;
constexpr float kHeadX = 140.0f;
constexpr float kNameX = 182.0f;
constexpr float kCityX = 292.0f;
constexpr float kValueX = 480.0f;
constexpr float kRatioX = 640.0f;

// Cuts the fraction off a numeric value, so 12.7 reads "12"; a value that does not convert to a
// number is shown as its own text.
std::string number(const Value& v) {
  const auto n = v.toNumber();
  return n ? Value(static_cast<std::int64_t>(*n)).toString() : v.toString();
}

std::string fmt(const char* pattern, double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, pattern, value);
  return buffer;
}

std::string dateText(std::int64_t time) { return RZTime::GetTimeString("%m月%d日", time); }

}  // namespace

// ---- the head

void RankHeadNode::init() {
  HeadButtonNode::init();
  setEnabled(false);
  // Badge and level share one parent node, so showing or hiding that node switches both.
  vip_ = eng::Node::create();
  auto badge = newSprite("#public_head_table_vip_bg.png");
  badge->setScale(0.6f);
  vip_->addChild(badge);
  vipLevel_ = UiRichLabel::create();
  vipLevel_->setDefaultLabelType(UiRichLabel::DEFAULT_TYPE_DIV1);
  vipLevel_->setAnchorPoint({0.5f, 0.5f});
  vipLevel_->setScale(0.4f);
  vip_->addChild(vipLevel_, 1);
  vip_->setPosition(14.0f, 76.0f);
  vip_->setVisible(false);
  addChild(vip_, 10);
}

void RankHeadNode::setVipInfo(std::int64_t level) {
  if (level <= 0) {
    vip_->setVisible(false);
    return;
  }
  // The level is rich text made of pictures. Their sheets must be loaded before a line is made,
  // which the dialog's init does first.
  vipLevel_->setString("<img src='#public_head_table_vip_title.png' />" +
                       formatNumberStr(std::to_string(level), "#font_num_jiesuan_yellow_", 1.0));
  vip_->setVisible(true);
}

// ---- one line

RechargeRankLine RechargeRankLine::make(eng::Size size) {
  RechargeRankLine l;
  l.root = eng::Node::create();
  l.root->setContentSize(size);
  const float y = size.height / 2.0f;
  l.rank = UiRichLabel::create(RichLabelParams{.fontSize = 26, .fontColor = kDark});
  l.rank->setAnchorPoint({0.5f, 0.5f});
  l.rank->setPosition(kRankX, y);
  l.root->addChild(l.rank);
  l.head = HeadButtonNode::create<RankHeadNode>();
  l.head->setAnchorPoint({0.5f, 0.5f});
  // The head is laid out at 86 and shown at 60.
  l.head->setScale(60.0f / 86.0f);
  l.head->setPosition(kHeadX, y);
  l.root->addChild(l.head);
  l.nickname = dialogs::label("", 22, kDark, eng::TextHAlignment::Left);
  l.nickname->setAnchorPoint({0.0f, 0.5f});
  l.nickname->setPosition(kNameX, y + 16.0f);
  l.root->addChild(l.nickname);
  l.sex = newSprite("#alert_bg_block_26.png");
  auto icon = newSprite("#public_icon_sex_0.png");
  icon->setName("icon");
  icon->setPosition(l.sex->getContentSize().width / 2.0f, l.sex->getContentSize().height / 2.0f);
  l.sex->addChild(icon);
  l.sex->setScale(0.8f);
  l.sex->setAnchorPoint({0.0f, 0.5f});
  // Only y is set here. The x depends on the width of the name, so the badge has no proper place
  // until setNickname has run.
  l.sex->setPositionY(y + 16.0f);
  l.root->addChild(l.sex);
  auto levelWord = dialogs::label("等级:", 18, kDark, eng::TextHAlignment::Left);
  levelWord->setAnchorPoint({0.0f, 0.5f});
  levelWord->setPosition(kNameX, y - 16.0f);
  l.root->addChild(levelWord);
  l.level = dialogs::label("0", 18, kDark, eng::TextHAlignment::Left);
  l.level->setAnchorPoint({0.0f, 0.5f});
  // Placed by the measured width of the caption, so the number follows it whatever width the font
  // gives.
  l.level->setPosition(kNameX + levelWord->getContentSize().width + 2.0f, y - 16.0f);
  l.root->addChild(l.level);
  auto pin = newSprite("#public_icon_diqu.png");
  pin->setAnchorPoint({0.0f, 0.5f});
  pin->setScale(0.8f);
  pin->setPosition(kCityX, y - 16.0f);
  l.root->addChild(pin);
  l.city = dialogs::label("未知", 18, kCityColour, eng::TextHAlignment::Left);
  l.city->setAnchorPoint({0.0f, 0.5f});
  l.city->setPosition(kCityX + 18.0f, y - 16.0f);
  l.root->addChild(l.city);
  l.root->addChild(newScale9Sprite("#alert_bg_block_17.png", kValueX, y, eng::Size{140, 36}));
  l.value = dialogs::label("0", 22, {255, 255, 255});
  l.value->setPosition(kValueX, y);
  l.root->addChild(l.value);
  l.ratio = dialogs::label("0%(0)", 22, kDark);
  l.ratio->setPosition(kRatioX, y);
  l.root->addChild(l.ratio);
  return l;
}

void RechargeRankLine::setNickname(const std::string& text) {
  nickname->setString(text);
  // Measured after the new text is set: a name 100 wide puts the badge at 182 + 100 + 16 = 298.
  // Setting the nickname label directly would leave the badge at its old place.
  sex->setPositionX(kNameX + nickname->getContentSize().width + 16.0f);
}

// ---- the cell

RechargeRankTableCell::RechargeRankTableCell(const Value& params) {
  // A missing width or height falls back to the dialog's row size.
  const Value& s = params["size"];
  size_ = {static_cast<float>(s["width"].asDouble(RechargeRankAlertLayer::kRowSize.width)),
           static_cast<float>(s["height"].asDouble(RechargeRankAlertLayer::kRowSize.height))};
}

void RechargeRankTableCell::init() {
  TableViewCellBase::init();
  setContentSize(size_);
  line_ = RechargeRankLine::make(size_);
  addChild(line_.root);
  tips_ = dialogs::label("", 22, kDark);
  tips_->setVisible(false);
  addChild(tips_, 1);
}

std::string RechargeRankTableCell::getRankString(std::int64_t rank, double scale) {
  if (rank == 0) return "未上榜";
  // Only the medal ranks use the scale; the others come back as plain digits.
  if (rank >= 1 && rank <= 3) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "<img src='#%s' scale=%f />",
                  ("public_icon_rank_" + std::to_string(rank) + ".png").c_str(), scale);
    return buffer;
  }
  return std::to_string(rank);
}

void RechargeRankTableCell::resetData(std::int64_t rank, const Value& data, bool hasMore, bool pastCount) {
  data_ = data;
  // Without a row there are two cases: the tip, while more rows are on the server or past the rank
  // count, and otherwise a placeholder. A row that is present is shown even if its rank lies past
  // the count.
  if (!data.isMap() && (pastCount || hasMore)) {
    line_.root->setVisible(false);
    tips_->setVisible(true);
    if (hasMore) {
      tips_->setString("正在加载更多排名...");
      tips_->setPosition(size_.width / 2.0f, size_.height / 2.0f);
    } else {
      // Under the zero-height tip cell: just below the last row.
      tips_->setString("主人，已经到底啦~");
      tips_->setPosition(size_.width / 2.0f, -size_.height / 3.0f);
    }
    return;
  }
  // Cells are reused, so every path sets the visibility of both the line and the tip; a cell that
  // showed the tip before would otherwise keep it.
  line_.root->setVisible(true);
  tips_->setVisible(false);
  if (!data.isMap()) {
    line_.rank->setString(getRankString(rank, 1));
    line_.setNickname("虚位以待");
    line_.head->setIconUrl("", "image/icon_default/icon_default_head_unkown.png");
    line_.head->setVipInfo(0);
    // Hidden because a placeholder has no player. The path for a real row shows it again, as the
    // same cell may serve both in turn.
    line_.sex->setVisible(false);
    for (const auto& label : {line_.level, line_.city, line_.value, line_.ratio}) label->setString("--");
    return;
  }
  // The rank the server gives wins over the one counted from the row's position.
  line_.rank->setString(getRankString(data["rank"].isNumber() ? data["rank"].asInt() : rank, 1));
  // The uid replaces the nickname only outside release builds and with the test setting on.
  const bool showUid = !sceneServices().isRelease() && getValue(kTestShowUid).truthy();
  line_.setNickname(showUid ? data["uid"].toString() : data["nickname"].asString());
  line_.sex->setVisible(true);
  if (auto icon = std::dynamic_pointer_cast<eng::Sprite>(line_.sex->getChildByName("icon")))
    showSpriteSource(*icon, data["sex"].asInt(0) == kMale ? "#public_icon_sex_1.png" : "#public_icon_sex_0.png");
  line_.level->setString(number(data["lv"].isAbsent() ? Value(1) : data["lv"]));
  const std::string city = data["city"].asString();
  line_.city->setString(city.empty() ? "未知" : city);
  line_.head->setSex(static_cast<int>(data["sex"].asInt(0)));
  line_.head->setIconUrl(NetHeadImageUrl(data["icon"].asString()));
  line_.head->setVipInfo(data["vipLevel"].asInt(0));
  line_.value->setString(number(data["value"].isAbsent() ? Value(0) : data["value"]));
  line_.ratio->setString(RechargeRankAlertLayer::ratioText(data["ratio"], data["gold"]));
}

// ---- the dialog

std::string RechargeRankAlertLayer::stringWithNumer(const Value& amount) {
  const auto n = amount.toNumber();
  if (!n) return {};
  const double v = *n;
  const auto shortened = [v](double unit, const char* word) {
    // A whole multiple of the unit is written without a decimal: 20000 gives "2万", while 12345
    // gives "1.2万". Amounts below 10000 never get here and lose their fraction instead.
    const bool whole = std::fmod(v, unit) == 0.0;
    return (whole ? std::to_string(static_cast<std::int64_t>(v / unit)) : fmt("%0.1f", v / unit)) + word;
  };
  if (v >= 100000000.0) return shortened(100000000.0, "亿");
  if (v >= 10000.0) return shortened(10000.0, "万");
  return Value(static_cast<std::int64_t>(v)).toString();
}

std::string RechargeRankAlertLayer::ratioText(const Value& ratio, const Value& gold) {
  // The ratio counts tenths of a percent: 120 reads "12%" and 125 reads "12.50%". A missing ratio
  // or gold amount counts as 0.
  const std::int64_t r = ratio.isNumber() ? ratio.asInt() : 0;
  const std::string percent = r % 10 == 0 ? std::to_string(r / 10) : fmt("%0.2f", static_cast<double>(r) / 10.0);
  return percent + "%(" + stringWithNumer(gold.isNumber() ? gold : Value(0)) + ")";
}

std::shared_ptr<RZButton> RechargeRankAlertLayer::newTitleButton(const std::string& title) {
  excel::ButtonStyle tab;
  tab.height = 66;
  tab.minWidth = 180;
  tab.normal.image = "#btn_tab_5_normal.png";
  tab.on.image = "#btn_tab_5_on.png";
  // The tab of the shown board is disabled by selectTab, so the disabled state uses the same
  // picture as the pressed-in one.
  tab.disabled.image = "#btn_tab_5_on.png";
  for (excel::ButtonStateStyle* s : {&tab.normal, &tab.on, &tab.disabled, &tab.selected}) {
    s->fontSize = 24;
    s->fontColor = "#401800";
  }
  return ButtonHelper::createButtonWithConfig(tab, title, 180.0f);
}

RechargeRankAlertLayer::RechargeRankAlertLayer(const Value& params) {
  const std::int64_t now = sceneServices().serverSeconds();
  // Without a start time the activity counts as started now, which makes this its first day and
  // leaves out the tab for yesterday.
  const std::int64_t start = params["startTime"].isNumber() ? params["startTime"].asInt() : now;
  firstDay_ = RZTime::isSameDay(start, now);
  // One day back in seconds. The text stays empty on the first day, when no tab uses it.
  if (!firstDay_) yesterdayText_ = dateText(now - 86400);
  todayText_ = dateText(now);
}

void RechargeRankAlertLayer::init() {
  AlertLayerBase::init();
  dialogs::loadSheets();
  addPlist(kProfileSheet);
  addPlist("texture/table_public.plist");
  addPlist("texture/font_num_jiesuan_yellow.plist");
  setEnableBackKeyToClose(false);
  setEnableOutside(false);
  addBlockLayer();
  rankCount_ = kDefaultRankCount;
  tabId_ = 0;
  requestPage();

  const eng::Size size{kWidth, kHeight};
  setContentSize(size);
  auto root = dialogs::addCentredRoot(*this, size);
  frame_ = AlertFrameNode::create({.title = "充值排行榜", .close = true, .frameSize = size});
  frame_->setTarget(selfAs<RechargeRankAlertLayer>());
  root->addChild(frame_, 0);

  const auto tab = [&](const std::string& title, float x, void (RechargeRankAlertLayer::*onClick)(RZButton&)) {
    auto b = newTitleButton(title);
    std::weak_ptr<RechargeRankAlertLayer> weak = weakSelfAs<RechargeRankAlertLayer>();
    // The dialog owns the button and the button owns this listener, so a strong pointer here would
    // close a cycle and neither would be freed.
    b->setClickedListener([weak, onClick](RZButton& pressed) {
      if (auto self = weak.lock()) ((*self).*onClick)(pressed);
    });
    b->setPosition(x, kTabY);
    root->addChild(b, 2);
    return b;
  };
  // The panel starts at (822 - 780) / 2 = 21, so the first tab is placed at 111, half its width of
  // 180 further in. A second tab stands 190 to the right, at 301.
  const float first = (kWidth - kPanelWidth) / 2.0f + 90.0f;
  if (firstDay_) {
    todayTab_ = tab(todayText_, first, &RechargeRankAlertLayer::todayOnClicked);
  } else {
    yesterdayTab_ = tab(yesterdayText_, first, &RechargeRankAlertLayer::yesterdayOnClicked);
    todayTab_ = tab(todayText_, first + 190.0f, &RechargeRankAlertLayer::todayOnClicked);
  }

  const float panelX = (kWidth - kPanelWidth) / 2.0f;
  auto panel = newScale9Sprite("#public_alert_inner_bg.png", kWidth / 2.0f, kPanelBottom + kPanelHeight / 2.0f,
                               eng::Size{kPanelWidth, kPanelHeight});
  root->addChild(panel, 1);
  // The rows are centred in the panel: 21 + (780 - 740) / 2 = 41. The headings stand at y 418 and
  // the list's bottom edge at 418 - 22 - 300 = 96.
  const float listLeft = panelX + (kPanelWidth - kRowSize.width) / 2.0f;
  const float headingY = kPanelBottom + kPanelHeight - 42.0f;
  // The column positions count from a row's left edge, but the headings are children of the root,
  // so listLeft is added to each.
  for (auto [text, x] : {std::pair{"排名", kRankX}, std::pair{"玩家信息", 240.0f}, std::pair{"充值金额", kValueX},
                         std::pair{"比例(可得金币)", kRatioX}}) {
    auto heading = dialogs::label(text, 22, kDark);
    heading->setPosition(listLeft + x, headingY);
    root->addChild(heading, 2);
  }
  std::weak_ptr<RechargeRankAlertLayer> weak = weakSelfAs<RechargeRankAlertLayer>();
  TableViewParams list;
  list.viewSize = {kRowSize.width, kListHeight};
  list.bottomLeftPos = {listLeft, headingY - 22.0f - kListHeight};
  // The table's callbacks hold the dialog weakly too; once it is gone they report an empty table.
  list.numberOfCellsInTableView = [weak](eng::TableView& t) -> std::size_t {
    auto self = weak.lock();
    return self ? self->numberOfCellsInTableView(t) : 0;
  };
  list.cellSizeForTable = [weak](eng::TableView& t, std::size_t i) {
    auto self = weak.lock();
    return self ? self->cellSizeForTable(t, i) : eng::Size{};
  };
  list.tableCellAtIndex = [weak](eng::TableView& t, std::size_t i) -> std::shared_ptr<eng::TableViewCell> {
    auto self = weak.lock();
    return self ? self->tableCellAtIndex(t, i) : nullptr;
  };
  table_ = newTableView(list);
  root->addChild(table_, 2);

  // Made by the same function and at the same left edge as the rows, so its columns line up with
  // theirs.
  own_ = RechargeRankLine::make(kRowSize);
  own_.root->setPosition(listLeft, kPanelBottom + 2.0f);
  root->addChild(own_.root, 2);
  own_.rank->setString("未上榜");
  // The rank moves up to y 54 to leave room for the caption at y 24 below it.
  own_.rank->setPositionY(kRowSize.height / 2.0f + 10.0f);
  auto caption = dialogs::label("我的名次", 18, kDark);
  caption->setPosition(kRankX, kRowSize.height / 2.0f - 20.0f);
  own_.root->addChild(caption);
  own_.setNickname("玩家昵称");

  selectTab(0);
  // Last, because it fills the own line and reloads the table, which must both exist. It shows
  // what the manager already holds, without waiting for the reply.
  resetData(false);
}

void RechargeRankAlertLayer::selectTab(int tab) {
  tabId_ = tab;
  // Disabling the chosen tab keeps it from being tapped again. The null check is needed for
  // yesterday's tab, which is not made on the first day.
  if (todayTab_) todayTab_->setEnabled(tab != 0);
  if (yesterdayTab_) yesterdayTab_->setEnabled(tab != 1);
}

void RechargeRankAlertLayer::ownLine(const Value& own) {
  const std::int64_t rank = own["rank"].asInt(0);
  // The own line shows ranks 1 to 3 as digits, not as the medals that getRankString gives.
  own_.rank->setString(rank > 0 ? std::to_string(rank) : "未上榜");
  // Name, level, city, head and sex come from the local user data; the ranking's own info supplies
  // only rank, value and ratio. Without user data those parts keep what they showed.
  if (auto user = gMgr().getUserManager().getUserData()) {
    own_.setNickname(user->getNickname());
    own_.level->setString(std::to_string(user->getLevel()));
    own_.city->setString(user->getArea());
    own_.head->setSex(static_cast<int>(user->getSex()));
    own_.head->setIconUrl(user->getIconUrl());
    own_.head->setVipInfo(user->getVipLevel());
    if (auto icon = std::dynamic_pointer_cast<eng::Sprite>(own_.sex->getChildByName("icon")))
      showSpriteSource(*icon, "#" + user->getSexFlag());
  }
  own_.value->setString(number(own["value"].isAbsent() ? Value(0) : own["value"]));
  own_.ratio->setString(ratioText(own["ratio"], own["gold"]));
}

void RechargeRankAlertLayer::resetData(bool keepOffset, bool ownOnly) {
  ActivityManager& activity = gMgr().getActivityManager();
  const std::string key = std::to_string(tabId_);
  const Value own = activity.getMyMoneyPollRankInfo(key);
  // While the manager has no own info for this board everything on screen stays as it was, the
  // list included; the same holds for the list when only the rows are missing.
  if (!own.isMap()) return;
  ownLine(own);
  if (ownOnly) return;
  const Value rows = activity.getMyMoneyPollRankList(key);
  if (!rows.isList()) return;
  const Value more = activity.getMoneyPoolRankHasMore(key);
  // An absent flag is kept apart from false, though getHasMore reads both as nothing more to load.
  hasMore_ = more.isAbsent() ? std::nullopt : std::optional<bool>(more.truthy());
  const Value& count = activity.getMoneyPoolRankCount();
  rankCount_ = count.isNumber() ? count.asInt() : kDefaultRankCount;
  dataSource_ = rows;
  reloadTableView(keepOffset);
}

void RechargeRankAlertLayer::reloadTableView(bool keepOffset) {
  // Taken before the reload, which changes the container's height and may move the offset.
  const float oldHeight = table_->getContainerSize().height;
  eng::Vec2 offset = table_->getContentOffset();
  // The reload lays the cells out at the old offset first: no page is asked for until the view
  // stands where it will stay.
  reloading_ = true;
  table_->reloadData();
  if (keepOffset) {
    // Rows appended below: the rows in view stay where they are.
    offset.y -= table_->getContainerSize().height - oldHeight;
    table_->setContentOffset(offset);
  }
  reloading_ = false;
  if (keepOffset) {
    // The cells now in view may hold the trigger.
    const std::size_t loaded = dataSource_.size();
    const std::size_t trigger = loaded > 5 ? loaded - 5 : 0;
    for (const auto& cell : table_->getVisibleCells()) {
      // Cells built during the reload asked for nothing. If the trigger row is already in view it
      // may not be built again, so it is looked for here.
      if (cell && cell->getIdx() == trigger && getHasMore()) requestPage();
    }
  }
}

std::size_t RechargeRankAlertLayer::numberOfCellsInTableView(eng::TableView&) {
  std::size_t n = dataSource_.size();
  // A complete board is filled up to the rank count: 37 loaded rows and a count of 100 give 63
  // placeholders and, with the tip, 101 cells. A negative count is raised to 0 before the cast, as
  // it would wrap to a huge size.
  if (!getHasMore()) n = std::max<std::size_t>(static_cast<std::size_t>(std::max<std::int64_t>(rankCount_, 0)), n);
  return n + 1;  // the tip cell
}

eng::Size RechargeRankAlertLayer::cellSizeForTable(eng::TableView&, std::size_t index) {
  // Must be the same maximum as in numberOfCellsInTableView, or the flat cell would not be the
  // last one. While more rows are on the server the loading tip keeps a full row's height.
  const std::size_t tip =
      std::max<std::size_t>(static_cast<std::size_t>(std::max<std::int64_t>(rankCount_, 0)), dataSource_.size());
  if (!getHasMore() && index == tip) return {kRowSize.width, 0.0f};
  return kRowSize;
}

std::shared_ptr<eng::TableViewCell> RechargeRankAlertLayer::tableCellAtIndex(eng::TableView& table, std::size_t index) {
  const auto rank = static_cast<std::int64_t>(index) + 1;
  // Index 100 is rank 101, so with a count of 100 it is past the board and becomes the closing
  // tip.
  const bool past = rank > rankCount_;
  // The index may lie beyond the loaded rows; the cell treats whatever is not a map as a missing
  // row.
  const Value& data = dataSource_[index];
  auto cell = std::dynamic_pointer_cast<RechargeRankTableCell>(table.dequeueCell());
  if (!cell) {
    cell = RechargeRankTableCell::create(
        Value::map({{"size", Value::map({{"width", kRowSize.width}, {"height", kRowSize.height}})}}));
    cell->setTarget(selfAs<RechargeRankAlertLayer>());
  }
  cell->resetData(rank, data, getHasMore(), past);
  // Paging: building the sixth row from the end of the loaded ones asks for the next ten.
  const std::size_t loaded = dataSource_.size();
  // With ten rows loaded the trigger is index 5, and with five or fewer it is index 0.
  const std::size_t trigger = loaded > 5 ? loaded - 5 : 0;
  if (index == trigger && getHasMore() && !reloading_) requestPage();
  return cell;
}

void RechargeRankAlertLayer::requestPage() {
  // One page at a time per board: the manager appends every answer, so a second request for the
  // same ranks would list them twice.
  if (pending_[tabId_]) return;
  // Marked as pending only when the request was accepted, so after a refusal the board can ask
  // again.
  pending_[tabId_] = gMgr().getActivityManager().requestMoneyPoolRank(tabId_).ok;
}

void RechargeRankAlertLayer::switchTab(int tab) {
  // The order matters: resetData and requestPage both work on tabId_. The manager's progress and
  // the pending mark are cleared before the request, since a mark still set would make requestPage
  // return without asking.
  selectTab(tab);
  resetData(false);
  gMgr().getActivityManager().resetMoneyPoolEndRankIndex();
  pending_[tab] = false;
  requestPage();
}

void RechargeRankAlertLayer::todayOnClicked(RZButton&) { switchTab(0); }

void RechargeRankAlertLayer::yesterdayOnClicked(RZButton&) { switchTab(1); }

void RechargeRankAlertLayer::handleMoneyPoolRank(const Value& msg) {
  if (!msg["id"].isNumber()) return;
  const std::int64_t board = msg["id"].asInt();
  // Cleared even when the reply is for the board not shown, so that board can page again later. It
  // comes before resetData, whose reload may ask for the next page at once. The check also keeps
  // the index inside the two-element array.
  if (board == 0 || board == 1) pending_[board] = false;
  if (board != tabId_) return;
  // A start rank of 11 is a later page and keeps the view in place; 1, or none given, does not.
  resetData(msg["startRank"].asInt(1) > 1);
}

void RechargeRankAlertLayer::handleMyMoneyPoolRankUpdate(const Value&) {
  // With ownOnly set resetData returns before it touches the list, so the first argument has no
  // effect here.
  if (tabId_ == 0) resetData(true, true);
}

void RechargeRankAlertLayer::frameNodeDidClickedClose(NodeBase&) { close(); }

void RechargeRankAlertLayer::close() {
  auto target = getTarget();
  // A target that takes the close event decides what happens next; the dialog does not hide itself
  // then.
  if (auto* t = dynamic_cast<AlertDidClickedClose*>(target.get())) {
    t->alertDidClickedClose(*this);
  } else {
    hide(true);
  }
}

void RechargeRankAlertLayer::onEnterTransitionFinish() {
  AlertLayerBase::onEnterTransitionFinish();
  // Replies are heard from here until onExitTransitionStart removes the listeners; handlers for
  // other events belong in this place too.
  dialogs::listen(*this, EVENT_RESPONSE_MONEY_POOL_RANK, &RechargeRankAlertLayer::handleMoneyPoolRank);
  dialogs::listen(*this, EVENT_ON_MONEY_POOL_RANK_UPDATE, &RechargeRankAlertLayer::handleMyMoneyPoolRankUpdate);
}

void RechargeRankAlertLayer::onExitTransitionStart() {
  // Unregistered before the rest of the exit, so that no reply redraws a dialog that is leaving.
  unregAllMsg(*this);
  gMgr().getActivityManager().resetMoneyPoolEndRankIndex();
  AlertLayerBase::onExitTransitionStart();
}

}  // namespace mj
