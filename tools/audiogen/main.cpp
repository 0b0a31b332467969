// audiogen: makes every sound the client plays from the recipes in res/sound-recipes: the
// effects (synthesized: tones, noise, envelopes), the background music (composed loops) and the
// table voices (spoken by espeak-ng), each encoded as Ogg Vorbis under the output resource
// folder with the platform's sound suffix.
//
//   audiogen --recipes RECIPES --res SOURCE_RES --out OUTPUT_RES --suffix SUFFIX [--espeak PATH] [--jobs N]
//
// A file whose recipe (and everything else that shapes it) is unchanged since it was made is
// kept: OUTPUT_RES/.audiogen-cache.json records a fingerprint per file. A file whose recipe is
// gone is removed. Exit status 0 when every file is there, 1 on a bad recipe or a failed file,
// 2 when the voices must be spoken and espeak-ng is not installed.

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "Music.h"
#include "OggVorbis.h"
#include "Speech.h"
#include "Synth.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Part of every fingerprint: raise it when a change here changes what a recipe sounds like.
constexpr const char* kGeneratorVersion = "audiogen-1";
constexpr const char* kCacheName = ".audiogen-cache.json";

struct Job {
  std::string path;         // below the output folder, with the suffix
  std::string fingerprint;  // of everything that shapes the file
  bool spoken = false;      // needs espeak-ng
  // Makes the sound; spoken jobs are given the espeak-ng program.
  std::function<audiogen::Wave(const std::string& espeak)> make;
  float quality = 0.3f;
};

std::optional<json> readJson(const fs::path& file, std::string& error) {
  std::ifstream in(file);
  if (!in) {
    error = "cannot read " + file.string();
    return std::nullopt;
  }
  try {
    return json::parse(in);
  } catch (const json::exception& e) {
    error = file.string() + ": " + e.what();
    return std::nullopt;
  }
}

std::string hex(std::uint64_t v) {
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
  return buf;
}

bool writeFile(const fs::path& target, const std::string& bytes) {
  std::error_code ec;
  fs::create_directories(target.parent_path(), ec);
  const fs::path temp = target.string() + ".part";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return false;
  }
  fs::rename(temp, target, ec);
  return !ec;
}

struct Options {
  fs::path recipes, res, out;
  std::string suffix, espeak;
  int jobs = 4;
};

bool parseArgs(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&](std::string& into) {
      if (i + 1 >= argc) return false;
      into = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--recipes" && value(v)) {
      o.recipes = v;
    } else if (a == "--res" && value(v)) {
      o.res = v;
    } else if (a == "--out" && value(v)) {
      o.out = v;
    } else if (a == "--suffix" && value(v)) {
      o.suffix = v;
    } else if (a == "--espeak" && value(v)) {
      o.espeak = v;
    } else if (a == "--jobs" && value(v)) {
      o.jobs = std::max(1, std::atoi(v.c_str()));
    } else {
      return false;
    }
  }
  return !o.recipes.empty() && !o.res.empty() && !o.out.empty() && !o.suffix.empty() &&
         o.suffix.find_first_of("/.") == std::string::npos;
}

// A name that becomes part of a path: letters, digits and '_' only.
bool plainName(const std::string& name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  });
}
bool plainFolder(const std::string& folder) {
  if (folder.empty() || folder.front() == '/') return false;
  std::stringstream parts(folder);
  std::string part;
  while (std::getline(parts, part, '/')) {
    if (!plainName(part)) return false;
  }
  return true;
}

// The jobs of the three recipe files; false (with `error`) on a bad recipe.
bool planJobs(const Options& o, std::vector<Job>& jobs, std::string& error) {
  const auto effects = readJson(o.recipes / "effects.json", error);
  const auto music = effects ? readJson(o.recipes / "music.json", error) : std::nullopt;
  const auto voices = music ? readJson(o.recipes / "voices.json", error) : std::nullopt;
  if (!voices) return false;
  const std::string dot = "." + o.suffix;
  try {
    const int effectRate = effects->value("rate", 22050);
    const float effectQuality = effects->value("quality", 0.3f);
    const std::string effectFolder = effects->value("folder", "sound");
    for (const auto& [name, recipe] : effects->at("effects").items()) {
      if (!plainName(name) || !plainFolder(effectFolder)) throw std::invalid_argument("bad effect name: " + name);
      Job job;
      job.path = effectFolder + "/" + name + dot;
      job.quality = effectQuality;
      job.fingerprint = std::string(kGeneratorVersion) + "|effect|" + std::to_string(effectRate) + "|" +
                        std::to_string(effectQuality) + "|" + recipe.dump();
      const std::uint64_t seed = audiogen::fingerprint(name);
      json r = recipe;
      job.make = [r, effectRate, seed](const std::string&) { return audiogen::renderEffect(r, effectRate, seed); };
      jobs.push_back(std::move(job));
    }
    const int musicRate = music->value("rate", 22050);
    const float musicQuality = music->value("quality", 0.2f);
    const std::string musicFolder = music->value("folder", "back_music");
    for (const auto& [name, recipe] : music->at("tracks").items()) {
      if (!plainName(name) || !plainFolder(musicFolder)) throw std::invalid_argument("bad track name: " + name);
      audiogen::loopSamples(recipe, musicRate);  // refuses a bad frame now, not in a worker
      Job job;
      job.path = musicFolder + "/" + name + dot;
      job.quality = musicQuality;
      job.fingerprint = std::string(kGeneratorVersion) + "|music|" + std::to_string(musicRate) + "|" +
                        std::to_string(musicQuality) + "|" + recipe.dump();
      json r = recipe;
      job.make = [r, musicRate](const std::string&) { return audiogen::composeLoop(r, musicRate); };
      jobs.push_back(std::move(job));
    }

    // The clips: the named ones, then one per row of the phrase table.
    std::map<std::string, std::string> clips;
    for (const auto& [clip, text] : voices->at("clips").items()) clips[clip] = text.get<std::string>();
    if (voices->contains("phrases")) {
      const json& p = voices->at("phrases");
      const auto table = readJson(o.res / p.at("table").get<std::string>(), error);
      if (!table) return false;
      const std::string prefix = p.at("clip").get<std::string>();
      for (const auto& row : *table) {
        clips[prefix + std::to_string(row.at(p.value("id", "id")).get<long long>())] =
            row.at(p.value("text", "msg")).get<std::string>();
      }
    }
    const float voiceQuality = voices->value("quality", 0.3f);
    for (const auto& [sex, v] : voices->at("voices").items()) {
      const std::string folder = v.at("folder").get<std::string>();
      const std::string prefix = v.value("prefix", "");
      if (!plainFolder(folder) || (!prefix.empty() && !plainName(prefix))) {
        throw std::invalid_argument("bad voice folder: " + folder);
      }
      audiogen::SpeechVoice speech;
      speech.voice = v.value("voice", speech.voice);
      speech.pitch = v.value("pitch", speech.pitch);
      speech.speed = v.value("speed", speech.speed);
      speech.amplitude = v.value("amplitude", speech.amplitude);
      for (const auto& [clip, text] : clips) {
        if (!plainName(clip)) throw std::invalid_argument("bad clip name: " + clip);
        Job job;
        job.path = folder + "/" + prefix + clip + dot;
        job.quality = voiceQuality;
        job.spoken = true;
        job.fingerprint =
            std::string(kGeneratorVersion) + "|voice|" + std::to_string(voiceQuality) + "|" + v.dump() + "|" + text;
        job.make = [speech, text = text](const std::string& espeak) {
          std::string why;
          auto spoken = audiogen::speak(espeak, speech, text, why);
          if (!spoken) throw std::runtime_error(why);
          return std::move(*spoken);
        };
        jobs.push_back(std::move(job));
      }
    }
  } catch (const std::exception& e) {
    error = std::string("bad recipe: ") + e.what();
    return false;
  }
  // Two recipes must not write one file.
  std::map<std::string, int> seen;
  for (const auto& j : jobs) {
    if (++seen[j.path] > 1) {
      error = "two recipes make " + j.path;
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!parseArgs(argc, argv, o)) {
    std::fprintf(stderr,
                 "usage: audiogen --recipes RECIPES --res SOURCE_RES --out OUTPUT_RES --suffix SUFFIX "
                 "[--espeak PATH] [--jobs N]\n");
    return 1;
  }
  std::vector<Job> jobs;
  std::string error;
  if (!planJobs(o, jobs, error)) {
    std::fprintf(stderr, "audiogen: %s\n", error.c_str());
    return 1;
  }

  json cache = json::object();
  {
    std::string ignored;
    if (auto old = readJson(o.out / kCacheName, ignored); old && old->is_object()) cache = *old;
  }
  std::vector<Job*> todo;
  std::size_t kept = 0;
  for (auto& j : jobs) {
    std::error_code ec;
    const bool present = fs::is_regular_file(o.out / j.path, ec);
    const std::string key = hex(audiogen::fingerprint(j.fingerprint));
    if (present && cache.value(j.path, std::string()) == key) {
      ++kept;
    } else {
      todo.push_back(&j);
    }
  }

  const bool mustSpeak = std::any_of(todo.begin(), todo.end(), [](const Job* j) { return j->spoken; });
  std::string espeak;
  if (mustSpeak) {
    const auto found = audiogen::findEspeak(o.espeak);
    if (!found) {
      std::fprintf(stderr,
                   "audiogen: espeak-ng is not installed, so the table voices cannot be made. Install the Debian "
                   "package espeak-ng (scripts/setup does) and build again.\n");
      return 2;
    }
    espeak = *found;
  }

  std::mutex lock;
  std::vector<std::string> failures;
  std::map<std::string, std::string> made;
  std::atomic<std::size_t> next{0};
  auto worker = [&] {
    for (;;) {
      const std::size_t i = next++;
      if (i >= todo.size()) return;
      Job& j = *todo[i];
      try {
        const audiogen::Wave wave = j.make(espeak);
        const std::string bytes = audiogen::encodeOggVorbis(wave, j.quality);
        if (!writeFile(o.out / j.path, bytes)) throw std::runtime_error("cannot write " + (o.out / j.path).string());
        std::lock_guard<std::mutex> guard(lock);
        made[j.path] = hex(audiogen::fingerprint(j.fingerprint));
      } catch (const std::exception& e) {
        std::lock_guard<std::mutex> guard(lock);
        failures.push_back(j.path + ": " + e.what());
      }
    }
  };
  std::vector<std::thread> threads;
  const int count = std::min<int>(o.jobs, static_cast<int>(todo.size()));
  for (int t = 0; t < count; ++t) threads.emplace_back(worker);
  for (auto& t : threads) t.join();

  // The new record: what is still made by a recipe; files of recipes now gone are removed.
  json record = json::object();
  std::uintmax_t bytes = 0;
  for (const auto& j : jobs) {
    std::error_code ec;
    if (auto it = made.find(j.path); it != made.end()) {
      record[j.path] = it->second;
    } else if (cache.contains(j.path) && std::find(todo.begin(), todo.end(), &j) == todo.end()) {
      record[j.path] = cache[j.path];
    }
    bytes += fs::is_regular_file(o.out / j.path, ec) ? fs::file_size(o.out / j.path, ec) : 0;
  }
  for (const auto& item : cache.items()) {
    const std::string path = item.key();
    if (record.contains(path)) continue;
    const bool stillPlanned = std::any_of(jobs.begin(), jobs.end(), [&](const Job& j) { return j.path == path; });
    std::error_code ec;
    if (!stillPlanned && plainFolder(fs::path(path).parent_path().string())) fs::remove(o.out / path, ec);
  }
  if (!writeFile(o.out / kCacheName, record.dump(1))) {
    std::fprintf(stderr, "audiogen: cannot write %s\n", (o.out / kCacheName).string().c_str());
    return 1;
  }
  for (const auto& f : failures) std::fprintf(stderr, "audiogen: %s\n", f.c_str());
  std::printf("audiogen: %zu files, %zu made, %zu kept, %.1f MB\n", jobs.size(), made.size(), kept,
              static_cast<double>(bytes) / (1024.0 * 1024.0));
  return failures.empty() ? 0 : 1;
}
