// The names of the table's voice clips: a tile as a table announces it (with the second clips of
// the one of bamboo, north and green) and the voice folder by the speaker's sex.
#include <gtest/gtest.h>

#include <optional>

#include "app/views/game/heads/GameSpeaker.h"
#include "app/views/game/seat/SeatManagerPlayerLayer.h"

namespace mj {
namespace {

TEST(TableVoiceNamesTest, EveryTileKindHasItsClipAndTheFlowersNone) {
  struct Case {
    int id;
    const char* first;
    const char* second;
  };
  const Case cases[] = {{1, "1w", "1w"},
                        {9, "9w", "9w"},
                        {10, "1tiao", "1tiao2"},
                        {11, "2tiao", "2tiao"},
                        {18, "9tiao", "9tiao"},
                        {19, "1tong", "1tong"},
                        {27, "9tong", "9tong"},
                        {28, "east", "east"},
                        {29, "south", "south"},
                        {30, "west", "west"},
                        {31, "north", "north2"},
                        {32, "red", "red"},
                        {33, "green", "green2"},
                        {34, "white", "white"},
                        {35, "", ""},
                        {42, "", ""},
                        {0, "", ""},
                        {-1, "", ""}};
  for (const auto& c : cases) {
    EXPECT_EQ(tileClipName(c.id, false), c.first) << "tile " << c.id;
    EXPECT_EQ(tileClipName(c.id, true), c.second) << "tile " << c.id << ", second clip";
  }
}

TEST(TableVoiceNamesTest, TheVoiceFollowsTheSpeakersSexAndAnEmptySeatSpeaksAsAMan) {
  const struct {
    std::optional<std::int64_t> sex;
    const char* path;
  } cases[] = {{0, "voice/woman/w_pong.mp3"},
               {1, "voice/man/m_pong.mp3"},
               {std::nullopt, "voice/man/m_pong.mp3"},
               {2, "voice/man/m_pong.mp3"}};
  for (const auto& c : cases) {
    GameSpeaker speaker;
    speaker.setSex(c.sex);
    EXPECT_EQ(speaker.clipPath("pong"), c.path);
  }
}

}  // namespace
}  // namespace mj
