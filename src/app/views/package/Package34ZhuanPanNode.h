#pragma once
// Package34ZhuanPanNode: the lucky wheel of gift package 34, placed by the package-34 dialog and by
// the activity centre's lucky tab (both make it with create and become its target).
//
// Ten prize cells on a rectangular ring around the play button; the server decided beforehand
// where the next draw stops (`drawPosition`). Play (with tickets) runs a light three laps plus
// the way to that cell (LuckyWheelSpin: accelerate over 8 cells, cruise at 10 cells/s, brake over
// a random 8-16 cells), selects the cell with a burst, stores it as the start of the next spin
// (player store, key kLastLuckyCellName + uid) and, one second later, asks the package manager
// for the award and tells the target. The owner feeds new info (resetData / setPlayCount), ends
// the rolling state (didGetAwardSuccessful) and has the cells flip to new prizes (playFlipAnim).
// Once `progress` reaches `maxProgress` every prize is doubled and each cell shows the mark.
//
// Roller info: {drawTimes, progress, maxProgress, drawPosition, roulleteList [{pos, items, bg,
// isNeedParticle}], goodsData (GoodsData table), isDayEnd}; goods are passed alongside as a
// record. Cells are found by "cell_<pos>"; an entry whose pos names no cell is skipped; a spin
// whose start or stop names no cell does not start (a ring lacking cells cannot be run).
//
// When the award request fails nothing arrives: the node stays rolling (play disabled, cells
// deaf to touches) until its owner closes; the owner decides what to show.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/models/bag/BagRecords.h"
#include "app/models/goods/GoodsData.h"
#include "app/uikit/NodeBase.h"
#include "app/uikit/RZButton.h"
#include "platform/value/Value.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

namespace mj {

class Package34ZhuanPanNode;

// Player store: the wheel's cell where the player's last spin stopped ("cell_<pos>"); the entry's
// key is the key text followed by the uid.
inline constexpr std::string_view kLastLuckyCellName = "lastLuckyCellName";

// What the wheel tells its owner; each call does nothing unless the owner overrides it.
class Package34ZhuanPanTarget {
 public:
  virtual ~Package34ZhuanPanTarget() = default;
  virtual void onPackage34ZhuanPanPlayClicked(Package34ZhuanPanNode& /*node*/, RZButton& /*play*/) {}
  virtual void onPackage34ZhuanPanPayClicked(Package34ZhuanPanNode& /*node*/, RZButton& /*pay*/,
                                             const BagItemPtr& /*coupon*/) {}
  virtual void onPackage34ZhuanPanGetAwarding(Package34ZhuanPanNode& /*node*/) {}
};

// The way of one spin from the start cell to the stop cell with a braking distance.
struct LuckyWheelSpin {
  static constexpr int kCells = 10;
  static constexpr double kMinSpeed = 0.25;
  static constexpr double kTopSpeed = 10.0;
  static constexpr int kAccelCells = 8;
  static constexpr int kMinBrake = 8;
  static constexpr int kMaxBrake = 16;

  int startPos = 1;
  int stopPos = 1;
  int brake = kMinBrake;

  // Three laps plus the way from start to stop (21 to 39 cells).
  int total() const { return 3 * kCells + stopPos - startPos; }
  // Cells run at top speed; negative when braking begins before the top speed is reached.
  int cruise() const { return total() - kAccelCells - brake; }
  double accelTime() const { return 2.0 * kAccelCells / (kMinSpeed + kTopSpeed); }
  double cruiseTime() const { return cruise() / kTopSpeed; }
  double brakeTime() const { return 2.0 * brake / (kMinSpeed + kTopSpeed); }
  double brakeStart() const { return accelTime() + cruiseTime(); }
  double duration() const { return brakeStart() + brakeTime(); }
  // Cells travelled `t` seconds after the start (the total from the end on).
  double distanceAt(double t) const;
  // Whole cells reached by then.
  int reachedAt(double t) const;
  // The pos `steps` cells after `pos` on the ring (10 is followed by 1).
  static int posAfter(int pos, int steps);
};

class Package34ZhuanPanNode : public NodeBase {
 public:
  static constexpr const char* kSheet = "texture/package_34.plist";
  static constexpr eng::Size kSize{676, 460};
  static constexpr std::int64_t kPid = 34;
  static constexpr const char* kPayTitle = "购  买";
  static constexpr const char* kDayOverText = "本日幸运礼包已达到购买上限\n                请明日再来";

  struct Params {
    Value info = Value::map();
    GoodsDataPtr goods;
  };
  static std::shared_ptr<Package34ZhuanPanNode> create(Params params) {
    return makeView<Package34ZhuanPanNode>(std::move(params));
  }
  explicit Package34ZhuanPanNode(Params params);
  const char* getDescription() const override { return "Package34ZhuanPanNode"; }
  void init() override;

  void setTarget(std::weak_ptr<Package34ZhuanPanTarget> target) { target_ = std::move(target); }

  // ---- what the owner calls
  void resetData(const Value& info, GoodsDataPtr goods);
  void setPlayCount(std::int64_t count, bool refresh);
  void payFailed();
  void didGetAwardSuccessful() { rolling_ = false; }
  void playFlipAnim(const Value& info, GoodsDataPtr goods);
  const Value& getZhuanPanInfo() const { return info_; }
  bool isRolling() const { return rolling_; }
  void setIsRolling(bool rolling) { rolling_ = rolling; }

  // ---- taps
  void onPlayClicked(RZButton& button);
  void onPayClicked(RZButton& button);
  void onCellTouched(int pos);

  // The braking distance of each spin (a uniform draw from 8 to 16 of the app's generator).
  void setBrakeSource(std::function<int()> source) { brakeSource_ = std::move(source); }

  // The store key of the player's last stop cell.
  static std::string lastCellKey();

  // ---- read by tests and the activity tab
  std::shared_ptr<eng::Node> getCell(int pos) const;
  std::string getStartCellName() const;
  std::optional<int> getLitPos() const { return litPos_; }
  std::optional<int> getTouchedPos() const { return touchedPos_; }
  const std::shared_ptr<RZButton>& getPlayButton() const { return play_; }
  const std::shared_ptr<RZButton>& getPayButton() const { return pay_; }
  const std::shared_ptr<eng::Node>& getOfferPanel() const { return offerPanel_; }
  const std::shared_ptr<eng::Node>& getDayOverPanel() const { return dayOverPanel_; }
  const std::shared_ptr<eng::Node>& getTipsHolder() const { return tipsHolder_; }
  const std::shared_ptr<eng::Node>& getOfferHolder() const { return offerHolder_; }
  std::string getCountText() const;
  bool isDoubled() const { return doubled_; }
  bool isPlayMasked() const;
  bool isShining() const { return shining_; }
  bool isLampBlinking() const { return lampBlinking_; }
  const std::optional<LuckyWheelSpin>& getSpin() const { return spin_; }
  // The light of the last spin has stopped on its cell.
  bool hasSpinStopped() const { return spin_ && spinDone_; }

 private:
  struct Cell {
    std::shared_ptr<RZButton> button;
    std::shared_ptr<eng::Node> node;
    std::string bg;
    std::int64_t gold = -1;
    bool doubled = false;
  };
  void buildView();
  void buildRing();
  void buildPlayButton(eng::Node& content);
  void buildPanels(eng::Node& content);
  void updateCell(Cell& cell, const Value& entry);
  void setGoldText(Cell& cell, std::int64_t gold);
  void updateTexts();
  void resetBtnStatus(std::int64_t count);
  void glowIn(int pos);
  void glowOut(int pos);
  int startPos() const;
  void startRoll();
  void spinFrame(double dt);
  void finishSpin();
  void playSelectCellAction(int pos);
  void startShine();
  void stopShine();
  void setLampBlinking(bool on);
  std::shared_ptr<eng::Sprite> glowOf(int pos, const char* name) const;

  Value info_ = Value::map();
  GoodsDataPtr goods_;
  std::weak_ptr<Package34ZhuanPanTarget> target_;
  std::function<int()> brakeSource_;
  bool doubled_ = false;
  bool rolling_ = false;
  bool shining_ = false;
  bool lampBlinking_ = false;

  std::shared_ptr<eng::Node> content_;
  std::shared_ptr<eng::Node> ring_;
  std::map<int, Cell> cells_;
  int firstPos_ = 0;
  std::optional<int> touchedPos_;
  std::optional<int> litPos_;

  std::shared_ptr<RZButton> play_;
  std::shared_ptr<eng::Label> count_;
  std::shared_ptr<eng::Node> playMask_;
  std::shared_ptr<eng::Node> shineLine_;
  std::shared_ptr<eng::Node> shineGleam_;
  std::shared_ptr<eng::Sprite> lamp_;
  std::shared_ptr<eng::Node> tipsHolder_;
  std::shared_ptr<eng::Node> offerPanel_;
  std::shared_ptr<eng::Node> offerHolder_;
  std::shared_ptr<eng::Node> dayOverPanel_;
  std::shared_ptr<RZButton> pay_;

  // The running spin: its way, the time since it began, its frame callback's node.
  std::optional<LuckyWheelSpin> spin_;
  double spinTime_ = 0.0;
  int litSteps_ = 0;
  bool spinDone_ = false;
  std::shared_ptr<eng::Node> spinNode_;
};

}  // namespace mj
