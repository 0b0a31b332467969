/*
 * Turns the match's point rules into a list of rows and acts on the buttons in them. The
 * constructor fixes which point types get a row; reloadView joins them with the player's current
 * points and reloads the grid, which builds its rows through gridCellAtIndex. A tap goes to
 * btnOnClicked, which votes through the dialog's target or enters a room, and then reports the tap
 * with the points as last loaded. Answers arrive as messages: rank info rebuilds the rows, and a
 * failed vote clears the waiting flag.
 */
#include "app/views/activity/vote/VoteGetPointAlertLayer.h"

#include <algorithm>
#include <cstdio>

#include "app/GlobalMgr.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/models/activity/ActivityManager.h"
#include "app/models/hall/HallManager.h"
#include "app/models/st/STManager.h"
#include "app/models/surpass/SurpassManager.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiKit.h"
#include "app/uikit/UiRichLabel.h"
#include "app/views/activity/vote/ActivityVoteLayer.h"
#include "app/views/public/DialogParts.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

ActivityManager& activities() { return gMgr().getActivityManager(); }

}  // namespace

VoteGetPointAlertLayer::VoteGetPointAlertLayer(const Value&) {
  const Value& rules = activities().getVoteActInfoData()["pointConf"];
  for (const Value& rule : rules.items()) {
    // Rules without a numeric type get no row and repeated types collapse into one, so types 2, 1,
    // 2 end up as the two rows 1 and 2.
    if (!rule["pointType"].isNumber()) continue;
    const std::int64_t type = rule["pointType"].asInt();
    if (std::find(types_.begin(), types_.end(), type) == types_.end()) types_.push_back(type);
  }
  std::sort(types_.begin(), types_.end());
}

void VoteGetPointAlertLayer::init() {
  AlertLayerBase::init();
  addPlist(vote::kSheet);
  dialogs::loadSheets();
  auto root = dialogs::openCentred(*this, kSize, false, false);
  frame_ = AlertFrameNode::create({.title = "获得积分", .close = true, .frameSize = kSize});
  frame_->setAnchorPoint({0.0f, 0.0f});
  frame_->setTarget(selfAs<VoteGetPointAlertLayer>());
  root->addChild(frame_);
  grid_ = GridViewLayer::create();
  grid_->setColumn(1);
  grid_->setCellSize(kRowSize);
  grid_->setCellPaddingSize({0.0f, 13.0f});
  grid_->setIsFillTopDown(true);
  grid_->setAutoEnableScroll(true);
  grid_->setOnceUpdateCellCount(-1);
  grid_->setSize({kRowSize.width, 430.0f});
  grid_->setPosition((kSize.width - kRowSize.width) / 2.0f, 20.0f);
  grid_->setTarget(selfAs<VoteGetPointAlertLayer>());
  root->addChild(grid_, 2);
  // The first load comes last because reloadView writes to grid_.
  reloadView();
}

void VoteGetPointAlertLayer::onEnterTransitionFinish() {
  AlertLayerBase::onEnterTransitionFinish();
  // Listening starts only once the enter transition is over and ends as the exit begins, so the
  // rows built in init must already stand on the data held by the manager.
  dialogs::listen(*this, "responseVoteMatchGetRankInfo", &VoteGetPointAlertLayer::handleVoteMatchGetRankInfo);
  dialogs::listen(*this, "responseVoteMatchSupportItem", &VoteGetPointAlertLayer::handleVoteMatchSupportItem);
}

void VoteGetPointAlertLayer::onExitTransitionStart() {
  unregAllMsg(*this);
  AlertLayerBase::onExitTransitionStart();
}

void VoteGetPointAlertLayer::frameNodeDidClickedClose(NodeBase&) { close(); }

void VoteGetPointAlertLayer::reloadView() {
  const Value& self = activities().getSelfVoteRankInfo();
  // Without an own entry the backed camp is 0, which is also what a cheer would then pass on.
  selfVoteId_ = self.isMap() ? self["voteId"].asInt(0) : 0;
  rows_.clear();
  for (std::int64_t type : types_) {
    // A type the player has no entry for keeps these zeros, so every configured type still has its
    // row; if a type is listed twice, the first entry counts.
    Row row{type, 0, 0};
    for (const Value& r : self["pointList"].items()) {
      if (r["pointType"].asInt(0) != type) continue;
      row.dayPoint = r["dayPoint"].asInt(0);
      row.totalPoint = r["totalPoint"].asInt(0);
      break;
    }
    rows_.push_back(row);
  }
  grid_->setCellNumber(static_cast<int>(rows_.size()));
  grid_->reloadView(std::nullopt, false);
}

std::string VoteGetPointAlertLayer::firstLine(std::int64_t type) {
  if (type == kCheer) return "<div1 fontcolor=#713815>每日助威：</div1><div1 fontcolor=#1f6627>进行一次助威</div1>";
  if (type == kGame) return "<div1 fontcolor=#713815>牌局得分：</div1><div1 fontcolor=#1f6627>进行牌局获得积分</div1>";
  return "";
}

std::string VoteGetPointAlertLayer::secondLine(const Row& row) {
  const char* format = row.pointType == kCheer  ? "助威总得分：%lld（今日助威：%lld）"
                       : row.pointType == kGame ? "牌局总得分：%lld（今日得分：%lld）"
                                                : nullptr;
  if (!format) return "";
  // In UTF-8 the fixed text of either format takes 39 bytes and each number at most 20 characters,
  // so the longest line needs 80 bytes with its terminator. A longer caption has to stay within
  // 128, or snprintf cuts it.
  char text[128];
  // The casts match %lld, since std::int64_t is plain long on some platforms.
  std::snprintf(text, sizeof text, format, static_cast<long long>(row.totalPoint),
                static_cast<long long>(row.dayPoint));
  return text;
}

std::shared_ptr<eng::Node> VoteGetPointAlertLayer::gridCellAtIndex(GridViewLayer&, int index) {
  if (index < 1 || index > static_cast<int>(rows_.size())) return nullptr;
  const Row& row = rows_[static_cast<std::size_t>(index - 1)];
  auto cell = eng::Node::create();
  cell->setContentSize(kRowSize);
  cell->setName("votePointRow_" + std::to_string(row.pointType));
  auto bg = newScale9Sprite("#activity_026_row_bg.png", kRowSize.width / 2.0f, kRowSize.height / 2.0f, kRowSize);
  cell->addChild(bg);
  RichLabelParams p;
  p.fontSize = 23;
  auto first = UiRichLabel::create(p);
  first->setString(firstLine(row.pointType));
  first->setAnchorPoint(0.0f, 0.5f);
  first->setPosition(24.0f, 70.0f);
  cell->addChild(first, 1);
  auto second = dialogs::label(secondLine(row), 23, {220, 30, 30});
  second->setAnchorPoint({0.0f, 0.5f});
  second->setPosition(24.0f, 32.0f);
  cell->addChild(second, 1);

  std::shared_ptr<RZButton> button;
  if (row.pointType == kCheer) {
    // Today's points of the cheer type double as the "has cheered" mark: 0 offers the button,
    // anything else shows the stamp.
    if (row.dayPoint == 0) {
      button = dialogs::button(*this, kA2YellowButton, "助  威", std::nullopt, &VoteGetPointAlertLayer::btnOnClicked);
      // The voting status is read once, while the row is built; the button changes only when the
      // rows are built again.
      if (button) button->setEnabled(activities().getVoteMatchSupportStatus() == 1);
    } else {
      auto stamp = newSprite(kCheeredStamp, kRowSize.width - 90.0f, kRowSize.height / 2.0f);
      stamp->setName("votePointCheered");
      cell->addChild(stamp, 1);
    }
  } else if (row.pointType == kGame) {
    button = dialogs::button(*this, kA2GreenButton, "前往牌局", std::nullopt, &VoteGetPointAlertLayer::btnOnClicked);
  }
  if (button) {
    // The tag carries the point type, not the row index, and btnOnClicked chooses its action by
    // it.
    button->setTag(static_cast<int>(row.pointType));
    button->setName("votePointButton_" + std::to_string(row.pointType));
    button->setAnchorPoint({0.5f, 0.5f});
    button->setPosition(kRowSize.width - 90.0f, kRowSize.height / 2.0f);
    cell->addChild(button, 1);
  }
  return cell;
}

void VoteGetPointAlertLayer::btnOnClicked(RZButton& button) {
  const std::int64_t type = button.getTag();
  const char* word = nullptr;
  if (type == kCheer) {
    word = "助威";
    auto target = getTarget();
    // The flag is raised before the call, so a failure answered during the call can still lower
    // it. A successful vote leaves it raised, which keeps this dialog from sending another.
    if (auto* voter = dynamic_cast<VoteSupportReceiver*>(target.get()); voter && surpportStatus_ != 1) {
      surpportStatus_ = 1;
      voter->supportVoteItem(selfVoteId_);
    }
  } else if (type == kGame) {
    word = "前往牌局";
    enterGame();
  }
  // Only the two known types set a word; for another type nothing is reported.
  if (!word) return;
  std::vector<StVotePointRow> report;
  report.reserve(rows_.size());
  // The report follows the tap and not its outcome: it is also sent when the cheer was held back
  // or no hall was found. It lists the points of all rows, in row order.
  for (const Row& r : rows_) {
    StVotePointRow line;
    line.totalPoints = Value(r.totalPoint);
    line.todayPoints = Value(r.dayPoint);
    report.push_back(std::move(line));
  }
  gRZSTMgr().stLEVoteGetPointAlertButtonClicked(Value(selfVoteId_), Value(word), report);
}

VoteGetPointAlertLayer::GameChoice VoteGetPointAlertLayer::gameChoice() {
  // A running robot challenge keeps the player in its own hall and rooms.
  SurpassManager& surpass = gMgr().getSurpassManager();
  // Both the running state and a map record are required. A record with hallId 7 and roomLevel 3
  // gives {7, 3}; otherwise the home's quick-start hall is used with level 0.
  if (const Value& challenge = surpass.getSurpassGameInfo(); surpass.isInSurpassGame() && challenge.isMap()) {
    return {challenge["hallId"].asInt(0), challenge["roomLevel"].asInt(0)};
  }
  return {gMgr().getHallManager().getHomeQuickStartHallId(), 0};
}

void VoteGetPointAlertLayer::enterGame() {
  const GameChoice choice = gameChoice();
  auto hall = gMgr().getHallManager().getHallWithId(choice.hallId);
  auto controller = ControllerBase::current();
  // Without a hall for the id or a current controller the tap enters nothing.
  if (!hall || !controller) return;
  controller->quickEnterRoom(hall, choice.minRoomLevel);
}

void VoteGetPointAlertLayer::handleVoteMatchGetRankInfo(const Value& msg) {
  if (msg["code"].asInt(0) == 200) reloadView();
}

void VoteGetPointAlertLayer::handleVoteMatchSupportItem(const Value& msg) {
  // Only a failure is handled here; the new points of a successful vote reach the rows through the
  // next rank-info answer.
  if (msg["code"].asInt(0) != 200) surpportStatus_ = 0;
}

}  // namespace mj
