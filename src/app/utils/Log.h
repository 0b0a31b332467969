#pragma once
// Logging by area. Seven print families (app, info, HTTP, socket, manager, statistics, AI), their
// table dumps, `dump` and the statistics event line `printEvent`.
//
// A release build (MJ_RELEASE) compiles every family to an empty inline function: nothing is
// formatted and nothing is written. A debug build writes every line, time-stamped and tagged, to
// "app_<time>.txt" in the user-data folder (a new file after 500000 lines, or sooner when the
// file reaches its byte bound) and nothing to the console; `printEvent` writes to
// "zn_<time>.txt". Opening a file removes the oldest files of its kind beyond the number kept, so
// the logs of a device that plays for months stay bounded. A line written before the user-data
// folder is known is dropped.
//
// No secret reaches a file: the store cipher key and secret (and any text given to addSecret)
// are scrubbed from every line, and a dump shows the values of keys naming a password, token or
// secret as *REDACTED*.
//
// A print family takes (format, values...): with no values the format is the message as it
// stands (a "%" stays), otherwise it is applied printf-style (see LogFormat.h).

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/configs/BuildFlags.h"
#include "app/utils/LogFormat.h"

namespace mj {
class Value;
}  // namespace mj

namespace mj::log {

// The build configuration's release switch, under the name the logging code reads.
inline constexpr bool kIsReleaseBuild = kIsRelease;

enum class Family : std::uint8_t { App, Info, Http, Socket, Manager, St, Ai };
inline constexpr std::size_t kFamilyCount = 7;
std::string_view tag(Family family);

// The build switches of logging: one per family and whether lines go to files.
struct Switches {
  bool family[kFamilyCount] = {};
  bool appLogFile = false;

  bool on(Family f) const { return family[static_cast<std::size_t>(f)]; }
  // Every switch on in a debug build, every switch off in a release build.
  static Switches fromBuild();
  static Switches allOn();
};

// How much the log files may hold: per kind ("app_", "zn_") the number of files kept in the
// folder, the file being written included, and the bytes after which a file rolls over (a file
// of long lines would otherwise grow without end before its line count rolls it).
struct Limits {
  std::size_t filesKept = 8;
  std::uint64_t bytesPerFile = std::uint64_t{16} << 20;
  // These defaults, or the numbers MJ_LOG_FILES_KEPT and MJ_LOG_FILE_BYTES give (for a person or
  // a test to see the bounds at work without writing 16 MiB); a number that is not positive
  // keeps the default.
  static Limits fromEnvironment();
};

// The writer behind the families: the two log files with their line counters.
class Logger {
 public:
  static constexpr std::size_t kLinesPerFile = 500000;

  explicit Logger(Switches switches, Limits limits = {}) : switches_(switches), limits_(limits) {}
  Logger(const Logger&) = delete;
  Logger& operator=(const Logger&) = delete;

  const Switches& switches() const { return switches_; }
  // One line "[HH:MM:SS TAG] message" when the family is on.
  void print(Family family, std::string_view message);
  // The dump of `value` as APP lines; `location` is the caller's file and line.
  void dump(const Value& value, std::string_view description, int nesting, std::string_view location);
  // One line of the statistics event file, as it stands.
  void event(std::string_view message);
  // Closes both files (the next line opens a new one).
  void close();

 private:
  struct File {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> handle{nullptr, &std::fclose};
    std::size_t lines = 0;
    std::uint64_t bytes = 0;
    // The time stamp of the last file opened and how many files carried it.
    std::string lastBase;
    int sameBaseCount = 0;
  };
  std::FILE* fileFor(File& file, std::string_view prefix, std::size_t lineBytes);
  // Removes the oldest files of the kind `prefix` beyond the number kept; never `current`.
  void pruneOldFiles(std::string_view prefix, const std::string& current) const;
  void writeLine(File& file, std::string_view prefix, std::string_view text);
  const std::string& timeText();

  Switches switches_;
  Limits limits_;
  File app_;
  File events_;
  std::int64_t timeTextSecond_ = INT64_MIN;
  std::string timeText_;
};

// The process's logger, with the build's switches, made when first used.
Logger& logger();
// Closes the process logger's files and forgets their counters (tests only).
void resetForTests();

// Texts that must never reach a log file (the HTTP signing salt, a session token, ...).
void addSecret(std::string secret);
// `text` with every registered secret replaced by "***".
std::string scrubbed(std::string_view text);

// The lines of a dump, without writing them (the form of Logger::dump).
std::vector<std::string> dumpLines(const Value& value, std::string_view description, int nesting);

// What `printError` writes to the console (standard error), scrubbed like the log lines.
void consoleError(std::string_view message);

// Hears every line the log files and the console get, scrubbed, whether or not a file is open
// (the driver hands them to its `log` command). An empty function removes the tap.
using LineTap = std::function<void(std::string_view line)>;
void setLineTap(LineTap tap);

}  // namespace mj::log

namespace mj {

// "file:line" of a call, the file trimmed to its path below src/ or tests/. Dumps take their
// caller's place through __builtin_FILE / __builtin_LINE default arguments, which GCC and Clang
// both evaluate at the call.
std::string locationText(const char* file, int line);

#if defined(MJ_RELEASE) && MJ_RELEASE
#define MJ_LOG_PRINT_FAMILY(name, family) \
  inline void name(std::string_view) {}   \
  template <typename... A>                \
  requires(sizeof...(A) > 0) inline void name(std::string_view, const A&...) {}
#define MJ_LOG_DUMP_FAMILY(name, family)                                                              \
  inline void name(const Value&, std::string_view = "<var>", int = 3, const char* = __builtin_FILE(), \
                   int = __builtin_LINE()) {}
#else
#define MJ_LOG_PRINT_FAMILY(name, family)                                                    \
  inline void name(std::string_view message) {                                               \
    ::mj::log::Logger& l = ::mj::log::logger();                                              \
    if (l.switches().on(family)) l.print(family, message);                                   \
  }                                                                                          \
  template <typename... A>                                                                   \
  requires(sizeof...(A) > 0) inline void name(std::string_view format, const A&... values) { \
    ::mj::log::Logger& l = ::mj::log::logger();                                              \
    if (!l.switches().on(family)) return;                                                    \
    const ::mj::log::Arg args[] = {::mj::log::Arg(values)...};                               \
    l.print(family, ::mj::log::formatMessage(format, args));                                 \
  }
#define MJ_LOG_DUMP_FAMILY(name, family)                                                        \
  inline void name(const Value& value, std::string_view description = "<var>", int nesting = 3, \
                   const char* file = __builtin_FILE(), int line = __builtin_LINE()) {          \
    ::mj::log::Logger& l = ::mj::log::logger();                                                 \
    if (l.switches().on(family)) l.dump(value, description, nesting, locationText(file, line)); \
  }
#endif

MJ_LOG_PRINT_FAMILY(print_app, ::mj::log::Family::App)
MJ_LOG_PRINT_FAMILY(printInfo, ::mj::log::Family::Info)
MJ_LOG_PRINT_FAMILY(print_http, ::mj::log::Family::Http)
MJ_LOG_PRINT_FAMILY(print_socket, ::mj::log::Family::Socket)
MJ_LOG_PRINT_FAMILY(print_manager, ::mj::log::Family::Manager)
MJ_LOG_PRINT_FAMILY(print_st, ::mj::log::Family::St)
MJ_LOG_PRINT_FAMILY(print_ai, ::mj::log::Family::Ai)

MJ_LOG_DUMP_FAMILY(dump_app, ::mj::log::Family::App)
MJ_LOG_DUMP_FAMILY(dump_http, ::mj::log::Family::Http)
MJ_LOG_DUMP_FAMILY(dump_socket, ::mj::log::Family::Socket)
MJ_LOG_DUMP_FAMILY(dump_manager, ::mj::log::Family::Manager)
MJ_LOG_DUMP_FAMILY(dump_st, ::mj::log::Family::St)
MJ_LOG_DUMP_FAMILY(dump_ai, ::mj::log::Family::Ai)

#undef MJ_LOG_PRINT_FAMILY
#undef MJ_LOG_DUMP_FAMILY

#if defined(MJ_RELEASE) && MJ_RELEASE
inline void dump(const Value&, std::string_view = "<var>", int = 3, const char* = __builtin_FILE(),
                 int = __builtin_LINE()) {}
inline void printEvent(std::string_view) {}
template <typename... A>
requires(sizeof...(A) > 0) inline void printEvent(std::string_view, const A&...) {}
#else
// The table dump of every debug build, whatever the family switches.
inline void dump(const Value& value, std::string_view description = "<var>", int nesting = 3,
                 const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
  log::logger().dump(value, description, nesting, locationText(file, line));
}
inline void printEvent(std::string_view message) { log::logger().event(message); }
template <typename... A>
requires(sizeof...(A) > 0) inline void printEvent(std::string_view format, const A&... values) {
  const log::Arg args[] = {log::Arg(values)...};
  log::logger().event(log::formatMessage(format, args));
}
#endif

// Console error lines of the platform (not part of the log files): refused input, failed loads.
inline void printError(std::string_view message) { log::consoleError(message); }
template <typename... A>
requires(sizeof...(A) > 0) inline void printError(std::string_view format, const A&... values) {
  const log::Arg args[] = {log::Arg(values)...};
  log::consoleError(log::formatMessage(format, args));
}

}  // namespace mj
