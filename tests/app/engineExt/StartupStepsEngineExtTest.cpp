#include "app/StartupStepsEngineExt.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/StartupOrder.h"
#include "app/UpdateAgentFix.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/LabelFitting.h"
#include "app/engineExt/RandomHelpers.h"
#include "engine/EngineFixture.h"
#include "engine/files/FileUtils.h"
#include "engine/text/FontLibrary.h"

namespace mj {
namespace {

TEST(StartupStepsEngineExt, TheFourStepsTakeTheirPlacesAtTheFrontOfTheOrder) {
  StartupSequence sequence;
  sequence.install(StartupStep::kManagerRegistry, [] {});
  installEngineExtStartupSteps(sequence);
  const std::vector<std::string_view> expected{StartupStep::kEngineCompatibility, StartupStep::kDisplayFactories,
                                               StartupStep::kGlobalHelpers, StartupStep::kNodeExtensions,
                                               StartupStep::kManagerRegistry};
  EXPECT_EQ(sequence.names(), expected);
}

// With an engine, so the font library it asks is closed again afterwards.
class StartupStepsEngineExtRun : public engtest::EngineTest {};

TEST_F(StartupStepsEngineExtRun, MarksTheShippedFontAndReseedsTheDraws) {
  // A default font in a search folder of its own, so the font step has something to find.
  const std::string system = eng::FontLibrary::instance().systemFontPath("");
  if (system.empty()) GTEST_SKIP() << "no system font installed";
  const auto folder = tempDir_ / "steps";
  std::filesystem::create_directories(folder / "fonts");
  std::filesystem::copy_file(system, folder / DEFAULT_TTF_FONT, std::filesystem::copy_options::overwrite_existing);
  eng::FileUtils::instance().addSearchPath(folder.string() + "/", true);

  seedGlobalRandom(1);
  const auto fixed = globalRandom()();
  seedGlobalRandom(1);
  ASSERT_FALSE(useTTF());
  StartupSequence sequence;
  installEngineExtStartupSteps(sequence);
  sequence.run();
  EXPECT_TRUE(useTTF());
  EXPECT_NE(globalRandom()(), fixed) << "seeded from the clock, not left at the test's seed";
  EXPECT_EQ(getOpenUDID().size(), 32u);

  eng::FileUtils::instance().resetSearchPaths();
  initFontRegistry();
  EXPECT_FALSE(useTTF());
}

}  // namespace
}  // namespace mj
