#pragma once
// TestTTFShowLayer: tries out how the game draws text (a TestLayerBase panel). A sample text in
// the game's TTF font with a chosen size, colour, alignment, bold, italics, underline or
// strikethrough (never both), shadow, outline, glow, line height, kerning and maximum width and
// height, on a chosen background colour; the same text as rich text, in the rich label's fixed
// form (size 23, line spacing 5, width 498, colour (64, 24, 0), the chosen alignment); and the
// same text in the game's standard message dialog ("通用弹窗"). A backslash in the sample text is
// a line break. Its first switch flips, for the whole app, whether the game's font file is drawn
// as TTF (useTTF; it stays off while the font file is missing): outline, glow, line height and
// kerning are effects of the TTF font and apply only while it is on.
//
// Every edit and every switch applies at once. The style lives for the app's run: a panel
// opened again starts from what the last one left (ttfShowStyle); the sample text, the maximum
// width and height and the alignment start afresh at every opening.
//
// Colour texts: "#" and six hexadecimal digits (red, green, blue), or eight with alpha last for
// the shadow, outline and glow; read from their end, and kept upper-cased (the box shows what is
// kept). A text whose red, green or blue is no hexadecimal pair leaves the colour as it was.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/views/test/TestLayerBase.h"
#include "engine/base/Geometry.h"
#include "engine/nodes/Node.h"

namespace eng {
class LayerColor;
}  // namespace eng

namespace mj {

class NormalAlertLayer;
class UiRichLabel;

struct TTFShowStyle {
  std::string font = "fonts/font_use.ttf";
  std::string fontColor = "#fdee87";
  std::string bgColor = "#eae4d3";
  std::string fontSize = "30";
  std::string lineHeight = "30";
  std::string kerning = "0";
  bool bold = false;
  bool italics = false;
  bool underline = false;
  bool strikethrough = false;
  bool shadow = true;
  std::string shadowColor = "#0000004D";
  std::string offsetX = "-5";
  std::string offsetY = "2";
  bool outline = true;
  std::string outlineColor = "#531311FF";
  std::string outlineWidth = "2";
  bool glow = false;
  std::string glowColor = "#FFFFFFFF";
  bool richText = false;
  // The colours drawn: each changes only when its text reads as a colour.
  eng::Color4B font4B{253, 238, 135, 255};
  eng::Color4B bg4B{234, 228, 211, 255};
  eng::Color4B shadow4B{0, 0, 0, 77};
  eng::Color4B outline4B{83, 19, 17, 255};
  eng::Color4B glow4B{255, 255, 255, 255};
};

// The panel-wide style, kept for the app's run.
TTFShowStyle& ttfShowStyle();

// The colour of a colour text (see above); nothing when red, green or blue is no hexadecimal
// pair. With `withAlpha` and more than eight characters the last two are the alpha, else the
// alpha is 255.
std::optional<eng::Color4B> parseColorText(std::string_view text, bool withAlpha);

class TestTTFShowLayer : public TestLayerBase {
 public:
  static constexpr const char* kViewName = "test.ui.TestTTFShowLayer";
  static constexpr std::array<std::pair<const char*, const char*>, 7> kPalette = {{{"白色", "#FFFFFF"},
                                                                                   {"黑色", "#000000"},
                                                                                   {"红色", "#FF0000"},
                                                                                   {"蓝色", "#0000FF"},
                                                                                   {"绿色", "#008000"},
                                                                                   {"黄色", "#FFFF00"},
                                                                                   {"青色", "#90EE90"}}};
  static constexpr std::array<const char*, 3> kAlignNames = {"左对齐", "居中", "右对齐"};
  // The colour targets of the palette.
  enum ColorTarget {
    kNoTarget = 0,
    kFontTarget = 1,
    kShadowTarget = 2,
    kOutlineTarget = 3,
    kBgTarget = 4,
    kGlowTarget = 5
  };
  static constexpr float kOutputHeight = 200.0f;
  static constexpr eng::Vec2 kPreviewAt{400.0f, 100.0f};
  // What every opening starts from.
  static constexpr const char* kSampleText = "胡牌后可继续打牌胡牌，可换张胡牌";
  static constexpr const char* kMaxWidth = "760";
  static constexpr const char* kMaxHeight = "0";
  // The rich text's own form.
  static constexpr float kRichFontSize = 23.0f;
  static constexpr float kRichLineSpace = 5.0f;
  static constexpr float kRichMaxWidth = 498.0f;
  static constexpr eng::Color3B kRichTextColour{64, 24, 0};

  explicit TestTTFShowLayer(Value params) : TestLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestTTFShowLayer"; }
  void init() override;

  // Reads every input into the style and rebuilds the preview.
  void applyInputs();
  // Steps to the next alignment (left, centre, right, left, ...).
  void nextAlignment();
  // Opens the palette for a colour target; a palette row then sets that colour.
  void openPalette(ColorTarget target);
  void choosePalette(std::size_t row);
  // The standard message dialog with the sample text ("\" is a line break).
  void showAlert();

  int getAlignIndex() const { return alignIndex_; }
  // The sample text as typed (its backslashes not yet line breaks).
  const std::string& getSampleText() const { return text_; }
  ColorTarget getColorTarget() const { return target_; }
  const std::shared_ptr<eng::Node>& getPreview() const { return preview_; }
  const std::shared_ptr<eng::LayerColor>& getOutput() const { return output_; }
  const std::shared_ptr<eng::LayerColor>& getPalette() const { return palette_; }
  const std::shared_ptr<NormalAlertLayer>& getAlert() const { return alert_; }

 private:
  // The controls, on the panel or in one of its option groups.
  std::shared_ptr<TestInputNode> input(const std::string& name, const std::string& title, float width,
                                       const std::string& text, float x, float y,
                                       const std::shared_ptr<eng::Node>& group = nullptr);
  // `exclusive` names a switch this one turns off when it is turned on.
  std::shared_ptr<TestSwitchNode> box(const std::string& name, const std::string& title, bool on, float x, float y,
                                      const char* exclusive = nullptr);
  std::shared_ptr<RZButton> colorButton(const std::string& name, ColorTarget target, float x, float y,
                                        const std::shared_ptr<eng::Node>& group = nullptr);
  template <class N>
  std::shared_ptr<N> inGroup(std::shared_ptr<N> node, float x, float y, const std::shared_ptr<eng::Node>& group) {
    if (!group) return place(std::move(node), x, y);
    node->setAnchorPoint({0.0f, 0.5f});
    node->setPosition(x, y);
    group->addChild(node, 1);
    return node;
  }
  std::shared_ptr<TestInputNode> inputNamed(const std::string& name) const;
  std::string textOf(const std::string& name) const;
  // A colour box's text upper-cased, written back into the box when it differs.
  std::string colourOf(const std::string& name);
  bool onOf(const std::string& name) const;
  void showEffectOptions();
  void rebuildPreview();

  // The sample text and the maximum box, as typed into this panel.
  std::string text_ = kSampleText;
  std::string maxWidth_ = kMaxWidth;
  std::string maxHeight_ = kMaxHeight;
  int alignIndex_ = 0;
  ColorTarget target_ = kNoTarget;
  std::shared_ptr<eng::LayerColor> output_;
  std::shared_ptr<eng::LayerColor> bgSwatch_;
  std::shared_ptr<eng::LayerColor> palette_;
  std::shared_ptr<eng::Node> sdShow_, mbShow_, glShow_;
  std::shared_ptr<eng::Node> preview_;
  std::shared_ptr<RZButton> alignButton_;
  std::shared_ptr<NormalAlertLayer> alert_;
};

}  // namespace mj
