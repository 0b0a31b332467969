#pragma once
// GameTutorialGuideLayer ("guide.GameTutorialGuideLayer"): the overlay of one guided moment of
// the tutorial hand. The scripted seat layer never makes it itself: it calls the guide root's
// executeGameTutorialGuide(params, guideNode), which adds the next row's overlay at depth 100.
//
// With a guide node (the button or tile the moment expects) the overlay has a touchable hole:
// the guide node's whole rectangle as it is drawn on the screen (scale and parents included; a
// tile where its face stands, raised or not), widened by the row's stencilRect {x, y, w, h} from
// the node's bottom-left corner when the row has one, so every point of the node takes a touch. A pointing hand
// (handOffset from the same corner, kept on the node) loops there. Without a guide node the overlay is in block mode:
// it refuses every touch below it. A refused touch shows the row's toast; every touch, refused or not, leaves a ripple
// where it began and sends the hand there and back (0.3 s).
//
// tip: a speech bubble (tipPos in the design area, mirrored when tipFlippedX, kept on the
// screen); frameFile: a glow over the tiles the moment is about: over the nodes the seat layer
// names (setGlowTargets), following them, else at framePos in the design area, raised 25 once by
// popupOutCardGrow when the guided tile is raised; alertMsg: a message box in the middle of the
// screen with the hostess, and a button (btnTitle, btnType) that runs the caller's btnCallback.
// The box's button lies above the overlay's own listener, so it stays usable in block mode.
//
// Positions of the design area become screen positions by adding half the difference between
// the screen and the 1138 x 640 design frame.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/configs/fromExcel/TutorialTables.h"
#include "app/scenes/root/GuideRootLayer.h"
#include "app/uikit/NodeBase.h"

namespace eng {
class EventListenerTouchOneByOne;
class Sprite;
}  // namespace eng

namespace mj {

class RZButton;

struct GameTutorialGuideParams {
  std::shared_ptr<eng::Node> guideNode{};
  std::function<void()> btnCallback{};
  excel::TutorialGuideRow config{};
};

class GameTutorialGuideLayer : public LayerBase, public GuideBlockable {
 public:
  static constexpr const char* kViewName = "guide.GameTutorialGuideLayer";
  static constexpr const char* kPlist = "texture/game_tutorial.plist";
  static constexpr const char* kHandLayout = "node_guide_hand";
  static constexpr const char* kRippleLayout = "node_guide_bowen";
  static constexpr const char* kTipBackground = "#public_qipao_bg_04.png";
  static constexpr const char* kBoxBackground = "#alert_bg_gradual_39.png";
  static constexpr const char* kLady = "#game_tutorial_lady.png";
  static constexpr const char* kHoleName = "guideHoleRect";
  static constexpr const char* kTargetName = "guideTargetRect";
  static constexpr float kGlowLift = 25.0f;
  static constexpr float kGlowMargin = 4.0f;
  static constexpr double kHandReturnSeconds = 0.3;
  static constexpr double kRippleSeconds = 5.0 / 6.0;
  static constexpr float kBoxWidth = 546.0f;
  static constexpr float kBoxHeight = 240.0f;
  static constexpr float kAlertButtonBottom = 25.0f;
  // Between the message and the box's frame, and between the message and the button.
  static constexpr float kAlertTextMargin = 14.0f;

  static std::shared_ptr<GameTutorialGuideLayer> create(GameTutorialGuideParams params) {
    return makeView<GameTutorialGuideLayer>(std::move(params));
  }
  explicit GameTutorialGuideLayer(GameTutorialGuideParams params) : params_(std::move(params)) {}
  const char* getDescription() const override { return "GameTutorialGuideLayer"; }
  void init() override;

  void setIsBlock(bool block) override { isBlock_ = block; }
  bool getIsBlock() const { return isBlock_; }
  // The glow follows the guided tile when the player raises it: 25 above its first y, once.
  void popupOutCardGrow();
  // Moves the tip bubble, when it lies over `keep` (screen points), to the nearest height that
  // clears it: just above, or just below when there is no room above.
  void keepTipClearOf(const eng::Rect& keep);
  // The glow lies over these nodes (the tiles the moment is about) wherever they stand, instead
  // of at the row's design position: the hand's layout decides where the tiles are.
  void setGlowTargets(std::vector<std::weak_ptr<eng::Node>> targets);
  // The guide node's rectangle in the overlay's space (nothing in block mode).
  const std::optional<eng::Rect>& getTargetRect() const { return target_; }

  // The hole in the overlay's own space (nothing in block mode).
  const std::optional<eng::Rect>& getHole() const { return hole_; }
  const std::shared_ptr<eng::Node>& getHandNode() const { return hand_; }
  eng::Vec2 getHandHome() const { return handHome_; }
  const std::shared_ptr<eng::Node>& getTipPanel() const { return tip_; }
  const std::shared_ptr<eng::Sprite>& getGlow() const { return glow_; }
  const std::shared_ptr<eng::Node>& getAlert() const { return alert_; }
  const std::shared_ptr<RZButton>& getAlertButton() const { return alertButton_; }
  const excel::TutorialGuideRow& getConfig() const { return params_.config; }

  // Whether a touch beginning at a world point is taken (refused) by the overlay. Touches in
  // the hole go on to the guided element.
  bool onTouchBegan(eng::Vec2 worldPoint);

  // ---- builders
  std::shared_ptr<eng::Node> newHandNode();
  void playHandAnim();
  std::shared_ptr<eng::Node> newWaterLines();
  std::shared_ptr<eng::Node> newTipPanel(const std::string& text, bool flipped);
  std::shared_ptr<eng::Node> newAlert(const std::string& msg, const std::string& btnTitle, std::int64_t btnType);

  // A design-area point on the screen.
  static eng::Vec2 designToScreen(double x, double y);

 private:
  void showToast();
  // Places the hole, its mark and the hand's home by where the guide node is now.
  void followGuideNode();
  // Lays the glow over its targets as they stand now.
  void followGlowTargets();
  // A node's bounding box in this overlay's space (its scale and its parents' offsets included).
  eng::Rect rectInOverlay(const eng::Node& node) const;
  // Where the node is drawn, in this overlay's space: a tile's raised face, else its box.
  eng::Rect drawnRectInOverlay(const eng::Node& node) const;

  GameTutorialGuideParams params_;
  bool isBlock_ = false;
  std::array<double, 4> holeRect_{};
  std::optional<eng::Rect> hole_;
  std::optional<eng::Rect> target_;
  std::vector<std::weak_ptr<eng::Node>> glowTargets_;
  eng::Vec2 anchor_{};
  std::shared_ptr<eng::Node> stencil_;
  std::shared_ptr<eng::Node> holeMark_;
  std::shared_ptr<eng::Node> targetMark_;
  std::shared_ptr<eng::Node> hand_;
  eng::Vec2 handHome_{};
  std::shared_ptr<eng::Node> tip_;
  std::shared_ptr<eng::Sprite> glow_;
  std::optional<float> glowFirstY_;
  std::shared_ptr<eng::Node> alert_;
  std::shared_ptr<RZButton> alertButton_;
  std::shared_ptr<eng::EventListenerTouchOneByOne> listener_;
};

// The guide row of the record the guide root passes as params["config"] (fields that are
// missing or of the wrong kind stay absent).
excel::TutorialGuideRow tutorialGuideRowOf(const Value& config);
// The overlay for the guide root (registerTutorialGuideLayer).
std::shared_ptr<eng::Node> newGameTutorialGuideLayer(const Value& params, const std::shared_ptr<eng::Node>& guideNode,
                                                     const std::function<void()>& btnCallback);

}  // namespace mj
