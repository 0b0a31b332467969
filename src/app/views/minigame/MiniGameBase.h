#pragma once
// The bases every mini-game's views stand on.
//
// MiniGameRootLayerBase (the scene's main layer) and MiniGameNodeBase (a node of a game) give
// their buttons the mini-game's press feedback (setButtonEvent: grow by a step while pressed, the
// click sound on release unless silent) and red points (setRedPointInfo: a count or a text in a
// badge that widens with its title). MiniGameLayerBase is a game's play layer: it knows its game
// id, the folders of its modules, images and layouts, the game's record from the mini-game
// manager, and owns the game's model, made and initialised when the layer is built.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/models/minigame/MiniGamesManager.h"
#include "app/models/minigame/game202/GameManager.h"
#include "app/scenes/root/SceneRootLayer.h"
#include "app/uikit/NodeBase.h"
#include "app/uikit/RZButton.h"

namespace mj {

namespace minigame {

// What a pressed button calls, both optional.
struct ButtonHandlers {
  std::function<void(RZButton&)> touchBegan{};
  std::function<void(RZButton&)> touchEnded{};
};

// A button of a mini-game with its press feedback: on touch-down it grows by `step` (added to
// the scale it had) and calls touchBegan; on release (or cancel) it gets that scale back, calls
// touchEnded and plays the click sound unless silent. A moved touch does nothing.
class MiniGameButton : public RZButton {
 public:
  static std::shared_ptr<MiniGameButton> create(const std::shared_ptr<eng::Node>& face, const std::string& name);
  using RZButton::RZButton;
  const char* getDescription() const override { return "MiniGameButton"; }
  void setButtonEvent(ButtonHandlers handlers, float step = 0.05f, bool silent = false);
  bool onTouchBegan(eng::Vec2 worldPoint) override;
  void onTouchMove(eng::Vec2) override {}
  void onTouchEnded(eng::Vec2 worldPoint) override;
  bool isPressed() const { return pressedScale_.has_value(); }

 private:
  ButtonHandlers handlers_;
  float step_ = 0.05f;
  bool silent_ = false;
  std::optional<float> pressedScale_;
};

// The red point of a button: the child "imgRedPoint" (required) and its optional title
// "txtRedTitle". A non-empty text is the title; else a number above 0 (above 99 written "99+",
// the offset dropped); else an empty title (the offset dropped). The point is as wide as the
// title plus 21, at least 34, moved left by the offset, the title centred on it. False when the
// button has no red point.
bool setRedPointInfo(eng::Node& button, bool visible, const std::string& text = {},
                     std::optional<std::int64_t> number = std::nullopt, float offset = 0.0f);
// The title a red point shows for a text and a number (the rule above).
std::string redPointTitle(const std::string& text, std::optional<std::int64_t> number);

// A red point to add to a button: "imgRedPoint" with its title "txtRedTitle", hidden.
std::shared_ptr<eng::Node> newRedPoint();

}  // namespace minigame

class MiniGameRootLayerBase : public SceneRootLayer {
 public:
  using SceneRootLayer::SceneRootLayer;
  const char* getDescription() const override { return "MiniGameRootLayerBase"; }
};

class MiniGameNodeBase : public NodeBase {
 public:
  const char* getDescription() const override { return "MiniGameNodeBase"; }
};

// The root layer's side of a play layer: its state and the buttons that leave the game.
class MiniGameHost {
 public:
  virtual ~MiniGameHost() = default;
  // 0 while playing; -1 once leaving has begun (the play layer's buttons do nothing then).
  virtual int getGameStatus() const = 0;
  virtual void returnOnClicked() = 0;
  virtual void goldOnClicked() = 0;
};

class MiniGameLayerBase : public MiniGameNodeBase {
 public:
  explicit MiniGameLayerBase(std::int64_t gameId) : gameId_(gameId) {}
  const char* getDescription() const override { return "MiniGameLayerBase"; }
  // Screen-sized; sets the game's id, record and folders, makes and starts its model, then
  // initLayout.
  void init() override;
  // The game's screen; nothing in the base.
  virtual void initLayout() {}

  std::int64_t getGameId() const { return gameId_; }
  const std::string& getSrcRootPath() const { return srcRootPath_; }
  const std::string& getResRootPath() const { return resRootPath_; }
  const std::string& getLayoutRootPath() const { return layoutRootPath_; }
  std::string getSrcPath(const std::string& name) const { return srcRootPath_ + name; }
  std::string getResPath(const std::string& name) const { return resRootPath_ + name; }
  std::string getLayoutPath(const std::string& name) const { return layoutRootPath_ + name; }
  const std::shared_ptr<game202::GameManager>& getGameManager() const { return gameManager_; }
  const MiniGamesManager::GameRecord& getGameInfo() const { return gameInfo_; }

  // The host's status (playing unless a host says otherwise).
  int hostStatus() const;
  MiniGameHost* host() const { return targetAs<MiniGameHost>(); }

  // Called when the socket logged in again; nothing in the base.
  virtual void onReConnect(const Value&) {}
  // True when the layer took over the leaving with a dialog of its own.
  virtual bool onExitGameConform() { return false; }

 protected:
  // The model of the game; the base makes the game-202 model.
  virtual std::shared_ptr<game202::GameManager> makeGameManager();

 private:
  std::int64_t gameId_ = 0;
  std::string srcRootPath_;
  std::string resRootPath_;
  std::string layoutRootPath_;
  MiniGamesManager::GameRecord gameInfo_;
  std::shared_ptr<game202::GameManager> gameManager_;
};

}  // namespace mj
