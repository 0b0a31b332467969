#pragma once
// The picture of a treasure box of level 1 to 4 (frames "anim_treasurechest_box_<level>_01..04",
// atlas anims/anim_treasurechest.plist, loaded by the table's chest button), in two kinds:
//
// closed: the body with its lid, which pivots near its lower right corner; a turning glow behind
// and a pulsing glow between body and lid, both hidden. Ready (status 1): the lid stands 10
// degrees ajar, the back glow turns 20 degrees a second, the inner glow fades in over a second
// and then pulses between 68 % and full opacity, half a second each way. Filling (0): lid shut,
// glows stopped and hidden.
//
// open (the selected tab): the box's two inner parts set higher, a turning glow (70 %, 0.7), rising
// sparks and the body. Ready: the glow shows and turns and the sparks show; filling: both stop and
// hide.

#include <cstdint>
#include <memory>

#include "app/uikit/NodeBase.h"

namespace eng {
class Label;
class ParticleSystem;
class Scale9Sprite;
class Sprite;
}  // namespace eng

namespace mj {

class TreasureBoxPicture : public NodeBase {
 public:
  static constexpr const char* kSheet = "anims/anim_treasurechest.plist";
  enum class Kind { kClosed, kOpen };
  struct Params {
    std::int64_t level = 1;
    Kind kind = Kind::kClosed;
    float backGlowScale = 0.9f;
    std::uint8_t backGlowOpacity = 204;
    float innerGlowScale = 1.0f;
  };
  static std::shared_ptr<TreasureBoxPicture> create(Params params) { return makeView<TreasureBoxPicture>(params); }
  explicit TreasureBoxPicture(Params params) : params_(params) {}
  const char* getDescription() const override { return "TreasureBoxPicture"; }
  void init() override;

  void updateStatus(int status);
  int getStatus() const { return status_; }
  Kind getKind() const { return params_.kind; }
  const std::shared_ptr<eng::Sprite>& getLid() const { return lid_; }
  const std::shared_ptr<eng::Sprite>& getBackGlow() const { return backGlow_; }
  const std::shared_ptr<eng::Sprite>& getInnerGlow() const { return innerGlow_; }
  // The open kind's sparks (none for the closed kind).
  const std::shared_ptr<eng::ParticleSystem>& getSparks() const { return sparks_; }

 private:
  Params params_;
  int status_ = 0;
  std::shared_ptr<eng::Sprite> lid_;
  std::shared_ptr<eng::Sprite> backGlow_;
  std::shared_ptr<eng::Sprite> innerGlow_;
  std::shared_ptr<eng::ParticleSystem> sparks_;
};

// A box's progress on its bar: "progress/target" and the fill `fullWidth` times progress / target
// (none unless both are above 0).
void showBoxProgress(eng::Label& text, eng::Scale9Sprite& fill, std::int64_t progress, std::int64_t target,
                     float fullWidth);

}  // namespace mj
