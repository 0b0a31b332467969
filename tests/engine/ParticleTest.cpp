/*
 * Covers the particle chain from file text to moving particles: parsing a property list, turning
 * it into a checked configuration, and running a system from it in the scene. The parser and
 * configuration tests need no engine and call the functions directly. The others write small
 * description files into a temporary folder or build a configuration in code, then step frames at
 * 60 per second and compare particle counts and positions. At both parsing levels a refusal gives
 * an empty result and a reason, while a system made from a refused file is still a node, only with
 * nothing in it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "EngineFixture.h"
#include "WidgetTestSupport.h"
#include "engine/actions/Actions.h"
#include "engine/files/FileUtils.h"
#include "engine/files/PropertyList.h"
#include "engine/particles/ParticleSystem.h"

namespace engtest {
namespace {

using namespace eng;

// Wraps key and value elements in the header, the plist element and the single outer dict, so
// tests write just the pairs.
std::string plist(const std::string& body) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
         "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n<plist version=\"1.0\"><dict>" +
         body + "</dict></plist>\n";
}

TEST(PropertyList, ReadsTheXmlForm) {
  auto doc =
      parsePropertyList(plist("<key>n</key><integer>-12</integer><key>r</key><real> 2.5 </real>"
                              "<key>s</key><string>a &amp; b &lt;&#x4E2D;&gt;</string>"
                              "<!-- a comment --><key>t</key><true/><key>f</key><false/>"
                              "<key>list</key><array><integer>1</integer><dict/></array>"
                              "<key>empty</key><string/>"));
  ASSERT_TRUE(doc);
  EXPECT_EQ((*doc)["n"], -12);
  // The number was written with spaces around it, which are ignored.
  EXPECT_DOUBLE_EQ((*doc)["r"].get<double>(), 2.5);
  // Both named entities and character numbers are decoded: &#x4E2D; becomes one Chinese character
  // in UTF-8.
  EXPECT_EQ((*doc)["s"], "a & b <中>");
  EXPECT_EQ((*doc)["t"], true);
  EXPECT_EQ((*doc)["f"], false);
  // The empty dict counts as an element beside the integer.
  EXPECT_EQ((*doc)["list"].size(), 2u);
  // A self-closed string element is an empty text, not a missing value.
  EXPECT_EQ((*doc)["empty"], "");
  // The JSON form is read too.
  auto json = parsePropertyList(R"({"maxParticles": 5})");
  ASSERT_TRUE(json);
  EXPECT_EQ((*json)["maxParticles"], 5);
}

TEST(PropertyList, RefusesMalformedDocuments) {
  std::string deep = plist("<key>a</key>");
  std::string nested;
  // Opens two more arrays than the depth limit. The closing tags match, so depth is what is left
  // to object to.
  for (int i = 0; i < kMaxPropertyListDepth + 2; ++i) nested += "<array>";
  for (int i = 0; i < kMaxPropertyListDepth + 2; ++i) nested += "</array>";
  std::string deepJson;
  // The same limit must hold for the JSON form, so this builds objects nested equally deep.
  for (int i = 0; i < kMaxPropertyListDepth + 2; ++i) deepJson += "{\"a\":";
  deepJson += "1";
  for (int i = 0; i < kMaxPropertyListDepth + 2; ++i) deepJson += "}";
  // Covers the XML form and the JSON form alike, and starts with empty input, which is refused as
  // well.
  const std::string bad[] = {
      "",
      "<plist version=\"1.0\"><dict><key>a</key></dict></plist>",          // key without a value
      "<plist><dict><key>a</key><integer>1x</integer></dict></plist>",     // bad number
      "<plist><dict><key>a</key><blob>1</blob></dict></plist>",            // unknown element
      "<plist><dict><key>a</key><string>&bogus;</string></dict></plist>",  // unknown entity
      "<plist><dict><integer>1</integer></dict></plist>",                  // value without key
      "<plist><dict><key>a</key><string>open</dict></plist>",              // not closed
      "<plist><dict></dict></plist> trailing",
      "<plist><dict><key>a</key>" + nested + "</dict></plist>",
      deepJson,
      "{\"a\": ",
  };
  for (const std::string& text : bad) {
    std::string why;
    // The deeply nested texts are long, so a failure prints just their first 80 characters.
    EXPECT_FALSE(parsePropertyList(text, &why)) << text.substr(0, 80);
    EXPECT_FALSE(why.empty());
  }
}

TEST(ParticleConfig, RefusesCountsSizesAndKindsOutOfRange) {
  struct Case {
    const char* what;
    nlohmann::json doc;
  };
  // Values are stored as they might come from a file, so a wrong kind, such as a list for the
  // speed, can be tried as easily as a number out of range. Except for the first row, the particle
  // count is present in each, and the count rows put it just past either end of its range.
  const Case cases[] = {
      {"no maxParticles", {{"particleLifespan", 1}}},
      {"maxParticles 0", {{"maxParticles", 0}}},
      {"too many", {{"maxParticles", kMaxParticles + 1}}},
      {"negative start size", {{"maxParticles", 5}, {"startParticleSize", -3}}},
      {"negative finish size", {{"maxParticles", 5}, {"finishParticleSize", -2}}},
      {"negative size variance", {{"maxParticles", 5}, {"startParticleSizeVariance", -1}}},
      {"zero lifespan", {{"maxParticles", 5}, {"particleLifespan", 0}}},
      {"negative duration", {{"maxParticles", 5}, {"duration", -3}}},
      {"wrong kind", {{"maxParticles", 5}, {"speed", {1, 2}}}},
      {"texture not a text", {{"maxParticles", 5}, {"textureFileName", 7}}},
      {"unknown emitter", {{"maxParticles", 5}, {"emitterType", 3}}},
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_FALSE(parseParticleConfig(c.doc, &why)) << c.what;
    EXPECT_FALSE(why.empty()) << c.what;
  }
  // Values that look odd but are accepted: a count written as text, and a finish size of exactly
  // -1, where the table above has -2 refused. A destination blend value of 1 makes the system
  // additive.
  auto ok = parseParticleConfig({{"maxParticles", "12"}, {"finishParticleSize", -1}, {"blendFuncDestination", 1}});
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->maxParticles, 12);
  EXPECT_TRUE(ok->additive);
  EXPECT_FLOAT_EQ(ok->endSize, -1.0f);
}

class ParticleTest : public EngineTest {
 protected:
  // The base set-up runs first, then the temporary folder joins the search paths, so files written
  // there can be opened by their bare names.
  void SetUp() override {
    EngineTest::SetUp();
    FileUtils::instance().addSearchPath(tempDir_.string(), true);
  }
  // Returns the bare name, ready to hand to ParticleSystem::create.
  std::string write(const std::string& name, const std::string& body) {
    writeTextFile(tempDir_ / name, plist(body));
    return name;
  }
};

TEST_F(ParticleTest, OneShotBurstEndsAndRemovesItself) {
  const std::string file =
      write("burst.plist",
            "<key>maxParticles</key><integer>30</integer><key>duration</key><real>0</real>"
            "<key>particleLifespan</key><real>0.5</real><key>particleLifespanVariance</key>"
            "<real>0.1</real><key>speed</key><real>100</real><key>angleVariance</key><real>180</real>");
  auto burst = ParticleSystem::create(file);
  ASSERT_TRUE(burst->isValid());
  EXPECT_TRUE(burst->isAutoRemoveOnFinish());
  burst->setPosition(300, 300);
  scene().addChild(burst);
  frames(1);
  // A duration of 0 gives out all 30 particles in the first frame instead of spreading them over
  // time.
  EXPECT_EQ(burst->getParticleCount(), 30u);
  // Active means still emitting. The system is inactive already although all its particles are
  // alive.
  EXPECT_FALSE(burst->isActive());
  frames(20);  // a third of a second: all still alive (0.4 s is the shortest life)
  EXPECT_EQ(burst->getParticleCount(), 30u);
  EXPECT_EQ(burst->getParent(), &scene());
  frames(17);  // 0.62 s: every life (at most 0.6 s) is over
  EXPECT_EQ(burst->getParticleCount(), 0u);
  // The last particle's death takes the node out of the scene. The test's own pointer keeps it
  // valid for this check.
  EXPECT_EQ(burst->getParent(), nullptr);
}

TEST_F(ParticleTest, EmissionRateLifeAndGravity) {
  // The numbers keep the effects apart: 10 a second for 2 seconds makes 20, well under the maximum
  // of 100, and a life of 10 seconds outlasts the 3 seconds run, so no particle dies and the count
  // shows emission alone.
  ParticleConfig c;
  c.maxParticles = 100;
  c.emissionRate = 10.0f;
  c.life = 10.0f;
  c.speed = 0.0f;
  c.gravity = {0.0f, -100.0f};
  c.duration = 2.0f;
  auto system = ParticleSystem::createWithConfig(c);
  ASSERT_TRUE(system->isValid());
  system->setPosition(500, 500);
  scene().addChild(system);
  frames(60);
  EXPECT_EQ(system->getParticleCount(), 10u);
  // The first one was born at the emitter and has fallen about g t^2 / 2 since (stepped per frame).
  float lowest = 1e9f;
  // The oldest particle has fallen the longest, so the smallest y belongs to it.
  for (std::size_t i = 0; i < system->getParticleCount(); ++i)
    lowest = std::min(lowest, system->particles()[i].position.y);
  // At 10 a second the first is born after about 0.1 s and falls for 0.9 s: 0.5 x 100 x 0.81 =
  // 40.5, so y is near 459.5.
  EXPECT_NEAR(lowest, 500.0f - 0.5f * 100.0f * 0.9f * 0.9f, 6.0f);
  frames(60);
  EXPECT_EQ(system->getParticleCount(), 20u);
  EXPECT_FALSE(system->isActive());  // the two seconds are over
  frames(60);
  // A further second adds none, since emission has stopped, and removes none, since the lives are
  // long.
  EXPECT_EQ(system->getParticleCount(), 20u);
}

TEST_F(ParticleTest, SeededRunsRepeatAndCallbacksSeeEveryParticle) {
  const std::string file =
      write("spray.plist",
            "<key>maxParticles</key><integer>50</integer><key>particleLifespan</key><real>2</real>"
            "<key>speed</key><real>80</real><key>speedVariance</key><real>40</real>"
            "<key>angleVariance</key><real>90</real><key>startParticleSizeVariance</key><real>4</real>");
  // Runs a fresh system for half a second with the given seed and returns where its particles are.
  // The seed and callback are set before the node joins the scene, so they apply from the first
  // particle on.
  auto run = [&](std::uint32_t seed, int* born) {
    auto s = ParticleSystem::create(file);
    s->setSeed(seed);
    // The callback may change the particle it is given. The changed scale is still there after 30
    // frames, so later steps do not overwrite it.
    s->setParticleCallback([born](Particle& p) {
      ++*born;
      p.scaleX = 0.5f;
    });
    scene().addChild(s);
    frames(30);
    std::vector<Vec2> positions;
    for (std::size_t i = 0; i < s->getParticleCount(); ++i) {
      positions.push_back(s->particles()[i].position);
      EXPECT_FLOAT_EQ(s->particles()[i].scaleX, 0.5f);
    }
    s->removeFromParent();
    return positions;
  };
  int bornA = 0, bornB = 0, bornC = 0;
  const auto a = run(7, &bornA);
  const auto b = run(7, &bornB);
  const auto c = run(8, &bornC);
  ASSERT_FALSE(a.empty());
  // Lives last 2 seconds and the run half a second, so no particle has died, and the equal numbers
  // mean one call per particle.
  EXPECT_EQ(bornA, static_cast<int>(a.size()));
  // Compared exactly, without a tolerance: the same seed must give the same positions to the last
  // bit.
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
}

TEST_F(ParticleTest, FreeParticlesStayWhereTheyWereBornGroupedOnesFollow) {
  ParticleConfig c;
  c.maxParticles = 1;
  // 1000 a second is more than 16 in a frame, so the first frame is sure to bear one, and the
  // maximum of 1 holds the count there.
  c.emissionRate = 1000.0f;
  c.life = 5.0f;
  for (auto type : {ParticleSystem::PositionType::Free, ParticleSystem::PositionType::Grouped}) {
    auto s = ParticleSystem::createWithConfig(c);
    s->setPositionType(type);
    s->setPosition(100, 100);
    scene().addChild(s);
    frames(1);
    ASSERT_EQ(s->getParticleCount(), 1u);
    s->setPosition(400, 100);
    frames(1);
    // The exact values below depend on this configuration giving the particle no speed or gravity
    // of its own, so any change would come from moving the emitter.
    const Vec2 p = s->particles()[0].position;
    if (type == ParticleSystem::PositionType::Free) {
      EXPECT_EQ(p, (Vec2{100, 100}));  // world space: left behind
    } else {
      EXPECT_EQ(p, (Vec2{0, 0}));  // the emitter's own space: moves with it
    }
    s->removeFromParent();
  }
}

TEST_F(ParticleTest, RefusedFilesGiveAnEmptyNode) {
  const std::string missingPicture = write(
      "nopic.plist", "<key>maxParticles</key><integer>5</integer><key>textureFileName</key><string>#nope.png</string>");
  const std::string negative = write("neg.plist",
                                     "<key>maxParticles</key><integer>5</integer>"
                                     "<key>startParticleSize</key><real>-4</real>");
  // Written without the helper, which would add the closing tags that this file must lack.
  writeTextFile(tempDir_ / "broken.plist", "<plist><dict><key>maxParticles</key><integer>5");
  for (const std::string& file : {missingPicture, negative, std::string("broken.plist"), std::string("absent.plist")}) {
    const std::size_t before = errors_.size();
    auto s = ParticleSystem::create(file);
    // A refused file still yields a node, so callers find out through isValid and not through a
    // null pointer.
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->isValid()) << file;
    EXPECT_GT(errors_.size(), before) << file;
    // The empty node must get through the normal run: joining the scene, stepping frames, an
    // explicit burst and drawing.
    scene().addChild(s);
    frames(3);
    EXPECT_EQ(s->getParticleCount(), 0u);
    s->burst(3);
    EXPECT_EQ(s->getParticleCount(), 0u);
    headless().renderFrame();
  }
}

TEST_F(ParticleTest, ShippedDescriptionsLoad) {
  // These names are found in the resource folders, not in the temporary one, so the test fails if
  // a file is moved, renamed or no longer parses.
  for (const char* file : {"particle/particle_vip_point_meteor.plist", "particle/particle_vip_point_light.plist",
                           "particle/particle_btn_rankmatch.plist", "particle/particle_btn_online_wf_1.plist",
                           "particle/particle_btn_online_wf_6.plist", "particle/particle_demo_burst.plist"}) {
    auto s = ParticleSystem::create(file);
    EXPECT_TRUE(s->isValid()) << file;
    // Additive blending is expected of each of these files, so adding one that blends normally to
    // the list would fail here.
    EXPECT_TRUE(s->getConfig().additive) << file;
  }
}

}  // namespace
}  // namespace engtest
