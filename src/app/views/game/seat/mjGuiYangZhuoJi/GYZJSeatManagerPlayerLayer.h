#pragma once
// The seat overlay of the GuiYang ZhuoJi table. Over the generic overlay it keeps per seat the
// end-of-hand ready verdict (胡牌 / 叫嘴 / 未叫嘴), the charging-chicken flag and the kong
// counter (dou counter), plus one animation slot at the table centre, and plays the GuiYang
// effects of the actions:
// - wins: the hot-shot words on a discard after a kong (热炮 over the winner, 点热炮 over the
//   discarder), 抢杠胡 for a robbed kong, 点炮 over the discarder of a plain discard win;
// - kongs: after the word a dou of its kind (the concealed 闷, the added 转, the one on a discard
//   点) plays at the centre and flies to the seat's counter; no dou for a kong of a tile the own
//   player once let pass as a kong, and none for a kong on a discarded 1 of bamboo, which instead
//   updates the counter at once and may play the charging-chicken failure;
// - discards and ting: the charging chicken (the first 1 of bamboo discarded) plays its centre
//   animation, a later 1 of bamboo the yao-ji one; a pung or kong of the charging chicken plays
//   the failure over the discarder's seat, held back until a centre animation ends.
// The marks are cleared when a new deal starts and refreshed on every reset outside the deal:
// verdicts only at the end of the hand, chicken flags and counters while playing and at the end.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/views/game/seat/SeatManagerPlayerLayer.h"

namespace mj {

class SeatCFJFlagNode;
class SeatDouNode;
class SeatJiaoPaiFlagNode;

class GYZJSeatManagerPlayerLayer : public SeatManagerPlayerLayer {
 public:
  static constexpr int kChickenTile = 10;  // the 1 of bamboo
  static constexpr const char* kMenDouLayout = "node_table_mendou";
  static constexpr const char* kCFJLayout = "node_chicken_cf01";
  static constexpr const char* kYaoJiLayout = "node_chicken_cx";
  static constexpr const char* kCFJFailLayout = "node_chicken_cf02";
  static constexpr const char* kDouDian = "#anim_ji_dou_dou_dian.png";
  static constexpr const char* kDouZhuan = "#anim_ji_dou_dou_zhuan.png";
  static constexpr const char* kDouMen = "#anim_ji_dou_dou_men.png";
  static constexpr float kDouIconScale = 0.19f;
  // The sheet of the dou kinds (the flying dou and the centre animation).
  static constexpr const char* kDouSheet = "anims/anim_ji_dou.plist";

  struct Flight {
    eng::Vec2 target;
    eng::Vec2 control1;
    eng::Vec2 control2;
  };
  struct AnchoredPlace {
    Place place;
    eng::Vec2 anchor;
  };
  // What the pending slot runs when a centre animation ends.
  using NextAnim = std::function<void(const SeatData::Ptr&, std::int64_t)>;

  using SeatManagerPlayerLayer::SeatManagerPlayerLayer;
  const char* getDescription() const override { return "GYZJSeatManagerPlayerLayer"; }
  void init() override;

  void setIsDealing(bool dealing) override;
  void resetSeatData(const SeatData::Ptr& seat, bool isDeal) override;
  void showAction(const SeatData::Ptr& seat, const SeatActionData::Ptr& action) override;

  // ---- flags and counters
  void resetJiaoPaiFlagNode(const SeatData::Ptr& seat);
  void hideJiaoPaiFlagNode();
  void resetCFJFlagNode(const SeatData::Ptr& seat);
  void hideCFJFlagNode();
  void resetDouNode(const SeatData::Ptr& seat);
  void hideDouNode();
  void resetDou(const SeatData::Ptr& seat, int direction);

  // ---- the centre animations and the pending one
  void showCFJAnim(const SeatData::Ptr& seat, std::int64_t uid);
  void showYaoJiAnim(const SeatData::Ptr& seat, std::int64_t uid);
  void showCFJFailAnim(const SeatData::Ptr& seat, std::int64_t uid);
  void showDouAnim(const SeatData::Ptr& seat, const std::string& frame, int direction);
  void showDouFlyAnim(const SeatData::Ptr& seat, const std::string& frame, int direction);
  void setNextAnim(NextAnim anim, const SeatData::Ptr& seat, std::int64_t uid);
  void showNextAnim();
  bool hasNextAnim() const { return static_cast<bool>(nextAnim_); }
  void setIsCenterAnimPlay(bool on) { centerAnimPlaying_ = on; }
  bool getIsCenterAnimPlay() const { return centerAnimPlaying_; }
  const std::shared_ptr<eng::Node>& getCenterAnimNode() const { return centerNode_; }

  // ---- the nodes by direction and their places (table coordinates)
  std::shared_ptr<SeatJiaoPaiFlagNode> getJiaoPaiFlagNode(int direction) const;
  std::shared_ptr<SeatCFJFlagNode> getCFJFlagNode(int direction) const;
  std::shared_ptr<SeatDouNode> getDouNode(int direction) const;
  static Place getJiaoPaiFlagNodeCenter(int direction);
  static AnchoredPlace getCFJFlagNodeCenter(int direction);
  static AnchoredPlace getDouNodeCenter(int direction);
  static Flight getDouNodePosMap(int direction);

 protected:
  void showDiscardAction(const SeatData::Ptr& seat, const SeatActionData::Ptr& action) override;
  void showWinAction(const SeatData::Ptr& seat, const SeatActionData::Ptr& action);
  void showKongAction(const SeatData::Ptr& seat, const SeatActionData::Ptr& action);
  void showPengAction(const SeatData::Ptr& seat, const SeatActionData::Ptr& action);
  void showTingAction(const SeatData::Ptr& seat, const SeatActionData::Ptr& action);
  // The failure of the charging chicken when the discarder's last discard was it.
  void checkCFJFail(const SeatData::Ptr& seat, std::int64_t discarderUid);
  // Plays a layout animation on the centre node; `done` runs at its end.
  std::shared_ptr<eng::Node> playCenterLayout(const std::string& layout, std::function<void()> done);
  // Plays a word on a seat; `done` runs at its end, at once when the seat has no word slot.
  void playWordThen(std::int64_t uid, const std::string& layout, std::function<void()> done);
  void after(double seconds, std::function<void()> done);

 private:
  std::map<int, std::shared_ptr<SeatJiaoPaiFlagNode>> readyFlags_;
  std::map<int, std::shared_ptr<SeatCFJFlagNode>> cfjFlags_;
  std::map<int, std::shared_ptr<SeatDouNode>> douNodes_;
  std::shared_ptr<eng::Node> centerNode_;
  bool centerAnimPlaying_ = false;
  NextAnim nextAnim_;
  SeatData::Ptr nextSeat_;
  std::int64_t nextUid_ = 0;
};

}  // namespace mj
