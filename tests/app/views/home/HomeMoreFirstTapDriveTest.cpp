// The first tap on "更多" right after the start, through the real client with no server: the
// button waits, transparent, for the home screen's fly-in and fades in; the moment any of it is
// drawn it must take a tap, on a first start and on a later one from the same folder. A button a
// player can see that drops the first tap looks broken.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "HomeDriveSupport.h"
#include "support/ScreenshotFolder.h"

namespace mj::hometest {
namespace {

// How far a pixel of the button's fill (#5C6BC0) has to move from the bare screen before a player
// can tell the button is there: a fifth of the way in the fade, about.
constexpr int kSeen = 24;

bool differs(SDL_Color a, SDL_Color b) {
  return std::abs(a.r - b.r) > kSeen || std::abs(a.g - b.g) > kSeen || std::abs(a.b - b.b) > kSeen;
}

// Steps the clock a frame at a time from the home screen's first frame until a pixel inside the
// "更多" button (its fill, off its word) stands out from the same ground just below the button
// (the two move together while the screens cross-fade); then taps the button's centre once and
// reports whether the variant picker opened.
::testing::AssertionResult firstTapOnMoreOpensThePicker(DriverSession& client, const std::string& shotName) {
  if (!client.untilScene("HomeScene", 30))
    return ::testing::AssertionFailure() << "no HomeScene\n" << client.stderrText();
  const auto more = client.findByName("moreModes");
  if (!more) return ::testing::AssertionFailure() << "no more-modes button";
  const float x = more->x + 14.0f, inside = more->y + 14.0f, below = more->y - 8.0f;
  int frames = 0;
  for (;; ++frames) {
    if (frames > 180) return ::testing::AssertionFailure() << "the button is not drawn within 3 s";
    const auto now = client.folder() / "now.png";
    if (!client.screenshot(now)) return ::testing::AssertionFailure() << "no screenshot";
    const auto shot = PngImage::load(now);
    if (shot && differs(shot->at(x, inside), shot->at(x, below))) break;
    if (!client.wait(1.0 / 60.0)) return ::testing::AssertionFailure() << "the client stopped";
  }
  if (!client.screenshot(testing::screenshotFolder(client.folder()) / shotName)) {
    return ::testing::AssertionFailure() << "no screenshot";
  }
  if (!client.tap(*more)) return ::testing::AssertionFailure() << "the tap was not sent";
  if (!client.untilScene("ChooseMjModeScene", 2)) {
    return ::testing::AssertionFailure() << "the first tap on 更多, " << frames
                                         << " frames after the home screen showed, "
                                         << "left the client on " << client.scene();
  }
  return ::testing::AssertionSuccess();
}

TEST(MoreFirstTapDrive, TheFirstTapOnMoreAsSoonAsItShowsOpensTheVariantPicker) {
  DriverSession first(std::vector<std::string>{});
  EXPECT_TRUE(firstTapOnMoreOpensThePicker(first, "more_first_seen_first_start.png")) << "first start";
  first.quit();
  DriverSession again(std::vector<std::string>{}, first.writableFolder());
  EXPECT_TRUE(firstTapOnMoreOpensThePicker(again, "more_first_seen_second_start.png")) << "second start";
  again.quit();
}

}  // namespace
}  // namespace mj::hometest
