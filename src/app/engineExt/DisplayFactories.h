#pragma once
// The display factories: the free functions with which views make their labels, sprites,
// shapes and colour layers, load and unload sprite-sheet atlases, and replace the running scene.
//
// Image names: "#name" is the frame `name` of an atlas already loaded; any other text is an
// image file found through the search paths. An atlas is described by a ".plist" file whose
// texture is the same path with "rz" for "plist" when that file exists, else with "png".
//
// Labels draw with the font file when the USE_TTF registry marks it usable (the default font
// "fonts/font_use.ttf" is marked at start-up when the file exists), else with the system font.
//
// Nine-slice sprites take the stretch insets as the centre rectangle (x, y, width, height) in
// the picture's own points, origin top left. The rich-text label's factory (newRichLable) is in
// app/uikit/UiRichLabel.h beside the label, and convertLayoutNodeToNetImage in
// app/uikit/NetImage.h beside the network image.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "app/UpdateAgentFix.h"
#include "engine/base/Geometry.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/TableView.h"
#include "platform/value/Value.h"

namespace eng {
class Animation;
class BitmapLabel;
class ClippingRectangleNode;
class DrawNode;
class LayerColor;
class Node;
class Scene;
class SpriteFrame;
class Texture;
}  // namespace eng

namespace mj {

inline constexpr const char* DEFAULT_TTF_FONT = "fonts/font_use.ttf";

// ---- the font registry (USE_TTF)

// Whether `font` is usable as a font file; absent from the registry means not usable.
bool useTTF(const std::string& font = DEFAULT_TTF_FONT);
// Switches the flag of `font`: on only when the file exists in the search paths. Returns the
// flag now held.
bool setUseTTF(const std::string& font, bool on);
// Forgets every flag and marks the default font usable when its file exists (start-up).
void initFontRegistry();

// ---- labels

struct LabelParams {
  std::string text{};
  std::string font = DEFAULT_TTF_FONT;
  std::optional<float> size{};          // default: the engine's default label size
  std::optional<eng::Color4B> color{};  // default white; a Color3B is taken as opaque
  eng::TextHAlignment align = eng::TextHAlignment::Left;
  eng::TextVAlignment valign = eng::TextVAlignment::Top;
  eng::Size dimensions{};    // 0 x 0: no wrapping; a width with height 0 wraps there
  std::optional<float> x{};  // the position is set only when both are given
  std::optional<float> y{};
};

// A label with the font file when useTTF(font), else the system font named by `font`.
std::shared_ptr<eng::Label> newTTFLabel(const LabelParams& params);
// The app's standard label: newTTFLabel, marked as a font-file label (UILabelType 2).
std::shared_ptr<eng::Label> newRZLable(const LabelParams& params = {});
inline constexpr int kUILabelTypeTTF = 2;
// The label's mark: kUILabelTypeTTF for the standard labels, 0 for any other.
int getUILabelType(const eng::Label& label);

// ---- sprites

// What a sprite is made of: nothing (an empty sprite), an image name ("#frame" or a file), a
// frame or a texture. A Value source is an image name when it is a text, nothing when absent,
// and of an invalid type otherwise.
class SpriteSource {
 public:
  SpriteSource() = default;
  SpriteSource(std::nullptr_t) {}
  SpriteSource(const char* name) : kind_(name ? Kind::Name : Kind::None), name_(name ? name : "") {}
  SpriteSource(std::string name) : kind_(Kind::Name), name_(std::move(name)) {}
  SpriteSource(const Value& value);
  SpriteSource(std::shared_ptr<eng::SpriteFrame> frame);
  SpriteSource(std::shared_ptr<eng::Texture> texture);

  enum class Kind { None, Name, Frame, Texture, Invalid };
  Kind kind() const { return kind_; }
  const std::string& name() const { return name_; }
  const std::shared_ptr<eng::SpriteFrame>& frame() const { return frame_; }
  const std::shared_ptr<eng::Texture>& texture() const { return texture_; }
  // For log lines.
  std::string describe() const;

 private:
  Kind kind_ = Kind::None;
  std::string name_;
  std::shared_ptr<eng::SpriteFrame> frame_;
  std::shared_ptr<eng::Texture> texture_;
};

struct SpriteParams {
  std::optional<eng::Size> size{};  // content size set after creation
  // The stretch insets of a nine-slice kind (eng::Scale9Sprite); a plain sprite has none.
  std::optional<eng::Rect> capInsets{};
};

// Shows `source` on `sprite`. False (and an error line naming the source) when the picture
// cannot be found or the source is of an invalid type; the sprite then shows the engine's
// placeholder of a missing picture (a named picture) or nothing (an invalid source).
bool showSpriteSource(eng::Sprite& sprite, const SpriteSource& source);
// The same for a nine-slice sprite, cut by `capInsets` (none: the middle thirds).
bool showSpriteSource(eng::Scale9Sprite& sprite, const SpriteSource& source,
                      std::optional<eng::Rect> capInsets = std::nullopt);

// A sprite of kind `SpriteT` (a plain sprite by default, or eng::Scale9Sprite, or a subclass of
// either), never nothing. The position is set when both x and y are given, the content size
// when params.size is; the insets apply to the nine-slice kinds.
template <class SpriteT = eng::Sprite>
std::shared_ptr<SpriteT> newSpriteOf(const SpriteSource& source = {}, std::optional<float> x = std::nullopt,
                                     std::optional<float> y = std::nullopt, const SpriteParams& params = {}) {
  auto sprite = std::make_shared<SpriteT>();
  bool shown = false;
  if constexpr (std::is_base_of_v<eng::Scale9Sprite, SpriteT>) {
    shown = showSpriteSource(*sprite, source, params.capInsets);
  } else {
    shown = showSpriteSource(*sprite, source);
  }
  if (!shown && source.kind() == SpriteSource::Kind::Invalid) return sprite;
  if (x && y) sprite->setPosition(*x, *y);
  if (params.size) sprite->setContentSize(*params.size);
  return sprite;
}

inline std::shared_ptr<eng::Sprite> newSprite(const SpriteSource& source = {}, std::optional<float> x = std::nullopt,
                                              std::optional<float> y = std::nullopt, const SpriteParams& params = {}) {
  return newSpriteOf<eng::Sprite>(source, x, y, params);
}

// A nine-slice sprite of `source` stretched to `size` (its own size when none), cut by
// `capInsets` (none: the middle thirds). A missing picture draws the engine's placeholder
// stretched to the size and is logged.
std::shared_ptr<eng::Scale9Sprite> newScale9Sprite(const SpriteSource& source = {},
                                                   std::optional<float> x = std::nullopt,
                                                   std::optional<float> y = std::nullopt,
                                                   std::optional<eng::Size> size = std::nullopt,
                                                   std::optional<eng::Rect> capInsets = std::nullopt);

// ---- masked sprite

// A sprite of a new picture the size of `mask`: `image`'s colours where the mask is opaque,
// transparent where it is not (the image's alpha multiplied by the mask's). Both are drawn with
// their bottom-left corner at the picture's origin; their own position and anchor are put back
// afterwards. Nothing (logged) when the engine cannot draw off screen or the mask has no size.
std::shared_ptr<eng::Sprite> newMaskedSprite(eng::Node& mask, eng::Node& image);

// ---- bitmap-font labels

struct BMFontLabelParams {
  std::string text{};
  std::string font{};  // the ".fnt" file, required
  eng::TextHAlignment align = eng::TextHAlignment::Left;
  float maxLineWidth = 0.0f;
  float offsetX = 0.0f;  // image offset of every glyph
  float offsetY = 0.0f;
  std::optional<float> x{};  // the position is set only when both are given
  std::optional<float> y{};
};
// A label of the bitmap font; nothing (logged) without a font file name. A font file that is
// missing or malformed gives an empty label (the engine logs the file).
std::shared_ptr<eng::BitmapLabel> newBMFontLabel(const BMFontLabelParams& params);

// ---- table views

struct TableViewParams {
  eng::Size viewSize{};
  eng::ScrollDirection direction = eng::ScrollDirection::Vertical;
  eng::VerticalFillOrder verticalFillOrder = eng::VerticalFillOrder::TopDown;  // vertical views only
  eng::Vec2 bottomLeftPos{};
  // Required: the cell for an index (counted from 0).
  std::function<std::shared_ptr<eng::TableViewCell>(eng::TableView&, std::size_t)> tableCellAtIndex{};
  // The count: the handler, else the fixed number, else 0.
  std::function<std::size_t(eng::TableView&)> numberOfCellsInTableView{};
  std::optional<std::size_t> numberOfCells{};
  // The size of a cell: the handler, else the fixed size, else 0 x 0.
  std::function<eng::Size(eng::TableView&, std::size_t)> cellSizeForTable{};
  std::optional<eng::Size> cellSize{};
  std::function<void(eng::TableView&)> scrollViewDidScroll{};
  // The engine's table views do not zoom; kept for callers that pass one (never called).
  std::function<void(eng::TableView&)> scrollViewDidZoom{};
  std::function<void(eng::TableView&, eng::TableViewCell&)> tableCellTouched{};
};
// The table view, its data loaded; nothing (and "tableCellAtIndex == nil" logged) without a
// cell handler.
std::shared_ptr<eng::TableView> newTableView(const TableViewParams& params);

// ---- edit boxes

// What an edit box's callback receives.
struct EditBoxEventRecord {
  std::string name;  // "began", "changed", "ended" or "return"
  eng::EditBox* target = nullptr;
};

struct EditBoxParams {
  eng::Size size{};
  // Backgrounds; each absent one is an empty nine-slice sprite.
  std::shared_ptr<eng::Node> bg{};
  std::shared_ptr<eng::Node> pressedBg{};
  std::shared_ptr<eng::Node> disabledBg{};
  std::optional<std::string> placeHolder{};
  std::optional<eng::Color4B> placeHolderFontColor{};
  std::optional<float> placeHolderFontSize{};
  std::string placeHolderFontName = "Arial";
  std::optional<std::string> text{};
  std::optional<eng::Color4B> textColor{};
  std::optional<float> fontSize{};
  std::string fontName = "Arial";
  // Password input; takes precedence over inputFlag.
  bool isPassword = false;
  std::optional<eng::EditBoxInputFlag> inputFlag{};
  std::optional<int> maxLength{};
  std::optional<eng::EditBoxInputMode> inputMode{};
  std::optional<eng::EditBoxReturnType> returnType{};
  std::function<void(const EditBoxEventRecord&)> callback{};
};
std::shared_ptr<eng::EditBox> newEditbox(const EditBoxParams& params);

// ---- atlases and animations

// The texture of an atlas description: "plist" replaced by "rz" when that file exists in the
// search paths, else by "png".
std::string atlasTextureFile(const std::string& description);

// Called from the frame loop once a background atlas load has added its frames.
using AtlasLoaded = std::function<void(const std::string& description, const std::string& image)>;

// Loads the atlas on the texture atlasTextureFile(description) (see addSpriteFrames).
bool addPVRSpriteFrames(const std::string& description, AtlasLoaded callback = {});
// Removes the atlas's frames and unloads its texture.
void removePVRSpriteFrames(const std::string& description);
// Without a callback, loads `image` and adds every frame of `description` now (false, logged,
// when either cannot be read). With one, the load happens at the start of the next frame and
// the callback follows it; a load that fails is logged naming both files and calls nothing.
bool addSpriteFrames(const std::string& description, const std::string& image, AtlasLoaded callback = {});
// Removes the description's frames; with an image name also a frame of that name and the
// texture of that name.
void removeSpriteFramesWithFile(const std::string& description, const std::string& image = {});
// Removes the frame named `image` and unloads the texture of that name.
void removeSpriteFrameByImageName(const std::string& image);

// The animation cached under `name`; when none is, builds it from the frames
// name + pattern(index) + ".png" for `count` indices from `first` on (reversed: last first),
// `secondsPerFrame` apart, and caches it. `pattern` takes one "%d" or "%0Nd". Nothing is cached
// (and nothing returned) when a frame is missing or the pattern is not of that form, so a later
// call after the atlas has loaded succeeds.
std::shared_ptr<eng::Animation> addAnimationCache(const std::string& name, const std::string& pattern, int first,
                                                  int count, double secondsPerFrame, bool reversed = false);
// The same for an animation cached under `key` but drawn from the frames of another name, so that
// two stretches of one numbered frame sequence can be cached apart (an opening and its loop).
std::shared_ptr<eng::Animation> addAnimationCacheAs(const std::string& key, const std::string& framesName,
                                                    const std::string& pattern, int first, int count,
                                                    double secondsPerFrame, bool reversed = false);
// `pattern` with its one "%d" / "%0Nd" (and any "%%") filled with `number`; nothing otherwise.
std::optional<std::string> formatFrameIndex(std::string_view pattern, int number);

// ---- shapes (drawing nodes filled through drawPolygon)

// A regular polygon with 2 x radius vertices centred on the origin, the first at (radius, 0),
// counter-clockwise.
std::vector<eng::Vec2> circlePoints(float radius);
// The rectangle with rounded corners, clockwise from the top-left arc; `radius` segments per
// corner (radius + 1 points each).
std::vector<eng::Vec2> roundRectPoints(const eng::Rect& rect, float radius);

// Cut lengths of newRectNode, clockwise from the top-left corner's top edge.
struct RectCorners {
  float width1 = 0.0f, width2 = 0.0f, width3 = 0.0f, width4 = 0.0f;
  float width5 = 0.0f, width6 = 0.0f, width7 = 0.0f, width8 = 0.0f;
};
// The octagon cut from the rectangle's corners (all cuts 0: the rectangle).
std::vector<eng::Vec2> cutCornerRectPoints(const eng::Rect& rect, const RectCorners& cuts);

struct RectNodeParams {
  RectCorners corners{};
  DrawStyle style{};
};

// Content size zero.
std::shared_ptr<eng::DrawNode> newCircleNode(float radius, const DrawStyle& style = {});
// Content size the rectangle's size.
std::shared_ptr<eng::DrawNode> newRoundRectNode(const eng::Rect& rect, float radius, const DrawStyle& style = {});
// Content size the rectangle's size.
std::shared_ptr<eng::DrawNode> newRectNode(const eng::Rect& rect, const RectNodeParams& params = {});

// ---- containers

// A layer of the colour (a Color3B is taken as opaque); callers set its size.
std::shared_ptr<eng::LayerColor> newColorLayer(eng::Color4B color);
// Clips its children to `rect`; without one it does not clip until a rectangle is set.
std::shared_ptr<eng::ClippingRectangleNode> newClippingRectangleNode(std::optional<eng::Rect> rect = std::nullopt);
// A web view exists on the phones only; this build runs on the desktop, where there is none.
std::shared_ptr<eng::Node> newWebView();

// ---- scenes and the director

// A scene with the transition it enters by. The engine's one transition is the fade through
// black ("FADE"); "RANDOM" picks among the engine's transitions.
struct WrappedScene {
  std::shared_ptr<eng::Scene> scene{};
  std::string transition{};  // the upper-case name, empty when unwrapped
  double seconds = 0.0;      // transition time
};
inline constexpr double kDefaultTransitionSeconds = 0.2;
// Names of the engine's transitions.
const std::vector<std::string>& transitionNames();

// The transition name is upper-cased; an unknown name logs an error naming it and gives the
// scene unwrapped.
WrappedScene wrapSceneWithTransition(std::shared_ptr<eng::Scene> scene, std::string_view transition,
                                     std::optional<double> seconds = std::nullopt);
// Replaces the running scene (wrapped in the transition when one is named); when no scene runs
// yet, starts with the scene without a transition.
void replaceScene(std::shared_ptr<eng::Scene> scene, std::string_view transition = {},
                  std::optional<double> seconds = std::nullopt);
// The running scene, or nothing.
eng::Scene* getRunningScene();
// Stop and restart the director's timers, actions and drawing.
void pause();
void resume();

}  // namespace mj
