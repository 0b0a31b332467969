// The renderer clears less than it used to: the frame is not cleared when a first picture is
// copied over all of it, and a scratch target gets only what was drawn on it cleared. Neither
// may show: a frame draws the same pixels whatever the frame before it held, and a scratch
// target is wholly transparent whenever it is handed out.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "FrameTestSupport.h"
#include "engine/nodes/ClippingRectangleNode.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engtest {
namespace {

using namespace eng;

// A w x h picture of one colour, but for a transparent corner of `hole` pixels when asked for.
std::shared_ptr<Texture> picture(int w, int h, Color4B c, int hole = 0) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
  // SDL_FillRect overwrites pixels instead of blending them, so filling the corner with zeros
  // really makes a transparent hole in the opaque colour.
  if (hole > 0) {
    const SDL_Rect corner{0, 0, hole, hole};
    SDL_FillRect(s, &corner, SDL_MapRGBA(s->format, 0, 0, 0, 0));
  }
  auto t = Texture::fromSurface(Director::instance().renderer(), s, "<test picture>");
  SDL_FreeSurface(s);
  return t;
}

// Draws each scene after two different earlier frames and compares the samples; any pixel that
// still depends on the earlier frame shows up as a difference.
class FrameClearTest : public EngineTest {
 protected:
  // Every fourth pixel of the frame, and its last row and column.
  std::vector<Color4B> frame() {
    // Gives 0, 4, 8 and so on, then the last index if the steps missed it: for 1138 they end at
    // 1136 and 1137 is added, for 640 they end at 636 and 639 is added. The edge matters because
    // some cases leave a strip of one pixel uncovered there. The size must be above zero, since
    // back() is read.
    auto steps = [](int size) {
      std::vector<int> at;
      for (int i = 0; i < size; i += 4) at.push_back(i);
      if (at.back() != size - 1) at.push_back(size - 1);
      return at;
    };
    std::vector<Color4B> out;
    for (int y : steps(kHeight)) {
      for (int x : steps(kWidth)) out.push_back(headless().readPixel(x, y));
    }
    return out;
  }
  // What `build` draws, twice: after a black frame, then after a frame filled with green.
  // `frames` frames are drawn each time (the kept copies of the software renderer come from
  // the second one).
  void expectIndependentOfThePreviousFrame(const std::function<void(Node&)>& build, const std::string& what) {
    // Both nodes stay in the scene and take turns being visible, so the frame under test always
    // comes straight after a frame filled with `before`. Only the last round's pixels are
    // returned.
    auto drawAfter = [&](Color4B before) {
      auto root = Node::create();
      scene().addChild(root);
      auto fill = placed(picture(kWidth, kHeight, before), 0, 0);
      scene().addChild(fill);
      std::vector<Color4B> shot;
      for (int i = 0; i < 3; ++i) {
        fill->setVisible(true);
        root->setVisible(false);
        headless().renderFrame();
        fill->setVisible(false);
        root->setVisible(true);
        // The content is built in the first round and kept, so later rounds draw the same nodes
        // and textures again. A build that adds nothing is simply called again each round.
        if (root->getChildren().empty()) build(*root);
        headless().renderFrame();
        shot = frame();
      }
      // Both nodes leave the scene so that the second call starts without the first call's
      // content.
      root->removeFromParent();
      fill->removeFromParent();
      return shot;
    };
    const std::vector<Color4B> afterBlack = drawAfter({0, 0, 0, 255});
    const std::vector<Color4B> afterGreen = drawAfter({0, 255, 0, 255});
    // A failed ASSERT returns from this helper only, so the test's loop still goes on to its next
    // case.
    ASSERT_EQ(afterBlack.size(), afterGreen.size());
    // The two counts catch different things: `differing` finds any dependence on the earlier
    // frame, while `green` finds pure green in the second shot. No case may therefore draw pure
    // green (0, 255, 0) itself, or it would be counted as a leftover.
    std::size_t differing = 0, green = 0;
    for (std::size_t i = 0; i < afterBlack.size(); ++i) {
      const Color4B a = afterBlack[i], b = afterGreen[i];
      if (a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a) ++differing;
      if (b.r == 0 && b.g == 255 && b.b == 0) ++green;
    }
    EXPECT_EQ(differing, 0u) << what;
    EXPECT_EQ(green, 0u) << what << ": the green frame before shows through";
  }
};

TEST_F(FrameClearTest, AFrameDrawsTheSameWhateverTheFrameBeforeHeld) {
  const Color4B red{200, 40, 40, 255};
  struct Case {
    std::string what;
    std::function<void(Node&)> build;
  };
  // The cases mix pictures that hide everything beneath them with ones that only seem to: a gap at
  // an edge, a hole, blending or a clip leaves pixels where the earlier frame could show. To add a
  // case, give it a build that puts its nodes under the root it is handed.
  const std::vector<Case> cases = {
      {"nothing drawn", [](Node&) {}},
      {"an opaque picture over the whole frame",
       [&](Node& root) { root.addChild(placed(picture(kWidth, kHeight, red), 0, 0)); }},
      {"the same, then a blended picture on it",
       [&](Node& root) {
         root.addChild(placed(picture(kWidth, kHeight, red), 0, 0));
         root.addChild(placed(picture(100, 100, {0, 0, 255, 128}), 50, 50));
       }},
      {"a small picture first, then the whole frame",
       [&](Node& root) {
         root.addChild(placed(picture(100, 100, {0, 0, 255, 255}), 50, 50));
         root.addChild(placed(picture(kWidth, kHeight, red), 0, 0));
       }},
      {"an opaque picture a pixel short of the right edge",
       [&](Node& root) { root.addChild(placed(picture(kWidth, kHeight, red), -1, 0)); }},
      {"an opaque picture a pixel short of the top edge",
       [&](Node& root) { root.addChild(placed(picture(kWidth, kHeight, red), 0, -1)); }},
      {"an opaque picture past every edge",
       [&](Node& root) { root.addChild(placed(picture(kWidth + 40, kHeight + 40, red), -20, -20)); }},
      {"a small picture stretched over the whole frame",
       [&](Node& root) {
         auto s = placed(picture(100, 50, red), 0, 0);
         // The factors are 1138 / 100 = 11.38 and 640 / 50 = 12.8, so the picture covers the frame
         // by its scale and not by its own size.
         s->setScale(kWidth / 100.0f, kHeight / 50.0f);
         root.addChild(s);
       }},
      {"the whole frame faded",
       [&](Node& root) {
         auto s = placed(picture(kWidth, kHeight, red), 0, 0);
         // At half opacity the picture mixes with what lies beneath it, so covering every pixel is
         // not enough to hide the earlier frame.
         s->setOpacity(128);
         root.addChild(s);
       }},
      {"the whole frame tinted",
       [&](Node& root) {
         auto s = placed(picture(kWidth, kHeight, red), 0, 0);
         s->setColor({100, 200, 255});
         root.addChild(s);
       }},
      {"the whole frame mirrored",
       [&](Node& root) {
         // The hole of 30 pixels makes the mirroring matter: the transparent corner moves to the
         // other side, and the earlier frame must not show there either.
         auto s = placed(picture(kWidth, kHeight, red, 30), 0, 0);
         s->setFlippedX(true);
         root.addChild(s);
       }},
      {"a picture of the frame's size with a transparent corner",
       [&](Node& root) { root.addChild(placed(picture(kWidth, kHeight, red, 30), 0, 0)); }},
      {"the whole frame added",
       [&](Node& root) {
         auto s = placed(picture(kWidth, kHeight, red), 0, 0);
         // Additive blending sums with the pixels already there, so an opaque picture still
         // depends on what was beneath it.
         s->setBlendMode(BlendMode::Additive);
         root.addChild(s);
       }},
      {"the whole frame inside a clip",
       [&](Node& root) {
         // The picture is as large as the frame, but only the 500 x 300 clip is written;
         // everything around it has to come from a clear.
         auto clip = ClippingRectangleNode::create(Rect{100, 100, 500, 300});
         clip->addChild(placed(picture(kWidth, kHeight, red), 0, 0));
         root.addChild(clip);
       }},
      {"a picture out of view, then the whole frame",
       [&](Node& root) {
         // At y = 650 the first picture lies wholly above the frame of 640, so the first one that
         // shows is the second child.
         root.addChild(placed(picture(200, 100, {0, 0, 255, 255}), 0, kHeight + 10));
         root.addChild(placed(picture(kWidth, kHeight, red), 0, 0));
       }},
      {"a colour layer over the whole frame",
       [&](Node& root) {
         root.addChild(LayerColor::create({10, 20, 30, 255}, kWidth, kHeight));
       }},
  };
  for (const Case& c : cases) expectIndependentOfThePreviousFrame(c.build, c.what);
}

class ScratchClearTest : public EngineTest {
 protected:
  Renderer& renderer() { return director().renderer(); }
  // How many pixels of the top-left w x h of the current target are not fully transparent.
  int painted(int w, int h) {
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    // The read is checked because a failed one could leave the surface blank and pass for a
    // transparent target.
    EXPECT_TRUE(renderer().readPixels({0, 0, w, h}, out));
    int n = 0;
    for (int y = 0; y < h; ++y) {
      // The pitch is in bytes and may include padding, so it is divided by 4 to step over whole
      // rows of 32-bit pixels.
      const auto* row = static_cast<const Uint32*>(out->pixels) + y * (out->pitch / 4);
      // The whole pixel is compared with zero, so leftover colour counts even where its alpha is
      // 0.
      for (int x = 0; x < w; ++x) n += row[x] != 0 ? 1 : 0;
    }
    SDL_FreeSurface(out);
    return n;
  }
};

// Each case dirties a target in its own way, gives it back, and checks that the next one handed
// out is blank.
TEST_F(ScratchClearTest, AScratchTargetIsHandedOutTransparentWhateverWasDrawnOnIt) {
  constexpr int kSide = 300;
  auto texture = picture(64, 48, {250, 200, 10, 255});
  SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, 40, 30, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(block, nullptr, SDL_MapRGBA(block->format, 1, 2, 3, 4));
  struct Case {
    std::string what;
    std::function<void(Renderer&)> draw;
  };
  const AffineTransform identity = AffineTransform::identity();
  const std::vector<Case> cases = {
      {"nothing", [](Renderer&) {}},
      {"a rectangle inside",
       [&](Renderer& r) {
         r.drawSolidRect({20, 30, 50, 40}, identity, {255, 0, 0, 255}, BlendMode::Normal);
       }},
      {"a faint rectangle",
       [&](Renderer& r) {
         // Alpha 3 of 255 is hardly visible, yet it leaves nonzero pixels that the next user would
         // inherit.
         r.drawSolidRect({20, 30, 50, 40}, identity, {255, 0, 0, 3}, BlendMode::Normal);
       }},
      {"a rectangle over the corner",
       [&](Renderer& r) {
         // The rectangle spans -20 to 40 on both axes, so only 40 x 40 pixels of it land on the
         // target.
         r.drawSolidRect({-20, -20, 60, 60}, identity, {0, 255, 0, 255}, BlendMode::Opaque);
       }},
      {"a rectangle over the far corner",
       [&](Renderer& r) {
         // It spans 270 to 350, past the side of 300, which leaves 30 x 30 pixels in the corner.
         r.drawSolidRect({kSide - 30.0f, kSide - 30.0f, 80, 80}, identity, {0, 0, 255, 255}, BlendMode::Opaque);
       }},
      {"the whole target",
       [&](Renderer& r) {
         r.drawSolidRect({0, 0, kSide, kSide}, identity, {9, 9, 9, 255}, BlendMode::Opaque);
       }},
      {"a turned triangle fan",
       [&](Renderer& r) {
         // Fractional corners touch pixels only in part, so an area rounded inwards would miss the
         // triangle's rim.
         const Vec2 p[3] = {{10.3f, 200.7f}, {150.5f, 290.2f}, {280.9f, 10.1f}};
         const Color4B c[3] = {{255, 0, 0, 255}, {0, 255, 0, 128}, {0, 0, 255, 60}};
         r.drawTriangles(p, c, 3, identity, BlendMode::Normal);
       }},
      {"a picture",
       [&](Renderer& r) {
         // The picture runs from 100.4 to 164.4 across, so its edges fall inside pixels and not
         // between them.
         r.drawTexture(texture, {0, 0, 64, 48}, {100.4f, 50.6f, 64, 48}, identity, {255, 255, 255, 255},
                       BlendMode::Normal, false, false);
       }},
      {"a turned picture",
       [&](Renderer& r) {
         // A turn of about 34 degrees about (150, 150).
         const AffineTransform turned{0.8253f, 0.5646f, -0.5646f, 0.8253f, 150.0f, 150.0f};
         // Turned, the 64 x 48 picture spans about 80 pixels across (64 * 0.8253 + 48 * 0.5646 =
         // 79.9), more than its untransformed rectangle.
         r.drawTexture(texture, {0, 0, 64, 48}, {0, 0, 64, 48}, turned, {255, 255, 255, 255}, BlendMode::Normal, false,
                       false);
       }},
      {"pixels written",
       [&](Renderer& r) {
         // These pixels are copied in without a draw call, and they must be cleared like drawn
         // ones.
         r.writePixels({250, 260, 40, 30}, block);
       }},
      {"a rectangle under a clip",
       [&](Renderer& r) {
         // The rectangle covers the whole target but the clip lets only 30 x 30 pixels through.
         // The clip is popped again so that it does not limit later drawing or clearing.
         r.pushClipPixels({40, 40, 30, 30});
         r.drawSolidRect({0, 0, kSide, kSide}, identity, {255, 255, 0, 255}, BlendMode::Opaque);
         r.popClip();
       }},
  };
  for (const Case& c : cases) {
    // The second round is the one that meets this case's own drawing; the first meets what earlier
    // cases left.
    for (int round = 0; round < 2; ++round) {
      SDL_Texture* target = renderer().acquireScratchTarget(kSide, kSide);
      ASSERT_TRUE(target) << c.what;
      ASSERT_TRUE(renderer().pushTarget(target, kSide, kSide, 1.0f)) << c.what;
      EXPECT_EQ(painted(kSide, kSide), 0) << c.what << ", round " << round;
      c.draw(renderer());
      // Without this count a case that drew nothing would pass the second round without testing
      // anything.
      const int drawn = painted(kSide, kSide);
      if (c.what != "nothing") { EXPECT_GT(drawn, 0) << c.what << ": nothing was drawn"; }
      renderer().popTarget();
      renderer().releaseScratchTarget(target);
    }
    // A smaller user gets the same texture: its part is transparent too.
    SDL_Texture* target = renderer().acquireScratchTarget(kSide / 2, kSide / 3);
    // Asked for at 150 x 100 but pushed and read at 300 x 300, so leftovers outside the smaller
    // user's part are counted too. This relies on getting the larger texture back.
    ASSERT_TRUE(renderer().pushTarget(target, kSide, kSide, 1.0f));
    EXPECT_EQ(painted(kSide, kSide), 0) << c.what << ", then a smaller user";
    renderer().popTarget();
    renderer().releaseScratchTarget(target);
  }
  // The block is freed only after the loop, because the case that writes pixels reads it in every
  // round.
  SDL_FreeSurface(block);
}

// Two targets are in use at once and are drawn on in turn. The second round shows whether each
// one's drawing was cleared, including what reached the outer target after the inner one was given
// back.
TEST_F(ScratchClearTest, ANestedScratchTargetIsClearedApartFromTheOuterOne) {
  constexpr int kSide = 200;
  const AffineTransform identity = AffineTransform::identity();
  for (int round = 0; round < 2; ++round) {
    SDL_Texture* outer = renderer().acquireScratchTarget(kSide, kSide);
    ASSERT_TRUE(renderer().pushTarget(outer, kSide, kSide, 1.0f));
    EXPECT_EQ(painted(kSide, kSide), 0) << "outer, round " << round;
    renderer().drawSolidRect({10, 10, 30, 30}, identity, {255, 0, 0, 255}, BlendMode::Opaque);
    SDL_Texture* inner = renderer().acquireScratchTarget(kSide, kSide);
    // The outer target is still held here, so sharing its texture would mix the two drawings.
    ASSERT_NE(inner, outer);
    ASSERT_TRUE(renderer().pushTarget(inner, kSide, kSide, 1.0f));
    EXPECT_EQ(painted(kSide, kSide), 0) << "inner, round " << round;
    // The three rectangles lie in different places, so clearing one target by the other's drawn
    // area would leave pixels for the next round to count.
    renderer().drawSolidRect({100, 100, 50, 50}, identity, {0, 255, 0, 255}, BlendMode::Opaque);
    renderer().popTarget();
    renderer().releaseScratchTarget(inner);
    // Drawn on the outer one after the inner one is done with.
    renderer().drawSolidRect({150, 20, 40, 40}, identity, {0, 0, 255, 255}, BlendMode::Opaque);
    // Targets are popped before they are released, inner before outer, so that no texture is given
    // back while it is still being drawn on.
    renderer().popTarget();
    renderer().releaseScratchTarget(outer);
  }
}

}  // namespace
}  // namespace engtest
