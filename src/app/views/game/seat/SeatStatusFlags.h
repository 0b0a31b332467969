#pragma once
// Small marks beside a player's head or hand that show a player's standing in the variants that
// have one. Each is a view with no target; the variants' seat manager layers own one per seat
// direction, place it, decide from the table when it shows and call it.
//
//   SeatChargeStatusNode  RaVarav: recharging (充值中 and three running dots), shown 2.5 s after show()
//   SeatGiveUpFlagNode    RaVarav: conceded (认输), shown and hidden as a plain node
//   SeatWinEndFlagNode    XueZhanDaoDi: won and left the hand (胡牌), fades in over 0.2 s after 2 s
//   SeatJiaoPaiFlagNode   GuiYang: the verdict at the end (胡牌, 叫嘴 or 未叫嘴), fading in like the above
//   SeatCFJFlagNode       GuiYang: owns the charging chicken (a one-shot layout animation)
//   SeatDouNode           GuiYang: the player's gangs by kind, in a dark column of up to three counters
//   SeatDoubleNode        GuoBiao two-player: 加倍 N 次

#include <memory>
#include <optional>
#include <vector>

#include "app/models/seat/mahjongLogic/PairData.h"
#include "app/uikit/NodeBase.h"

namespace eng {
class DrawNode;
class Sprite;
}  // namespace eng

namespace mj {

class UiRichLabel;

class SeatChargeStatusNode : public NodeBase {
 public:
  static constexpr double kShowDelay = 2.5;
  static std::shared_ptr<SeatChargeStatusNode> create() { return makeView<SeatChargeStatusNode>(); }
  const char* getDescription() const override { return "SeatChargeStatusNode"; }
  void init() override;
  void show();
  void hide();
  void clear() { hide(); }
  bool isShown() const { return shown_; }

 private:
  bool shown_ = false;
  std::shared_ptr<eng::Sprite> word_;
  std::shared_ptr<eng::Sprite> dots_[3];
};

class SeatGiveUpFlagNode : public NodeBase {
 public:
  static std::shared_ptr<SeatGiveUpFlagNode> create() { return makeView<SeatGiveUpFlagNode>(); }
  const char* getDescription() const override { return "SeatGiveUpFlagNode"; }
  void init() override;
  void clear() { setVisible(false); }
};

// The fading word of the won-out mark and the ready verdict: transparent, then fading in over
// 0.2 s after a 2 s wait.
class SeatFadingWordNode : public NodeBase {
 public:
  static constexpr double kWait = 2.0;
  static constexpr double kFade = 0.2;
  const char* getDescription() const override { return "SeatFadingWordNode"; }
  bool hasWord() const { return word_ != nullptr; }
  const std::shared_ptr<eng::Sprite>& getWord() const { return word_; }

 protected:
  void showWord(const char* frame);
  void removeWord();

 private:
  std::shared_ptr<eng::Sprite> word_;
};

class SeatWinEndFlagNode : public SeatFadingWordNode {
 public:
  static std::shared_ptr<SeatWinEndFlagNode> create() { return makeView<SeatWinEndFlagNode>(); }
  const char* getDescription() const override { return "SeatWinEndFlagNode"; }
  void show();
  void hide();
  void clear() { hide(); }
};

class SeatJiaoPaiFlagNode : public SeatFadingWordNode {
 public:
  static std::shared_ptr<SeatJiaoPaiFlagNode> create() { return makeView<SeatJiaoPaiFlagNode>(); }
  const char* getDescription() const override { return "SeatJiaoPaiFlagNode"; }
  // Chooses the word once: 胡牌 (ready and won), 叫嘴 (ready), 未叫嘴 (not ready).
  void setJiaoZuiFlat(bool isJiaoZui, bool isWin);
  void clear() { removeWord(); }
};

class SeatCFJFlagNode : public NodeBase {
 public:
  static std::shared_ptr<SeatCFJFlagNode> create() { return makeView<SeatCFJFlagNode>(); }
  const char* getDescription() const override { return "SeatCFJFlagNode"; }
  void showFlag();
  void hideFlag();
  bool getIsShowCFJ() const { return shownMark_; }
  void clear();

 private:
  bool shownMark_ = false;
  std::shared_ptr<eng::Node> animation_;
};

class SeatDouNode : public NodeBase {
 public:
  static constexpr float kWidth = 40.0f;
  static std::shared_ptr<SeatDouNode> create() { return makeView<SeatDouNode>(); }
  const char* getDescription() const override { return "SeatDouNode"; }
  void setDou(const std::optional<std::vector<PairData>>& gangs);
  int getShowDouNum() const { return shownKinds_; }
  // The counts by kind (concealed, added, other) last drawn.
  const int (&getCounts() const)[3] { return counts_; }
  void hideNode();
  void clear();
  // The column height for a number of kinds (30, 58, 86).
  static float columnHeight(int kinds);

 private:
  int shownKinds_ = 0;
  int counts_[3] = {0, 0, 0};
  std::shared_ptr<eng::Node> content_;
};

class SeatDoubleNode : public NodeBase {
 public:
  static std::shared_ptr<SeatDoubleNode> create() { return makeView<SeatDoubleNode>(); }
  const char* getDescription() const override { return "SeatDoubleNode"; }
  void init() override;
  void setCountTxt(double count);
  void setAnchor(eng::Vec2 anchor);
  const std::shared_ptr<UiRichLabel>& getLabel() const { return label_; }

 private:
  std::shared_ptr<UiRichLabel> label_;
};

}  // namespace mj
