/*
 * Checks where the UI kit's startup step runs among the others, and that running it connects the
 * click sound to the audio manager. The second part needs stores, a sound file on a search path
 * and a finished sequence before a click can be heard, so the order of its setup matters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/StartupOrder.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/startup/StartupStepsUiKit.h"
#include "app/uikit/NetImage.h"
#include "app/uikit/UiKit.h"
#include "app/utils/Stores.h"
#include "app/utils/UserDefaultManager.h"
#include "app/utils/UtilsTestSupport.h"
#include "engine/EngineFixture.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/files/FileUtils.h"

namespace mj {
namespace {

TEST(StartupStepsUiKit, TheStepTakesItsPlaceAfterTheNetworkClient) {
  StartupSequence sequence;
  // Installed ahead of the network client but expected last, so the sequence sorts by its own
  // order and not by that of the calls.
  sequence.install(StartupStep::kPackageHelpers, [] {});
  sequence.install(StartupStep::kNetworkClient, [] {});
  installUiKitStartupStep(sequence);
  const std::vector<std::string_view> expected{StartupStep::kNetworkClient, StartupStep::kUiKit,
                                               StartupStep::kPackageHelpers};
  EXPECT_EQ(sequence.names(), expected);
}

class StartupStepsUiKitRun : public engtest::EngineTest {
 protected:
  void TearDown() override {
    // Services and cache are set through free functions and would outlast the test, so they are
    // cleared for the next one.
    setUiKitServices({});
    setNetImageCache(nullptr);
    EngineTest::TearDown();
  }
};

TEST_F(StartupStepsUiKitRun, TheClickSoundPlaysThroughTheAudioManagerWithTheDevicesSuffix) {
  testing::StoreEnvironment env;
  auto store = std::make_shared<UserDefaultManager>();
  store->init();
  bindStores(store, nullptr);
  const auto folder = tempDir_ / "sounds";
  std::filesystem::create_directories(folder / "sound");
  std::ofstream(folder / "sound" / "click.ogg") << "sound";
  eng::FileUtils::instance().addSearchPath(folder.string() + "/", true);

  StartupSequence sequence;
  installUiKitStartupStep(sequence, {.audioFileSuffix = [] { return std::string("ogg"); }});
  sequence.run();
  EXPECT_EQ(soundPath("click"), "sound/click.ogg");

  // Two clicks, one with the setting on and one with it off, must leave exactly one playEffect, so
  // the setting is read at each click and not once at startup.
  setValue(kSoundState, true);
  playClickSound();
  setValue(kSoundState, false);
  playClickSound();
  std::vector<std::string> played;
  for (const auto& call : headless().recordingAudio().calls()) {
    if (call.op == "playEffect") played.push_back(call.file);
  }
  EXPECT_EQ(played, std::vector<std::string>{"sound/click.ogg"}) << "only while the sound setting is on";
}

}  // namespace
}  // namespace mj
