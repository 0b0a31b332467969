/*
 * Opens settlement screens and end animations on made-up results, without a game being played. A
 * variant button calls its builder, which fills FakeRow values, and record turns them into the
 * settle data openSettle hands to the view. The views go onto the current controller's alert layer
 * with this panel as their target, so their callbacks come back here and close them. The builders
 * draw from the generator passed in, so the same generator state gives the same record.
 */
#include "app/views/test/table/TestNewSettleLayer.h"

#include "app/GlobalMgr.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/configs/IdConfig.h"
#include "app/configs/fromExcel/WeightedPick.h"
#include "app/controllers/ControllerBase.h"
#include "app/models/bag/BagManager.h"
#include "app/models/bag/EquipRecords.h"
#include "app/models/seat/mjGuoBiao/GuoBiaoSeatLocalSettleData.h"
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointDataBase.h"
#include "app/models/seat/mjRaVarav/RaVaravSeatLocalSettleData.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/NetImage.h"
#include "app/uikit/UiKit.h"
#include "app/views/game/seat/settlenew/SeatEndAlertLayer.h"
#include "app/views/game/seat/settlenew/SettleViews.h"
#include "app/views/seat/CardNode.h"
#include "app/views/test/table/TestSeatPreviews.h"
#include "engine/base/Log.h"

namespace mj {

namespace {

// Button spacing around the screen centre: the variant buttons stand half a gap to the left and
// right of it, the animation buttons a whole gap apart.
constexpr float kButtonGapX = 240.0f;
constexpr float kButtonGapY = 100.0f;

// Both ends can be drawn, which the 0 or 1 draws below rely on.
std::int64_t drawWhole(std::int64_t low, std::int64_t high, RandomEngine& rng) {
  return excel::uniformInt(low, high, rng);
}
int drawStatus(RandomEngine& rng) { return static_cast<int>(drawWhole(-1, 1, rng)); }

// The tiles all have face 1. CardData::create is dereferenced unchecked, so the face used here
// must be one it accepts.
std::vector<CardData> tilesOfOne(int count) {
  std::vector<CardData> tiles;
  for (int i = 0; i < count; ++i) tiles.push_back(*CardData::create(1));
  return tiles;
}
PairData meldOfOne(MjPairType action) {
  const int one[1] = {1};
  return PairData(action, one);
}
// An id that create does not know is left out, so the list can be shorter than the ids given.
std::vector<PointDataBase> guoBiaoFans(std::initializer_list<int> ids) {
  std::vector<PointDataBase> fans;
  for (int id : ids) {
    if (auto fan = GuoBiaoPointDataBase::create(id)) fans.push_back(*fan);
  }
  return fans;
}

// The figures of one made-up row; what a row does not set keeps the row's defaults.
struct FakeRow {
  int winStatus = 0;
  int sex = 0;
  std::int64_t newtitle = 0;
  std::int64_t deltaGold = 0, addGold = 0, deltaExp = 0, addExp = 0, currentWins = 0;
  bool beClear = false;
  std::int64_t allPoint = 0;
  int doubleCount = 0;
  std::int64_t taskTimes = 0;
  // The number of hand tiles, which fill turns into that many tiles of face 1.
  int tiles = 0;
  std::vector<PairData> melds;
  // Unset and empty differ: unset leaves the row's own point data alone, while an empty list is
  // written over it. The other fields are written by fill even when they are still 0.
  std::optional<std::vector<PointDataBase>> points;
  int zhuoJiCardId = 0;
};

// Nickname, icon and from-name are the same for every row, so rows are told apart by uid and
// figures.
void fill(SeatLocalSettlePlayerData& row, std::int64_t uid, const FakeRow& f) {
  row.setUid(uid);
  row.setWinStatus(f.winStatus);
  row.setNickname(std::string(TestNewSettleLayer::kNickname));
  row.setIcon(std::string());
  row.setFromName(std::string(TestNewSettleLayer::kFromName));
  row.setSex(f.sex);
  row.setNewtitle(f.newtitle);
  row.setDeltaGold(f.deltaGold);
  row.setAddGold(f.addGold);
  row.setDeltaExp(f.deltaExp);
  row.setAddExp(f.addExp);
  row.setCurrentWins(f.currentWins);
  row.setBeClear(f.beClear);
  row.setAllPoint(f.allPoint);
  row.setDoubleCount(f.doubleCount);
  row.setTaskTimes(f.taskTimes);
  row.setHandCardDataArr(tilesOfOne(f.tiles));
  row.setPairDataArr(f.melds);
  if (f.points) row.setPointDataArr(*f.points);
  row.setZhuoJiCardId(f.zhuoJiCardId);
}

// The record of the rows, the first the player's own; the uids all take one random sign.
template <class Record, class Row>
SeatLocalSettleData::Ptr record(const std::vector<FakeRow>& rows, RandomEngine& rng) {
  // One draw serves the whole record, so that the self uid matches the first row. With sign -1 and
  // four rows the uids are -1, -2, -3 and -4, and the self uid is -1.
  const std::int64_t sign = drawWhole(0, 1, rng) == 0 ? -1 : 1;
  auto data = std::make_shared<Record>();
  data->setSelfUid(sign);
  std::vector<SeatLocalSettlePlayerData::Ptr> list;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    auto row = std::make_shared<Row>();
    fill(*row, sign * static_cast<std::int64_t>(k + 1), rows[k]);
    list.push_back(std::move(row));
  }
  // The list is moved into the record, so it must be complete by now.
  data->setSettlePlayerDataArr(std::move(list));
  return data;
}

// The four GuoBiao rows of the two four-player previews.
std::vector<FakeRow> fourGuoBiaoRows(RandomEngine& rng, const std::vector<PointDataBase>& otherFans, int zhuoJi) {
  std::vector<FakeRow> rows;
  for (int k = 0; k < 4; ++k) {
    FakeRow r;
    const bool own = k == 0;
    // The status is drawn for each row on its own and is not tied to the gold below: a row with
    // -100000 may carry any of the three statuses, and several rows may share one.
    r.winStatus = drawStatus(rng);
    r.sex = own ? 0 : 1;
    r.newtitle = own ? 101 : 102;
    r.deltaGold = own ? 100000 : -100000;
    r.addGold = own ? 1000 : 0;
    r.deltaExp = 100;
    r.addExp = 123;
    r.currentWins = own ? 10 : 0;
    r.beClear = !own;
    r.allPoint = 10000;
    r.tiles = own ? 10 : 8;
    r.melds = own ? std::vector<PairData>{meldOfOne(MjPairType::kPeng)}
                  : std::vector<PairData>{meldOfOne(MjPairType::kPeng), meldOfOne(MjPairType::kChowGang)};
    // The first row's points stay unset. The others are set even from an empty list, which is how
    // the GuiYang preview passes no fans.
    if (!own) r.points = otherFans;
    r.zhuoJiCardId = zhuoJi;
    rows.push_back(std::move(r));
  }
  return rows;
}

std::vector<FakeRow> raVaravRows(RandomEngine& rng) {
  const int sexes[4] = {0, 1, 0, 1};
  const std::int64_t titles[4] = {101, 102, 104, 201};
  const int tiles[4] = {13, 13, 14, 13};
  // Point entries per row: 0 leaves row 1's points unset, while row 3 gets six default-made
  // entries.
  const int blankLines[4] = {3, 0, 3, 6};
  std::vector<FakeRow> rows;
  for (int k = 0; k < 4; ++k) {
    FakeRow r;
    // Rows 0 and 2 gain gold and carry a win streak; rows 1 and 3 lose the same sum and are marked
    // clear.
    const bool even = k % 2 == 0;
    r.winStatus = drawStatus(rng);
    r.sex = sexes[k];
    r.newtitle = titles[k];
    r.deltaGold = even ? 100000 : -100000;
    r.addGold = even ? 1000 : 0;
    r.deltaExp = 100;
    r.addExp = 123;
    r.currentWins = even ? 10 : 0;
    r.beClear = !even;
    r.allPoint = 10000;
    r.doubleCount = 1;
    r.taskTimes = 1;
    r.tiles = tiles[k];
    // Entries without a name: the detail draws each as a blank payment line.
    if (blankLines[k] > 0) r.points = std::vector<PointDataBase>(static_cast<std::size_t>(blankLines[k]));
    rows.push_back(std::move(r));
  }
  return rows;
}

}  // namespace

SeatLocalSettleData::Ptr TestNewSettleLayer::newErRenSettleData(RandomEngine& rng) {
  std::vector<FakeRow> rows(2);
  // One draw for both rows, so that their results mirror each other: 1 gives 1 and -1, and 0 gives
  // 0 for both. The other figures are drawn separately, so both gold changes are positive, from
  // 200 to 1000.
  const int w = drawStatus(rng);
  for (int k = 0; k < 2; ++k) {
    FakeRow& r = rows[static_cast<std::size_t>(k)];
    r.winStatus = k == 0 ? w : -w;
    r.sex = static_cast<int>(drawWhole(0, 1, rng));
    r.newtitle = drawWhole(101, 104, rng);
    r.deltaGold = drawWhole(200, 1000, rng);
    r.addGold = drawWhole(20, 100, rng);
    r.deltaExp = drawWhole(200, 1000, rng);
    r.addExp = drawWhole(20, 100, rng);
    r.currentWins = drawWhole(0, 10, rng);
    r.beClear = drawWhole(0, 1, rng) == 1;
    r.allPoint = drawWhole(20, 100, rng);
    r.doubleCount = static_cast<int>(drawWhole(1, 5, rng));
    r.taskTimes = drawWhole(0, 5, rng);
  }
  rows[0].tiles = 10;
  rows[0].melds = {meldOfOne(MjPairType::kPeng)};
  rows[1].tiles = 8;
  rows[1].melds = {meldOfOne(MjPairType::kPeng), meldOfOne(MjPairType::kChowGang)};
  // Fans go to the second row alone; the first keeps the point data it was created with.
  rows[1].points = guoBiaoFans({1, 2, 3});
  return record<GuoBiaoSeatLocalSettleData, GuoBiaoSeatLocalSettlePlayerData>(rows, rng);
}

SeatLocalSettleData::Ptr TestNewSettleLayer::newDaZhongSettleData(RandomEngine& rng) {
  return record<GuoBiaoSeatLocalSettleData, GuoBiaoSeatLocalSettlePlayerData>(
      fourGuoBiaoRows(rng, guoBiaoFans({1, 2, 3}), 0), rng);
}

SeatLocalSettleData::Ptr TestNewSettleLayer::newGuiYangZhuoJiSettleData(RandomEngine& rng) {
  // The chicken rows need a table's base, which a preview has not: every row shows no fan.
  addPlist(CardNode::kSheet);
  // Same rows as the DaZhong preview, except that the empty fan list replaces ids 1 to 3 and every
  // row, the first included, carries chicken card id 1 instead of 0.
  return record<GuoBiaoSeatLocalSettleData, GuoBiaoSeatLocalSettlePlayerData>(fourGuoBiaoRows(rng, {}, 1), rng);
}

SeatLocalSettleData::Ptr TestNewSettleLayer::newXueLiuChengHeSettleData(RandomEngine& rng) {
  return record<RaVaravSeatLocalSettleData, RaVaravSeatLocalSettlePlayerData>(raVaravRows(rng), rng);
}

// Same data as the XueLiuChengHe builder; the two previews differ in the view path their buttons
// pass on.
SeatLocalSettleData::Ptr TestNewSettleLayer::newFengKuangXueZhanSettleData(RandomEngine& rng) {
  return record<RaVaravSeatLocalSettleData, RaVaravSeatLocalSettlePlayerData>(raVaravRows(rng), rng);
}

void TestNewSettleLayer::init() {
  TestLayerBase::init();
  const eng::Size screen = screenSize();
  // There may be no current desk. The image then gets an empty address along with the local test
  // background.
  auto desk = gMgr().getBagManager().getCurrentDeskData();
  background_ = NetImage::create(desk ? desk->getBigImageUrl() : std::string(), kTestTableBackground);
  background_->setName("settleBackground");
  background_->setPosition(screen.width / 2.0f, screen.height / 2.0f);
  addChild(background_, 0);

  const auto self = selfAs<TestNewSettleLayer>();
  // The buttons belong to this panel's node tree, so a strong pointer in their listeners would
  // make a cycle and keep the panel alive. With the weak one, a click after the panel is gone does
  // nothing.
  const std::weak_ptr<TestNewSettleLayer> weak = self;
  const float cx = screen.width / 2.0f;
  const float cy = screen.height / 2.0f;
  using Builder = SeatLocalSettleData::Ptr (*)(RandomEngine&);
  struct Variant {
    const char* title;
    Builder build;
    const char* path;
    float x, y;
  };
  // Two columns at cx - 120 and cx + 120, in rows 50, 150 and 250 below the centre; the fifth
  // variant stands alone on the left of the last row.
  const Variant variants[] = {
      {"二人麻将", &newErRenSettleData, SettleViewPath::kErRenSettleLayer, cx - kButtonGapX / 2, cy - kButtonGapY / 2},
      {"大众麻将", &newDaZhongSettleData, SettleViewPath::kDaZhongSettleLayer, cx + kButtonGapX / 2,
       cy - kButtonGapY / 2},
      {"血流成河", &newXueLiuChengHeSettleData, SettleViewPath::kXueLiuChengHeSettleLayer, cx - kButtonGapX / 2,
       cy - kButtonGapY * 1.5f},
      {"疯狂血战", &newFengKuangXueZhanSettleData, SettleViewPath::kFengKuangXueZhanSettleLayer, cx + kButtonGapX / 2,
       cy - kButtonGapY * 1.5f},
      {"贵阳捉鸡", &newGuiYangZhuoJiSettleData, SettleViewPath::kGuiYangZhuoJiSettleLayer, cx - kButtonGapX / 2,
       cy - kButtonGapY * 2.5f},
  };
  for (const Variant& v : variants) {
    auto button = ButtonHelper::createButtonWithType(kNewYellowButton, ButtonTitle{v.title});
    // A button that cannot be made is skipped, and the remaining ones are still placed.
    if (!button) continue;
    button->setName(v.title);
    place(button, v.x, v.y, {0.5f, 0.5f}, 2);
    // The builder and path are captured by value because variants ends with init. The builder runs
    // at the click, so each opening draws new figures.
    button->setClickedListener([weak, build = v.build, path = std::string(v.path)](RZButton&) {
      if (auto panel = weak.lock()) panel->openSettle(path, build(globalRandom()));
    });
  }
  struct Animation {
    const char* title;
    int style;
    int status;
    float x;
  };
  // These stand in one row 100 above the centre, clear of the variant rows below it.
  const Animation animations[] = {
      {"胜利动画", kNewYellowButton, kWinStatus, cx - kButtonGapX},
      {"失败动画", kNewOrangeButton, kLoseStatus, cx},
      {"平局动画", kNewOrangeButton, kTieStatus, cx + kButtonGapX},
  };
  for (const Animation& a : animations) {
    auto button = ButtonHelper::createButtonWithType(a.style, ButtonTitle{a.title});
    if (!button) continue;
    button->setName(a.title);
    place(button, a.x, cy + kButtonGapY, {0.5f, 0.5f}, 2);
    button->setClickedListener([weak, status = a.status](RZButton&) {
      if (auto panel = weak.lock()) panel->playEndAnimation(status);
    });
  }
}

// Returns the opened view, or null when there is no data, no view for the path, or no current
// controller with an alert layer; nothing is pushed in those cases.
std::shared_ptr<AlertLayerBase> TestNewSettleLayer::openSettle(const std::string& viewPath,
                                                               SeatLocalSettleData::Ptr settle) {
  if (!settle) return nullptr;
  SettleLayerArgs args;
  args.seatSettleData = std::move(settle);
  auto view = newSettleLayerView(viewPath, std::move(args));
  auto controller = ControllerBase::current();
  if (!view || !controller || !controller->getAlertRootLayer()) return nullptr;
  controller->getAlertRootLayer()->pushAlertLayer(view);
  // Makes this panel the receiver of the view's share and continue calls, handled below.
  view->setTarget(selfAs<TestNewSettleLayer>());
  return view;
}

std::shared_ptr<AlertLayerBase> TestNewSettleLayer::playEndAnimation(int winStatus) {
  auto alert = newSettleEndAlertLayer(winStatus, nullptr);
  auto controller = ControllerBase::current();
  if (!alert || !controller || !controller->getAlertRootLayer()) return nullptr;
  controller->getAlertRootLayer()->pushAlertLayer(alert);
  alert->setTarget(selfAs<TestNewSettleLayer>());
  // Played last, when the alert is on the layer and has its target, so that the end of the
  // animation can reach settleEndAnimateDidFinished.
  alert->play();
  return alert;
}

// Logs the call and leaves the settle view open, unlike continue, which hides it.
void TestNewSettleLayer::settleLayerDidClickedShare(AlertLayerBase&) {
  eng::logInfo("root:settleLayerDidClickedShare");
}

// The view does not close itself on continue here: this call hides it. The flag is ignored, since
// there is no next game to start.
void TestNewSettleLayer::settleLayerDidClickedContinue(AlertLayerBase& layer, bool) {
  eng::logInfo("root:settleLayerDidClickedContinue");
  layer.hide(true);
}

// Hides the alert once its animation is over, so the panel's buttons can be used again.
void TestNewSettleLayer::settleEndAnimateDidFinished(AlertLayerBase& alert) {
  eng::logInfo("root:settleEndAnimateDidFinished");
  alert.hide(false);
}

}  // namespace mj
