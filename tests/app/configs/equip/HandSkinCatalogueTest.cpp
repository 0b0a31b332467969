/*
 * Holds the shipped skin tables to fixed values, skin by skin and place by place. A place is a
 * number from 0 to 7 that packs gesture and direction; small helpers turn it into a module name
 * and fetch the table from the store shared by the process. The earlier tests check presence,
 * timing, end points, names and frame-by-frame movement, and the later ones build whole plans
 * through the registry's manager. Frame indices stored in the tables count from 1 while the
 * vectors count from 0, so the loops often shift by one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/GlobalMgr.h"
#include "app/configs/equip/EquipManager.h"
#include "app/configs/equip/FrameConfigStore.h"
#include "app/configs/equip/HandConfig.h"
#include "app/configs/equip/HandSkinPlan.h"

// The shipped hand-skin tables and their placeholder sheets, as the seat views will play them.

namespace mj::equip {
namespace {

// The key names the module folder and the art names the pictures, and they can differ: heishsh
// plays the heishu hand sheets with the default overlays.
struct Skin {
  std::int64_t id;
  const char* key;       // folder without "hand_"
  const char* art;       // art name of its hand sheets
  const char* adornArt;  // art name of its overlay sheets; null: none
  int tables;
};
// The order matters, because tests below pick rows by position: 0 is the plain hand, 3 xianxi, 4
// heishsh. With overlays a skin has 8 hand and 8 card tables, 5 rings at 8 places and 3 tattoos at
// 6, which makes 74; without them it has 16.
const Skin kSkins[] = {{1, "default", "default", "default", 74},           {3001, "panhh", "panhh", "xianxi", 74},
                       {3002, "qiangzhuang", "qiangzhuang", "xianxi", 74}, {3003, "xianxi", "xianxi", "xianxi", 74},
                       {3004, "heishsh", "heishu", "default", 74},         {3005, "mao", "mao", nullptr, 16},
                       {3006, "jiqishou", "jiqishou", nullptr, 16}};
const char* const kAdorns[] = {"jz_huangbs", "jz_lanbs",   "jz_zuan",  "jz_qinglong",
                               "jz_jin",     "ws_chibang", "ws_kulou", "ws_long"};
const char* const kDirs[] = {"bottom", "right", "top", "left"};
// Places in the order g1 bottom, right, top, left, g2 bottom, right, top, left.
constexpr int placeGesture(int place) { return place / 4 + 1; }
// Place 6 gives 6 / 4 + 1, which is gesture 2, and 6 % 4, which is direction 2, the top.
constexpr int placeDirection(int place) { return place % 4; }

std::string skinPath(const Skin& s) { return std::string("app.configs.equip.hand_") + s.key; }

FrameConfigStore& store() { return FrameConfigStore::shared(); }

std::shared_ptr<const HandTable> hand(const Skin& s, int place) {
  return store().handTable(frameConfigModule(skinPath(s), placeGesture(place), placeDirection(place), kHandPart));
}
std::shared_ptr<const CardTable> card(const Skin& s, int place) {
  return store().cardTable(frameConfigModule(skinPath(s), placeGesture(place), placeDirection(place), kCardPart));
}
// The overlay's name takes the slot that hand and card fill in the module name, so jz_zuan at
// place 1 is looked up under mode_1.right.jz_zuan.
std::shared_ptr<const AdornTable> adorn(const Skin& s, int place, const std::string& name) {
  return store().adornTable(frameConfigModule(skinPath(s), placeGesture(place), placeDirection(place), name));
}

std::string numbered(const std::string& prefix, std::size_t i) {
  char buf[32];
  // Pads to two digits, so frame 9 ends in _09.png and frame 12 would end in _12.png. Callers pass
  // a frame number counting from 1.
  std::snprintf(buf, sizeof buf, "_%02zu.png", i);
  return prefix + buf;
}

TEST(HandSkinCatalogue, EveryTableReadsAndEveryPictureIsInItsSheet) {
  EquipManager equip;
  const excel::Problems problems = checkHandSkinTables(equip);
  EXPECT_TRUE(problems.empty()) << problems.size() << " problems, first: " << problems.front();
}

TEST(HandSkinCatalogue, TablesPerSkin) {
  for (const Skin& s : kSkins) {
    int tables = 0;
    for (int place = 0; place < 8; ++place) {
      tables += hand(s, place) != nullptr;
      tables += card(s, place) != nullptr;
      for (const char* a : kAdorns) {
        const bool present = adorn(s, place, a) != nullptr;
        tables += present;
        const bool tattoo = std::string(a).starts_with("ws_");
        // Presence must equal the rule in both directions: an overlay that should not exist fails
        // as surely as one that is missing. Direction 2 is the top, where tattoos have no table.
        EXPECT_EQ(present, s.adornArt != nullptr && !(tattoo && placeDirection(place) == 2))
            << s.key << " " << place << " " << a;
      }
    }
    EXPECT_EQ(tables, s.tables) << s.key;
  }
}

TEST(HandSkinCatalogue, FrameTimesAndBoxes) {
  struct Box {
    double delay;
    double width, height;
  };
  // A row lists its boxes by place, 0 to 7, as step time, width and height. In the row for
  // default, place 3 is gesture 1 left: 0.5, and 594 by 200.
  const std::pair<const char*, std::array<Box, 8>> rows[] = {
      {"default",
       {{{0.05, 380, 346},
         {0.05, 644, 312},
         {0.1, 182, 190},
         {0.5, 594, 200},
         {0.05, 254, 332},
         {0.05, 630, 310},
         {0.05, 290, 180},
         {0.05, 578, 272}}}},
      {"heishsh",
       {{{0.05, 380, 346},
         {0.05, 644, 312},
         {0.1, 182, 190},
         {0.5, 594, 200},
         {0.05, 254, 332},
         {0.05, 630, 310},
         {0.05, 290, 180},
         {0.05, 578, 272}}}},
      {"panhh",
       {{{0.05, 372, 336},
         {0.05, 644, 340},
         {0.1, 190, 190},
         {0.5, 553, 210},
         {0.05, 254, 332},
         {0.05, 630, 330},
         {0.05, 290, 180},
         {0.05, 578, 272}}}},
      {"qiangzhuang",
       {{{0.05, 394, 368},
         {0.05, 652, 380},
         {0.1, 182, 190},
         {0.5, 554, 220},
         {0.05, 282, 332},
         {0.05, 652, 360},
         {0.05, 290, 180},
         {0.05, 578, 288}}}},
      {"xianxi",
       {{{0.05, 380, 344},
         {0.05, 652, 333},
         {0.1, 198, 194},
         {0.5, 554, 186},
         {0.05, 258, 328},
         {0.05, 652, 328},
         {0.05, 294, 186},
         {0.05, 578, 280}}}},
      {"mao",
       {{{0.05, 380, 346},
         {0.05, 644, 312},
         {0.1, 182, 190},
         {0.5, 551, 259},
         {0.05, 300, 332},
         {0.05, 630, 310},
         {0.1, 290, 180},
         {0.05, 578, 272}}}},
      {"jiqishou",
       {{{0.05, 380, 346},
         {0.05, 644, 312},
         {0.1, 182, 190},
         {0.5, 553, 188},
         {0.05, 360, 332},
         {0.05, 630, 310},
         {0.05, 290, 180},
         {0.05, 578, 300}}}},
  };
  for (const auto& [key, boxes] : rows) {
    // The result of the search is dereferenced at once, so a key in rows must also be in kSkins.
    const Skin& s =
        *std::find_if(std::begin(kSkins), std::end(kSkins), [&](const Skin& k) { return std::string(k.key) == key; });
    for (int place = 0; place < 8; ++place) {
      const auto t = hand(s, place);
      ASSERT_NE(t, nullptr) << key << " " << place;
      EXPECT_DOUBLE_EQ(t->frameTime(), boxes[place].delay) << key << " " << place;
      EXPECT_DOUBLE_EQ(t->width, boxes[place].width) << key << " " << place;
      EXPECT_DOUBLE_EQ(t->height, boxes[place].height) << key << " " << place;
      // The expected number of frames depends on gesture and direction alone, not on the skin.
      EXPECT_EQ(static_cast<int>(t->frames.size()), shippedFrameCount(placeGesture(place), placeDirection(place)));
    }
  }
}

TEST(HandSkinCatalogue, LandingAndEndPoints) {
  struct End {
    // Both are frame numbers counting from 1: fallingIdx is where the tile lands, endIdx where it
    // comes to rest.
    int endIdx, fallingIdx;
    double x, y;
  };
  // For default at place 4 the tile lands in frame 3 and rests from frame 5 on at -55, 140. Where
  // the two numbers are equal, as at place 0, it lands and rests in the same frame.
  const std::pair<const char*, std::array<End, 8>> rows[] = {
      {"default",
       {{{4, 4, -135, 105},
         {4, 4, -191, -118},
         {1, 1, 57, -56},
         {2, 2, 182, -5},
         {5, 3, -55, 140},
         {7, 3, -248, -110},
         {4, 1, 75, -60},
         {6, 2, 226, 2}}}},
      {"heishsh",
       {{{4, 4, -135, 105},
         {4, 4, -191, -118},
         {1, 1, 57, -56},
         {2, 2, 182, -5},
         {5, 3, -55, 140},
         {7, 3, -248, -110},
         {4, 1, 75, -60},
         {6, 2, 226, 2}}}},
      {"panhh",
       {{{4, 4, -137, 95},
         {4, 4, -201, -140},
         {1, 1, 70, -76},
         {2, 2, 193, 10},
         {5, 3, -57, 132},
         {7, 3, -252, -143},
         {4, 1, 76, -66},
         {6, 2, 203, 23}}}},
      {"qiangzhuang",
       {{{4, 4, -140, 95},
         {4, 4, -216, -151},
         {1, 1, 60, -70},
         {2, 2, 199, 14},
         {5, 3, -59, 139},
         {7, 3, -236, -127},
         {6, 1, 86, -83},
         {6, 2, 215, 18}}}},
      {"xianxi",
       {{{4, 4, -130, 108},
         {4, 4, -214, -131},
         {1, 1, 72, -65},
         {2, 2, 192, 0},
         {6, 3, -45, 140},
         {7, 3, -232, -110},
         {6, 1, 75, -71},
         {6, 2, 217, 14.3}}}},
      {"mao",
       {{{6, 4, -76, 115},
         {4, 4, -166, -103},
         {1, 1, 11, -37},
         {1, 1, 167, -34},
         {6, 3, -36, 120},
         {7, 2, -195, -91},
         {5, 2, 53, -59},
         {6, 3, 184, 32}}}},
      {"jiqishou",
       {{{4, 4, -137, 87},
         {4, 4, -223, -132},
         {1, 1, 57, -80},
         {2, 2, 179, -2},
         {6, 3, -115, 133},
         {8, 3, -247, -109},
         {6, 1, 69.5, -70},
         {6, 2, 227, 26}}}},
  };
  for (const auto& [key, ends] : rows) {
    const Skin& s =
        *std::find_if(std::begin(kSkins), std::end(kSkins), [&](const Skin& k) { return std::string(k.key) == key; });
    for (int place = 0; place < 8; ++place) {
      const auto t = card(s, place);
      ASSERT_NE(t, nullptr) << key << " " << place;
      EXPECT_EQ(t->endIdx, ends[place].endIdx) << key << " " << place;
      EXPECT_EQ(t->fallingIdx, ends[place].fallingIdx) << key << " " << place;
      EXPECT_DOUBLE_EQ(t->endX, ends[place].x) << key << " " << place;
      EXPECT_DOUBLE_EQ(t->endY, ends[place].y) << key << " " << place;
    }
  }
}

struct Look {
  const char* dir;
  int state, col;
  double rotation, scale;
};

// The tile's look in frame i of a place, with the exceptions of the mao and jiqishou skins.
Look expectedLook(const std::string& skin, int place, int i) {
  // Takes i as a frame number from 1. Apart from the named skins the look depends on place and
  // frame alone; mao skips the tilted and shrunken first frames.
  const bool mao = skin == "mao";
  switch (place) {
    case 0: return {"BOTTOM", 20, 4, 0, 1};
    // For the other skins frames 1 to 3 show state 49 tilted by 20, and frame 4 changes to state
    // 52 and stands straight.
    case 1: return mao || i >= 4 ? Look{"RIGHT", 52, 1, 0, 1} : Look{"RIGHT", 49, 4, 20, 1};
    case 2: return {"TOP", 4, 4, 0, 1};
    case 3: return {"LEFT", 36, 1, i == 1 && !mao ? -30.0 : 0.0, 1};
    case 4:
      if (mao) return {"BOTTOM", 20, 4, 0, 1};
      // The tile starts as a small TOP tile at 0.65 and, unless the skin is jiqishou, turns into a
      // full-size BOTTOM tile in frame 3.
      if (i <= 2) return {"TOP", 1, 4, 0, 0.65};
      if (skin == "jiqishou") {
        // This skin takes its own path: TOP 4 in frame 3, BOTTOM 20 in frame 4, and from frame 5
        // on it stays TOP 5 in column 5.
        if (i == 3) return {"TOP", 4, 4, 0, 1};
        if (i == 4) return {"BOTTOM", 20, 4, 0, 1};
        return {"TOP", 5, 5, 0, 1};
      }
      return {"BOTTOM", 20, 4, 0, 1};
    case 5:
      if (mao || i >= 3) return {"RIGHT", 52, 1, 0, 1};
      // The state changes one frame before the tilt ends: 49 at 20, then 52 at 20, then 52 at 0.
      return i == 1 ? Look{"RIGHT", 49, 4, 20, 1} : Look{"RIGHT", 52, 1, 20, 1};
    case 6: return {"TOP", 4, 4, 0, 1};
    default: return {"LEFT", 36, 1, 0, 1};
  }
}

TEST(HandSkinCatalogue, TileLooksAndRestingFrames) {
  for (const Skin& s : kSkins) {
    for (int place = 0; place < 8; ++place) {
      const auto t = card(s, place);
      ASSERT_NE(t, nullptr);
      for (std::size_t i = 1; i <= t->frames.size(); ++i) {
        const CardFrame& f = t->frames[i - 1];
        const Look look = expectedLook(s.key, place, static_cast<int>(i));
        const std::string at = std::string(s.key) + " place " + std::to_string(place) + " frame " + std::to_string(i);
        EXPECT_EQ(f.dir, look.dir) << at;
        EXPECT_EQ(f.state, look.state) << at;
        EXPECT_EQ(f.col, look.col) << at;
        EXPECT_DOUBLE_EQ(f.rotation, look.rotation) << at;
        EXPECT_DOUBLE_EQ(f.scale, look.scale) << at;
        // endIdx splits the track in two: from it on the tile must hold the end point, and before
        // it the tile must not be there yet.
        if (static_cast<int>(i) >= t->endIdx) {
          // At rest from endIdx on: the end point, with one half-point exception.
          const bool offByHalf = std::string(s.key) == "jiqishou" && place == 6;
          // endX is 69.5 in that table while its resting frames stand at 69.
          EXPECT_DOUBLE_EQ(f.posX, offByHalf ? 69.0 : t->endX) << at;
          EXPECT_DOUBLE_EQ(f.posY, t->endY) << at;
          const CardFrame& last = t->frames.back();
          // Matching the last frame means that the state, tilt and size do not change once the
          // tile is at rest.
          EXPECT_EQ(std::tie(f.state, f.rotation, f.scale), std::tie(last.state, last.rotation, last.scale)) << at;
        } else {
          EXPECT_FALSE(f.posX == t->endX && f.posY == t->endY &&
                       !(std::string(s.key) == "xianxi" && place == 4 && i == 5))
              << at << ": only xianxi gesture-2 bottom reaches the end point before it rests";
        }
      }
    }
  }
  // xianxi gesture 2 bottom: at the end point from frame 5, resting from frame 6.
  const auto xianxi = card(kSkins[3], 4);
  EXPECT_DOUBLE_EQ(xianxi->frames[4].posX, -45);
  EXPECT_DOUBLE_EQ(xianxi->frames[4].posY, 140);
}

TEST(HandSkinCatalogue, TellingRowsOfThePlainHand) {
  const Skin& plain = kSkins[0];
  const auto h = hand(plain, 0);
  EXPECT_EQ(h->plistName, "default/h_default_bottom_1.plist");
  // The hand keeps still for eight frames and moves in the ninth alone, the last one of this
  // gesture.
  for (std::size_t i = 0; i < 8; ++i)
    EXPECT_EQ(h->frames[i], (HandFrame{numbered("h_default_bottom_1", i + 1), 0, 0, 0, 1}));
  EXPECT_EQ(h->frames[8], (HandFrame{"h_default_bottom_1_09.png", 35.76, -47.21, 6, 1.12}));
  const auto c = card(plain, 0);
  // The tile rises past its goal, from 91 to 117, and drops back to 105 in frame 4, which is both
  // endIdx and fallingIdx here.
  const std::pair<double, double> track[] = {{-130, 91},  {-135, 110}, {-137, 117}, {-135, 105}, {-135, 105},
                                             {-135, 105}, {-135, 105}, {-135, 105}, {-135, 105}};
  for (std::size_t i = 0; i < 9; ++i) EXPECT_EQ((std::pair{c->frames[i].posX, c->frames[i].posY}), track[i]) << i;

  const auto right = card(plain, 1);
  const std::pair<double, double> rightTrack[] = {{-144.03, -77.75}, {-156.45, -88}, {-158.35, -95.83},
                                                  {-191, -118},      {-191, -118},   {-191, -118}};
  for (std::size_t i = 0; i < 6; ++i)
    EXPECT_EQ((std::pair{right->frames[i].posX, right->frames[i].posY}), rightTrack[i]) << i;
  const auto rightHand = hand(plain, 1);
  for (std::size_t i = 0; i < 5; ++i)
    EXPECT_EQ((std::pair{rightHand->frames[i].posX, rightHand->frames[i].posY}), (std::pair{62.0, 0.0}));
  EXPECT_EQ(rightHand->frames[5], (HandFrame{"h_default_right_1_06.png", 194.96, 42.3, 0, 1.1}));
}

TEST(HandSkinCatalogue, SheetAndPictureNames) {
  for (const Skin& s : kSkins) {
    for (int place = 0; place < 8; ++place) {
      // For place 6 this is top_2, the ending shared by sheet and picture names.
      const std::string tail = std::string(kDirs[placeDirection(place)]) + "_" + std::to_string(placeGesture(place));
      const std::string prefix = std::string("h_") + s.art + "_" + tail;
      const auto h = hand(s, place);
      EXPECT_EQ(h->plistName, std::string(s.art) + "/" + prefix + ".plist");
      for (std::size_t i = 0; i < h->frames.size(); ++i) EXPECT_EQ(h->frames[i].frameName, numbered(prefix, i + 1));
      if (!s.adornArt) continue;
      for (const char* a : kAdorns) {
        const auto t = adorn(s, place, a);
        if (!t) continue;
        // Picture names shorten jz_qinglong to jz_ql, though the module name keeps the long form.
        const std::string name = std::string(a) == "jz_qinglong" ? "jz_ql" : a;
        const std::string aprefix = name + "_" + s.adornArt + "_" + tail;
        EXPECT_EQ(t->plistName, std::string(s.adornArt) + "/" + aprefix + ".plist");
        for (std::size_t i = 0; i < t->frames.size(); ++i) EXPECT_EQ(t->frames[i].frameName, numbered(aprefix, i + 1));
      }
    }
  }
  EXPECT_EQ(adorn(kSkins[1], 0, "jz_huangbs")->plistName, "xianxi/jz_huangbs_xianxi_bottom_1.plist");
  EXPECT_EQ(adorn(kSkins[3], 0, "jz_qinglong")->plistName, "xianxi/jz_ql_xianxi_bottom_1.plist");
  EXPECT_EQ(hand(kSkins[4], 7)->plistName, "heishu/h_heishu_left_2.plist");
}

TEST(HandSkinCatalogue, RestPoseAndMovingFrames) {
  for (const Skin& s : kSkins) {
    const bool mao = std::string(s.key) == "mao";
    for (int place = 0; place < 8; ++place) {
      const int g = placeGesture(place), d = placeDirection(place);
      const auto h = hand(s, place);
      const int n = static_cast<int>(h->frames.size());
      int moving = 0;
      for (int i = 1; i <= n; ++i) {
        // The rest pose is 62 at the right, -62 at the left and the origin elsewhere; the mao
        // lines below replace it where that skin sits differently.
        double restX = d == 1 ? 62 : d == 3 ? -62 : 0, restY = 0;
        if (mao && g == 1 && d == 2) std::tie(restX, restY) = i <= 2 ? std::pair{2.0, 26.0} : std::pair{0.0, 26.0};
        if (mao && g == 2 && d == 2) std::tie(restX, restY) = std::pair{0.0, 32.0};
        if (mao && g == 2 && d == 1) restX = 60;
        const HandFrame& f = h->frames[static_cast<std::size_t>(i - 1)];
        // Exact comparison works because table and literal hold the same short decimals, which
        // parse to the same doubles.
        const bool atRest = f.posX == restX && f.posY == restY && f.rotation == 0 && f.scale == 1;
        if (!atRest) {
          ++moving;
          // In gesture 1 a frame may leave the rest pose just at the end, and just at the bottom
          // or right seat.
          if (g == 1) { EXPECT_TRUE(i == n && (d == 0 || d == 1)) << s.key << " place " << place << " frame " << i; }
        }
      }
      if (g == 1) {
        // Counted as well as placed, so a last frame that failed to move would be noticed: 1 for
        // bottom and right, 0 for top and left.
        EXPECT_EQ(moving, d == 0 || d == 1 ? 1 : 0) << s.key << " place " << place;
      } else {
        EXPECT_TRUE(moving == 3 || moving == 4) << s.key << " place " << place << ": " << moving;
      }
    }
  }
}

TEST(HandSkinCatalogue, HeishuMovesAsThePlainHand) {
  for (int place = 0; place < 8; ++place) {
    const auto plain = hand(kSkins[0], place);
    const auto heishu = hand(kSkins[4], place);
    ASSERT_EQ(plain->frames.size(), heishu->frames.size());
    EXPECT_EQ(plain->delay, heishu->delay);
    EXPECT_EQ(std::pair(plain->width, plain->height), std::pair(heishu->width, heishu->height));
    for (std::size_t i = 0; i < plain->frames.size(); ++i) {
      const HandFrame& a = plain->frames[i];
      const HandFrame& b = heishu->frames[i];
      // Place 7 is gesture 2 left and index 4 its fifth frame: posX is -67.85 in the plain table
      // and -5.85 here, with the other values equal.
      const bool exception = place == 7 && i == 4;
      EXPECT_EQ(b.posX, exception ? -5.85 : a.posX) << place << " " << i;
      EXPECT_EQ(std::tie(a.posY, a.rotation, a.scale), std::tie(b.posY, b.rotation, b.scale)) << place << " " << i;
    }
    EXPECT_EQ(*card(kSkins[0], place), *card(kSkins[4], place));
  }
  EXPECT_DOUBLE_EQ(hand(kSkins[0], 7)->frames[4].posX, -67.85);
  EXPECT_DOUBLE_EQ(hand(kSkins[0], 7)->frames[4].posY, -9.23);
}

TEST(HandSkinCatalogue, OverlaysOfEachSkinArePlacedApart) {
  // panhh and qiangzhuang draw the xianxi pictures at placements of their own.
  for (int place = 0; place < 8; ++place) {
    for (const char* a : kAdorns) {
      const auto xianxi = adorn(kSkins[3], place, a);
      if (!xianxi) continue;
      for (const Skin* other : {&kSkins[0], &kSkins[1], &kSkins[2]}) {
        const auto t = adorn(*other, place, a);
        ASSERT_NE(t, nullptr);
        for (std::size_t i = 0; i < t->frames.size(); ++i) {
          EXPECT_FALSE(t->frames[i].posX == xianxi->frames[i].posX && t->frames[i].posY == xianxi->frames[i].posY)
              << other->key << " " << place << " " << a << " " << i;
        }
        if (other != &kSkins[0]) { EXPECT_FALSE(t->delay) << other->key; }
      }
    }
  }
}

TEST(HandSkinCatalogue, WriterReproducesEveryShippedFile) {
  int compared = 0;
  for (const Skin& s : kSkins) {
    for (int place = 0; place < 8; ++place) {
      const int g = placeGesture(place), d = placeDirection(place);
      auto fileOf = [&](std::string_view part) {
        // The first dereference is for the file name and the second for its contents. Both need a
        // module whose file exists, so an overlay is asked for here just after its table was
        // found.
        return *readDataFile(*frameConfigFile(frameConfigModule(skinPath(s), g, d, part)));
      };
      // A byte-for-byte match means that saving an unedited table leaves the shipped file as it
      // was.
      EXPECT_EQ(moduleText(*hand(s, place)), fileOf(kHandPart));
      EXPECT_EQ(moduleText(*card(s, place)), fileOf(kCardPart));
      compared += 2;
      for (const char* a : kAdorns) {
        if (const auto t = adorn(s, place, a)) {
          EXPECT_EQ(moduleText(*t), fileOf(a));
          ++compared;
        }
      }
    }
  }
  // Guards against files silently left out, since a null overlay is skipped above: 5 skins of 74
  // and 2 of 16 make 402.
  EXPECT_EQ(compared, 74 * 5 + 16 * 2);
}

HandSkinPlan shippedPlan(std::int64_t handId, std::vector<std::int64_t> adorns, int direction) {
  HandSkinRequest request;
  request.handId = handId;
  request.adornIds = std::move(adorns);
  request.direction = direction;
  return buildHandSkinPlan(request, gMgr().getEquipManager());
}

TEST(HandSkinCatalogue, GestureDurations) {
  struct Case {
    int direction;
    double g1, g2;
  };
  // A duration is the number of steps between frames times the plan's step time: nine frames at
  // the bottom give 8 times 0.05, or 0.4. At the top, gesture 1 has three frames and a table delay
  // of 0.1, yet lasts 2 times 0.05, or 0.1, because the gesture-2 table sets the pace for both.
  for (const Case& c : {Case{0, 0.4, 0.35}, Case{1, 0.25, 0.45}, Case{2, 0.1, 0.35}, Case{3, 0.1, 0.35}}) {
    const HandSkinPlan p = shippedPlan(1, {}, c.direction);
    EXPECT_NEAR(p.gesture(1).duration(), c.g1, 1e-9) << c.direction;
    EXPECT_NEAR(p.gesture(2).duration(), c.g2, 1e-9) << c.direction;
  }
  // The mao hand's gesture-2 top table steps at 0.1, and paces both gestures of that seat.
  const HandSkinPlan mao = shippedPlan(3005, {}, 2);
  EXPECT_DOUBLE_EQ(mao.frameTime, 0.1);
  // Seven steps of 0.1, against seven of 0.05 for the plain hand, which makes 0.35.
  EXPECT_NEAR(mao.gesture(2).duration(), 0.7, 1e-9);
  EXPECT_DOUBLE_EQ(shippedPlan(3006, {}, 2).frameTime, 0.05);
}

TEST(HandSkinCatalogue, SkinsWithoutOverlaysDrawNone) {
  for (std::int64_t skin : {3005, 3006}) {
    for (int d = 0; d < 4; ++d) {
      // A ring and a tattoo are asked for, and neither exists for these skins. They are left out
      // while the skin itself is kept, so a missing overlay does not bring in the plain hand.
      const HandSkinPlan p = shippedPlan(skin, {3101, 3201}, d);
      for (const auto& g : p.gestures) {
        EXPECT_TRUE(g.drawsHand);
        EXPECT_FALSE(g.usedDefaultSkin);
        EXPECT_TRUE(g.adorns.empty()) << skin << " " << d;
        EXPECT_EQ(g.sheets.size(), 1u);
      }
    }
  }
}

TEST(HandSkinCatalogue, TattoosAreNeverDrawnAtTheTop) {
  for (std::int64_t skin : {1, 3001, 3002, 3003, 3004}) {
    for (int d = 0; d < 4; ++d) {
      const HandSkinPlan p = shippedPlan(skin, {3105, 3202}, d);
      for (const auto& g : p.gestures) {
        // At the top the tattoo drops out and the ring remains; elsewhere both are drawn, with the
        // ring first as in the request.
        ASSERT_EQ(g.adorns.size(), d == 2 ? 1u : 2u) << skin << " " << d;
        EXPECT_EQ(g.adorns[0].name, "jz_jin");
      }
    }
  }
}

TEST(HandSkinCatalogue, PanhhRingsUseTheXianxiPictures) {
  const HandSkinPlan p = shippedPlan(3001, {3101}, 0);
  const GesturePlan& g1 = p.gesture(1);
  ASSERT_EQ(g1.adorns.size(), 1u);
  EXPECT_EQ(g1.adorns[0].moduleName, "app.configs.equip.hand_panhh.mode_1.bottom.jz_huangbs.frame_config");
  // The module is panhh's own while the overlay sheet is xianxi's. The hand sheet comes first,
  // before the overlay.
  EXPECT_EQ(g1.sheets,
            (std::vector<std::string>{"panhh/h_panhh_bottom_1.plist", "xianxi/jz_huangbs_xianxi_bottom_1.plist"}));
  EXPECT_TRUE(g1.missingPictures.empty());
}

TEST(HandSkinCatalogue, LandingFramesOfTellingPlaces) {
  // The plain hand, gesture 1 top: at rest with the landing sound from the first frame.
  const auto top = shippedPlan(1, {}, 2).gesture(1).steps();
  ASSERT_EQ(top.size(), 3u);
  EXPECT_TRUE(top[0].landing && top[0].resting);
  EXPECT_EQ(std::pair(top[0].card->posX, top[0].card->posY), std::pair(57.0, -56.0));
  EXPECT_DOUBLE_EQ(top[2].time, 0.1);
  // Gesture 1 left: turned in frame 1, landing and at rest in frame 2.
  const auto left = shippedPlan(1, {}, 3).gesture(1).steps();
  EXPECT_DOUBLE_EQ(left[0].card->rotation, -30);
  EXPECT_FALSE(left[0].landing);
  // Both endIdx and fallingIdx are 2 at this place, so the two flags come on together.
  EXPECT_TRUE(left[1].landing && left[1].resting);
  EXPECT_EQ(std::pair(left[1].card->posX, left[1].card->posY), std::pair(182.0, -5.0));
  // The mao hand lays it at once, untilted.
  const auto mao = shippedPlan(3005, {}, 3).gesture(1).steps();
  EXPECT_TRUE(mao[0].landing && mao[0].resting);
  EXPECT_DOUBLE_EQ(mao[0].card->rotation, 0);
  // The jiqishou hand rests at the right one frame later than the others (frame 8).
  const auto jiqishou = shippedPlan(3006, {}, 1).gesture(2).steps();
  // Index 6 is frame 7, already at rest for the other skins, whose endIdx here is 7.
  EXPECT_FALSE(jiqishou[6].resting);
  EXPECT_TRUE(jiqishou[7].resting);
}

}  // namespace
}  // namespace mj::equip
