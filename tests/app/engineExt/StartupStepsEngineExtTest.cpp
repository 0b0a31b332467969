/*
 * Installs the engine extension's startup steps into a sequence, runs them and checks what they
 * leave behind: the font flag, a reseeded generator, the UI scale and the opener used by web
 * views. These are global and outlive a test, so the font, scale and web view tests put back what
 * they changed at their end. The order of the steps and the address check are tested without an
 * engine.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/DisplayTable.h"
#include "app/StartupOrder.h"
#include "app/UpdateAgentFix.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/LabelFitting.h"
#include "app/engineExt/RandomHelpers.h"
#include "app/engineExt/UrlOpener.h"
#include "app/startup/StartupStepsEngineExt.h"
#include "engine/EngineFixture.h"
#include "engine/files/FileUtils.h"
#include "engine/text/FontLibrary.h"
#include "engine/widgets/WebView.h"

namespace mj {
namespace {

TEST(StartupStepsEngineExt, TheFiveStepsTakeTheirPlacesAtTheFrontOfTheOrder) {
  StartupSequence sequence;
  // Installed first but expected fifth: the names come out in the fixed startup order, not in the
  // order of installation.
  sequence.install(StartupStep::kManagerRegistry, [] {});
  installEngineExtStartupSteps(sequence);
  const std::vector<std::string_view> expected{StartupStep::kEngineCompatibility, StartupStep::kDisplayFactories,
                                               StartupStep::kGlobalHelpers,       StartupStep::kNodeExtensions,
                                               StartupStep::kManagerRegistry,     StartupStep::kUIScale};
  EXPECT_EQ(sequence.names(), expected);
}

// With an engine, so the font library it asks is closed again afterwards.
class StartupStepsEngineExtRun : public engtest::EngineTest {};

TEST_F(StartupStepsEngineExtRun, MarksTheShippedFontAndReseedsTheDraws) {
  // A default font in a search folder of its own, so the font step has something to find.
  const std::string system = eng::FontLibrary::instance().systemFontPath("");
  // With no font to copy under the default name the font step would find nothing, so the test is
  // skipped, not failed.
  if (system.empty()) GTEST_SKIP() << "no system font installed";
  const auto folder = tempDir_ / "steps";
  // The copy creates no folders, so they have to exist before it.
  std::filesystem::create_directories(folder / "fonts");
  std::filesystem::copy_file(system, folder / DEFAULT_TTF_FONT, std::filesystem::copy_options::overwrite_existing);
  eng::FileUtils::instance().addSearchPath(folder.string() + "/", true);

  // Records the first number that seed 1 produces, then seeds with 1 again. Had the steps left the
  // generator alone, the draw after the run would repeat that number.
  seedGlobalRandom(1);
  const auto fixed = globalRandom()();
  seedGlobalRandom(1);
  // The flag must start out false, or its being true after the run would prove nothing.
  ASSERT_FALSE(useTTF());
  StartupSequence sequence;
  installEngineExtStartupSteps(sequence);
  sequence.run();
  EXPECT_TRUE(useTTF());
  EXPECT_NE(globalRandom()(), fixed) << "seeded from the clock, not left at the test's seed";
  EXPECT_EQ(getOpenUDID().size(), 32u);

  // Without the extra search folder the default font is not found, and asking again has to clear
  // the flag, not merely leave it as it was.
  eng::FileUtils::instance().resetSearchPaths();
  initFontRegistry();
  EXPECT_FALSE(useTTF());
}

TEST_F(StartupStepsEngineExtRun, TheScaleStepTakesTheScreensWidthOverTheDesignWidth) {
  struct Case {
    float width, height;
    double scale;
  };
  // At 2400x1080 the 640 design height is kept and the width becomes 640 * 2400 / 1080, about
  // 1422, which over 1138 gives a scale near 1.25.
  const Case cases[] = {
      {1138, 640, 1.0},
      {1920, 1080, 1.0},                         // 16:9 keeps the design width
      {2400, 1080, 640.0 * 2400 / 1080 / 1138},  // wider screens keep the height
      {1024, 768, 1.0},                          // narrower ones too
  };
  for (const Case& c : cases) {
    // Clears the previous case's scale, so that a step that sets nothing cannot pass on an old
    // value.
    setUIScale(1);
    // The frame size has to be set before the run, because the scale is taken from the window as
    // it is then.
    director().updateFrameSize({c.width, c.height});
    StartupSequence sequence;
    installEngineExtStartupSteps(sequence);
    sequence.run();
    // The tolerance is tight on purpose: keeping the height at 1920x1080 would give 1137.78 /
    // 1138, about 0.9998, and fail.
    EXPECT_NEAR(gUIScale(), c.scale, 1e-6) << c.width << "x" << c.height;
    EXPECT_NEAR(gUIScale(), director().getWinSize().width / DESIGN_WIDTH, 1e-4) << c.width << "x" << c.height;
  }
  setUIScale(1);
}

TEST_F(StartupStepsEngineExtRun, WebViewsHandWebAddressesToTheBrowserAndRefuseTheRest) {
  std::vector<std::string> opened;
  // The launcher holds a reference to the local list, so it must be reset before this test
  // returns.
  setBrowserLauncher([&opened](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  StartupSequence sequence;
  installEngineExtStartupSteps(sequence);
  sequence.run();

  auto view = eng::WebView::create();
  scene().addChild(view);
  int finished = 0;
  int failed = 0;
  view->setOnDidFinishLoading([&finished](eng::WebView&, const std::string&) { ++finished; });
  view->setOnDidFailLoading([&failed](eng::WebView&, const std::string&) { ++failed; });
  view->loadURL("https://activity.mahjong.invalid/page?id=3");
  // A local file, a script, a store link and a web scheme without a host: each reports one failure
  // and none reaches the launcher.
  for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "market://details?id=x", "http://"}) {
    view->loadURL(refused);
  }
  EXPECT_EQ(opened, (std::vector<std::string>{"https://activity.mahjong.invalid/page?id=3"}));
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(failed, 4);

  // The default launcher opens nothing on a headless run.
  resetBrowserLauncher();
  // The address itself is acceptable, so the false comes from the launcher.
  EXPECT_FALSE(openWebUrl("http://mahjong.invalid/"));
  // An empty opener removes the one the steps installed, so web views in later tests do not use
  // it.
  eng::WebView::setUrlOpener({});
}

TEST(UrlOpener, OnlyWebAddressesWithoutBlanksOrControlCharacters) {
  for (const char* ok : {"http://a.invalid", "HTTPS://a.invalid/x?y=1#z", "https://中文.invalid/"}) {
    EXPECT_TRUE(isWebUrl(ok)) << ok;
  }
  // A scheme with nothing after it is refused, and a leading blank is not trimmed away. Upper-case
  // schemes and non-ASCII hosts pass above.
  for (const char* bad : {"", "http://", "https://", "ftp://a.invalid", "a.invalid", "http://a b", "http://a\nb",
                          "file://x", " http://a.invalid"}) {
    EXPECT_FALSE(isWebUrl(bad)) << bad;
  }
}

}  // namespace
}  // namespace mj
