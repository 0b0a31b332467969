/*
 * Shows a screen's guidance overlays, built by factories that other views register at run time.
 * The step presentations and the tutorial factory are shared by all layers, while each layer keeps
 * its own overlay, last step id and tutorial counter. Both the step path and the tutorial path
 * remove the overlay held in guideLayer_ before they build the next. checkGuideProgress only
 * answers whether a step may run; executeGuideStep does not consult it.
 */
#include "app/scenes/root/GuideRootLayer.h"

#include <map>

#include "app/controllers/SceneServices.h"
#include "app/utils/Seam.h"
#include "app/utils/UmengConfig.h"

namespace mj {
namespace {

std::map<std::int64_t, GuidePresentation>& presentations() {
  // Created on first use, so a registration made during static initialisation finds the map ready.
  static std::map<std::int64_t, GuidePresentation> all;
  return all;
}

// Bound by the tutorial's guide overlay when it registers.
Seam<std::shared_ptr<eng::Node>(const Value& params, const std::shared_ptr<eng::Node>& guideNode,
                                const std::function<void()>& btnCallback)>
    tutorialFactory{"GuideRootLayer.tutorialGuideLayer", SeamOwner::kViews,
                    SeamUnbound{"view not built yet: 新手教学引导"}};

bool hasPresentation(std::int64_t id) {
  auto it = presentations().find(id);
  // An entry holding an empty function counts as no presentation.
  return it != presentations().end() && it->second;
}

}  // namespace

void registerGuidePresentation(std::int64_t id, GuidePresentation presentation) {
  presentations()[id] = std::move(presentation);
}

void clearGuidePresentations() {
  presentations().clear();
  tutorialFactory = nullptr;
}

void registerTutorialGuideLayer(TutorialGuideFactory factory) { tutorialFactory = std::move(factory); }

GuideHole hallColumnHole(int buttons, float y1, float y2) {
  GuideHole hole;
  hole.width = 354.0f;
  const float n = static_cast<float>(buttons);
  // With 3 buttons at heights 400 and 300 the gap is 10, so the hole is 10 * 2 + 90 * 3 + 12 = 302
  // high; the odd count gives offset 6.
  hole.height = (y1 - y2 - 90.0f) * (n - 1.0f) + 90.0f * n + 12.0f;
  hole.offset = buttons % 2 == 1 ? 6.0f : -7.2f;
  return hole;
}

GuideRootLayer::GuideRootLayer(const RootLayerParams& params) : controller_(params.controller) {}

void GuideRootLayer::init() {
  LayerBase::init();
  // Registered with the controller, so the atlas goes with the screen.
  if (auto controller = getController()) controller->addPlist(kGuidePlist);
}

bool GuideRootLayer::checkGuideProgress(std::int64_t line, std::int64_t id) const {
  const SceneServices& s = sceneServices();
  if (!s.isLogin()) return false;
  if (!s.isValidCurGuideStep(line, id)) return false;
  if (!s.onlineSwitch(kConfigGuideOpen) || s.isGuideMainLineFinished()) return false;
  return hasPresentation(id);
}

void GuideRootLayer::setGuideStepIsDone(std::int64_t line, std::int64_t id, bool done) {
  sceneServices().saveGuideStepState(line, id, done);
}

void GuideRootLayer::executeGuideStep(std::int64_t id, const Value& params, std::shared_ptr<eng::Node> node,
                                      std::function<void()> callBack, std::shared_ptr<eng::Node> layer) {
  if (id == executingGuideId_) return;
  // Stored before the presentation is looked up, so a step that shows nothing also counts as the
  // last one, and repeating it returns early.
  executingGuideId_ = id;
  removeGuideLayer();
  if (!hasPresentation(id)) return;
  GuideStepRequest request{
      id, params, std::move(node), weakSelfAs<GuideRootLayer>(), std::move(callBack), std::move(layer)};
  auto overlay = presentations()[id](request);
  if (!overlay) return;
  addChild(overlay, kGuideDepth);
  guideLayer_ = std::move(overlay);
  sceneServices().reportGuideShowed(id);
}

void GuideRootLayer::removeGuideLayer() {
  if (!guideLayer_) return;
  guideLayer_->removeFromParent();
  guideLayer_.reset();
}

bool GuideRootLayer::executeGameTutorialGuide(Value params, std::shared_ptr<eng::Node> guideNode,
                                              std::function<void()> btnCallback) {
  // The first hint is number 1. The counter stays put when the row or the factory is missing, but
  // advances before the factory runs.
  const std::int64_t next = tutorialGuideId_.value_or(0) + 1;
  Value config = sceneServices().tutorialGuideInfo(next);
  if (config.isAbsent() || !tutorialFactory) return false;
  tutorialGuideId_ = next;
  removeGuideLayer();
  if (!params.isMap()) params = Value::map();
  params.set("config", std::move(config));
  auto overlay = tutorialFactory(params, guideNode, btnCallback);
  if (!overlay) return false;
  addChild(overlay, kTutorialDepth);
  guideLayer_ = std::move(overlay);
  return true;
}

}  // namespace mj
