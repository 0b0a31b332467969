/*
 * Shows the ranking of one camp at a time: a strip of camp tabs, a table of players with the
 * awards of their ranks, and the player's own line. The strip keeps the selected camp and hands a
 * newly tapped one to changeOnClicked, which stores it and calls resetData. resetData takes that
 * camp's players from the activity manager, reloads the table and refreshes the own line. The
 * table's callbacks read players_ and rankCount_ at the time they are called, so both must be up
 * to date before a reload.
 */
#include "app/views/activity/vote/VoteRankAlertLayer.h"

#include <algorithm>

#include "app/GlobalMgr.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/controllers/SceneServices.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/ImageHelpers.h"
#include "app/models/UserData.h"
#include "app/models/activity/ActivityManager.h"
#include "app/models/user/UserManager.h"
#include "app/uikit/NormalAlertLayer.h"
#include "app/uikit/UiKit.h"
#include "app/uikit/UiRichLabel.h"
#include "app/utils/Stores.h"
#include "app/views/activity/ActivityPanels.h"
#include "app/views/activity/vote/ActivityVoteLayer.h"
#include "app/views/activity/vote/VoteAwardStrip.h"
#include "app/views/public/DialogParts.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/TableView.h"

namespace mj {
namespace {

constexpr eng::Color3B kDark{96, 52, 18};
constexpr float kPanelWidth = 780.0f;
constexpr float kPanelHeight = 452.0f;
constexpr float kPanelBottom = 8.0f;
constexpr float kListHeight = 300.0f;
constexpr float kAwardsX = 560.0f;

ActivityManager& activities() { return gMgr().getActivityManager(); }

// Two icons fill a window of (70.5 + 16) * 2 = 173. The iconScale of 0 makes the strip fit each
// icon to the cell's width. Table rows pass false so that touches on an icon also reach the row
// beneath it; the own line passes true.
VoteAwardStrip::Look rankAwards(bool swallowTouches) {
  return {.cell = {70.5f, 70.5f},
          .gap = 16.0f,
          .visible = 2,
          .iconScale = 0.0f,
          .swallowTouches = swallowTouches,
          .namePrefix = "voteRankAward_"};
}

std::vector<ItemRecord> awardsOfRank(std::int64_t rank) {
  // A rank without awards yields a null pointer, which becomes an empty list and so an empty
  // strip.
  const Value* items = activities().getVoteAwardItemsByRank(rank);
  return items ? dialogs::itemRecords(*items) : std::vector<ItemRecord>{};
}

void showSex(const RechargeRankLine& line, std::int64_t sex) {
  // The picture is a child named "icon" inside the sex node; if it is absent or not a sprite,
  // nothing changes. Each value other than kMale shows the second picture.
  if (auto icon = std::dynamic_pointer_cast<eng::Sprite>(line.sex->getChildByName("icon"))) {
    showSpriteSource(*icon, sex == UserData::kMale ? "#public_icon_sex_1.png" : "#public_icon_sex_0.png");
  }
}

}  // namespace

// ---- the camp tabs

std::shared_ptr<VoteRankItemTabCell> VoteRankItemTabCell::create(const Value& camp) {
  auto label = dialogs::label(camp["name"].asString() + "榜", 24, {255, 255, 255});
  auto cell = RZButton::createWithNode<VoteRankItemTabCell>(
      kSize, newScale9Sprite("#btn_tab_5_normal.png", std::nullopt, std::nullopt, kSize),
      newScale9Sprite("#btn_tab_5_on.png", std::nullopt, std::nullopt, kSize), nullptr,
      newScale9Sprite("#btn_tab_5_on.png", std::nullopt, std::nullopt, kSize), label, false);
  cell->addChild(label, 3);
  cell->camp_ = camp;
  cell->setName("voteRankTab_" + std::to_string(cell->getIndex()));
  return cell;
}

VoteRankItemNode::VoteRankItemNode(const Value& args)
    : size_(activityPanelSize(args, kDefaultSize)), selectedId_(args["voteId"].asInt(0)) {}

void VoteRankItemNode::init() {
  NodeBase::init();
  setContentSize(size_);
  const Value& camps = activities().getVoteActInfoData()["voteItems"];
  // Anything but a list becomes an empty list, so the size and index uses below hold without
  // further checks.
  camps_ = camps.isList() ? camps : Value::list();
  const float gap = 10.0f;
  // The count is raised to at least 1 before subtracting, because it is unsigned and 0 - 1 would
  // wrap to a huge gap width.
  const float used = VoteRankItemTabCell::kSize.width * static_cast<float>(camps_.size()) +
                     gap * static_cast<float>(std::max<std::size_t>(camps_.size(), 1) - 1);
  // Centres the tabs when they fit: in a strip 762 wide, tabs using 500 leave a margin of 131, and
  // the side padding becomes 131 - 5 = 126. Tabs wider than the strip get a margin of 0 and
  // scroll.
  const float margin = std::max(0.0f, (size_.width - used) / 2.0f);
  grid_ = GridViewLayer::create();
  grid_->setRow(1);
  grid_->setCellSize(VoteRankItemTabCell::kSize);
  grid_->setCellPaddingSize({gap, 0.0f});
  grid_->setViewPaddingRect({margin - gap / 2.0f, 0.0f, margin - gap / 2.0f, 0.0f});
  grid_->setIsFillLeftRight(true);
  grid_->setAutoEnableScroll(true);
  grid_->setOnceUpdateCellCount(-1);
  grid_->setSize(size_);
  grid_->setTarget(selfAs<VoteRankItemNode>());
  addChild(grid_);
  grid_->setCellNumber(static_cast<int>(camps_.size()));
  grid_->reloadView(std::nullopt, false);
}

std::shared_ptr<eng::Node> VoteRankItemNode::gridCellAtIndex(GridViewLayer&, int index) {
  if (index < 1 || index > static_cast<int>(camps_.size())) return nullptr;
  auto cell = VoteRankItemTabCell::create(camps_[static_cast<std::size_t>(index - 1)]);
  std::weak_ptr<VoteRankItemNode> weak = weakSelfAs<VoteRankItemNode>();
  // The listener is stored in the cell itself, so a strong pointer to the cell would make it own
  // itself and never be freed.
  std::weak_ptr<VoteRankItemTabCell> weakCell = cell;
  cell->setClickedListener([weak, weakCell](RZButton&) {
    auto self = weak.lock();
    auto c = weakCell.lock();
    if (self && c) self->cellOnClicked(*c);
  });
  // The tab of the starting camp is only marked here; the target is not told, since the dialog
  // passes in the camp it is about to show.
  if (cell->getIndex() == selectedId_) {
    cell->setSelected(true);
    cell->setLocalZOrder(1);
    selected_ = cell;
  }
  tabs_.push_back(cell);
  return cell;
}

void VoteRankItemNode::cellOnClicked(VoteRankItemTabCell& cell) {
  // A tap on the open tab is ignored, which spares the target a needless reload.
  if (cell.getIndex() == selectedId_) return;
  // selected_ is a weak pointer, so the earlier tab may be gone or may never have been set; then
  // there is nothing to unmark.
  if (auto previous = selected_.lock()) {
    previous->setSelected(false);
    previous->setLocalZOrder(0);
  }
  cell.setSelected(true);
  cell.setLocalZOrder(1);
  selected_ = std::static_pointer_cast<VoteRankItemTabCell>(cell.shared_from_this());
  // The new id is stored before the target is called, so the strip is already consistent if the
  // target reads it back.
  selectedId_ = cell.getIndex();
  if (auto* t = targetAs<VoteRankChange>()) t->changeOnClicked(selectedId_);
}

// ---- a table row

std::shared_ptr<VoteRankTableCell> VoteRankTableCell::create(eng::Size size) {
  auto cell = std::make_shared<VoteRankTableCell>(size);
  cell->init();
  return cell;
}

void VoteRankTableCell::init() {
  TableViewCellBase::init();
  setContentSize(size_);
  line_ = RechargeRankLine::make(size_);
  // The awards of the rank stand where the recharge board shows its share.
  line_.ratio->setVisible(false);
  addChild(line_.root);
  awards_ = VoteAwardStrip::create(rankAwards(false));
  awards_->setPosition(kAwardsX, (size_.height - 70.5f) / 2.0f);
  line_.root->addChild(awards_);
  end_ = dialogs::label(kEndLine, 22, kDark);
  end_->setVisible(false);
  addChild(end_, 1);
}

// Fills a cell in one of three ways: a player, an empty place, or the end line. With 3 players and
// a rankCount_ of 10, rows 1 to 3 show players, 4 to 10 are empty places and 11 is the end line.
// Cells are reused, so each way must also undo what another one hid or showed.
void VoteRankTableCell::resetData(std::int64_t row, const Value& player, bool pastLastRank) {
  if (!player.isMap() && pastLastRank) {
    line_.root->setVisible(false);
    end_->setVisible(true);
    // The table gives this row a height of 0, so the text hangs a third of a normal row below it
    // without adding to the scroll length.
    end_->setPosition(size_.width / 2.0f, -size_.height / 3.0f);
    return;
  }
  line_.root->setVisible(true);
  end_->setVisible(false);
  if (!player.isMap()) {
    // An empty place takes its row number as its rank, so it still shows the awards that could be
    // won there.
    rank_ = row;
    line_.setNickname("虚位以待");
    line_.head->setIconUrl("", "image/icon_default/icon_default_head_unkown.png");
    line_.head->setVipInfo(0);
    line_.sex->setVisible(false);
    for (const auto& label : {line_.level, line_.city, line_.value}) label->setString("--");
  } else {
    // A numeric rank in the player's record takes precedence over the row's position, for the
    // shown rank as well as for the awards.
    rank_ = player["rank"].isNumber() ? player["rank"].asInt() : row;
    // The uid replaces the nickname only outside release builds and with the test setting on.
    const bool showUid = !sceneServices().isRelease() && getValue(kTestShowUid).truthy();
    line_.setNickname(showUid ? player["uid"].toString() : player["nickname"].asString());
    line_.sex->setVisible(true);
    const std::int64_t sex = player["sex"].asInt(0);
    showSex(line_, sex);
    line_.level->setString(std::to_string(player["lv"].asInt(1)));
    const std::string city = player["city"].asString();
    line_.city->setString(city.empty() ? "未知" : city);
    line_.head->setSex(static_cast<int>(sex));
    line_.head->setIconUrl(NetHeadImageUrl(player["icon"].asString()));
    line_.head->setVipInfo(player["vipLevel"].asInt(0));
    line_.value->setString(std::to_string(player["point"].asInt(0)));
  }
  line_.rank->setString(RechargeRankTableCell::getRankString(rank_, 1));
  // Called for an empty award list too, because a reused cell would otherwise keep the icons of
  // its former rank.
  awards_->setItems(awardsOfRank(rank_));
}

// ---- the own line

void VoteRankSelfInfoNode::init() {
  NodeBase::init();
  setContentSize(size_);
  line_ = RechargeRankLine::make(size_);
  line_.ratio->setVisible(false);
  addChild(line_.root);
  // The rank is raised by 10 and the caption set 20 below the middle, so the two stand 30 apart in
  // the same column.
  line_.rank->setPositionY(size_.height / 2.0f + 10.0f);
  auto caption = dialogs::label("我的名次", 18, kDark);
  caption->setPosition(line_.rank->getPositionX(), size_.height / 2.0f - 20.0f);
  line_.root->addChild(caption);
  awards_ = VoteAwardStrip::create(rankAwards(true));
  awards_->setPosition(kAwardsX, (size_.height - 70.5f) / 2.0f);
  line_.root->addChild(awards_);
  awardLine_ = dialogs::label("", 20, kDark);
  // 86 is about half of the 173-wide window of two icons, so the text stands where the middle of
  // the strip would be.
  awardLine_->setPosition(kAwardsX + 86.0f, size_.height / 2.0f);
  line_.root->addChild(awardLine_);
  // The personal data is filled in once, here; changing the camp only refreshes rank, points and
  // awards through resetData.
  setUserData();
}

void VoteRankSelfInfoNode::setUserData() {
  auto user = gMgr().getUserManager().getUserData();
  // Without user data the line keeps the state it was made with.
  if (!user) return;
  line_.setNickname(user->getNickname());
  line_.level->setString(std::to_string(user->getLevel()));
  line_.city->setString(user->getArea().empty() ? "未知" : user->getArea());
  line_.head->setSex(static_cast<int>(user->getSex()));
  line_.head->setIconUrl(user->getIconUrl());
  line_.head->setVipInfo(user->getVipLevel());
  showSex(line_, user->getSex());
}

// Fills in the rank, points and awards of the player's own entry while the ranking of campId is
// shown. Points and awards do not depend on campId; only the rank text does.
void VoteRankSelfInfoNode::resetData(const Value& own, std::int64_t campId) {
  // With no entry, the strip and the award text are both cleared, since either may be left from an
  // earlier call.
  if (!own.isMap()) {
    awards_->setItems({});
    awards_->setVisible(false);
    awardLine_->setString("");
    rankText_ = "--";
    line_.rank->setString(rankText_);
    line_.value->setString("--");
    return;
  }
  const std::int64_t rank = own["rank"].asInt(0);
  line_.value->setString(std::to_string(own["point"].asInt(0)));
  std::vector<ItemRecord> items = vote::ownAwards(rank);
  // The strip and the text share one place, so exactly one of them is filled: icons if the rank or
  // the points earn an award, else the text.
  if (!items.empty()) {
    awards_->setItems(std::move(items));
    awards_->setVisible(true);
    awardLine_->setString("");
  } else {
    awards_->setItems({});
    awards_->setVisible(false);
    const auto band = activities().getUserPointAwardItems();
    // The text names the points needed for the point award: a first value of 500 reads
    // "500积分可获得奖励". Without such a band it reports a data error.
    awardLine_->setString(band ? std::to_string(band->first) + "积分可获得奖励" : "数据异常");
  }
  const std::int64_t backed = own["voteId"].asInt(0);
  // The rank belongs to the camp the player backs. With camp 2 backed and the ranking of camp 3
  // open, the line says that this ranking was not voted for, instead of showing a rank from
  // another list.
  rankText_ = backed == campId ? RechargeRankTableCell::getRankString(rank, 1) : "未投该榜";
  line_.rank->setString(rankText_);
}

// ---- the dialog

void VoteRankAlertLayer::init() {
  AlertLayerBase::init();
  dialogs::loadSheets();
  addPlist("texture/profile.plist");
  addPlist("texture/table_public.plist");
  addPlist(vote::kSheet);
  auto root = dialogs::openCentred(*this, kSize, false, false);
  frame_ = AlertFrameNode::create({.title = "年味大比拼排行榜", .close = true, .frameSize = kSize});
  frame_->setAnchorPoint({0.0f, 0.0f});
  frame_->setTarget(selfAs<VoteRankAlertLayer>());
  root->addChild(frame_, 0);

  auto panel = newScale9Sprite("#public_alert_inner_bg.png", kSize.width / 2.0f, kPanelBottom + kPanelHeight / 2.0f,
                               eng::Size{kPanelWidth, kPanelHeight});
  root->addChild(panel, 1);
  tabs_ = VoteRankItemNode::create(
      Value::map({{"size", Value::map({{"width", 762}, {"height", 66}})}, {"voteId", curVoteId_}}));
  // The tab strip sits on the panel's top edge, or just under the close button where that is
  // lower: the strip runs under the button's corner.
  const float tabsBottom =
      std::min(kPanelBottom + kPanelHeight, frame_->getBodyTop() - VoteRankItemNode::kDefaultSize.height);
  tabs_->setPosition((kSize.width - VoteRankItemNode::kDefaultSize.width) / 2.0f, tabsBottom);
  tabs_->setTarget(selfAs<VoteRankAlertLayer>());
  root->addChild(tabs_, 3);

  const float listLeft = (kSize.width - kRowSize.width) / 2.0f;
  // The vertical layout hangs on this value: 8 + 452 - 24 = 436 for the headings, which puts the
  // list's top at 416 and its bottom at 116. The own line starts at 10 and has to fit in below the
  // list.
  const float headingY = kPanelBottom + kPanelHeight - 24.0f;
  for (auto [text, x] : {std::pair{"本期排名", 55.0f}, std::pair{"玩家信息", 240.0f}, std::pair{"积分", 480.0f},
                         std::pair{"获胜阵营奖励", 643.0f}}) {
    auto heading = dialogs::label(text, 22, kDark);
    heading->setPosition(listLeft + x, headingY);
    root->addChild(heading, 2);
  }
  // The table is a child of this dialog and keeps the callbacks, so they hold the dialog weakly to
  // avoid an ownership cycle.
  std::weak_ptr<VoteRankAlertLayer> weak = weakSelfAs<VoteRankAlertLayer>();
  TableViewParams list;
  list.viewSize = {kRowSize.width, kListHeight};
  list.bottomLeftPos = {listLeft, headingY - 20.0f - kListHeight};
  list.numberOfCellsInTableView = [weak](eng::TableView&) -> std::size_t {
    auto self = weak.lock();
    // One row more than there are ranks, for the end line.
    return self ? static_cast<std::size_t>(self->rankCount_) + 1 : 0;
  };
  list.cellSizeForTable = [weak](eng::TableView&, std::size_t i) {
    auto self = weak.lock();
    if (!self) return eng::Size{};
    // The row after the last rank only carries the end line.
    return static_cast<std::int64_t>(i) >= self->rankCount_ ? eng::Size{kRowSize.width, 0.0f} : kRowSize;
  };
  list.tableCellAtIndex = [weak](eng::TableView& table, std::size_t i) -> std::shared_ptr<eng::TableViewCell> {
    auto self = weak.lock();
    if (!self) return nullptr;
    auto cell = std::dynamic_pointer_cast<VoteRankTableCell>(table.dequeueCell());
    // A new cell is made only when the table has none of this type to reuse.
    if (!cell) cell = VoteRankTableCell::create(kRowSize);
    cell->setTarget(self);
    const auto row = static_cast<std::int64_t>(i) + 1;
    // Rows past the last player rely on the list giving a value that is not a map there, which the
    // cell shows as an empty place. The last argument is true only for the extra row: with 10
    // ranks, i = 9 gives row 10 and false, i = 10 gives row 11 and true.
    cell->resetData(row, self->players_[i], row > self->rankCount_);
    return cell;
  };
  table_ = newTableView(list);
  root->addChild(table_, 2);

  self_ = VoteRankSelfInfoNode::create(VoteRankSelfInfoNode::kDefaultSize);
  self_->setPosition((kSize.width - VoteRankSelfInfoNode::kDefaultSize.width) / 2.0f, kPanelBottom + 2.0f);
  root->addChild(self_, 2);
  // Comes last because it uses both the table and the own line.
  resetData();
}

void VoteRankAlertLayer::resetData() {
  const Value* row = activities().getVoteRankDataById(curVoteId_);
  // A camp without a record, or without a player list, shows a board of empty places.
  players_ = row && (*row)["players"].isList() ? (*row)["players"] : Value::list();
  // The board has at least kLeastRanks places and grows with a longer player list, so no player is
  // cut off.
  rankCount_ = std::max<std::int64_t>(kLeastRanks, static_cast<std::int64_t>(players_.size()));
  table_->reloadData();
  self_->resetData(activities().getSelfVoteRankInfo(), curVoteId_);
}

void VoteRankAlertLayer::changeOnClicked(std::int64_t campId) {
  // Stored first, because resetData reads the camp from this field.
  curVoteId_ = campId;
  resetData();
}

void VoteRankAlertLayer::frameNodeDidClickedClose(NodeBase&) { close(); }

void VoteRankAlertLayer::close() {
  auto target = getTarget();
  // A target that implements AlertDidClickedClose decides what closing means, and the dialog then
  // does not hide itself; with another target or none it hides on its own.
  if (auto* t = dynamic_cast<AlertDidClickedClose*>(target.get())) {
    t->alertDidClickedClose(*this);
  } else {
    hide(true);
  }
}

}  // namespace mj
