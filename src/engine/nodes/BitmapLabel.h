#pragma once
// BitmapLabel: text drawn with the glyph pictures of a bitmap font (".fnt").
//
// Measure: a line is as wide as the pen has travelled (the glyphs' advances plus kerning),
// or as far as its last glyph's picture reaches when that is further; the content size is the
// widest line by the number of lines times the font's line height. "\n" starts a line; with a
// maximum line width above 0 lines also break there (between words where a space allows,
// else between characters). Lines are aligned left, centred or right within the widest line
// (or the maximum line width when set). Characters the font lacks are skipped and logged once.
//
// The image offset moves every glyph picture by (x, y) points without changing the size.
// The node's colour tints the glyphs (white fonts take any colour).

#include <memory>
#include <string>
#include <vector>

#include "engine/nodes/Label.h"
#include "engine/nodes/Node.h"

namespace eng {

class BitmapFont;

class BitmapLabel : public Node {
 public:
  // A label of `fntFile`; with a missing or malformed font the label is empty (size 0) and the
  // font is logged once.
  static std::shared_ptr<BitmapLabel> create(const std::string& text, const std::string& fntFile,
                                             TextHAlignment alignment = TextHAlignment::Left, float maxLineWidth = 0.0f,
                                             Vec2 imageOffset = {});
  BitmapLabel();
  const char* getDescription() const override { return "BitmapLabel"; }

  void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  bool setFntFile(const std::string& fntFile);
  const std::string& getFntFile() const { return fntFile_; }
  void setAlignment(TextHAlignment alignment);
  TextHAlignment getAlignment() const { return alignment_; }
  void setMaxLineWidth(float width);
  float getMaxLineWidth() const { return maxLineWidth_; }
  void setImageOffset(Vec2 offset) { imageOffset_ = offset; }
  std::size_t getStringNumLines() const { return lineCount_; }
  bool hasFont() const { return font_ != nullptr; }

 protected:
  void draw(Renderer& renderer, const AffineTransform& world, std::uint8_t opacity, Color3B color) override;

 private:
  struct Quad {
    Rect dest;
    Rect source;
    int page = 0;
  };
  void layout();

  std::string text_;
  std::string fntFile_;
  std::shared_ptr<BitmapFont> font_;
  TextHAlignment alignment_ = TextHAlignment::Left;
  float maxLineWidth_ = 0.0f;
  Vec2 imageOffset_;
  std::vector<Quad> quads_;
  std::size_t lineCount_ = 0;
};

}  // namespace eng
