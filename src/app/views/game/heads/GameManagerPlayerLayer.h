#pragma once
// GameManagerPlayerLayer: the heads layer of the table. For each seat direction of the table it
// owns the widgets that stand for the player rather than for the tiles: the head (GameHeadNode),
// the ready mark (GameReadyNode), the chat bubble (ChatCommonNode), the chat face
// (ChatFaceAnimateNode) and the voice speaker (GameSpeaker). It places them at fixed points of
// the table, binds them to the players' uids at every room record reset, shows the ready marks
// and the turn glow from the table record, plays the chat that reaches the table and passes head
// clicks to its target (the UI layer, HeadNodeDidClicked).
//
// Directions: bottom, top at a table of two; bottom, right, top, left otherwise. Widgets by
// direction are built once, in that order, and live as long as the layer; the uid maps are
// rebuilt at every room record reset, so a player whose direction has no widget (right or left
// at a two-seat table) is not bound and his chat shows nothing.
//
// Drawing order: the layer's root node (z 1) holds the heads' root and then the ready marks'
// root (so marks draw over heads); the bubbles' and faces' roots go on the UI's top layer at z 1.
//
// The owner's reload, in order: setIsDealing(deal flag), setIsPause(pause flag),
// resetGameRoomData(room record), resetSeatData(table record), and clear() without a table
// record. While the dealing flag is set, table record resets change nothing and the ready marks
// stay hidden.
//
// Bus: from the end of the entry transition "show_head_fire_effect" {directions} starts the fire
// behind the listed heads and "hide_head_fire_effect" removes it from every head.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "app/models/game/GameRoomData.h"
#include "app/models/seat/SeatData.h"
#include "app/uikit/NodeBase.h"
#include "app/utils/MsgBus.h"
#include "app/views/game/online/GameBuffInfoNode.h"
#include "app/views/game/ui/GameUiReports.h"

namespace mj {

class ChatCommonNode;
class ChatFaceAnimateNode;
class GameHeadNode;
class GameReadyNode;
class GameSpeaker;

struct GameManagerPlayerLayerParams {
  std::optional<std::int64_t> playerCount{};
  bool isSingle = false;
  // The UI layer's own layers: the player layer is a child of one of them, so it holds them weakly.
  std::weak_ptr<eng::Node> bottomLayer{};
  std::weak_ptr<eng::Node> middleLayer{};
  std::weak_ptr<eng::Node> topLayer{};
  bool isShowHeadVip = true;
  // The table's controls shown now, which the phrase bubbles give way to (ChatCommonNode).
  std::function<std::vector<eng::Rect>()> controlsShown{};
};

class GameManagerPlayerLayer : public LayerBase, public MsgListener, public HeadNodeDidClicked {
 public:
  static constexpr float kHeadBox = 90.0f;
  static constexpr float kTableCentreX = 569.0f;
  static constexpr const char* kShowFireEvent = "show_head_fire_effect";
  static constexpr const char* kHideFireEvent = "hide_head_fire_effect";

  template <class T = GameManagerPlayerLayer>
  static std::shared_ptr<T> create(GameManagerPlayerLayerParams params) {
    return makeView<T>(std::move(params));
  }
  explicit GameManagerPlayerLayer(GameManagerPlayerLayerParams params);
  const char* getDescription() const override { return "GameManagerPlayerLayer"; }
  void init() override;

  // ---- placement (table coordinates)
  struct HeadPlace {
    eng::Vec2 centre;
    float scale = 1.0f;
  };
  static HeadPlace getHeadNodeCenter(int direction);
  static eng::Rect getHeadNodeRect(int direction);
  // Whether the head of `direction` stands in the left half of the table.
  static bool isLeftSide(int direction);
  static eng::Vec2 getReadyNodeCenter(int direction);
  static eng::Vec2 getChatCommonNodeCenter(int direction);
  static HeadPlace getChatFaceNodeCenter(int direction);

  // ---- reloads
  void resetGameRoomData(const std::shared_ptr<GameRoomData>& gameRoomData);
  void resetSeatData(const SeatData::Ptr& seatData);
  void showChatWithData(std::optional<std::int64_t> uid, const std::optional<ChatData>& chat);
  // The ready mark bound to the uid, whatever the table state.
  void showReady(std::int64_t uid);
  void hideReadyNode();
  void resetHeadBuffInfo(int direction, const std::optional<BuffCountList>& list);
  // Does nothing: heads are emptied by the next room record reset.
  void clear() {}

  // ---- widgets by direction, built and placed on first request
  std::shared_ptr<GameHeadNode> getHeadNode(int direction);
  std::shared_ptr<GameReadyNode> getReadyNode(int direction);
  std::shared_ptr<ChatCommonNode> getChatCommonNode(int direction);
  std::shared_ptr<ChatFaceAnimateNode> getChatFaceNode(int direction);
  std::shared_ptr<GameSpeaker> getSpeaker(int direction);
  // Bound widgets of a uid (nullptr when not bound).
  std::shared_ptr<GameHeadNode> getHeadNodeWithUid(std::int64_t uid) const;
  std::shared_ptr<GameReadyNode> getReadyNodeWithUid(std::int64_t uid) const;
  std::shared_ptr<ChatCommonNode> getChatCommonNodeWithUid(std::int64_t uid) const;
  std::shared_ptr<ChatFaceAnimateNode> getChatFaceNodeWithUid(std::int64_t uid) const;
  std::shared_ptr<GameSpeaker> getSpeakerWithUid(std::int64_t uid) const;

  // ---- factories (a subclass may replace them)
  virtual std::shared_ptr<GameHeadNode> newHeadNode();
  virtual std::shared_ptr<GameReadyNode> newReadyNode();
  virtual std::shared_ptr<ChatCommonNode> newChatCommonNode(eng::Rect rect, float rotation);
  virtual std::shared_ptr<ChatFaceAnimateNode> newChatFaceNode();
  virtual std::shared_ptr<GameSpeaker> newSpeaker();

  void headNodeDidClicked(GameHeadNode& head) override;
  void handleShowHeadFireEffect(const Value& msg);
  void handleHideHeadFireEffect(const Value& msg);

  // ---- state
  const std::vector<int>& getDirectionList() const { return directions_; }
  std::optional<std::int64_t> getPlayerCount() const { return params_.playerCount; }
  bool getIsSingle() const { return params_.isSingle; }
  bool getIsDealing() const { return isDealing_; }
  void setIsDealing(bool dealing);
  std::optional<bool> getIsPause() const { return isPause_; }
  void setIsPause(std::optional<bool> pause) { isPause_ = pause; }
  bool isShowHeadVip() const { return params_.isShowHeadVip; }
  void setIsShowHeadVip(bool on) { params_.isShowHeadVip = on; }
  const std::shared_ptr<eng::Node>& getRootNode() const { return rootNode_; }
  std::shared_ptr<eng::Node> getBottomLayer() const { return params_.bottomLayer.lock(); }
  std::shared_ptr<eng::Node> getMiddleLayer() const { return params_.middleLayer.lock(); }
  std::shared_ptr<eng::Node> getTopLayer() const { return params_.topLayer.lock(); }

  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

 private:
  template <class W>
  using ByDirection = std::map<int, std::shared_ptr<W>>;
  template <class W>
  using ByUid = std::map<std::int64_t, std::shared_ptr<W>>;

  GameManagerPlayerLayerParams params_;
  std::vector<int> directions_;
  bool isDealing_ = false;
  std::optional<bool> isPause_{};
  std::shared_ptr<eng::Node> rootNode_;
  std::shared_ptr<eng::Node> headsRoot_;
  std::shared_ptr<eng::Node> readyRoot_;
  std::shared_ptr<eng::Node> chatRoot_;
  std::shared_ptr<eng::Node> faceRoot_;
  ByDirection<GameHeadNode> heads_;
  ByDirection<GameReadyNode> readies_;
  ByDirection<ChatCommonNode> chats_;
  ByDirection<ChatFaceAnimateNode> faces_;
  ByDirection<GameSpeaker> speakers_;
  ByUid<GameHeadNode> headsByUid_;
  ByUid<GameReadyNode> readiesByUid_;
  ByUid<ChatCommonNode> chatsByUid_;
  ByUid<ChatFaceAnimateNode> facesByUid_;
  ByUid<GameSpeaker> speakersByUid_;
};

}  // namespace mj
