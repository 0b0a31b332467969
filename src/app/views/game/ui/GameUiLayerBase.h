#pragma once
// GameUiLayerBase: the in-table user interface drawn over the seats. It holds the "more" strip
// (exit, rules, trustee, settings), the column of table buttons (chat, real-time settlement and
// what subclasses add), the start menu between hands (begin, change table or opponents, move
// up), the heads layer (heads, ready marks, chat bubbles and faces, speakers), the in-game hint
// toasts and the drag-to-discard guide hand. It decides which start-menu buttons show and
// whether the trustee button is enabled, and it runs the begin, change and move-up requests with
// their money checks.
//
// The table root layer creates it (through its newUiLayer factory) with the root layer node,
// the game manager of the running mode and the auto-start flag, adds it at depth 3 and makes
// itself its target. The UI layer then puts its own bottom, middle and top sub-layers straight
// on the root layer at kGameUiZorderBottom / Middle / Top (GameUiZorderConfig.h), so seat and UI
// content share one stacking order; `clearLayer` takes them off again.
//
// What it keeps: no table state. Every read goes to the game manager (the pass-through reads
// below); what it needs of the root (moving rooms, the fee label, the waiting-tiles panel, a
// whole-table reload) goes through the GameUiRoot interface of the root layer node; the reports
// it forwards (GameUiReports.h) go to its target when the target has them.
//
// Reloads come as the pair resetGameRoomData then resetSeatData. `reloadData` coalesces them to
// one per 1/30 s; a reload with the need-deal flag, or without seat data, runs at once. While the
// start menu's clicked lock is set (a begin or change request under way, for at most 10 s or
// until the next deal) reloads leave the start menu alone.
//
// Life cycle: the entry transition's end runs the auto-start once (the scene asked to play at
// once); the exit transition's start sets the exited flag (reloads and resets then do nothing)
// and drops every bus registration of the layer.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/models/game/GameRoomData.h"
#include "app/models/room/RoomData.h"
#include "app/models/seat/SeatData.h"
#include "app/uikit/NodeBase.h"
#include "app/utils/MsgBus.h"
#include "app/views/game/ui/GameUiReports.h"

namespace eng {
class Sprite;
}

namespace mj {

class GameManagerBase;
class GameManagerPlayerLayer;
class GameMoreMenu;
class GameStartMenuNode;
class GameTableMenu;
class GameTimeNode;
class GameToastEventNode;
class GameUiRoot;
class RZButton;

struct GameUiLayerParams {
  // The table root layer: the sub-layers go on it and its GameUiRoot answers the questions.
  std::weak_ptr<eng::Node> rootLayer{};
  // The running mode's game manager (owned by the registry for the whole run).
  GameManagerBase* gameManager = nullptr;
  // Begin at once when the layer has entered (the player chose to play instead of the tutorial).
  bool autoStart = false;
};

class GameUiLayerBase : public LayerBase,
                        public MsgListener,
                        public MoreMenuDidClickedExit,
                        public MoreMenuDidClickedQuestion,
                        public MoreMenuDidClickedHost,
                        public MoreMenuDidClickedSetting,
                        public TableMenuItemButtonOnClicked,
                        public StartMenuNodeDidClickedBegin,
                        public StartMenuNodeDidClickedChange,
                        public StartMenuNodeDidClickedUpRoom,
                        public HeadNodeDidClicked {
 public:
  // Table-menu button types (GameTableMenu's item table).
  static constexpr const char* kSeatPackageBtn = "kSeatPackageBtn";
  static constexpr const char* kBiaoQianBtn = "kBiaoQianBtn";
  static constexpr const char* kJieShuanBtn = "kJieShuanBtn";
  static constexpr const char* kKeHuPaiBtn = "kKeHuPaiBtn";
  static constexpr const char* kRecommendDiscardBtn = "kRecommendDiscardBtn";

  // Times of the requests.
  static constexpr double kReloadInterval = 1.0 / 30.0;
  static constexpr double kClickedLockSeconds = 10.0;
  static constexpr double kChangeDelay = 1.0;
  static constexpr int kClickedLockTag = 0x5a17;
  static constexpr double kBeginLoadingTextDelay = 3.0;
  static constexpr double kChangeLoadingTextDelay = 4.0;
  static constexpr const char* kRequestingText = "正在请求牌局数据...";
  static constexpr const char* kUnknownRoomToast = "未知当前所在房间";
  static constexpr const char* kRequestFailedToast = "请求开始失败";
  static constexpr const char* kRequestingReliefToast = "正在领取救济";

  // Layout.
  static constexpr float kWideScreenShift = 55.0f;  // further in on screens wider than 2:1
  // The start buttons (88 high) stand clear above the own hand (106 high).
  static constexpr float kStartMenuBottom = 152.0f;
  static constexpr const char* kGuidePlist = "anims/anim_guide_click.plist";
  static constexpr const char* kGuideFrame1 = "anim_guide_click_sz_1.png";
  static constexpr const char* kGuideFrame2 = "anim_guide_click_sz_2.png";

  static std::shared_ptr<GameUiLayerBase> create(GameUiLayerParams params) {
    return makeView<GameUiLayerBase>(std::move(params));
  }
  explicit GameUiLayerBase(GameUiLayerParams params);
  ~GameUiLayerBase() override;
  const char* getDescription() const override { return "GameUiLayerBase"; }
  // Loads the guide sheet and builds the layout (initLayout).
  void init() override;
  // The layout: sub-layers, more menu, table menu, start menu, heads layer, reload timer node,
  // hint toasts. Subclasses add theirs after calling the base.
  virtual void initLayout();

  // ---- accessors
  std::shared_ptr<eng::Node> getRootLayer() const { return rootLayer_.lock(); }
  void setRootLayer(const std::shared_ptr<eng::Node>& root) { rootLayer_ = root; }
  const std::shared_ptr<eng::Node>& getBottomLayer() const { return bottomLayer_; }
  const std::shared_ptr<eng::Node>& getMiddleLayer() const { return middleLayer_; }
  const std::shared_ptr<eng::Node>& getTopLayer() const { return topLayer_; }
  void setBottomLayer(std::shared_ptr<eng::Node> layer) { bottomLayer_ = std::move(layer); }
  void setMiddleLayer(std::shared_ptr<eng::Node> layer) { middleLayer_ = std::move(layer); }
  void setTopLayer(std::shared_ptr<eng::Node> layer) { topLayer_ = std::move(layer); }
  GameManagerBase* getGameManager() const { return gameManager_; }
  void setGameManager(GameManagerBase* manager) { gameManager_ = manager; }
  const std::shared_ptr<GameMoreMenu>& getMoreMenu() const { return moreMenu_; }
  const std::shared_ptr<GameTableMenu>& getTableMenu() const { return tableMenu_; }
  void setTableMenu(std::shared_ptr<GameTableMenu> menu) { tableMenu_ = std::move(menu); }
  const std::shared_ptr<GameStartMenuNode>& getStartMenu() const { return startMenu_; }
  const std::shared_ptr<GameManagerPlayerLayer>& getManagerLayer() const { return managerLayer_; }
  const std::shared_ptr<GameToastEventNode>& getGameToastEventNode() const { return toastEventNode_; }
  const std::shared_ptr<eng::Sprite>& getDraftDiscardAnim() const { return draftDiscardAnim_; }
  bool getIsExited() const { return isExited_; }
  bool getAutoStart() const { return autoStart_; }
  bool isReloadPending() const { return isNeedReload_; }

  // ---- pass-through reads (the game manager; nothing without one)
  SeatData::Ptr getSeatData() const;
  std::shared_ptr<GameRoomData> getGameRoomData() const;
  std::optional<int> getModeType() const;
  bool getIsSingle() const;
  std::int64_t getSelfUid() const;
  std::int64_t getSelfGold() const;
  std::shared_ptr<const RoomData> getRoomData() const;
  std::optional<std::int64_t> getGameType() const;
  std::optional<std::int64_t> getPlayerCount() const;
  std::optional<std::int64_t> getShowUid() const;
  std::optional<bool> getIsPause() const;
  bool getIsShowHeadVip() const;
  // Online tables (mode 2) check the connection and offer advertisements.
  bool isOnlineTable() const;

  // ---- factories (replaced by subclasses)
  virtual std::shared_ptr<GameManagerPlayerLayer> newManagerPlayerLayer();
  // The boxes (world points) of the table's buttons shown now, the heads' own excepted.
  std::vector<eng::Rect> controlsShown() const;
  virtual std::shared_ptr<GameMoreMenu> newMoreMenu();
  virtual std::shared_ptr<GameTableMenu> newTableMenu();
  // The start menu, or nothing (then the layer has none).
  virtual std::shared_ptr<GameStartMenuNode> newStartMenuNode();
  // The hint toasts when the online parameter kConfigGameToastOpen is on, else nothing.
  virtual std::shared_ptr<GameToastEventNode> newGameToastEventNode();
  // The table clock; no layout places it.
  virtual std::shared_ptr<GameTimeNode> newTimeNode();

  // ---- reloads
  virtual void reloadData(bool needDeal = false);
  virtual void immediateReloadData(bool needDeal = false);
  virtual void resetGameRoomData(const std::shared_ptr<GameRoomData>& gameRoomData);
  virtual void resetSeatData(const SeatData::Ptr& seatData);
  // Which start-menu buttons show.
  void resetStartMenu();
  // Whether the trustee button is enabled.
  void resetMoreMenu();
  // The fee label shows exactly with the visible start button.
  void resetFeeInfo();
  // The higher room the start menu may offer: none on a new player's first day (kAiMode2 not
  // 1), else the game manager's up-room room.
  RoomDataPtr getCanUpRoomData() const;
  // The heads layer's `clear` (subclasses also empty what they show for a hand).
  virtual void clear();
  // Takes the three sub-layers off the root layer.
  void clearLayer();

  // ---- chat and ready (forwarded to the heads layer)
  void showChatWithData(std::int64_t uid, const ChatData& chat);
  void showReady(std::int64_t uid);

  // ---- the reports of the menus and heads
  void startMenuNodeDidClickedBegin(GameStartMenuNode& menu) override;
  void startMenuNodeDidClickedChange(GameStartMenuNode& menu) override;
  void startMenuNodeDidClickedUpRoom(GameStartMenuNode& menu, RZButton& button) override;
  void tableMenuItemButtonOnClicked(GameTableMenu& menu, RZButton& button) override;
  void moreMenuDidClickedExit(GameMoreMenu& menu) override;
  void moreMenuDidClickedQuestion(GameMoreMenu& menu) override;
  void moreMenuDidClickedHost(GameMoreMenu& menu) override;
  void moreMenuDidClickedSetting(GameMoreMenu& menu) override;
  void headNodeDidClicked(GameHeadNode& head) override;
  // The begin of the start menu, also run by the root after a move up, after relief and by
  // the auto-start.
  void begin();

  // ---- the drag-to-discard guide hand (when it shows is the root's decision)
  void doDraftDiscardAnim();
  void hideDraftDiscardAnim();

  // ---- life cycle
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

 protected:
  // The root layer's answers, or nullptr.
  GameUiRoot* root() const;
  // The shift of widgets placed against the screen's right edge.
  static float rightEdgeShift();
  // The money checks shared by begin and change (steps 3 to 6); true when the request goes on.
  // `offerAdvertisement` is the begin's extra offer at online tables.
  bool checkMoneyBeforeRequest(bool offerAdvertisement);
  // Sets the clicked lock and releases it kClickedLockSeconds later (the release runs on the
  // start menu, so a replaced lock is released by its own timer only).
  void lockStartMenu();
  void unlockStartMenu();
  void changeGameNow();
  // After the game manager took a begin or change: the players of the joined table, and while
  // the answer is awaited the own ready mark and the clicked lock.
  void requestAccepted();
  // The winnable-tiles and recommended-discard items of the table menu, which the online and
  // single-player tables keep: the first while the own hand is ready (never while dealing), the
  // second while the feature is on, the hand is played and not ready; the stored choice selects
  // the recommended-discard item only when it is created.
  void resetTableMenuItems(bool needDeal);
  // The seat layer's panel of the own waiting tiles, when there are any.
  void showOwnWaitingTiles(bool showPoints, bool hideMark);

 private:
  std::weak_ptr<eng::Node> rootLayer_;
  GameManagerBase* gameManager_ = nullptr;
  std::shared_ptr<eng::Node> bottomLayer_;
  std::shared_ptr<eng::Node> middleLayer_;
  std::shared_ptr<eng::Node> topLayer_;
  std::shared_ptr<GameMoreMenu> moreMenu_;
  std::shared_ptr<GameTableMenu> tableMenu_;
  std::shared_ptr<GameStartMenuNode> startMenu_;
  std::shared_ptr<GameManagerPlayerLayer> managerLayer_;
  std::shared_ptr<GameToastEventNode> toastEventNode_;
  std::shared_ptr<eng::Sprite> draftDiscardAnim_;
  std::shared_ptr<eng::Node> reloadNode_;
  bool autoStart_ = false;
  bool isExited_ = false;
  bool isNeedReload_ = false;
};

}  // namespace mj
