#pragma once
// The ranked match at an online table.
//
// GameRankmatchInfoNode: the badge in the table's top-left corner (238 x 95, a button pressed at
// 1.03). On the left the picture of the prize in reach with the grand-prize word or "第N名"
// under it; on the right two rank lines and, while the player's round has not begun, a
// countdown "剩余 ..." in place of the top line. Which view it shows follows from the data and
// the table's hall at every resetData:
//   - not signed up (no round, or the table's hall is not one of the signed-up model's halls):
//     "点击报名" under the match name; the front side breathes, and when both back-side texts
//     are present the badge flips to the day's prize pool every 30 s;
//   - waiting (signed up here, before the round's start): "等待开始" / "无人上榜" and the
//     countdown, which turns into the rank view by itself when the start passes;
//   - rank view: the player's rank and trophies and those of the player just ahead ("冠军" for
//     rank 1), with the prize picture of the rank just ahead (rank 1 keeps the top prize).
// playAnim(callback) plays the glow (three frames of 7/48 s), then calls the callback. A buff
// count stands just right of the badge.
//
// RankChangeTipNode: the short-lived panel after a hand: the trophy bonus line, the trophies for
// playing and winning, the ranks climbed; playAnim(x, y, callback) shoots a spark from the panel
// to (x, y) in screen points, calls the callback when it arrives, bursts and removes the tip
// (about 1.23 s in all).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/models/rankmatch/RankmatchManager.h"
#include "app/uikit/RZButton.h"
#include "app/views/game/online/GameBuffInfoNode.h"

namespace eng {
class Label;
class Scale9Sprite;
class Sprite;
}  // namespace eng

namespace mj {

class NetImage;
class UiRichLabel;

// "剩余" and the time left, in the badge's units with its carries ("1天24时", "23时60分",
// "59分60秒", "0秒"); the time part only, without markup.
std::string rankmatchRemainText(std::int64_t seconds);

// One line of the badge's front side (128 x 24): mode 1 one centred rich text; mode 2 a rank
// text, the trophy icon and the trophies.
class RankLineNode : public NodeBase {
 public:
  static constexpr eng::Size kSize{128.0f, 24.0f};
  static std::shared_ptr<RankLineNode> create() { return makeView<RankLineNode>(); }
  const char* getDescription() const override { return "RankLineNode"; }
  void init() override;
  void setLine(int mode, const std::string& text, std::int64_t value = 0);
  int getMode() const { return mode_; }
  const std::string& getText() const { return text_; }
  std::int64_t getValue() const { return value_; }
  const std::shared_ptr<UiRichLabel>& getRichText() const { return rich_; }
  const std::shared_ptr<eng::Label>& getValueLabel() const { return valueLabel_; }
  const std::shared_ptr<eng::Sprite>& getTrophy() const { return trophy_; }

 private:
  void layout();

  int mode_ = 1;
  std::string text_;
  std::int64_t value_ = 0;
  std::shared_ptr<UiRichLabel> rich_;
  std::shared_ptr<eng::Sprite> trophy_;
  std::shared_ptr<eng::Label> valueLabel_;
};

class GameRankmatchInfoNode : public RZButton {
 public:
  enum class View { NotSignedUp, Waiting, Rank };
  static constexpr eng::Size kSize{238.0f, 95.0f};
  static constexpr double kFlipEvery = 30.0;
  static constexpr const char* kSheet = "texture/tableui_rankmatch.plist";
  static constexpr const char* kBackgroundFrame = "#table_rankmatch_badge_bg.png";
  static constexpr const char* kTopPrizeWordFrame = "#table_rankmatch_word_guanjun.png";
  static constexpr const char* kFirstIconFrame = "#table_rankmatch_icon_first.png";
  static constexpr const char* kLoadingFrame = "#table_rankmatch_award_loading.png";

  static std::shared_ptr<GameRankmatchInfoNode> create() { return makeView<GameRankmatchInfoNode>(RZButtonParams{}); }
  using RZButton::RZButton;
  const char* getDescription() const override { return "GameRankmatchInfoNode"; }
  void init() override;

  void setHallId(std::optional<std::int64_t> hallId) { hallId_ = hallId; }
  std::optional<std::int64_t> getHallId() const { return hallId_; }
  const std::optional<RankmatchSeatUIData>& getData() const { return data_; }
  void resetData(const std::optional<RankmatchSeatUIData>& data);
  void playAnim(std::function<void()> callback);
  void resetBuffInfo(const std::optional<BuffCountList>& list);

  View getView() const { return view_; }
  bool isFlipping() const { return flipping_; }
  const std::shared_ptr<RankLineNode>& getTopLine() const { return topLine_; }
  const std::shared_ptr<RankLineNode>& getBottomLine() const { return bottomLine_; }
  const std::shared_ptr<UiRichLabel>& getCountdownLabel() const { return countdown_; }
  const std::shared_ptr<NetImage>& getPrizeImage() const { return prize_; }
  const std::shared_ptr<eng::Sprite>& getTopPrizeWord() const { return topPrizeWord_; }
  const std::shared_ptr<UiRichLabel>& getPrizeLabel() const { return prizeLabel_; }
  const std::shared_ptr<eng::Node>& getFrontNode() const { return front_; }
  const std::shared_ptr<eng::Node>& getBackNode() const { return back_; }
  const std::shared_ptr<eng::Label>& getBackTopLabel() const { return backTop_; }
  const std::shared_ptr<eng::Label>& getBackBottomLabel() const { return backBottom_; }
  const std::shared_ptr<eng::Sprite>& getGlow() const { return glow_; }
  const std::shared_ptr<GameBuffInfoNode>& getBuffInfoNode() const { return buffNode_; }

 private:
  void showNotSignedUp();
  void showWaiting();
  void showRank();
  void tickCountdown();
  void stopCountdown();
  void startFlip();
  void stopFlip();
  void startBreathe();
  void stopBreathe();

  std::optional<std::int64_t> hallId_;
  std::optional<RankmatchSeatUIData> data_;
  View view_ = View::NotSignedUp;
  bool flipping_ = false;
  std::shared_ptr<eng::Node> content_;
  std::shared_ptr<NetImage> prize_;
  std::shared_ptr<eng::Sprite> topPrizeWord_;
  std::shared_ptr<UiRichLabel> prizeLabel_;
  std::shared_ptr<eng::Node> front_;
  std::shared_ptr<RankLineNode> topLine_;
  std::shared_ptr<RankLineNode> bottomLine_;
  std::shared_ptr<UiRichLabel> countdown_;
  std::shared_ptr<eng::Node> back_;
  std::shared_ptr<eng::Label> backTop_;
  std::shared_ptr<eng::Label> backBottom_;
  std::shared_ptr<eng::Sprite> glow_;
  std::shared_ptr<GameBuffInfoNode> buffNode_;
  // The timers live on their own nodes, so one can stop without the others.
  std::shared_ptr<eng::Node> countdownTimer_;
  std::shared_ptr<eng::Node> flipTimer_;
};

struct RankChangeTipParams {
  std::int64_t pm = 0;
  std::int64_t playJB = 0;
  std::int64_t winJB = 0;
  std::int64_t buffAddJb = 0;
  std::int64_t buffAddPercent = 0;
};

class RankChangeTipNode : public NodeBase {
 public:
  static constexpr const char* kBackgroundFrame = "#table_rank_tip_bg.png";
  static constexpr const char* kSparkFrame = "#table_rank_tip_spark.png";
  static constexpr const char* kFlashFrame = "#table_rank_tip_flash.png";
  static constexpr const char* kParticle = "particle/particle_rank_change_tip.plist";

  static std::shared_ptr<RankChangeTipNode> create(RankChangeTipParams params) {
    return makeView<RankChangeTipNode>(params);
  }
  explicit RankChangeTipNode(RankChangeTipParams params) : params_(params) {}
  const char* getDescription() const override { return "RankChangeTipNode"; }
  void init() override;

  // Flies the spark to (x, y) in screen points; `callback` runs when it arrives.
  void playAnim(float x, float y, std::function<void()> callback);

  const RankChangeTipParams& getParams() const { return params_; }
  const std::shared_ptr<eng::Scale9Sprite>& getBackground() const { return background_; }
  const std::shared_ptr<eng::Node>& getBonusLine() const { return bonusLine_; }
  const std::shared_ptr<eng::Node>& getTrophyRow() const { return trophyRow_; }
  const std::shared_ptr<eng::Node>& getRankRow() const { return rankRow_; }
  const std::shared_ptr<eng::Sprite>& getSpark() const { return spark_; }
  const std::shared_ptr<eng::Sprite>& getFlash() const { return flash_; }

 private:
  // A row 40 high: a caption picture, an icon, "+" and the number (size 28, yellow); the row's
  // width is what it holds.
  std::shared_ptr<eng::Node> newItem(const std::string& caption, const std::string& icon, std::int64_t number);

  RankChangeTipParams params_;
  std::shared_ptr<eng::Scale9Sprite> background_;
  std::shared_ptr<eng::Node> bonusLine_;
  std::shared_ptr<eng::Node> trophyRow_;
  std::shared_ptr<eng::Node> rankRow_;
  std::shared_ptr<eng::Sprite> spark_;
  std::shared_ptr<eng::Sprite> flash_;
};

}  // namespace mj
