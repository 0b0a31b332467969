#include "Speech.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace audiogen {
namespace {

std::uint32_t le32(const std::string& b, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}
std::uint16_t le16(const std::string& b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}

bool isExecutable(const std::string& path) {
  struct stat st {};
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::optional<std::string> findEspeak(const std::string& given) {
  if (isExecutable(given)) return given;
  const char* path = std::getenv("PATH");
  if (!path) return std::nullopt;
  std::string all = path;
  std::size_t start = 0;
  while (start <= all.size()) {
    const std::size_t end = std::min(all.find(':', start), all.size());
    const std::string folder = all.substr(start, end - start);
    if (!folder.empty() && isExecutable(folder + "/espeak-ng")) return folder + "/espeak-ng";
    start = end + 1;
  }
  return std::nullopt;
}

std::optional<Wave> parseWav(const std::string& b) {
  if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return std::nullopt;
  int rate = 0, channels = 0, bits = 0;
  std::size_t at = 12;
  while (at + 8 <= b.size()) {
    const std::string id = b.substr(at, 4);
    const std::uint32_t size = le32(b, at + 4);
    const std::size_t body = at + 8;
    if (id == "fmt ") {
      if (body + 16 > b.size()) return std::nullopt;
      if (le16(b, body) != 1) return std::nullopt;  // PCM only
      channels = le16(b, body + 2);
      rate = static_cast<int>(le32(b, body + 4));
      bits = le16(b, body + 14);
    } else if (id == "data") {
      if (rate <= 0 || channels <= 0 || (bits != 8 && bits != 16)) return std::nullopt;
      // A streamed file leaves its size open (0 or all ones): read to the end.
      const std::size_t end = size == 0 || body + size > b.size() ? b.size() : body + size;
      const std::size_t frame = static_cast<std::size_t>(channels) * static_cast<std::size_t>(bits / 8);
      Wave wave;
      wave.rate = rate;
      for (std::size_t p = body; p + frame <= end; p += frame) {
        const float s = bits == 16 ? static_cast<float>(static_cast<std::int16_t>(le16(b, p))) / 32768.0f
                                   : (static_cast<float>(static_cast<unsigned char>(b[p])) - 128.0f) / 128.0f;
        wave.samples.push_back(s);
      }
      return wave;
    }
    at = body + size + (size & 1u);
  }
  return std::nullopt;
}

std::optional<Wave> speak(const std::string& program, const SpeechVoice& voice, const std::string& text,
                          std::string& error) {
  // The pipes close on exec: the voices are spoken on several threads at once, and a program
  // forked on one thread must not inherit another's pipe ends. A program that kept another's
  // input open would keep it from ever seeing the end of its text, and the two would wait on
  // each other for good (dup2 below gives the child its own ends without the flag).
  int input[2] = {-1, -1}, output[2] = {-1, -1};
  if (::pipe2(input, O_CLOEXEC) != 0 || ::pipe2(output, O_CLOEXEC) != 0) {
    error = std::string("pipe: ") + std::strerror(errno);
    for (int fd : {input[0], input[1], output[0], output[1]}) {
      if (fd >= 0) ::close(fd);
    }
    return std::nullopt;
  }
  const std::string pitch = std::to_string(voice.pitch), speed = std::to_string(voice.speed),
                    amplitude = std::to_string(voice.amplitude);
  std::vector<const char*> argv{program.c_str(), "-v", voice.voice.c_str(), "-p",      pitch.c_str(), "-s",
                                speed.c_str(),   "-a", amplitude.c_str(),   "--stdin", "--stdout",    nullptr};
  const pid_t child = ::fork();
  if (child < 0) {
    error = std::string("fork: ") + std::strerror(errno);
    for (int fd : {input[0], input[1], output[0], output[1]}) ::close(fd);
    return std::nullopt;
  }
  if (child == 0) {
    ::dup2(input[0], STDIN_FILENO);
    ::dup2(output[1], STDOUT_FILENO);
    // The program's complaints about a missing sound device are of no use here.
    const int devnull = ::open("/dev/null", O_WRONLY);
    if (devnull >= 0) ::dup2(devnull, STDERR_FILENO);
    for (int fd : {input[0], input[1], output[0], output[1]}) ::close(fd);
    ::execv(program.c_str(), const_cast<char* const*>(argv.data()));
    ::_exit(127);
  }
  ::close(input[0]);
  ::close(output[1]);
  // The text is a few dozen bytes: it fits the pipe, so writing it all first cannot block.
  const std::string line = text + "\n";
  std::size_t written = 0;
  while (written < line.size()) {
    const ssize_t n = ::write(input[1], line.data() + written, line.size() - written);
    if (n <= 0) break;
    written += static_cast<std::size_t>(n);
  }
  ::close(input[1]);
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(output[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(output[0]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {}
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    error = program + " failed (status " + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) + ")";
    return std::nullopt;
  }
  auto wave = parseWav(bytes);
  if (!wave) {
    error = program + " wrote no WAV";
    return std::nullopt;
  }
  wave->trimSilence(0.01f, 0.03);
  if (wave->peak() < 0.02f || wave->seconds() < 0.1) {
    error = program + " said nothing for \"" + text + "\" with voice " + voice.voice +
            " (is its Mandarin voice installed?)";
    return std::nullopt;
  }
  wave->normalize(0.9f);
  wave->fadeEnds(0.01, 0.03);
  return wave;
}

}  // namespace audiogen
