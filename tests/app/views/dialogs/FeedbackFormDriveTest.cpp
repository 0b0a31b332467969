// The feedback form ("联系我们", opened by the top bar's "服") as a player fills it, in the real
// client against the loopback service: the count under the box tells how many of the 140
// characters are used, and filling it says so (the rest of a long text is dropped, not silently);
// what the player writes goes into the debug log inside one quoted line, so a line break in it
// cannot make a log line of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../../fakeserver/ServiceDrive.h"
#include "app/views/public/notice/FeedbackAlertLayer.h"
#include "fakes/LoopbackGame.h"
#include "support/ShippedSchema.h"

namespace mj::feedback_form_drive_test {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using namespace testing::service;

void openFeedback(DriverSession& client) {
  ASSERT_TRUE(untilHome(client)) << client.stderrText();
  clearDialogs(client);
  const auto kefu = client.findByImage("public_topbar_kefu.png");
  ASSERT_TRUE(kefu) << texts(client);
  ASSERT_TRUE(client.tap(*kefu));
  ASSERT_TRUE(client.until([&] { return client.findByType("FeedbackAlertLayer").has_value(); }, 3));
  client.wait(1.0);
}

std::optional<DriveNode> feedbackBox(DriverSession& client) {
  const testing::DriveTree tree = client.tree();
  for (const DriveNode& n : tree.nodes()) {
    if (testing::DriveTree::isKind(n.type, "EditBox")) return n;
  }
  return std::nullopt;
}

// The lines of the debug log files the client wrote.
std::vector<std::string> logFileLines(const std::filesystem::path& folder) {
  std::vector<std::string> lines;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_regular_file() || name.rfind("app_", 0) != 0) continue;
    std::ifstream in(entry.path());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
  }
  return lines;
}

TEST(FeedbackFormDrive, ALineBreakInTheFeedbackStaysInsideItsOneLogLine) {
  fakes::LoopbackGame service(mj::testing::shippedSchema(), pastTheGuides());
  ASSERT_TRUE(service.ok());
  DriverSession client({"--skip-launch", "--server", service.address()});
  ASSERT_NO_FATAL_FAILURE(openFeedback(client));
  const auto box = feedbackBox(client);
  ASSERT_TRUE(box);
  ASSERT_TRUE(client.tap(*box));
  // A second line made up to pass for one of the log's own.
  ASSERT_TRUE(client.text("打不开商城\n[04:00:00 APP] 充值成功 648元"));
  client.wait(0.3);
  ASSERT_TRUE(client.tapText("提  交"));
  auto sent = [&] {
    for (const auto& seen : service.http().seen()) {
      if (seen.name == "msg_submit_feedback") return true;
    }
    return false;
  };
  ASSERT_TRUE(client.until(sent, 5)) << texts(client);
  const std::vector<std::string> tapped = client.log();
  client.quit();
  const std::vector<std::string> written = logFileLines(client.writableFolder());
  ASSERT_FALSE(written.empty()) << "the debug build writes its log";
  const std::string forged = "[04:00:00 APP] 充值成功";
  for (const auto* lines : {&tapped, &written}) {
    bool quoted = false;
    for (const std::string& line : *lines) {
      // The made-up line shows only as part of the quoted feedback, after its escaped break.
      for (auto at = line.find(forged); at != std::string::npos; at = line.find(forged, at + 1)) {
        EXPECT_TRUE(at >= 2 && line.compare(at - 2, 2, "\\n") == 0)
            << "the feedback's second line stands on its own: " << line;
      }
      quoted = quoted || line.find("\"打不开商城\\n[04:00:00 APP] 充值成功 648元\"") != std::string::npos;
    }
    EXPECT_TRUE(quoted) << "the feedback is logged, quoted, in one line";
  }
}

TEST(FeedbackFormDrive, TheCountUnderTheBoxTellsTheRoomLeftAndAFullBoxSaysSo) {
  fakes::LoopbackGame service(mj::testing::shippedSchema(), pastTheGuides());
  DriverSession client({"--skip-launch", "--server", service.address()});
  ASSERT_NO_FATAL_FAILURE(openFeedback(client));
  auto countText = [&] {
    const auto count = client.findByName("feedbackCount");
    return count && count->text ? *count->text : std::string();
  };
  EXPECT_EQ(countText(), "0/140");
  const auto box = feedbackBox(client);
  ASSERT_TRUE(box);
  ASSERT_TRUE(client.tap(*box));
  ASSERT_TRUE(client.text("商城的金币礼包买不了"));
  client.wait(0.3);
  EXPECT_EQ(countText(), "10/140");
  const std::string tooLong = FeedbackAlertLayer::tooLongToast();
  EXPECT_FALSE(client.shows(tooLong)) << "no word while there is room";

  // A long text: what fits is kept, the rest dropped, and the player is told.
  std::string pasted;
  for (int i = 0; i < 20; ++i) pasted += "每一局都输得很快。";  // 9 characters each
  ASSERT_TRUE(client.text(pasted));
  client.wait(0.3);
  EXPECT_EQ(countText(), "140/140");
  EXPECT_TRUE(client.untilShows(tooLong, 1)) << texts(client);
  const auto full = feedbackBox(client);
  ASSERT_TRUE(full && full->text);
  EXPECT_EQ(full->text->rfind("商城的金币礼包买不了每一局都输得很快。", 0), 0u) << *full->text;
  // The count stands inside the dialog, under the box's right end, and is drawn red at the limit.
  const auto count = client.findByName("feedbackCount");
  ASSERT_TRUE(count);
  EXPECT_LT(count->y + count->height, full->y + 1.0f) << "under the box";
  EXPECT_NEAR(count->x + count->width, full->x + full->width, 16.0f) << "at its right end";
  EXPECT_LT(count->x + count->width, full->x + full->width) << "inside the panel";
  // How red the count's reddest pixel is on the screen now.
  auto countRedness = [&](const char* file) {
    EXPECT_TRUE(client.screenshot(client.folder() / file));
    auto shot = testing::PngImage::load(client.folder() / file);
    int reddest = -1000;
    for (float x = count->x + 1; shot && x < count->x + count->width - 1; x += 1) {
      for (float y = count->y + 1; y < count->y + count->height - 1; y += 1) {
        const SDL_Color c = shot->at(x, y);
        reddest = std::max(reddest, int(c.r) - int(c.g) - int(c.b) / 2);
      }
    }
    return reddest;
  };
  EXPECT_GT(countRedness("feedback_full.png"), 120) << "the full count is red";

  // Room again: the count follows, in its brown.
  client.wait(3.0);
  ASSERT_TRUE(client.key("backspace"));
  client.wait(0.3);
  EXPECT_EQ(countText(), "139/140");
  EXPECT_LT(countRedness("feedback_room.png"), 80) << "the count is brown again";
  client.quit();
}

}  // namespace
}  // namespace mj::feedback_form_drive_test
