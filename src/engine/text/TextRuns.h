#pragma once
// Text in several fonts: a line is drawn with its own font, and every character that font lacks
// (an emoji, a rare ideograph, a symbol) is drawn with the first font of the fallback chain that
// has it: the system's CJK font, then the font fontconfig finds for that very character. Runs of
// neighbouring characters that share a font are measured and drawn together, so the common case
// (a font that holds the whole line) is one call into SDL_ttf.
//
// A fallback font whose glyphs are much taller than the line's (a colour emoji font has fixed
// bitmap glyphs of 128 pixels) is scaled down to the line's height; runs sit on one baseline.
// Joiners and variation selectors stay with the character before them, and are dropped when
// that character's font cannot draw them (they have no picture of their own).

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>
#include <vector>

#include "engine/text/FontLibrary.h"

namespace eng {

struct FontFace {
  std::string path;  // the TrueType file of the text's own font
  int size = 0;      // pixels
  int style = kFontNormal;
  int kerning = 0;  // pixels added between neighbouring characters (negative: taken away)
};

struct TextRun {
  std::string text;  // UTF-8
  std::string fontPath;
  TTF_Font* font = nullptr;
  float scale = 1.0f;  // the run's glyphs are drawn at this scale to fit the line
};

// The runs of `text`, each in the font that draws it; empty when the face's own font cannot be
// opened. Characters no font has stay with the face's own font.
std::vector<TextRun> splitTextRuns(const FontFace& face, const std::string& text);
// With a kerning, every character (with the joiners after it) is measured and drawn on its own,
// that many pixels from the next.
// Width in pixels of `text` on one line.
int measureText(const FontFace& face, const std::string& text);
// How many characters (code points) of `text` fit into `maxWidth` pixels.
int fitText(const FontFace& face, const std::string& text, int maxWidth);
// `text` drawn on one line as an RGBA32 picture as high as the face's font (plus twice the
// outline): the glyphs in `color`, or with `outline` above 0 only their outline of that width.
// Null for empty text or a face that cannot be opened. The caller frees it.
SDL_Surface* renderText(const FontFace& face, const std::string& text, SDL_Color color, int outline = 0);

}  // namespace eng
