#pragma once
// The table voices, spoken by espeak-ng (Debian package espeak-ng) with its Mandarin voice. The
// program is run directly (no shell): the text goes to its standard input and the WAV it writes
// to standard output is read back.

#include <optional>
#include <string>

#include "Wave.h"

namespace audiogen {

struct SpeechVoice {
  std::string voice = "cmn-latn-pinyin";  // espeak-ng's -v: a language voice and a variant
  int pitch = 50;                         // 0..99
  int speed = 160;                        // words a minute
  int amplitude = 100;
};

// The espeak-ng program: `given` when it names an executable file, else the first "espeak-ng"
// on PATH; nothing when there is none.
std::optional<std::string> findEspeak(const std::string& given);

// The spoken text, trimmed of silence at both ends and normalised; nothing (with `error` set)
// when the program fails or says nothing.
std::optional<Wave> speak(const std::string& program, const SpeechVoice& voice, const std::string& text,
                          std::string& error);

// A WAV file's first channel as samples (8 or 16 bits); a streamed file whose sizes were left
// open is read to its end. Nothing for anything else.
std::optional<Wave> parseWav(const std::string& bytes);

}  // namespace audiogen
