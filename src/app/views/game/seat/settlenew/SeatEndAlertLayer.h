#pragma once
// The end-of-hand result alerts: a short full-screen animation of the player's own result (win,
// draw or loss) that the seat layer pushes when a hand ends and that hands over to the
// settlement screen when it has played.
//
// Every alert lays a fully transparent dimmer over the table (so nothing behind it can be
// touched, also while it waits for `play`), refuses the back key and outside taps, and keeps the
// player's own settlement row (none in a tutorial hand). `play` first checks its sprite sheets:
// when one cannot be found it finishes at once, with no sound, animation or event. Otherwise it
// loads them through the controller, plays its sound and builds its sprites; while it plays it
// posts "settle_end_anim_showing" {winStatus, selfSettleData} (the row as its table form, absent
// without a row) so that other table views can add their effects. `finish` reports
// settleEndAnimateDidFinished to the target (the seat layer opens the settlement screen), or
// removes the alert when the target lacks the report; `close` is `finish`, so closing every
// alert skips the rest of the animation. An alert finishes once: a later close does nothing.
//
// All timings are actions on the alert's own nodes: removing it cancels what has not run.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

#include "app/models/seat/SeatSettleData.h"
#include "app/uikit/AlertLayerBase.h"
#include "engine/nodes/Sprite.h"

namespace mj {

inline constexpr const char* kSettleEndAnimShowing = "settle_end_anim_showing";
inline constexpr const char* kSettleEndAnimShowEnd = "settle_end_anim_show_end";

class SeatEndAlertLayerBase : public AlertLayerBase {
 public:
  explicit SeatEndAlertLayerBase(SeatLocalSettlePlayerData::Ptr selfSettleData = nullptr)
      : selfSettleData_(std::move(selfSettleData)) {}
  const char* getDescription() const override { return "SeatEndAlertLayerBase"; }
  void init() override;

  // Starts the animation; the base plays nothing and finishes at once.
  virtual void play();
  void finish();
  void close() override;

  const SeatLocalSettlePlayerData::Ptr& getSelfSettleData() const { return selfSettleData_; }
  bool getIsFinished() const { return finished_; }
  bool getIsPlaying() const { return playing_; }

 protected:
  // Whether every sheet exists; then loads them through the controller.
  static bool loadSheets(std::initializer_list<const char*> sheets);
  void postShowing(int winStatus);
  // A sprite of `frame` at `pos`, depth `z`, added to the alert.
  std::shared_ptr<eng::Sprite> addSprite(const std::string& frame, eng::Vec2 pos, int z);
  // Turns the sprite to 3600 degrees over 150 s, for ever.
  static void rotateForever(eng::Sprite& sprite);
  // Runs `call` after `delay` seconds on the alert (cancelled with it).
  void at(double delay, std::function<void()> call);
  eng::Vec2 center() const;
  void markPlaying() { playing_ = true; }

 private:
  SeatLocalSettlePlayerData::Ptr selfSettleData_;
  bool finished_ = false;
  bool playing_ = false;
};

// "胜利": a backdrop, the tile, sparks and two copies of the word landing with a shake.
class SeatEndWinAlertLayer : public SeatEndAlertLayerBase {
 public:
  static constexpr const char* kSheet = "anims/anim_settle_win.plist";
  static constexpr double kDuration = 1.67;
  using SeatEndAlertLayerBase::SeatEndAlertLayerBase;
  const char* getDescription() const override { return "SeatEndWinAlertLayer"; }
  void play() override;
};

// "平局": two halves closing in with a bounce, the tile and the word.
class SeatEndTieAlertLayer : public SeatEndAlertLayerBase {
 public:
  static constexpr const char* kSheet = "anims/anim_settle_tie.plist";
  static constexpr double kDuration = 1.48;
  using SeatEndAlertLayerBase::SeatEndAlertLayerBase;
  const char* getDescription() const override { return "SeatEndTieAlertLayer"; }
  void play() override;
};

// "失败": the backdrop swells, the word settles and flashes.
class SeatEndLoseAlertLayer : public SeatEndAlertLayerBase {
 public:
  static constexpr const char* kSheet = "anims/anim_settle_lose.plist";
  static constexpr double kDuration = 1.60;
  using SeatEndAlertLayerBase::SeatEndAlertLayerBase;
  const char* getDescription() const override { return "SeatEndLoseAlertLayer"; }
  void play() override;
};

// The alert of a win status: 1 the win, -1 the loss, anything else the draw.
std::shared_ptr<SeatEndAlertLayerBase> newSettleEndAlertLayer(int winStatus,
                                                              SeatLocalSettlePlayerData::Ptr selfSettleData);

}  // namespace mj
