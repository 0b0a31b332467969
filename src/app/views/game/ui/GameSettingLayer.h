#pragma once
// GameSettingLayer: the settings dialog of the table ("设   置"), opened from the "more" strip.
// Four switches in two columns (background music, sound effects, table chat, single-tap
// discard) and, when the online parameter kConfigRecommendDiscardOpen is on and the player
// registered before today, a fifth (recommended discard). Each change is written at once into
// the player store under its key, saved 0.1 s later, and applied where it has an immediate
// effect: the music pauses or resumes, switching sound on plays the click once and off stops
// every playing effect, and the recommended discard tells the current controller
// (HandleSettingLayerRecommendDiscardChange) so the table adds or removes its menu item.
//
// Closing (the frame's close button, an outside tap, the back key) asks the target's
// tableSettingClickedClose; without that report the dialog vanishes at once, without the
// scale-out.

#include <functional>
#include <memory>
#include <string>

#include "app/uikit/AlertFrameNode.h"
#include "app/uikit/AlertLayerBase.h"

namespace mj {

class RZSwitchButton;

class GameSettingLayer : public AlertLayerBase, public FrameNodeDidClickedClose {
 public:
  static constexpr eng::Size kSize{720.0f, 400.0f};
  static constexpr const char* kTitle = "设   置";

  static std::shared_ptr<GameSettingLayer> create() { return makeView<GameSettingLayer>(); }
  const char* getDescription() const override { return "GameSettingLayer"; }
  void init() override;

  // Whether the recommended-discard switch is offered.
  static bool offersRecommendDiscard();

  // One switch row (300 x 60): the title right-aligned up to x 130, the switch from x 130.
  std::shared_ptr<eng::Node> newItemNode(const std::string& title, bool value,
                                         std::function<void(RZSwitchButton&)> listener);

  void backgroundMusicDidChangedValue(RZSwitchButton& button);
  void soundDidChangedValue(RZSwitchButton& button);
  void chatDidChangedValue(RZSwitchButton& button);
  void discardModelDidChangedValue(RZSwitchButton& button);
  void recommendDiscardDidChangedValue(RZSwitchButton& button);

  void close() override;
  void frameNodeDidClickedClose(NodeBase& frame) override;

  const std::shared_ptr<AlertFrameNode>& getFrameNode() const { return frameNode_; }
  void setFrameNode(std::shared_ptr<AlertFrameNode> frame) { frameNode_ = std::move(frame); }
  // The rows by title, for tests and the driver.
  std::shared_ptr<eng::Node> getItemNode(const std::string& title) const;
  static RZSwitchButton* switchOf(const eng::Node& row);

 private:
  std::shared_ptr<AlertFrameNode> frameNode_;
  std::shared_ptr<eng::Node> root_;
};

}  // namespace mj
