/*
 * Builds configured engine objects (labels, sprites, tables, edit boxes, shapes, animations) from
 * parameter values, and wraps the director's scene changes. Shared state lies in the font registry
 * here and in the director's frame, texture and animation caches. Two orders of calls follow:
 * initFontRegistry runs before labels that should use the default font file, and an atlas is
 * loaded before an animation is built from its frames. Sprite factories go through SpriteSource
 * and showSpriteSource, shapes through a point list handed to drawPolygon. Many failures are
 * logged and reported as null or false, so callers have to test the result.
 */
#include "app/engineExt/DisplayFactories.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <map>
#include <numbers>
#include <random>

#include "app/engineExt/ExtLog.h"
#include "app/engineExt/RandomHelpers.h"
#include "engine/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/BitmapLabel.h"
#include "engine/nodes/ClippingRectangleNode.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scene.h"
#include "engine/render/Animation.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"

namespace mj {
namespace {

// Maps a font name to whether its file can be used. Being a function-local static, it is created
// on first use and does not depend on the initialisation order of other globals.
std::map<std::string, bool, std::less<>>& fontRegistry() {
  static std::map<std::string, bool, std::less<>> registry;
  return registry;
}

// What the standard-label factory marks on its labels.
struct LabelMark {
  // Zero stands for a label the standard factory did not mark; getUILabelType gives the same zero
  // when there is no mark at all.
  int uiLabelType = 0;
};

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
  // An empty search text is found at every position, so without this return the loop would not
  // end.
  if (from.empty()) return text;
  // The search resumes behind the inserted text, so a replacement that contains the searched text
  // is not replaced again.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

bool loadAtlasNow(const std::string& description, const std::string& image) {
  eng::Director& director = eng::Director::instance();
  // The caches belong to a running engine, so a load requested before the start or after the end
  // is refused with a log line instead of touching them.
  if (!director.isStarted()) {
    extLogError("addSpriteFrames - the engine is not running: " + description);
    return false;
  }
  if (!director.spriteFrameCache().addSpriteFramesWithFile(description, image)) {
    extLogError("addSpriteFrames - cannot load " + description + " with " + image);
    return false;
  }
  return true;
}

}  // namespace

// ---- fonts

bool useTTF(const std::string& font) {
  // A font that was never registered and one registered as unusable both answer false, and
  // newTTFLabel then takes the system-font path.
  const auto& registry = fontRegistry();
  const auto it = registry.find(font);
  return it != registry.end() && it->second;
}

bool setUseTTF(const std::string& font, bool on) {
  // Switching a font on succeeds only if its file exists at this moment. The outcome is stored, so
  // a file that appears later is not noticed until this is called again. Switching off does not
  // look at the file.
  const bool usable = on && eng::FileUtils::instance().isFileExist(font);
  fontRegistry()[font] = usable;
  return usable;
}

void initFontRegistry() {
  // Clearing first drops fonts registered earlier; anything beyond the default has to be
  // registered again after this call.
  fontRegistry().clear();
  setUseTTF(DEFAULT_TTF_FONT, true);
}

// ---- labels

std::shared_ptr<eng::Label> newTTFLabel(const LabelParams& p) {
  // The registry picks between the font file and the system font; size, box and alignment are
  // passed on alike, so both paths differ only in the source of the glyphs. Without a colour the
  // text is opaque white.
  const float size = p.size.value_or(eng::kDefaultFontSize);
  std::shared_ptr<eng::Label> label =
      useTTF(p.font) ? eng::Label::createWithTTF(p.text, p.font, size, p.dimensions, p.align, p.valign)
                     : eng::Label::createWithSystemFont(p.text, p.font, size, p.dimensions, p.align, p.valign);
  if (!label) return nullptr;
  label->setTextColor(p.color.value_or(eng::Color4B{255, 255, 255, 255}));
  // A position needs both coordinates: with only x or only y given, the label stays where the
  // engine created it.
  if (p.x && p.y) label->setPosition(*p.x, *p.y);
  return label;
}

std::shared_ptr<eng::Label> newRZLable(const LabelParams& params) {
  auto label = newTTFLabel(params);
  // The mark is attached to the label itself, so getUILabelType can recognise it later without a
  // separate list of labels.
  if (label) label->attachment<LabelMark>().uiLabelType = kUILabelTypeTTF;
  return label;
}

int getUILabelType(const eng::Label& label) {
  const LabelMark* mark = label.findAttachment<LabelMark>();
  return mark ? mark->uiLabelType : 0;
}

// ---- sprites

SpriteSource::SpriteSource(const Value& value) {
  // Sorts a loosely typed value: a string is a name, an absent value asks for an empty sprite, and
  // anything else is kept as invalid. For the last, the printed value goes into name_ so the error
  // message can show what was passed.
  if (value.isString()) {
    kind_ = Kind::Name;
    name_ = value.str();
  } else if (value.isAbsent()) {
    kind_ = Kind::None;
  } else {
    kind_ = Kind::Invalid;
    name_ = value.toString();
  }
}

// A null frame becomes None, so Kind::Frame guarantees a frame that can be dereferenced. kind_
// reads the pointer before frame_ takes it over; since members are initialised in the order of
// their declaration, kind_ has to stay declared ahead of frame_. The texture constructor below
// relies on the same order.
SpriteSource::SpriteSource(std::shared_ptr<eng::SpriteFrame> frame)
    : kind_(frame ? Kind::Frame : Kind::None), frame_(std::move(frame)) {}

SpriteSource::SpriteSource(std::shared_ptr<eng::Texture> texture)
    : kind_(texture ? Kind::Texture : Kind::None), texture_(std::move(texture)) {}

std::string SpriteSource::describe() const {
  switch (kind_) {
    case Kind::None: return "<nothing>";
    case Kind::Name: return name_;
    case Kind::Frame: return "frame " + frame_->getName();
    case Kind::Texture: return "texture " + texture_->getKey();
    case Kind::Invalid: return name_;
  }
  return {};
}

// Puts the source on an existing sprite and returns false when nothing usable was given. No source
// at all is a success that leaves the sprite as it is, whereas an empty name is an error.
bool showSpriteSource(eng::Sprite& sprite, const SpriteSource& source) {
  switch (source.kind()) {
    case SpriteSource::Kind::None: return true;
    case SpriteSource::Kind::Name:
      if (source.name().empty() || !sprite.initWithSource(source.name())) {
        extLogError("newSprite - cannot make a sprite of \"" + source.name() + "\"");
        return false;
      }
      return true;
    case SpriteSource::Kind::Frame: sprite.setSpriteFrame(source.frame()); return true;
    case SpriteSource::Kind::Texture: sprite.setTexture(source.texture()); return true;
    case SpriteSource::Kind::Invalid:
      extLogError("newSprite - the file name is of an invalid type: " + source.describe());
      return false;
  }
  return false;
}

bool showSpriteSource(eng::Scale9Sprite& sprite, const SpriteSource& source, std::optional<eng::Rect> capInsets) {
  const eng::Rect insets = capInsets.value_or(eng::Rect{});
  switch (source.kind()) {
    // Even without a picture the insets are applied, and missing insets are passed on as a default
    // rectangle rather than skipped.
    case SpriteSource::Kind::None: sprite.setCapInsets(insets); return true;
    case SpriteSource::Kind::Name:
      if (source.name().empty() || !sprite.initWithSource(source.name(), insets)) {
        extLogError("newScale9Sprite - cannot make a sprite of \"" + source.name() + "\"");
        return false;
      }
      return true;
    case SpriteSource::Kind::Frame:
      sprite.setSpriteFrame(source.frame());
      sprite.setCapInsets(insets);
      return true;
    case SpriteSource::Kind::Texture: {
      const eng::Size size = source.texture()->getContentSize();
      // The nine-slice is given its picture as a frame, so a bare texture is wrapped in one that
      // covers it from corner to corner.
      sprite.setSpriteFrame(eng::SpriteFrame::create(source.texture(), {0, 0, size.width, size.height}));
      sprite.setCapInsets(insets);
      return true;
    }
    case SpriteSource::Kind::Invalid:
      extLogError("newScale9Sprite - the file name is of an invalid type: " + source.describe());
      return false;
  }
  return false;
}

std::shared_ptr<eng::Scale9Sprite> newScale9Sprite(const SpriteSource& source, std::optional<float> x,
                                                   std::optional<float> y, std::optional<eng::Size> size,
                                                   std::optional<eng::Rect> capInsets) {
  return newSpriteOf<eng::Scale9Sprite>(source, x, y, SpriteParams{.size = size, .capInsets = capInsets});
}

// ---- masked sprite

std::shared_ptr<eng::Sprite> newMaskedSprite(eng::Node& mask, eng::Node& image) {
  // The result takes its size from the mask, rounded to whole pixels: 99.6 by 40.2 becomes 100 by
  // 40. Parts of the image beyond that size are lost. A size that rounds to zero is refused before
  // any picture is made.
  const eng::Size size = mask.getContentSize();
  const int width = static_cast<int>(std::lround(size.width));
  const int height = static_cast<int>(std::lround(size.height));
  if (width <= 0 || height <= 0) {
    extLogError("newMaskedSprite - the mask has no size");
    return nullptr;
  }
  auto maskPicture = eng::RenderTexture::create(width, height);
  auto imagePicture = eng::RenderTexture::create(width, height);
  if (!maskPicture || !imagePicture) return nullptr;
  // Both are drawn from the picture's origin; where they stood is put back afterwards.
  const auto drawAtOrigin = [](eng::RenderTexture& picture, eng::Node& node) {
    // The nodes are the caller's and may be on screen, so anchor and position are restored whether
    // or not the drawing worked. Scale and rotation are not changed here.
    const eng::Vec2 position = node.getPosition();
    const eng::Vec2 anchor = node.getAnchorPoint();
    node.setAnchorPoint({0.0f, 0.0f});
    node.setPosition(0.0f, 0.0f);
    const bool drawn = picture.render(node);
    node.setAnchorPoint(anchor);
    node.setPosition(position);
    return drawn;
  };
  if (!drawAtOrigin(*maskPicture, mask) || !drawAtOrigin(*imagePicture, image)) {
    extLogError("newMaskedSprite - the pictures cannot be drawn off screen");
    return nullptr;
  }
  // The mask's pixels become the image's colours with the image's alpha times the mask's.
  SDL_Surface* out = maskPicture->getImage();
  SDL_Surface* in = imagePicture->getImage();
  if (!out || !in || SDL_LockSurface(out) != 0) return nullptr;
  if (SDL_LockSurface(in) != 0) {
    // The first surface is already locked at this point and has to be released before leaving.
    SDL_UnlockSurface(out);
    return nullptr;
  }
  for (int row = 0; row < height; ++row) {
    // Rows are found through each surface's own pitch, because a row may be padded beyond width
    // times four bytes and the two surfaces need not agree. The step of four bytes per pixel
    // relies on both being 32-bit.
    auto* o = static_cast<std::uint8_t*>(out->pixels) + static_cast<std::ptrdiff_t>(row) * out->pitch;
    const auto* i = static_cast<const std::uint8_t*>(in->pixels) + static_cast<std::ptrdiff_t>(row) * in->pitch;
    for (int col = 0; col < width; ++col, o += 4, i += 4) {
      std::uint32_t maskPixel = 0;
      std::uint32_t imagePixel = 0;
      // The pixel is copied out and back with memcpy, which avoids reading a byte buffer through a
      // pointer of another type.
      std::memcpy(&maskPixel, o, 4);
      std::memcpy(&imagePixel, i, 4);
      std::uint8_t mr = 0, mg = 0, mb = 0, ma = 0, ir = 0, ig = 0, ib = 0, ia = 0;
      SDL_GetRGBA(maskPixel, out->format, &mr, &mg, &mb, &ma);
      SDL_GetRGBA(imagePixel, in->format, &ir, &ig, &ib, &ia);
      // Adding 127 before dividing rounds to the nearest value instead of down. For image alpha
      // 200 and mask alpha 130 the product is 26000; 26127 / 255 gives 102, where plain division
      // would give 101. The unsigned arithmetic leaves room for 255 times 255.
      const auto alpha = static_cast<std::uint8_t>((static_cast<unsigned>(ia) * ma + 127u) / 255u);
      const std::uint32_t result = SDL_MapRGBA(out->format, ir, ig, ib, alpha);
      std::memcpy(o, &result, 4);
    }
  }
  SDL_UnlockSurface(in);
  SDL_UnlockSurface(out);
  // The sprite is made from the mask's picture because the loop wrote the combined pixels there;
  // the image's picture was only read.
  return maskPicture->createSprite();
}

// ---- bitmap-font labels

std::shared_ptr<eng::BitmapLabel> newBMFontLabel(const BMFontLabelParams& p) {
  if (p.font.empty()) {
    extLogError("newBMFontLabel - no font file given");
    return nullptr;
  }
  auto label = eng::BitmapLabel::create(p.text, p.font, p.align, p.maxLineWidth, {p.offsetX, p.offsetY});
  if (label && p.x && p.y) label->setPosition(*p.x, *p.y);
  return label;
}

// ---- table views

std::shared_ptr<eng::TableView> newTableView(const TableViewParams& p) {
  // The cell callback is the one parameter that has no fallback; count and cell size can each come
  // from a function or a fixed value.
  if (!p.tableCellAtIndex) {
    extLogError("tableCellAtIndex == nil");
    return nullptr;
  }
  eng::TableViewDataSource source;
  source.cellAtIndex = p.tableCellAtIndex;
  if (p.numberOfCellsInTableView) {
    source.numberOfCells = p.numberOfCellsInTableView;
  } else {
    const std::size_t count = p.numberOfCells.value_or(0);
    // The fixed count is captured by value, so the data source stays valid after the parameters
    // are gone. A list whose length changes needs the function instead.
    source.numberOfCells = [count](eng::TableView&) { return count; };
  }
  if (p.cellSizeForTable) {
    source.cellSizeForIndex = p.cellSizeForTable;
  } else {
    const eng::Size size = p.cellSize.value_or(eng::Size{});
    source.cellSizeForIndex = [size](eng::TableView&, std::size_t) { return size; };
  }
  // Made in the engine's default (vertical, from the top); another direction or fill order
  // lays the table out again from its start.
  auto view = eng::TableView::create(std::move(source), p.viewSize);
  const bool horizontal = p.direction == eng::ScrollDirection::Horizontal;
  // The table was already laid out during creation, so a changed direction or fill order needs a
  // reload to take effect. The default case skips that second layout. The fill order is a vertical
  // matter and is left alone for a horizontal table.
  if (horizontal || p.verticalFillOrder != eng::VerticalFillOrder::TopDown) {
    view->setDirection(p.direction);
    if (!horizontal) view->setVerticalFillOrder(p.verticalFillOrder);
    view->reloadData();
  }
  view->setPosition(p.bottomLeftPos);
  // The scroll and touch callbacks are attached after layout and positioning, so they hear nothing
  // of the set-up itself.
  if (p.scrollViewDidScroll) {
    view->setScrollCallback([callback = p.scrollViewDidScroll](eng::ScrollView& scrolled) {
      // The engine reports the scrolled object as a plain scroll view; the cast gives the caller
      // the table type it asked for.
      if (auto* table = dynamic_cast<eng::TableView*>(&scrolled)) callback(*table);
    });
  }
  if (p.tableCellTouched) view->setCellTouchedCallback(p.tableCellTouched);
  return view;
}

// ---- edit boxes

std::shared_ptr<eng::EditBox> newEditbox(const EditBoxParams& p) {
  // A background that was not given is replaced by an empty nine-slice, so the edit box receives a
  // real node for all three states.
  const auto orEmpty = [](const std::shared_ptr<eng::Node>& node) -> std::shared_ptr<eng::Node> {
    return node ? node : eng::Scale9Sprite::create();
  };
  auto box = eng::EditBox::create(p.size, orEmpty(p.bg), orEmpty(p.pressedBg), orEmpty(p.disabledBg));
  if (p.placeHolder) box->setPlaceHolder(*p.placeHolder);
  if (p.placeHolderFontColor) box->setPlaceholderFontColor(*p.placeHolderFontColor);
  if (p.placeHolderFontSize) box->setPlaceholderFontSize(*p.placeHolderFontSize);
  box->setPlaceholderFontName(p.placeHolderFontName);
  if (p.text) box->setText(*p.text);
  if (p.textColor) box->setFontColor(*p.textColor);
  if (p.fontSize) box->setFontSize(*p.fontSize);
  box->setFontName(p.fontName);
  // The password flag takes precedence: an inputFlag given along with it is ignored.
  if (p.isPassword) {
    box->setInputFlag(eng::EditBoxInputFlag::Password);
  } else if (p.inputFlag) {
    box->setInputFlag(*p.inputFlag);
  }
  if (p.maxLength) box->setMaxLength(*p.maxLength);
  if (p.inputMode) box->setInputMode(*p.inputMode);
  if (p.returnType) box->setReturnType(*p.returnType);
  // The event callback is attached last, so the initial text and settings above cannot be reported
  // to it. The record holds the address of the box, which is the caller's to use only while the
  // box lives.
  if (p.callback) {
    box->setEventCallback([callback = p.callback](eng::EditBoxEvent event, eng::EditBox& target) {
      callback(EditBoxEventRecord{eng::editBoxEventName(event), &target});
    });
  }
  return box;
}

// ---- atlases and animations

std::string atlasTextureFile(const std::string& description) {
  // Prefers a packed texture beside the description: "ui/a.plist" gives "ui/a.rz" if that file
  // exists, else "ui/a.png". The replacement covers the whole path, not just the extension. When
  // nothing was replaced, the first test fails, so the description is not mistaken for its own
  // texture.
  std::string packed = replaceAll(description, "plist", "rz");
  if (packed != description && eng::FileUtils::instance().isFileExist(packed)) return packed;
  return replaceAll(description, "plist", "png");
}

bool addPVRSpriteFrames(const std::string& description, AtlasLoaded callback) {
  return addSpriteFrames(description, atlasTextureFile(description), std::move(callback));
}

void removePVRSpriteFrames(const std::string& description) {
  // The texture name is worked out again rather than remembered, so it matches the one used for
  // loading as long as the same files are present.
  removeSpriteFramesWithFile(description, atlasTextureFile(description));
}

bool addSpriteFrames(const std::string& description, const std::string& image, AtlasLoaded callback) {
  // Without a callback the atlas is loaded at once and the result is the real outcome. With one,
  // loading waits for the next frame and true means only that it was scheduled; a later failure is
  // logged and the callback is not called. The strings are captured by value because the caller's
  // may be gone by then.
  if (!callback) return loadAtlasNow(description, image);
  eng::Director::instance().scheduler().performInNextFrame([description, image, callback = std::move(callback)] {
    if (loadAtlasNow(description, image)) callback(description, image);
  });
  return true;
}

void removeSpriteFramesWithFile(const std::string& description, const std::string& image) {
  eng::Director& director = eng::Director::instance();
  if (!director.isStarted()) return;
  director.spriteFrameCache().removeSpriteFramesFromFile(description, image);
}

void removeSpriteFrameByImageName(const std::string& image) {
  eng::Director& director = eng::Director::instance();
  if (!director.isStarted()) return;
  // The one name is used for both caches: as the name of a frame and as the key of a texture.
  director.spriteFrameCache().removeSpriteFrameByName(image);
  director.textureCache().removeTextureForKey(image);
}

std::optional<std::string> formatFrameIndex(std::string_view pattern, int number) {
  std::string out;
  bool filled = false;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '%') {
      out += pattern[i];
      continue;
    }
    if (i + 1 < pattern.size() && pattern[i + 1] == '%') {
      out += '%';
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    const bool zeroPad = j < pattern.size() && pattern[j] == '0';
    if (zeroPad) ++j;
    int width = 0;
    // Reading stops once the width reaches 100, which keeps it below 1000 and free of overflow. A
    // further digit then fails the test for 'd', so "%1000d" is refused.
    while (j < pattern.size() && std::isdigit(static_cast<unsigned char>(pattern[j])) && width < 100) {
      width = width * 10 + (pattern[j] - '0');
      ++j;
    }
    if (j >= pattern.size() || pattern[j] != 'd' || filled) return std::nullopt;
    // Widening before the sign change matters for the smallest int, whose positive counterpart
    // does not fit in an int.
    std::string digits = std::to_string(number < 0 ? -static_cast<long long>(number) : number);
    // The minus sign takes one place of the width: -5 under "%03d" leaves two places, is padded to
    // "05" and becomes "-05". For a negative number without a width the subtraction wraps around,
    // which is why the next line tests the width first.
    const std::size_t wanted = static_cast<std::size_t>(width) - (number < 0 ? 1 : 0);
    if (width > 0 && digits.size() < wanted) digits.insert(0, wanted - digits.size(), zeroPad ? '0' : ' ');
    if (number < 0) digits.insert(0, 1, '-');
    out += digits;
    filled = true;
    // Moves on to the 'd'; the loop's own increment then steps past it.
    i = j;
  }
  if (!filled) return std::nullopt;
  return out;
}

std::shared_ptr<eng::Animation> addAnimationCache(const std::string& name, const std::string& pattern, int first,
                                                  int count, double secondsPerFrame, bool reversed) {
  // Uses the frame name prefix as the cache key too, which suits a prefix that is played in just
  // one way.
  return addAnimationCacheAs(name, name, pattern, first, count, secondsPerFrame, reversed);
}

std::shared_ptr<eng::Animation> addAnimationCacheAs(const std::string& key, const std::string& name,
                                                    const std::string& pattern, int first, int count,
                                                    double secondsPerFrame, bool reversed) {
  eng::Director& director = eng::Director::instance();
  if (!director.isStarted()) return nullptr;
  // A cached key is returned as it is, without comparing pattern, count, speed or direction. The
  // same frames played differently therefore need a key of their own.
  if (auto cached = director.animationCache().getAnimation(key)) return cached;
  std::vector<std::shared_ptr<eng::SpriteFrame>> frames;
  frames.reserve(count > 0 ? static_cast<std::size_t>(count) : 0);
  for (int k = 0; k < count; ++k) {
    // Frame names are the prefix, the formatted index and ".png": prefix "fly", pattern "%02d",
    // first 1 and count 3 ask for fly01.png, fly02.png and fly03.png. One frame that is not loaded
    // ends the whole build with nothing cached, so a later call can succeed once the atlas is
    // there.
    const std::optional<std::string> index = formatFrameIndex(pattern, first + k);
    if (!index) {
      extLogError("addAnimationCache - pattern \"" + pattern + "\" takes no frame index");
      return nullptr;
    }
    const std::string frameName = name + *index + ".png";
    auto frame = director.spriteFrameCache().getSpriteFrameByName(frameName);
    if (!frame) {
      extLogError("addAnimationCache - no frame " + frameName + " for animation " + name);
      return nullptr;
    }
    frames.push_back(std::move(frame));
  }
  if (reversed) std::reverse(frames.begin(), frames.end());
  auto animation = eng::Animation::create(std::move(frames), secondsPerFrame);
  director.animationCache().addAnimation(animation, key);
  return animation;
}

// ---- shapes

std::vector<eng::Vec2> circlePoints(float radius) {
  std::vector<eng::Vec2> points;
  // Written as a negated comparison so that a NaN radius is turned away together with zero and
  // negative ones.
  if (!(radius > 0.0f)) return points;
  constexpr double kPi = 3.1415926;
  // The number of points grows with the radius, one for each half unit, so large circles stay
  // smooth. A radius of 10 gives 20 points with a step of about 0.314, together one full turn; a
  // radius below 0.5 gives none.
  const int count = static_cast<int>(std::floor(radius * 2.0f));
  const double step = kPi / radius;
  points.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const double angle = step * i;
    points.push_back({static_cast<float>(radius * std::cos(angle)), static_cast<float>(radius * std::sin(angle))});
  }
  return points;
}

std::vector<eng::Vec2> roundRectPoints(const eng::Rect& rect, float radius) {
  const float r = radius > 0.0f ? radius : 0.0f;
  // The arc has one segment per whole unit of radius. With radius 10, n is 10, each corner has 11
  // points 9 degrees apart and the outline 44. The radius is not limited to half the shorter side
  // here, so keeping it within that is up to the caller.
  const int n = static_cast<int>(std::floor(r));
  // offset i: (r sin a, r cos a) with a running from pi/2 down to 0, so offset 0 is (r, 0)
  // and offset n is (0, r). A radius below 1 has no arc: each corner is one point.
  std::vector<eng::Vec2> offsets(static_cast<std::size_t>(n) + 1);
  for (int i = 0; n > 0 && i <= n; ++i) {
    const double angle = (n - i) * (std::numbers::pi / 2.0 / n);
    offsets[static_cast<std::size_t>(i)] = {static_cast<float>(r * std::sin(angle)),
                                            static_cast<float>(r * std::cos(angle))};
  }
  const float minX = rect.getMinX(), maxX = rect.getMaxX(), minY = rect.getMinY(), maxY = rect.getMaxY();
  const eng::Vec2 topLeft{minX + r, maxY - r}, topRight{maxX - r, maxY - r};
  const eng::Vec2 bottomRight{maxX - r, minY + r}, bottomLeft{minX + r, minY + r};
  std::vector<eng::Vec2> points;
  points.reserve(4 * offsets.size());
  const auto at = [&offsets](int i) { return offsets[static_cast<std::size_t>(i)]; };
  // The four loops run clockwise from the left edge: up into the top-left corner, then top right,
  // bottom right and bottom left. Two of them read the offsets backwards so that each arc starts
  // where the edge from the previous one ends; in another order the outline would cross itself.
  for (int i = 0; i <= n; ++i) points.push_back(topLeft + eng::Vec2{-at(i).x, at(i).y});
  for (int i = 0; i <= n; ++i) points.push_back(topRight + at(n - i));
  for (int i = 0; i <= n; ++i) points.push_back(bottomRight + eng::Vec2{at(i).x, -at(i).y});
  for (int i = 0; i <= n; ++i) points.push_back(bottomLeft - at(n - i));
  return points;
}

std::vector<eng::Vec2> cutCornerRectPoints(const eng::Rect& rect, const RectCorners& c) {
  const float minX = rect.getMinX(), maxX = rect.getMaxX(), minY = rect.getMinY(), maxY = rect.getMaxY();
  // The points run clockwise from the left edge, two per corner: width8 and width1 cut the top
  // left, width2 and width3 the top right, width4 and width5 the bottom right, width6 and width7
  // the bottom left. With both widths of a corner at zero its two points coincide and the corner
  // is square.
  return {{minX, maxY - c.width8}, {minX + c.width1, maxY}, {maxX - c.width2, maxY}, {maxX, maxY - c.width3},
          {maxX, minY + c.width4}, {maxX - c.width5, minY}, {minX + c.width6, minY}, {minX, minY + c.width7}};
}

std::shared_ptr<eng::DrawNode> newCircleNode(float radius, const DrawStyle& style) {
  auto node = eng::DrawNode::create();
  // The circle is centred on the node's origin, and unlike the rectangle factories below this one
  // sets no content size.
  drawPolygon(*node, circlePoints(radius), style);
  return node;
}

std::shared_ptr<eng::DrawNode> newRoundRectNode(const eng::Rect& rect, float radius, const DrawStyle& style) {
  auto node = eng::DrawNode::create();
  drawPolygon(*node, roundRectPoints(rect, radius), style);
  // The content size is the rectangle's size alone; the outline is still drawn at the rectangle's
  // own origin, so the two line up when that origin is zero.
  node->setContentSize(rect.size);
  return node;
}

std::shared_ptr<eng::DrawNode> newRectNode(const eng::Rect& rect, const RectNodeParams& params) {
  auto node = eng::DrawNode::create();
  drawPolygon(*node, cutCornerRectPoints(rect, params.corners), params.style);
  node->setContentSize(rect.size);
  return node;
}

// ---- containers

std::shared_ptr<eng::LayerColor> newColorLayer(eng::Color4B color) { return eng::LayerColor::create(color); }

std::shared_ptr<eng::ClippingRectangleNode> newClippingRectangleNode(std::optional<eng::Rect> rect) {
  return eng::ClippingRectangleNode::create(rect);
}

std::shared_ptr<eng::Node> newWebView() { return nullptr; }

// ---- scenes

const std::vector<std::string>& transitionNames() {
  static const std::vector<std::string> names{"FADE"};
  return names;
}

WrappedScene wrapSceneWithTransition(std::shared_ptr<eng::Scene> scene, std::string_view transition,
                                     std::optional<double> seconds) {
  std::string name(transition);
  // Names are compared in upper case, so "fade" and "Fade" are accepted too. The character is
  // taken as unsigned because toupper is undefined for negative values.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
  const auto& names = transitionNames();
  if (name == "RANDOM") {
    std::uniform_int_distribution<std::size_t> pick(0, names.size() - 1);
    name = names[pick(globalRandom())];
  }
  if (std::find(names.begin(), names.end(), name) == names.end()) {
    extLogError("wrapSceneWithTransition - invalid transition name \"" + std::string(transition) + "\"");
    // An unknown name does not lose the scene: it comes back with an empty transition and zero
    // seconds, which replaceScene turns into a plain change.
    return {std::move(scene), {}, 0.0};
  }
  return {std::move(scene), name, seconds.value_or(kDefaultTransitionSeconds)};
}

void replaceScene(std::shared_ptr<eng::Scene> scene, std::string_view transition, std::optional<double> seconds) {
  if (!scene) return;
  eng::Director& director = eng::Director::instance();
  // The first scene has nothing to replace, so it is started directly and any transition asked for
  // is ignored.
  if (!director.getRunningScene()) {
    director.runWithScene(std::move(scene));
    return;
  }
  if (transition.empty()) {
    director.replaceScene(std::move(scene));
    return;
  }
  WrappedScene wrapped = wrapSceneWithTransition(std::move(scene), transition, seconds);
  // The director is told only a duration, not the transition's name. That is enough while
  // transitionNames lists a single kind; a second one would need the name passed on as well.
  director.replaceScene(std::move(wrapped.scene), wrapped.transition.empty() ? 0.0 : wrapped.seconds);
}

eng::Scene* getRunningScene() { return eng::Director::instance().getRunningScene(); }

void pause() { eng::Director::instance().pause(); }
void resume() { eng::Director::instance().resume(); }

}  // namespace mj
