#pragma once
// Label: text drawn with a TrueType font.
//
// The font is a font file found through the search paths, or the system's CJK font when the
// file is missing or a system font is asked for. Characters the font lacks (emoji, symbols) are
// drawn with a font that has them (text/TextRuns.h). Text wraps at the width of `dimensions` when
// that is above 0 (Chinese text breaks between any two characters, Latin text between words
// where it can); "\n" starts a new line. The content size is the laid-out text exactly (plus
// the room an outline or shadow takes), or `dimensions` where those are above 0, in which case
// the text is aligned inside by the horizontal and vertical alignment.
//
// Colour: the text colour is part of the drawn picture; the node's colour and opacity tint it
// further, as for every node.
//
// Kerning: a label's additional kerning spaces the characters of each line that many points
// further apart (measured and drawn one at a time then).
//
// Styles: bold and italics are the font's own (a slanted face where the font has no italics of
// its own; the slant's overhang is measured with the text). Underline and strikethrough are lines
// in the text colour under / through each drawn line, as wide as that line, drawn with the
// line's shadow and outline. Glow is a soft halo of its colour around the glyphs (around the
// outline where there is one), under everything else; the box grows by the halo's reach on
// every side. A style change redraws the picture once; frames reuse it.
//
// Scale: the picture is drawn at the size the label is shown at (its own and its parents' scale
// times the frame's), with the font at that pixel size and the effects scaled alike, so a
// scaled text reads as an unscaled one of its shown size; a text shrunk from its laid-out
// picture would lose whole rows and columns of its strokes. While the shown scale changes from
// frame to frame (an animation) the picture at hand is stretched, filtered; it is drawn anew
// once the scale holds for a second frame.

#include <memory>
#include <string>
#include <vector>

#include "engine/nodes/Node.h"

namespace eng {

class Texture;
struct FontFace;

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

inline constexpr float kDefaultFontSize = 24.0f;

class Label : public Node {
 public:
  static std::shared_ptr<Label> createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                              Size dimensions = {}, TextHAlignment hAlign = TextHAlignment::Left,
                                              TextVAlignment vAlign = TextVAlignment::Top);
  static std::shared_ptr<Label> createWithSystemFont(const std::string& text, const std::string& fontName,
                                                     float fontSize, Size dimensions = {},
                                                     TextHAlignment hAlign = TextHAlignment::Left,
                                                     TextVAlignment vAlign = TextVAlignment::Top);
  Label();
  const char* getDescription() const override { return "Label"; }

  void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  void setTextColor(Color4B color);
  Color4B getTextColor() const { return textColor_; }
  void setFontSize(float size);
  float getFontSize() const { return fontSize_; }
  // Wrapping width and box height (0: follow the text).
  void setDimensions(float width, float height);
  Size getDimensions() const { return dimensions_; }
  void setWidth(float width) { setDimensions(width, dimensions_.height); }
  void setHorizontalAlignment(TextHAlignment a);
  TextHAlignment getHorizontalAlignment() const { return hAlign_; }
  void setVerticalAlignment(TextVAlignment a);
  TextVAlignment getVerticalAlignment() const { return vAlign_; }
  void setAlignment(TextHAlignment h, TextVAlignment v);
  // Distance between baselines (0: the font's own line spacing).
  void setLineHeight(float height);
  float getLineHeight() const;
  // Points added between neighbouring characters of a line (negative: taken away).
  void setAdditionalKerning(float points);
  float getAdditionalKerning() const { return kerning_; }
  void enableShadow(Color4B color = {0, 0, 0, 255}, Size offset = {2.0f, -2.0f});
  void enableOutline(Color4B color, int width);
  void enableBold();
  bool isBold() const { return bold_; }
  void setItalics(bool on);
  bool isItalics() const { return italics_; }
  void setUnderline(bool on);
  bool hasUnderline() const { return underline_; }
  void setStrikethrough(bool on);
  bool hasStrikethrough() const { return strikethrough_; }
  void enableGlow(Color4B color);
  void disableGlow();
  bool hasGlow() const { return glow_; }
  Color4B getGlowColor() const { return glowColor_; }
  // How far the glow reaches beyond the glyphs (0 without glow).
  int getGlowRadius() const;
  // Switches shadow, outline, bold, italics, underline, strikethrough and glow off.
  void disableEffects();
  bool hasOutline() const { return outlineWidth_ > 0; }
  bool hasShadow() const { return shadow_; }

  // The font file drawn with (the system font's file when it stands in) and whether the
  // system font stands in.
  const std::string& getFontPath() const { return fontPath_; }
  bool isSystemFont() const { return systemFont_; }
  std::size_t getStringNumLines() const { return lines_.size(); }
  const std::vector<std::string>& getLines() const { return lines_; }

 protected:
  void draw(Renderer& renderer, const AffineTransform& world, std::uint8_t opacity, Color3B color) override;

 private:
  // The factories' one way of making a label, a font file's or the system's.
  static std::shared_ptr<Label> createWithFont(const std::string& text, const std::string& font, bool asSystemFont,
                                               float fontSize, Size dimensions, TextHAlignment hAlign,
                                               TextVAlignment vAlign);
  void chooseFont(const std::string& font, bool asSystemFont);
  void layout();
  // A property that changes the lines' measure lays the label out again; one that changes only
  // the painting marks the picture to be drawn again. Setting the value a property has does
  // neither.
  template <class T>
  void changeMeasured(T& property, const T& value) {
    if (value == property) return;
    property = value;
    layout();
  }
  template <class T>
  void changePainted(T& property, const T& value) {
    if (value == property) return;
    property = value;
    textureDirty_ = true;
  }
  // Draws the picture at `scale` pixels per point.
  void render(Renderer& renderer, float scale);
  int pixelSize() const;
  int fontStyle() const;
  FontFace face() const;

  std::string text_;
  std::string fontName_;
  std::string fontPath_;
  bool systemFont_ = false;
  float fontSize_ = kDefaultFontSize;
  Color4B textColor_;
  Size dimensions_;
  TextHAlignment hAlign_ = TextHAlignment::Left;
  TextVAlignment vAlign_ = TextVAlignment::Top;
  float lineHeight_ = 0.0f;
  float kerning_ = 0.0f;
  bool bold_ = false;
  bool shadow_ = false;
  Color4B shadowColor_{0, 0, 0, 255};
  Size shadowOffset_{2.0f, -2.0f};
  int outlineWidth_ = 0;
  Color4B outlineColor_{0, 0, 0, 255};
  bool italics_ = false;
  bool underline_ = false;
  bool strikethrough_ = false;
  bool glow_ = false;
  Color4B glowColor_{255, 255, 255, 255};

  // Layout results.
  std::vector<std::string> lines_;
  std::vector<int> lineWidths_;
  int textWidth_ = 0;
  int textHeight_ = 0;
  int fontLineSkip_ = 0;
  std::shared_ptr<Texture> texture_;
  bool textureDirty_ = true;
  float textureScale_ = 1.0f;    // the picture's pixels per point
  float lastShownScale_ = 0.0f;  // the pixels per point of the last frame drawn
};

}  // namespace eng
