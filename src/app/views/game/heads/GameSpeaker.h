#pragma once
// GameSpeaker: a seat's voice. It plays the clips of the table voices in the voice of its
// player's sex: "voice/woman/w_<name>.<suffix>" for sex 0, "voice/man/m_<name>.<suffix>" for
// any other (so a missing sex gives the male voice). A plain object, not a view; the sound
// plays only while the sound setting is on and the file exists (the audio manager's rule).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace mj {

class GameSpeaker {
 public:
  static std::shared_ptr<GameSpeaker> create() { return std::make_shared<GameSpeaker>(); }

  void setSex(std::optional<std::int64_t> sex) { sex_ = sex; }
  std::optional<std::int64_t> getSex() const { return sex_; }
  // The clip of `name` ("peng", "dingque", ...).
  void speak(std::string_view name) const;
  // The voice of quick phrase `number` ("common<number>"); nothing without a number.
  void speakCommon(std::optional<std::int64_t> number) const;
  // The file of a clip in this speaker's voice.
  std::string clipPath(std::string_view name) const;

 private:
  std::optional<std::int64_t> sex_{};
};

}  // namespace mj
