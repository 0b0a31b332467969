#pragma once
// GuideRootLayer: the guidance overlays of a screen (depth 200, above the dialogs). It holds at
// most one overlay: a step of the new-player guide or a hint of the in-table tutorial. It decides
// whether a step may run, starts a step by its number (at most once in a row per step), records
// step completion through the guide model and reports the step statistics.
//
// The overlays are views of the lobby and tutorial screens: they register a presentation per
// step (registerGuidePresentation) and the tutorial's hint layer (registerTutorialGuideLayer).
// Until a step has a presentation, checkGuideProgress is false for it and executeGuideStep shows
// nothing.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "app/controllers/ControllerBase.h"

namespace mj {

class GuideRootLayer;

// A guide overlay that can swallow every touch, also those inside its hole (once a controller
// took the player's answer).
class GuideBlockable {
 public:
  virtual ~GuideBlockable() = default;
  virtual void setIsBlock(bool block) = 0;
};

// What a guide step's presentation gets: its parameters (the caller's table: `node` is given as
// the node itself), the guide table row, and the layer it goes into.
struct GuideStepRequest {
  std::int64_t id = 0;
  Value params;
  std::shared_ptr<eng::Node> node;  // the element to point at
  std::weak_ptr<GuideRootLayer> rootLayer;
  // Run after the guide was closed by its skip link (the caller's `callBack`), when given.
  std::function<void()> callBack;
  // The container of the element, which a step may move first (the caller's `layer`).
  std::shared_ptr<eng::Node> layer;
};
using GuidePresentation = std::function<std::shared_ptr<eng::Node>(const GuideStepRequest& request)>;
// The tutorial hint's overlay: the caller's params with `config` (the guide row), the element to
// point at, and what the overlay's message-box button runs (may be empty).
using TutorialGuideFactory = std::function<std::shared_ptr<eng::Node>(
    const Value& params, const std::shared_ptr<eng::Node>& guideNode, const std::function<void()>& btnCallback)>;

// Registers (or replaces) the presentation of step `id` for the run.
void registerGuidePresentation(std::int64_t id, GuidePresentation presentation);
void clearGuidePresentations();
void registerTutorialGuideLayer(TutorialGuideFactory factory);

// The hole of step 1 over a column of n hall buttons whose first two heights are y1 and y2
// (each button 90 high, 6 points to spare above and below), and its vertical offset.
struct GuideHole {
  float width = 0.0f;
  float height = 0.0f;
  float offset = 0.0f;
};
GuideHole hallColumnHole(int buttons, float y1, float y2);

class GuideRootLayer : public LayerBase {
 public:
  static constexpr const char* kGuidePlist = "texture/guide.plist";
  static constexpr int kGuideDepth = 10;
  static constexpr int kTutorialDepth = 100;

  static std::shared_ptr<GuideRootLayer> create(const RootLayerParams& params) {
    return makeView<GuideRootLayer>(params);
  }
  explicit GuideRootLayer(const RootLayerParams& params);
  const char* getDescription() const override { return "GuideRootLayer"; }
  // Registers the guide atlas with the controller.
  void init() override;

  std::shared_ptr<ControllerBase> getController() const { return controller_.lock(); }
  void setController(const std::shared_ptr<ControllerBase>& controller) { controller_ = controller; }
  const std::shared_ptr<eng::Node>& getGuideLayer() const { return guideLayer_; }
  void setGuideLayer(std::shared_ptr<eng::Node> layer) { guideLayer_ = std::move(layer); }
  std::int64_t getExecuteingGuideId() const { return executingGuideId_; }
  std::optional<std::int64_t> getCurTutorialGuideId() const { return tutorialGuideId_; }

  bool checkGuideProgress(std::int64_t line, std::int64_t id) const;
  void setGuideStepIsDone(std::int64_t line, std::int64_t id, bool done);
  void executeGuideStep(std::int64_t id, const Value& params = Value(), std::shared_ptr<eng::Node> node = nullptr,
                        std::function<void()> callBack = nullptr, std::shared_ptr<eng::Node> layer = nullptr);
  void removeGuideLayer();
  // True when the next tutorial hint was shown.
  bool executeGameTutorialGuide(Value params = Value(), std::shared_ptr<eng::Node> guideNode = nullptr,
                                std::function<void()> btnCallback = nullptr);

 private:
  std::weak_ptr<ControllerBase> controller_;
  std::shared_ptr<eng::Node> guideLayer_;
  std::int64_t executingGuideId_ = 0;
  std::optional<std::int64_t> tutorialGuideId_;
};

}  // namespace mj
