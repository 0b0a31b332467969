#pragma once
// SeatManagerPlayerLayer: the per-seat layer of the table. For each seat direction in use
// (bottom and top at two players, else all four) it holds the word animation of the seat's
// actions ("node_table_peng_fonts", ...), the ting flag, the animation of a newly won title and
// the player's voice. The seat layer makes one through its hook newManagerPlayerLayer, passes
// it every refresh and every table action, and is its target; the variants' layers derive from
// it and add their marks (lack flags, charge and give-up marks, real-time payment animations).
//
// A table action shows its word on the actor's seat (each winner of a win action on its own),
// speaks it in the actor's voice, and posts the seat animations the tile views play:
// "show_hupai_anim" {targetDir} for a self-drawn or robbed-gang win, "show_fangpao_anim"
// {targetDir} at the player who fed a discard win, "show_shangpai_anim" {targetDir, card} for
// every meld. A direction that cannot be found for a uid counts as bottom. A ting flies the
// seat's ting flag from the table to its resting place after the word.
//
// Voices: "voice/<sex>/<x>_<clip>" through GameSpeaker; a discarded tile is named by
// tileClipName (GuiYang ZhuoJi always takes the second clip of the one of bamboo, north and green).

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/models/game/GameRoomData.h"
#include "app/models/seat/SeatData.h"
#include "app/uikit/NodeBase.h"

namespace eng {
class Sprite;
}

namespace mj {

class GameSpeaker;
class SeatActionAnimateNode;
class SeatRealTimeSettleAnimateNode;
class SeatTitleAnimateNode;

struct SeatManagerPlayerLayerParams {
  std::optional<int> playerCount{};
  bool isSingle = false;
  std::optional<int> modeType{};
  std::weak_ptr<eng::Node> bottomLayer{};
  std::weak_ptr<eng::Node> middleLayer{};
  std::weak_ptr<eng::Node> topLayer{};
};

// The clip that names a tile: "%dw", "%dtiao" ("1tiao2" for the second one of bamboo), "%dtong",
// "east", "south", "west", "north"/"north2", "red", "green"/"green2"; empty for flowers and
// anything else. `second` picks the second clip where there is one.
std::string tileClipName(int tileId, bool second);

class SeatManagerPlayerLayer : public NodeBase {
 public:
  struct Rect {
    eng::Vec2 centre;
    float side = 0;
    float scale = 1;
  };
  struct Place {
    eng::Vec2 point;
    float scale = 1;
  };

  static std::shared_ptr<SeatManagerPlayerLayer> create(SeatManagerPlayerLayerParams params) {
    return makeView<SeatManagerPlayerLayer>(std::move(params));
  }
  explicit SeatManagerPlayerLayer(SeatManagerPlayerLayerParams params) : params_(std::move(params)) {}
  const char* getDescription() const override { return "SeatManagerPlayerLayer"; }
  void init() override;

  virtual void resetGameRoomData(const std::shared_ptr<GameRoomData>& room, bool isDeal);
  virtual void resetSeatData(const SeatData::Ptr& seat, bool isDeal);
  virtual void setIsDealing(bool dealing);
  bool getIsDealing() const { return isDealing_; }
  void setIsPause(bool pause) { isPause_ = pause; }
  bool getIsPause() const { return isPause_; }
  void setGameType(std::optional<int> type) { gameType_ = type; }
  const std::optional<int>& getGameType() const { return gameType_; }

  virtual void showAction(const SeatData::Ptr& seat, const SeatActionData::Ptr& action);
  virtual void speakAction(const SeatData::Ptr& seat, const SeatActionData::Ptr& action);
  void speakCard(std::optional<std::int64_t> uid, std::optional<int> tileId);
  void speak(std::optional<std::int64_t> uid, const std::string& clip);
  // Seconds the queued animations of a variant still need before the end alert plays.
  virtual double getSettleDelayTime() const;
  // The chosen suit flies to the seat's head (the RaVarav layers draw it; nothing here).
  virtual void showLack(int direction, int suit);
  virtual void clear() {}

  // ---- places (table coordinates)
  std::vector<int> getDirectionList() const;
  static Rect getHeadNodeRect(int direction);
  static Place getTingFlagNodeCenter(int direction, bool start);
  static Place getActionAnimateNodeCenter(int direction);
  static Place getRealTimeSettleAnimateNodeCenter(int direction);

  // ---- parts by direction
  std::shared_ptr<eng::Sprite> getTingFlagNode(int direction) const;
  std::shared_ptr<SeatActionAnimateNode> getActionAnimateNode(int direction) const;
  std::shared_ptr<SeatTitleAnimateNode> getTitleAnimateNode(int direction) const;
  std::shared_ptr<GameSpeaker> getSpeaker(int direction) const;
  std::shared_ptr<SeatRealTimeSettleAnimateNode> getRealTimeSettleAnimateNode(int direction) const;
  // The direction bound to a uid by the last room refresh (bottom when unknown).
  int directionOf(std::optional<std::int64_t> uid) const;
  // The same, or nothing for a uid the last room refresh did not bind.
  std::optional<int> boundDirectionOf(std::int64_t uid) const;

  void hideTingFlagNode();
  void playTingFlagNodeAnimate(std::int64_t uid);
  void showPlayerTitleAnimate(const std::vector<GameRoomData::PlayerPtr>& players);
  bool isTingAnimating() const { return tingAnimating_; }

  const SeatManagerPlayerLayerParams& getParams() const { return params_; }
  const std::shared_ptr<eng::Node>& getRootNode() const { return rootNode_; }

 protected:
  virtual std::shared_ptr<eng::Sprite> newTingFlagNode(int direction);
  virtual std::shared_ptr<SeatActionAnimateNode> newActionAnimateNode();
  virtual std::shared_ptr<SeatTitleAnimateNode> newTitleAnimateNode();
  virtual std::shared_ptr<GameSpeaker> newSpeaker();
  // The variants' real-time payment marks: one per direction, made by their factory.
  void initRealTimeSettleAnimateNode();
  virtual std::shared_ptr<SeatRealTimeSettleAnimateNode> newRealTimeSettleAnimateNode() { return nullptr; }
  virtual void showDiscardAction(const SeatData::Ptr&, const SeatActionData::Ptr&) {}
  // The ting flags show for the players who declared ting while the table plays.
  void refreshTingFlags(const SeatData::Ptr& seat);
  // Plays a word on the seat of `uid` (nothing for a uid without a seat part).
  std::shared_ptr<eng::Node> playWord(std::optional<std::int64_t> uid, const std::string& layout,
                                      std::function<void()> done = {});
  void postSeatAnim(std::string_view event, int direction, std::optional<int> card = std::nullopt);
  bool isRaVaravGame() const;
  // Holds back the ting flags' refresh while a variant's own ting word plays.
  void setIsTingAnimating(bool on) { tingAnimating_ = on; }

 private:
  SeatManagerPlayerLayerParams params_;
  std::optional<int> gameType_;
  bool isPause_ = false;
  bool isDealing_ = false;
  bool tingAnimating_ = false;
  std::shared_ptr<eng::Node> rootNode_;
  std::shared_ptr<eng::Node> actionContainer_;
  std::shared_ptr<eng::Node> titleContainer_;
  std::map<int, std::shared_ptr<eng::Sprite>> tingFlags_;
  std::map<int, std::shared_ptr<SeatActionAnimateNode>> actionAnims_;
  std::map<int, std::shared_ptr<SeatTitleAnimateNode>> titleAnims_;
  std::map<int, std::shared_ptr<GameSpeaker>> speakers_;
  std::map<int, std::shared_ptr<SeatRealTimeSettleAnimateNode>> settleAnims_;
  std::map<std::int64_t, int> uidDirection_;
};

}  // namespace mj
