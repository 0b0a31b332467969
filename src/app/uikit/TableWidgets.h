#pragma once
// Small pieces the table and several screens share: the avatar button (HeadButtonNode), the
// table-fee label (FeeLabelNode), the animated chat face (ChatFaceAnimateNode) and the
// move-scale-fade entrance animation (GameEffect).

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/uikit/RZButton.h"
#include "engine/actions/Action.h"

namespace eng {
class LayerColor;
class Sprite;
}  // namespace eng

namespace mj {

class NetImage;
class UiRichLabel;

inline constexpr const char* kDefaultHeadFemale = "image/icon_default/icon_default_head_0.jpg";
inline constexpr const char* kDefaultHeadMale = "image/icon_default/icon_default_head_1.jpg";

// The avatar button: a player's picture from a URL with a default picture by sex. Subclasses
// shape it through the hooks, which are asked once while it is built: the box size, a
// clipping shape, a decoration inside the clip and a frame above the picture.
class HeadButtonNode : public RZButton {
 public:
  static constexpr float kPressScale = 1.05f;

  template <class T = HeadButtonNode>
  static std::shared_ptr<T> create() {
    return makeView<T>(RZButtonParams{});
  }
  using RZButton::RZButton;
  const char* getDescription() const override { return "HeadButtonNode"; }
  void init() override;

  // Hooks (the base gives 100 x 100 and no shape, decoration or frame).
  virtual eng::Size getSize() const { return {100, 100}; }
  virtual std::shared_ptr<eng::Node> getMarkSprite() { return nullptr; }
  virtual std::shared_ptr<eng::Node> getClippingDecorateNode() { return nullptr; }
  virtual std::shared_ptr<eng::Node> getFrameSprite() { return nullptr; }

  // The male default for kMale, the other one for anything else.
  HeadButtonNode& setSex(int sex);
  // A given placeholder becomes the picture's default first.
  HeadButtonNode& setIconUrl(const std::string& url, const std::string& placeholder = {});

  const std::shared_ptr<NetImage>& getHeadImage() const { return head_; }
  const std::shared_ptr<eng::Node>& getContentNode() const { return content_; }
  const std::shared_ptr<eng::Node>& getFrameNode() const { return frame_; }
  const std::shared_ptr<eng::Node>& getClipping() const { return clipping_; }

 private:
  std::shared_ptr<eng::Node> content_;
  std::shared_ptr<NetImage> head_;
  std::shared_ptr<eng::Node> frame_;
  std::shared_ptr<eng::Node> clipping_;
};

// "本局桌费" and the fee in yellow, then 金豆 at offline tables or 金币 elsewhere, over a
// black backing at 30 %; nothing for a fee of 0 or less.
class FeeLabelNode : public NodeBase {
 public:
  static std::shared_ptr<FeeLabelNode> create(std::int64_t roomFee = 0, int gameMode = 0) {
    return makeView<FeeLabelNode>(roomFee, gameMode);
  }
  FeeLabelNode(std::int64_t roomFee, int gameMode) : fee_(roomFee), mode_(gameMode) {}
  const char* getDescription() const override { return "FeeLabelNode"; }
  void init() override;
  void setFeeInfo(int gameMode, std::int64_t fee);
  const std::shared_ptr<UiRichLabel>& getLabel() const { return label_; }
  const std::shared_ptr<eng::LayerColor>& getBacking() const { return backing_; }

 private:
  std::int64_t fee_ = 0;
  int mode_ = 0;
  std::shared_ptr<UiRichLabel> label_;
  std::shared_ptr<eng::LayerColor> backing_;
};

// An animated chat face. Animations are kept in the shared animation cache by name alone, so
// the first build of a face fixes its frame time for both operations.
class ChatFaceAnimateNode : public NodeBase {
 public:
  static constexpr const char* kSheet = "texture/chat_face.plist";
  static constexpr int kPlays = 5;

  static std::shared_ptr<ChatFaceAnimateNode> create() { return makeView<ChatFaceAnimateNode>(); }
  ChatFaceAnimateNode();
  const char* getDescription() const override { return "ChatFaceAnimateNode"; }

  // Frames "<name>_01" ... (count from first) at 0.2 s each unless cached; plays 5 times, then
  // the callback (or clear).
  void playAnim(const std::string& name, int first, int count, std::function<void(ChatFaceAnimateNode&)> callback = {});
  // The same lookup at 0.5 s a frame, mirrored when flipX, looped without end.
  void playRepeatForeverAnim(const std::string& name, int first, int count, bool flipX = false);
  void clear();
  const std::shared_ptr<eng::Sprite>& getSprite() const { return sprite_; }

 private:
  std::shared_ptr<eng::Sprite> sprite_;
};

struct GameEffectParams {
  std::shared_ptr<eng::Node> effectNode{};
  double actionTime = 0.0;
  float startScale = 1.0f;
  float endScale = 1.0f;
  eng::Vec2 startPos{};
  eng::Vec2 endPos{};
  std::uint8_t startOpacity = 0;
  std::uint8_t endOpacity = 255;
  bool isForever = false;
  eng::FiniteActionPtr beforeAction{};
  eng::FiniteActionPtr endAction{};
};

struct GameEffect {
  // The action to run on the node: [before], reset to the start values, then together over
  // actionTime move, scale and fade to the end values, [reset again when for ever], [end];
  // repeated without end when isForever. Nothing (logged) without parameters or node.
  static eng::ActionPtr getMoveToScaleToFadeToActionWithNode(const std::optional<GameEffectParams>& params);
  // Puts the node at `pos` with the opacity and scale (1 when none given).
  static void setNodePositionOpacityScale__(eng::Node* node, std::optional<eng::Vec2> pos,
                                            std::optional<std::uint8_t> opacity, std::optional<float> scale);
};

}  // namespace mj
