#pragma once
// SeatCenterNode: the panel in the middle of the table. It shows the countdown of the current
// turn (image digits, red at 5 s or less), the tiles left in the wall ("X " and the count), a
// banker mark per seat direction (grey, the banker's lit) and a pulsing turn glow on the side of
// the player who must act. At the start of a hand it plays the banker spin (a glow running
// round the directions every 1/12 s for 3 to 5 laps until it stands on the banker), then counts
// the wall down while the tiles are dealt and asks its target to play the deal.
//
// The panel reads no manager: the seat layer gives it the room and the table on every reload.
// The countdown is always derived from the server clock (RZTime), stepping every 0.1 s, so it
// keeps true time across pauses and restores; it plays "sound/clock" at 3, 2 and 1 and hands
// every shown second to the table manager (the robot chat reads it).
//
// Reports (only when the target has them): centerNodeDidActionTimeout at 0, once;
// centerNodeDidFinishedDeal when the spin has landed and the wall count-down has begun.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "app/models/game/GameRoomData.h"
#include "app/models/seat/SeatData.h"
#include "app/uikit/NodeBase.h"

namespace eng {
class Sprite;
}

namespace mj {

class SeatCenterNode;
class UiRichLabel;

struct CenterNodeDidActionTimeout {
  virtual ~CenterNodeDidActionTimeout() = default;
  virtual void centerNodeDidActionTimeout(SeatCenterNode& centre) = 0;
};
struct CenterNodeDidFinishedDeal {
  virtual ~CenterNodeDidFinishedDeal() = default;
  virtual void centerNodeDidFinishedDeal(SeatCenterNode& centre) = 0;
};

class SeatCenterNode : public NodeBase {
 public:
  static constexpr eng::Size kSize{200, 150};
  static constexpr eng::Color3B kDigitColour{27, 201, 245};
  static constexpr eng::Color3B kWarningColour{255, 0, 0};
  static constexpr double kTickInterval = 0.1;
  static constexpr double kSpinInterval = 1.0 / 12.0;

  static std::shared_ptr<SeatCenterNode> create(std::optional<int> playerCount, bool isSingle) {
    return makeView<SeatCenterNode>(playerCount, isSingle);
  }
  SeatCenterNode(std::optional<int> playerCount, bool isSingle) : playerCount_(playerCount), isSingle_(isSingle) {}
  const char* getDescription() const override { return "SeatCenterNode"; }
  void init() override;

  void resetGameRoomData(const std::shared_ptr<GameRoomData>& room, bool isDeal);
  void resetSeatData(const SeatData::Ptr& seat, bool isDeal);
  // Counts down from tickTime seconds after lastTime (server seconds; now when absent).
  void startTick(double tickTime, std::optional<std::int64_t> lastTime);
  void stopTick();
  bool isTimeout() const { return remainTime_ && *remainTime_ < 0; }
  void setRemainCardCount(int count, bool force = false);
  void showDealRemainCardCount();
  void showTurnActionAnimate(std::optional<std::int64_t> uid);
  void hideTurnNode();
  void startDeal(std::optional<int> bankerDirection);
  void stopDeal();
  void clear();
  void hideTickTime();
  void hideRemainNode();
  void hideBankerNode();

  // ---- what it shows (for the seat layer and tests)
  bool getIsDealing() const { return isDealing_; }
  bool isTicking() const { return tickTimer_ != eng::kInvalidTimer; }
  const std::optional<double>& getRemainTime() const { return remainTime_; }
  // The second on the countdown label, or nothing when it is empty.
  const std::optional<int>& getShownSecond() const { return shownSecond_; }
  int getShownRemainCount() const { return shownRemainCount_; }
  const std::optional<std::int64_t>& getTurnUid() const { return turnUid_; }
  // The directions of the panel, in spin order.
  const std::vector<int>& getDirectionList() const { return directions_; }
  std::shared_ptr<eng::Sprite> getBankerNode(int direction) const;
  std::shared_ptr<eng::Sprite> getTurnNode(int direction) const;
  const std::shared_ptr<UiRichLabel>& getTickLabel() const { return tickLabel_; }
  const std::shared_ptr<UiRichLabel>& getRemainLabel() const { return remainLabel_; }

  void onExitTransitionStart() override;

 private:
  struct DirectionMarks {
    std::shared_ptr<eng::Sprite> grey;
    std::shared_ptr<eng::Sprite> banker;
    std::shared_ptr<eng::Sprite> turn;
  };
  void buildDirections();
  void applySeat(bool isDeal);
  void tick();
  void showTickTime(int second);
  void tickDeal();
  void finishDeal();
  void showTurnDirection(int direction);
  void hideAllTurnNodes();
  int countForSpin() const;
  // floor(remaining - 0.01) + 1, never below 0.
  static int shownSecondOf(double remaining);

  std::optional<int> playerCount_;
  bool isSingle_ = false;
  std::vector<int> directions_;
  std::map<int, DirectionMarks> marks_;
  std::map<std::int64_t, int> uidDirection_;
  SeatData::Ptr seat_;
  bool isDealing_ = false;

  double tickTime_ = 0;
  std::optional<std::int64_t> lastTime_;
  std::optional<double> remainTime_;
  std::optional<int> shownSecond_;
  eng::TimerId tickTimer_ = eng::kInvalidTimer;

  int shownRemainCount_ = -1;
  eng::TimerId dealCountTimer_ = eng::kInvalidTimer;

  std::optional<std::int64_t> turnUid_;

  int spinStep_ = 0;
  int spinMinSteps_ = 0;
  std::optional<int> spinEnd_;
  eng::TimerId spinTimer_ = eng::kInvalidTimer;

  std::shared_ptr<eng::Sprite> background_;
  std::shared_ptr<UiRichLabel> tickLabel_;
  std::shared_ptr<eng::Node> remainNode_;
  std::shared_ptr<UiRichLabel> remainLabel_;
};

}  // namespace mj
