#pragma once
// GameLayer of game 202 ("zozo"): a row of prizes scrolls left to right at 100 points a second,
// 200 points apart; two cannons below the row each fire at a fixed crosshair on it. Every shot
// costs the power of the chosen level (200, 1000, 5000 or 20000 stars; stars are gold) and is
// paid at once; a bullet reaches its crosshair in 0.1 s and strikes the first prize not yet
// caught whose centre lies less than 30 points to either side; the model's hit test decides
// whether the struck prize is caught, which pays its rate times the power of the shot (the power
// when it was fired, whatever the level is by then). Each cannon can fire again 0.1 s after its
// shot. Every shot goes to the rules engine and is recorded with the mini-game manager, which
// settles the records with the server.
//
// Too little left for a shot: the dialog kMiniGameGoldNotEnough and the "shell" sound, nothing
// taken. The buttons do nothing unless the root layer's status is 0. Leaving after at least one
// shot shows the visit's summary (kMiniGameExitConform: hit rate and gold won) instead.
//
// Driver names: btnGold (the balance, txtGameStar), btnReturn, btnWanfa, btnRecord (its red point
// imgRedPoint), btnShoot1 and btnShoot2, btnPlus, btnMinus, txtCost, crosshair1 and crosshair2,
// the prizes award_<id> (Game202AwardNode), the bullets bullet (while flying).

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/utils/MsgBus.h"
#include "app/views/minigame/MiniGameBase.h"

namespace eng {
class Label;
class Sprite;
class ParticleSystem;
}  // namespace eng

namespace mj::game202 {

struct Game202Award;
using minigame::MiniGameButton;

// One prize on the row.
class AwardNode : public MiniGameNodeBase {
 public:
  static constexpr eng::Size kSize{148, 148};
  static std::shared_ptr<AwardNode> create(const Game202Award& award, std::int64_t power);
  AwardNode(std::int64_t awardId, std::int64_t rate, std::int64_t lianziId)
      : awardId_(awardId), rate_(rate), lianziId_(lianziId) {}
  const char* getDescription() const override { return "Game202AwardNode"; }
  void init() override;

  std::int64_t getAwardId() const { return awardId_; }
  std::int64_t getRate() const { return rate_; }
  std::int64_t getLianziId() const { return lianziId_; }
  bool getCatched() const { return catched_; }
  void setCatched(bool on) { catched_ = on; }
  // Damage stage 1 to 6 (1 when unset).
  std::int64_t getLossLevel() const { return lossLevel_; }
  // Shows the stage's two damage images (the second left out when `withSecond` is false).
  void setLossInfo(std::int64_t stage, bool withSecond = true);
  bool isFirstNode() const { return isFirstNode_; }
  void setFirstNode(bool on) { isFirstNode_ = on; }
  // The small gold icon and the value.
  void setTitle(std::int64_t value);
  std::string getTitleText() const;
  void showNotice(bool on);
  bool isNoticeShown() const;
  void removeBox();
  // The prize's picture and title hidden: the prize has fallen off its frame.
  void showFallen();

 private:
  std::int64_t awardId_ = 0;
  std::int64_t rate_ = 0;
  std::int64_t lianziId_ = 0;
  bool catched_ = false;
  std::int64_t lossLevel_ = 1;
  bool isFirstNode_ = false;
  std::shared_ptr<eng::Sprite> picture_;
  std::shared_ptr<eng::Sprite> loss1_;
  std::shared_ptr<eng::Sprite> loss2_;
  std::shared_ptr<eng::Node> nameBg_;
  std::shared_ptr<eng::Label> title_;
  std::shared_ptr<eng::Node> notice_;
  std::shared_ptr<eng::Node> box_;
};

class GameLayer : public MiniGameLayerBase, public MsgListener {
 public:
  static constexpr float kSpeed = 100.0f;
  static constexpr float kSpacing = 200.0f;
  static constexpr double kBulletTime = 0.1;
  static constexpr double kShotInterval = 0.1;
  static constexpr float kStrikeDistance = 30.0f;
  static constexpr float kAwardWidth = 148.0f;
  static constexpr float kDesignWidth = 1138.0f;
  static constexpr std::int64_t kMaxUnread = 20;
  static constexpr float kRowY = 430.0f;
  static constexpr float kBulletStartY = 170.0f;
  static constexpr std::array<float, 2> kCrosshairX{369.0f, 769.0f};

  static constexpr const char* kAtlas = "texture/minigame202.plist";
  // The pay-out figure is written in the table's yellow word digits, which live in the table's
  // own sheet: the play layer loads that sheet too.
  static constexpr const char* kAwardDigitsAtlas = "texture/font_num_table_word.plist";
  static constexpr const char* kAwardDigits = "#font_num_table_word_y_";
  static constexpr const char* kAwardGuideKey = "202_need_awardguide";
  static constexpr const char* kShotGuideKey = "202_need_shotguide";
  static constexpr const char* kJiaGuideKey = "202_need_jiaguide";
  static constexpr const char* kExitTitle = "结算信息";
  static constexpr const char* kRulesTitle = "玩 法 说 明";

  static std::shared_ptr<GameLayer> create(std::int64_t gameId) { return makeView<GameLayer>(gameId); }
  explicit GameLayer(std::int64_t gameId) : MiniGameLayerBase(gameId) {}
  const char* getDescription() const override { return "Game202Layer"; }
  void init() override;
  void initLayout() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  // ---- what the player does
  // Fires cannon 1 or 2.
  void shootOnClicked(int cannon);
  // +1 or -1.
  void changePaotaiOnClicked(int step);
  void catchRecordOnClicked();
  void wanfaOnClicked();
  void goldDidClickedAdd();
  void returnOnClicked();
  bool onExitGameConform() override;

  // ---- the screen
  void setGameStart(std::int64_t stars);
  void reloadGameStar(const Value& msg);
  void setPaotaiInfo();
  void updateRecordInfo();
  void showJiaGuide();
  // One frame of the row.
  void updateAwardPosition(double dt);
  // The prize a bullet arriving at `x` strikes, if any.
  std::shared_ptr<AwardNode> struckAt(float x) const;
  // Above 0 when the prize's centre is less than 30 points from x.
  static float getShootPercent(const AwardNode& award, float x);

  // ---- what tests and the debug panel read
  std::int64_t getPaotaiLevel() const { return paotaiLevel_; }
  std::int64_t getCurBase() const { return curBase_; }
  std::int64_t getUnreadRecord() const { return unreadRecord_; }
  const std::vector<std::shared_ptr<AwardNode>>& getAwardNodes() const { return awardNodeArr_; }
  // Bullets made for a level (flying or idle).
  std::size_t bulletPoolSize(std::int64_t level) const;
  float spawnLine() const;
  const std::shared_ptr<eng::Label>& getStarLabel() const { return starLabel_; }

 private:
  struct Cannon {
    std::shared_ptr<eng::Node> root;
    std::shared_ptr<eng::Sprite> body;
    std::shared_ptr<eng::Sprite> barrel;
    std::shared_ptr<eng::Node> crosshair;
    std::shared_ptr<eng::Node> hole;
    std::shared_ptr<eng::Node> blast;
    std::shared_ptr<eng::Node> good;
    std::shared_ptr<eng::Node> miss;
    std::shared_ptr<eng::Label> text;
    std::shared_ptr<eng::ParticleSystem> sparks;
    bool busy = false;
  };

  std::shared_ptr<AwardNode> createAwardNode(std::int64_t awardId);
  void createBullet(int cannon, std::int64_t power);
  std::shared_ptr<eng::Sprite> getButllet(std::int64_t level);
  void bulletLanded(int cannon, std::int64_t power, const std::shared_ptr<eng::Sprite>& bullet);
  bool dealWithShot(const std::shared_ptr<AwardNode>& award, int cannon);
  void showAwardAnims(int cannon, std::int64_t rate, std::int64_t won);
  void createTestLayer();
  void refreshTestLayer(std::int64_t power);
  void play(const std::string& sound) const;
  bool playing() const { return hostStatus() == 0; }
  std::shared_ptr<MiniGameButton> addButton(const char* frame, const char* name, eng::Vec2 at,
                                            std::function<void()> onEnded);

  std::int64_t paotaiLevel_ = 1;
  std::array<std::int64_t, 4> paotaiWeili_{200, 1000, 5000, 20000};
  std::int64_t curBase_ = 200;
  std::vector<std::shared_ptr<AwardNode>> awardNodeArr_;
  std::array<std::vector<std::shared_ptr<eng::Sprite>>, 4> bulletPool_;
  std::int64_t unreadRecord_ = 0;
  // The cost of the bullets flying now (paid, not yet recorded).
  std::int64_t inFlightCost_ = 0;
  bool needAwardGuide_ = true;
  bool needShotGuide_ = true;
  bool needJiaGuide_ = true;

  std::shared_ptr<eng::Node> panel_;
  std::array<Cannon, 2> cannons_;
  std::shared_ptr<MiniGameButton> goldButton_;
  std::shared_ptr<eng::Label> starLabel_;
  std::shared_ptr<MiniGameButton> recordButton_;
  std::shared_ptr<eng::Label> costLabel_;
  std::shared_ptr<eng::Node> shotNotice_;
  std::shared_ptr<eng::Node> plusNotice_;
  std::shared_ptr<eng::Node> awardLabel_;
  std::shared_ptr<eng::ParticleSystem> coinBurst_;
  std::shared_ptr<eng::Node> testLayer_;
  std::vector<std::shared_ptr<eng::Label>> testLabels_;
};

}  // namespace mj::game202
