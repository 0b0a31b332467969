// The notice of a store that could not be restored: kept until start-up binds the screen hooks,
// told once on a screen that is still showing at the next check, for every file lost until then.
#include <gtest/gtest.h>

#include "UtilsTestSupport.h"
#include "app/utils/GameState.h"
#include "app/utils/StoreLossNotice.h"
#include "app/utils/StoreSettings.h"

namespace mj {
namespace {

class StoreLossNoticeTest : public ::testing::Test {
 protected:
  StoreLossNotice& notice() { return StoreLossNotice::instance(); }
  void bindScreens() {
    StoreLossNotice::Hooks hooks;
    hooks.shownScreen = [this] { return screen; };
    hooks.toast = [this](std::string_view text, double seconds) {
      toasts.emplace_back(text);
      EXPECT_EQ(seconds, StoreLossNotice::kToastSeconds);
    };
    notice().bind(std::move(hooks));
  }

  testing::StoreEnvironment env;
  const void* screen = nullptr;
  std::vector<std::string> toasts;
  const int login = 1, home = 2;
};

TEST_F(StoreLossNoticeTest, LossesWaitForTheScreensThenAreToldOnceOnAScreenThatStays) {
  notice().noteLoss("/data/userdefault.data");
  notice().noteLoss("/data/robot.data");
  notice().noteLoss("/data/userdefault.data");  // the same file again counts once
  EXPECT_EQ(notice().lostFiles(), (std::vector<std::string>{"/data/userdefault.data", "/data/robot.data"}));
  EXPECT_EQ(env.scheduler->pending(), 0u) << "nothing is scheduled before the screens are bound";

  bindScreens();
  env.scheduler->advance(StoreLossNotice::kCheckPeriod);  // no screen yet
  screen = &login;
  env.scheduler->advance(StoreLossNotice::kCheckPeriod);  // the login screen, seen once
  screen = &home;                                         // ... and passed on at once
  env.scheduler->advance(StoreLossNotice::kCheckPeriod);
  EXPECT_TRUE(toasts.empty());
  EXPECT_TRUE(notice().isPending());
  env.scheduler->advance(StoreLossNotice::kCheckPeriod);  // the home screen stayed
  EXPECT_EQ(toasts, std::vector<std::string>{std::string(StoreLossNotice::kText)});
  EXPECT_FALSE(notice().isPending());
  EXPECT_EQ(env.scheduler->pending(), 0u) << "the checks stop once told";
  env.scheduler->advance(10);
  EXPECT_EQ(toasts.size(), 1u);

  // A loss found later is told again; a file already told is not.
  notice().noteLoss("/data/robot.data");
  env.scheduler->advance(10);
  EXPECT_EQ(toasts.size(), 1u);
  notice().noteLoss("/data/bag.data");
  env.scheduler->advance(StoreLossNotice::kCheckPeriod * 2);
  EXPECT_EQ(toasts.size(), 2u);
}

TEST_F(StoreLossNoticeTest, AFirstRunAndARestoredFileAreNoLoss) {
  bindScreens();
  screen = &home;
  auto state = GameState::create(store::kDataXXTEAKey, env.dir.file("robot.data"), std::string(store::kDataSecretKey));
  EXPECT_FALSE(state->load());  // a first run: neither file is there
  ASSERT_TRUE(state->save(Value::map({{"beans", 3000}})));
  testing::writeFile(state->getGameStatePath(), "garbled");
  EXPECT_EQ(state->load(), Value::map({{"beans", 3000}}));
  env.scheduler->advance(5);
  EXPECT_TRUE(toasts.empty());
  EXPECT_TRUE(notice().lostFiles().empty());

  // Both copies gone bad: lost, and told.
  testing::writeFile(state->getGameStatePath(), "garbled");
  testing::writeFile(state->backupPath(), "garbled too");
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(state->load());
  ::testing::internal::GetCapturedStderr();
  env.scheduler->advance(StoreLossNotice::kCheckPeriod * 2);
  EXPECT_EQ(toasts.size(), 1u);
}

TEST_F(StoreLossNoticeTest, AFailedWriteIsToldOnceARunAndTwoNoticesOneAfterTheOther) {
  notice().noteUnsaved("/data/robot.data");
  notice().noteUnsaved("/data/userdefault.data");
  notice().noteLoss("/data/relief.data");
  EXPECT_EQ(notice().unsavedFiles(), (std::vector<std::string>{"/data/robot.data", "/data/userdefault.data"}));
  bindScreens();
  screen = &home;
  env.scheduler->advance(StoreLossNotice::kCheckPeriod * 2);
  EXPECT_EQ(toasts, std::vector<std::string>{std::string(StoreLossNotice::kUnsavedText)});
  // The second waits for the first toast to go, on the screen still showing.
  env.scheduler->advance(StoreLossNotice::kToastSeconds - 0.1);
  EXPECT_EQ(toasts.size(), 1u);
  env.scheduler->advance(0.2);
  EXPECT_EQ(toasts, (std::vector<std::string>{std::string(StoreLossNotice::kUnsavedText),
                                              std::string(StoreLossNotice::kText)}));
  EXPECT_FALSE(notice().isPending());

  // Writes that fail later, of the same files or others, are not told again this run.
  notice().noteUnsaved("/data/robot.data");
  notice().noteUnsaved("/data/package.data");
  EXPECT_FALSE(notice().isPending());
  env.scheduler->advance(10);
  EXPECT_EQ(toasts.size(), 2u);
  EXPECT_EQ(notice().unsavedFiles().size(), 3u);
}

}  // namespace
}  // namespace mj
