#pragma once
// UpdateLevel (alert id kLevelUp): the celebration of a rise of the player's level. Over about
// half a second a box, the new and old level in image digits and a title fly in one after
// another, each with a burst of sparks and a short shake of the whole screen; two seconds after
// the title it closes by itself. No button, no reward, no request.
//
// Made by create({oldLevel, newLevel}) (each 0 when missing); nothing when the animation's sheet
// "anims/anim_levelup.plist" cannot be found. The steps (t from creation): the box at 0 (sparks
// and shake at 0.08), the level label at 0.38 (with a one-frame flash; sparks and shake 0.08
// later), the title at 0.52 (sparks and shake at 0.60), close at 2.52. Every element starts at
// twice its size, transparent, and shrinks to its size while it fades in over 0.08 s.
//
// close (the timer, or the back key at any moment): the target's updateLevelAlertDidClickedClose,
// else a plain animated hide. Touches elsewhere are swallowed by the dimmer.

#include <memory>
#include <optional>
#include <vector>

#include "app/uikit/AlertLayerBase.h"
#include "platform/value/Value.h"

namespace mj {

class UiRichLabel;

class UpdateLevel : public AlertLayerBase {
 public:
  // The look and timing of the animation.
  static constexpr float startScale = 2.0f;
  static constexpr double actionTime = 0.08;
  static constexpr double actionLabelWaitTime = 0.3;
  static constexpr double actionTitleWaitTime = 0.06;
  static constexpr double shakeTime = 0.05;
  static constexpr float shakeStrength = 45.0f;
  static constexpr float particleScale = 1.5f;
  static constexpr double kHoldSeconds = 2.0;
  static constexpr const char* kSheet = "anims/anim_levelup.plist";
  static constexpr const char* kDigitSheet = "texture/font_num_levelup.plist";
  static constexpr const char* kGlow = "image/public/public_glow_101.jpg";

  // Drawing orders (and tags) of the elements.
  enum Tag {
    kBoxGlow = 1,
    kBoxSparks = 2,
    kBox = 3,
    kLabelSparks = 4,
    kTitleSparks = 5,
    kLabel = 6,
    kTitleBg = 7,
    kTitleGlow = 8,
    kTitleWord = 9,
    kFlash = 100
  };

  // Nothing when the animation's sheet is missing.
  static std::shared_ptr<UpdateLevel> create(const Value& params);
  explicit UpdateLevel(const Value& params);
  const char* getDescription() const override { return "UpdateLevel"; }
  void init() override;

  void close() override;

  std::int64_t getOldLevel() const { return oldLevel_; }
  std::int64_t getNewLevel() const { return newLevel_; }
  // The elements by tag, once their step has run.
  std::shared_ptr<eng::Node> getElement(Tag tag) const;
  const std::shared_ptr<UiRichLabel>& getNewLevelLabel() const { return newLabel_; }
  const std::shared_ptr<UiRichLabel>& getOldLevelLabel() const { return oldLabel_; }

 private:
  void showBgBox__();
  void showLabel__();
  void showTitle__();
  std::shared_ptr<eng::Node> getLabelNode__();
  struct Burst {
    eng::Vec2 at;
    int tag = 0;
    float spread = 0.0f;
    float emitMax = 0.0f;
    std::optional<float> glowScale{};
    eng::Vec2 glowAt{};
    int glowOrder = 0;
    std::vector<std::optional<eng::Vec2>> shake;
  };
  void addParticle__(Burst burst);
  // The element shrinks from startScale and fades in; `then` runs when it is done.
  void shrinkIn(eng::Node& node, std::function<void()> then = {});
  eng::Vec2 centre() const;

  std::int64_t oldLevel_ = 0;
  std::int64_t newLevel_ = 0;
  std::shared_ptr<UiRichLabel> newLabel_;
  std::shared_ptr<UiRichLabel> oldLabel_;
};

}  // namespace mj
