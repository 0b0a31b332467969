#pragma once
// The room-change animations of the table: SeatDownRoomAnimteNode (moved down a room: lightning
// over the banner, "sound/jiangchang") and SeatUpRoomAnimateNode (moved up: a big fire,
// "sound/shengchang2"). Both show a translucent 858 x 180 banner 50 points above the design
// centre, a title word 100 above it and the room level's word 10 above it. Playing: the effect
// frames run once at 0.1 s a frame (then the effect goes); at their start the sound plays and
// the level word pops (scale 1.5 while fading in in 0.03 s, then 1.3, 1, 1.2, 1 at 0.03 s each),
// holds 1 s, then everything fades out in 0.4 s and 0.5 s after the fade began the node removes
// itself and calls back; a copy of the word flashes out (to scale 2, fading, in 0.1 s).
//
// Creation gives nothing when either of the animation's sprite sheets cannot be found: the room
// then changes without animation.

#include <functional>
#include <memory>
#include <string>

#include "app/uikit/NodeBase.h"

namespace eng {
class Sprite;
}

namespace mj {

struct RoomChangeLook {
  std::string effectPlist;
  std::string wordPlist;
  std::string wordFormat;  // the level word, "%d" the room level
  std::string titleFrame;
  std::string effectPattern;  // "%02d" the frame number, 1 to 10
  bool additive = false;
  float effectRise = 0;  // above the design centre
  std::string sound;
};

class SeatRoomChangeAnimateNode : public LayerBase {
 public:
  static std::shared_ptr<SeatRoomChangeAnimateNode> createDown(std::int64_t roomLevel);
  static std::shared_ptr<SeatRoomChangeAnimateNode> createUp(std::int64_t roomLevel);
  static const RoomChangeLook& downLook();
  static const RoomChangeLook& upLook();

  SeatRoomChangeAnimateNode(RoomChangeLook look, std::int64_t roomLevel) : look_(std::move(look)), level_(roomLevel) {}
  const char* getDescription() const override { return "SeatRoomChangeAnimateNode"; }
  void init() override;
  void play(std::function<void()> done);
  const std::shared_ptr<eng::Sprite>& getLevelWord() const { return word_; }

 private:
  static std::shared_ptr<SeatRoomChangeAnimateNode> make(const RoomChangeLook& look, std::int64_t level);

  RoomChangeLook look_;
  std::int64_t level_ = 0;
  std::shared_ptr<eng::Sprite> word_;
  std::shared_ptr<eng::Sprite> copy_;
};

class SeatDownRoomAnimteNode : public SeatRoomChangeAnimateNode {
 public:
  using SeatRoomChangeAnimateNode::SeatRoomChangeAnimateNode;
  const char* getDescription() const override { return "SeatDownRoomAnimteNode"; }
};

class SeatUpRoomAnimateNode : public SeatRoomChangeAnimateNode {
 public:
  using SeatRoomChangeAnimateNode::SeatRoomChangeAnimateNode;
  const char* getDescription() const override { return "SeatUpRoomAnimateNode"; }
};

}  // namespace mj
