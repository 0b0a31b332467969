/*
 * Checks the logger mainly by reading back the files it leaves in a folder, and its message
 * formatting and value dumps by calling those functions directly. The fixture fixes the device
 * clock, so that file names and line prefixes can be compared as exact text. Some tests go through
 * the global print, dump and event functions, others build a Logger with switches or limits of
 * their own; both write to the same user data folder. Files are read straight after printing,
 * while the loggers still exist, so a line has to be readable on disk once its call returns.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <limits>

#include "UtilsTestSupport.h"
#include "app/utils/Log.h"
#include "app/utils/StoreSettings.h"

namespace mj {
namespace {

using testing::readFile;

// Cuts at each newline and leaves out whatever follows the last one: "a\nb" gives just "a". A log
// line that lost its newline would therefore be missing from the result and fail the comparison.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t nl = text.find('\n'); nl != std::string::npos; nl = text.find('\n', start)) {
    lines.push_back(text.substr(start, nl - start));
    start = nl + 1;
  }
  return lines;
}

// A file that cannot be read counts as 0 lines, the same as an empty one, so a comparison with a
// positive number also proves that the file exists.
std::size_t countLines(const std::string& path) {
  auto text = readFile(path);
  return text ? static_cast<std::size_t>(std::count(text->begin(), text->end(), '\n')) : 0;
}

// Sorted because a directory iterator promises no order. The order is by bytes, in which '.' comes
// before '_', so "app_20171230.txt.bak" precedes "app_20171230_0000_00.txt" in the expected lists.
std::vector<std::string> filesIn(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class LogTest : public ::testing::Test {
 protected:
  // 1514736000 is midnight of 2018-01-01 at UTC+8; the rest adds 1 h, 2 min and 3 s. The clock
  // stands still unless a test moves it, so files opened in one test compete for the same name.
  LogTest() { env.deviceNow = 1514736000 + 3600 + 2 * 60 + 3; }  // 2018-01-01 01:02:03 UTC+8
  std::string appLog() const { return env.dir.file("app_20180101_0102_03.txt"); }
  testing::StoreEnvironment env;
};

TEST(LogFormat, AppliesConversionsToTypedArguments) {
  using log::Arg;
  const Value v = Value::map({{"a", 1}});
  struct Case {
    const char* format;
    std::vector<Arg> args;
    const char* expected;
  };
  const std::string text = "txt";
  // A conversion that does not fit its argument still uses it up: in "%d %s" with "abc" and "x",
  // the first stays as text and "x" goes to %s. Width, zero fill and left alignment act as in
  // printf, so "%-4d" turns 7 into "7   ". The largest 64-bit unsigned value must print in full
  // under %d too, not as -1.
  const Case cases[] = {
      {"n=%d", {3}, "n=3"},
      {"%5d|%-4d|%03d", {42, 7, 5}, "   42|7   |005"},
      {"%s and %s", {"a", text}, "a and txt"},
      {"%.2f %g %e", {3.14159, 0.5, 1500.0}, "3.14 0.5 1.500000e+03"},
      {"%x %X %o %c", {255, 255, 8, 65}, "ff FF 10 A"},
      {"%s %s %s", {true, 2.5, v}, "true 2.5 {\"a\":1}"},
      {"%d", {"12"}, "12"},  // a numeric text reads as its number
      {"%q", {"say \"hi\"\n"}, "\"say \\\"hi\\\"\\n\""},
      {"100%% done", {1}, "100% done"},
      {"%lld %lu %hd", {1, 2u, 3}, "1 2 3"},  // length modifiers are ignored
      {"%u", {std::numeric_limits<std::uint64_t>::max()}, "18446744073709551615"},
      {"%d", {std::numeric_limits<std::uint64_t>::max()}, "18446744073709551615"},
      // Conversions that cannot be honoured stay as written; arguments are not misread.
      {"%d %s", {"abc", "x"}, "%d x"},
      {"%d", {2.5}, "%d"},
      {"%s %s", {"only one"}, "only one %s"},
      {"%999d", {1}, "%999d"},
      {"%n%p", {1, 2}, "%n%p"},
      {"trailing %", {1}, "trailing %"},
      {"%.1s|%5s|%-5s|", {"abc", "ab", "ab"}, "a|   ab|ab   |"},
  };
  for (const Case& c : cases) { EXPECT_EQ(log::formatMessage(c.format, c.args), c.expected) << c.format; }
}

TEST_F(LogTest, FamiliesWriteTaggedLinesAndKeepAPercentWithoutValues) {
  // With no values the text must not go through formatting: "% s" is itself a printf conversion
  // with a space flag, so "100% sure" could lose part of its text.
  print_app("100% sure");
  print_app("count %d", 3);
  printInfo("info %s", "line");
  print_http("http");
  print_socket("socket");
  print_manager("manager");
  print_st("st");
  // 0.25 is exact in binary and lies halfway between 0.2 and 0.3; the tie goes to the even digit,
  // hence "0.2" in the expected line.
  print_ai("ai %.1f", 0.25);
  const std::vector<std::string> expected = {
      "[01:02:03 APP] 100% sure", "[01:02:03 APP] count 3",     "[01:02:03 INFO] info line", "[01:02:03 HTTP] http",
      "[01:02:03 SOCKET] socket", "[01:02:03 MANAGER] manager", "[01:02:03 ST] st",          "[01:02:03 AI] ai 0.2",
  };
  auto text = readFile(appLog());
  ASSERT_TRUE(text) << "no file " << appLog();
  // Compares the order as well: the families share one file, in the order of the calls, and differ
  // by their tag alone.
  EXPECT_EQ(linesOf(*text), expected);
  // Nothing else: the events have their own file, which is not opened by print lines.
  EXPECT_EQ(filesIn(env.dir.path()), std::vector<std::string>{"app_20180101_0102_03.txt"});
}

TEST_F(LogTest, TheTimeTextIsUtc8WhateverTheDeviceZone) {
  // This zone is 8 hours behind UTC in winter. Time 0 would read 16:00 on 31 December 1969 there,
  // while UTC+8 gives 08:00 on 1 January 1970, so a mix-up shows in both the file name and the
  // line.
  testing::ScopedTimeZone tz("PST8PDT,M3.2.0,M11.1.0");
  RZTime::resetForTests();
  env.deviceNow = 0;
  print_app("epoch");
  auto text = readFile(env.dir.file("app_19700101_0800_00.txt"));
  ASSERT_TRUE(text);
  EXPECT_EQ(*text, "[08:00:00 APP] epoch\n");
}

TEST_F(LogTest, TheLineAfterTheLimitOpensANewFile) {
  for (std::size_t i = 0; i < log::Logger::kLinesPerFile; ++i) printInfo("x");
  // The full file is still the current one here. Rolling over is put off until another line
  // arrives, so no empty file is left behind when printing stops exactly at the limit.
  EXPECT_EQ(countLines(appLog()), log::Logger::kLinesPerFile);
  printInfo("first of the second file");
  EXPECT_EQ(countLines(appLog()), log::Logger::kLinesPerFile);
  // Opened in the same second: a counter keeps it from appending to the first file.
  const std::string second = env.dir.file("app_20180101_0102_03_2.txt");
  EXPECT_EQ(readFile(second), "[01:02:03 INFO] first of the second file\n");

  // In a later second the file is named after that second.
  for (std::size_t i = 1; i < log::Logger::kLinesPerFile; ++i) printInfo("y");
  // The second file is full now: its first line came before the loop, which therefore starts at 1
  // and adds kLinesPerFile - 1 more. With the clock moved on, the next name is free and needs no
  // counter.
  env.deviceNow += 1;
  printInfo("third");
  EXPECT_EQ(countLines(second), log::Logger::kLinesPerFile);
  EXPECT_EQ(readFile(env.dir.file("app_20180101_0102_04.txt")), "[01:02:04 INFO] third\n");
}

TEST_F(LogTest, AFileRollsOverAtItsByteBoundAndOnlyTheNewestFilesOfItsKindStay) {
  namespace fs = std::filesystem;
  // Files of earlier runs, the oldest written longest ago, and files of other names.
  const auto writtenDaysAgo = [&](const std::string& name, int days) {
    testing::writeFile(env.dir.file(name), "old\n");
    // Backdates the file, since all of these are really created within moments of each other and
    // their write times would not tell old from new.
    fs::last_write_time(env.dir.file(name), fs::file_time_type::clock::now() - std::chrono::hours(24 * days));
  };
  writtenDaysAgo("app_20171230_0000_00.txt", 3);
  writtenDaysAgo("app_20171231_0000_00.txt", 2);
  writtenDaysAgo("zn_20171231_0000_00.txt", 2);
  // These two are the oldest files of all and begin like log files, yet lack the full name
  // pattern. They would be among the first to go if old files were picked by prefix alone.
  writtenDaysAgo("app_notes.txt", 9);
  writtenDaysAgo("app_20171230.txt.bak", 9);

  // "[01:02:03 INFO] line N\n" is 24 bytes: two lines to a file of 50, the third rolls over.
  log::Logger bounded(log::Switches::allOn(), log::Limits{.filesKept = 3, .bytesPerFile = 50});
  // The new file makes three of its kind together with the two earlier ones, which is exactly
  // filesKept, so nothing is removed yet.
  bounded.print(log::Family::Info, "line 1");
  EXPECT_EQ(filesIn(env.dir.path()),
            (std::vector<std::string>{"app_20171230.txt.bak", "app_20171230_0000_00.txt", "app_20171231_0000_00.txt",
                                      "app_20180101_0102_03.txt", "app_notes.txt", "zn_20171231_0000_00.txt"}));
  for (int i = 2; i <= 7; ++i) bounded.print(log::Family::Info, "line " + std::to_string(i));
  // Four files of this run (the counter keeps their names apart within one second), of which the
  // three newest stay; other names and the other kind are left alone.
  EXPECT_EQ(
      filesIn(env.dir.path()),
      (std::vector<std::string>{"app_20171230.txt.bak", "app_20180101_0102_03_2.txt", "app_20180101_0102_03_3.txt",
                                "app_20180101_0102_03_4.txt", "app_notes.txt", "zn_20171231_0000_00.txt"}));
  EXPECT_EQ(readFile(env.dir.file("app_20180101_0102_03_3.txt")), "[01:02:03 INFO] line 5\n[01:02:03 INFO] line 6\n");
  EXPECT_EQ(readFile(env.dir.file("app_20180101_0102_03_4.txt")), "[01:02:03 INFO] line 7\n");

  // A line longer than the bound has a file of its own.
  bounded.print(log::Family::Info, std::string(80, 'x'));
  // The line has 97 bytes with its prefix and newline, more than any file may hold. It is written
  // whole to a new file instead of being cut or dropped, so the byte bound can be exceeded by a
  // single long line.
  EXPECT_EQ(countLines(env.dir.file("app_20180101_0102_03_5.txt")), 1u);
}

TEST_F(LogTest, TheBoundsComeFromTheEnvironmentWhenItGivesPositiveNumbers) {
  struct Case {
    const char* files;
    const char* bytes;
    std::size_t filesKept;
    std::uint64_t bytesPerFile;
  };
  // Compared with the defaults themselves instead of written numbers, so a change of the defaults
  // does not break the test.
  const log::Limits defaults;
  // Zero, negative numbers and text fall back to the default. "12k" must not be read as 12, so the
  // whole text has to be a number.
  const Case cases[] = {
      {nullptr, nullptr, defaults.filesKept, defaults.bytesPerFile},
      {"3", "4096", 3, 4096},
      {"0", "-5", defaults.filesKept, defaults.bytesPerFile},
      {"two", "12k", defaults.filesKept, defaults.bytesPerFile},
  };
  for (const Case& c : cases) {
    // A null pointer means the variable is unset; it is replaced by "-" here because a std::string
    // must not be built from null.
    SCOPED_TRACE(std::string(c.files ? c.files : "-") + " " + (c.bytes ? c.bytes : "-"));
    if (c.files) ::setenv("MJ_LOG_FILES_KEPT", c.files, 1);
    else ::unsetenv("MJ_LOG_FILES_KEPT");
    if (c.bytes) ::setenv("MJ_LOG_FILE_BYTES", c.bytes, 1);
    else ::unsetenv("MJ_LOG_FILE_BYTES");
    // Read after the variables are set for each row, so a result remembered from an earlier call
    // would fail from the second row on.
    const log::Limits limits = log::Limits::fromEnvironment();
    EXPECT_EQ(limits.filesKept, c.filesKept);
    EXPECT_EQ(limits.bytesPerFile, c.bytesPerFile);
  }
  ::unsetenv("MJ_LOG_FILES_KEPT");
  ::unsetenv("MJ_LOG_FILE_BYTES");
}

TEST_F(LogTest, WithoutAUserDataFolderLinesAreDropped) {
  setUserDataSavePath("");
  print_app("nowhere");
  dump(Value::map({{"a", 1}}));
  printEvent("event");
  setUserDataSavePath(env.dir.path());
  print_app("somewhere");
  // The whole file is compared: the earlier line was dropped, not held back until a folder was
  // set, and the logger takes up the new folder without being rebuilt.
  EXPECT_EQ(readFile(appLog()), "[01:02:03 APP] somewhere\n");
}

TEST_F(LogTest, SwitchedOffFamiliesWriteNothingAnywhere) {
  // The switches of a release build: nothing is written by any family, dump or event.
  log::Logger quiet(log::Switches{});
  // Goes through the families by index, so one added to the enum is covered as soon as
  // kFamilyCount grows with it.
  for (std::size_t f = 0; f < log::kFamilyCount; ++f) quiet.print(static_cast<log::Family>(f), "line");
  quiet.event("event");
  log::Switches filesOff = log::Switches::allOn();
  // This switch also stops events, although they have a file of their own, and it outranks the
  // family switches, which all stay on here.
  filesOff.appLogFile = false;
  log::Logger noFiles(filesOff);
  noFiles.print(log::Family::App, "line");
  noFiles.dump(Value::map({{"a", 1}}), "v", 3, "here");
  noFiles.event("event");
  EXPECT_TRUE(filesIn(env.dir.path()).empty());

  // One family off, the others on.
  log::Switches noHttp = log::Switches::allOn();
  // The array is indexed by the enum's value. The switches are set before the Logger is built from
  // them.
  noHttp.family[static_cast<std::size_t>(log::Family::Http)] = false;
  log::Logger partial(noHttp);
  partial.print(log::Family::Http, "hidden");
  partial.print(log::Family::Socket, "shown");
  EXPECT_EQ(readFile(appLog()), "[01:02:03 SOCKET] shown\n");
}

TEST_F(LogTest, EventsGoToTheirOwnFileWithoutTimeOrTag) {
  // The time at the front is part of the caller's text. The logger adds nothing of its own but the
  // newline, so the fields stay as the caller separated them.
  printEvent("01:02:03;%d;%d;%s", 17, 5000, "label");
  printEvent("second");
  EXPECT_EQ(readFile(env.dir.file("zn_20180101_0102_03.txt")), "01:02:03;17;5000;label\nsecond\n");
  EXPECT_FALSE(std::filesystem::exists(appLog()));
}

TEST(LogDump, ShowsNestedTablesKeyByKey) {
  const Value player = Value::map({
      {"name", "Li"},
      {"gold", 1200},
      {"vip", true},
      {"items", Value::list({101, "x"})},
      {"deep", Value::map({{"a", Value::map({{"b", Value::map({{"c", 1}})}})}})},
  });
  // Keys come out sorted, not in the order written above, and list entries get unquoted indexes
  // from 0. Plain values are padded so that their equals signs line up, whereas the line that
  // opens a table has no padding.
  const std::vector<std::string> expected = {
      R"(- "<var>" = {)",
      R"(-     "deep" = {)",
      R"(-         "a" = {)",
      R"(-             "b" = *MAX NESTING*)",
      R"(-         })",
      R"(-     })",
      R"(-     "gold"  = 1200)",
      R"(-     "items" = {)",
      R"(-         0 = 101)",
      R"(-         1 = "x")",
      R"(-     })",
      R"(-     "name"  = "Li")",
      R"(-     "vip"   = true)",
      R"(- })",
  };
  // The limit counts the outermost table as level 1: "deep" is level 2, "a" level 3, and "b" would
  // be level 4, so a marker takes its place.
  EXPECT_EQ(log::dumpLines(player, "<var>", 3), expected);
  EXPECT_EQ(log::dumpLines(Value(5), "count", 3), std::vector<std::string>{R"(- "count" = 5)"});
  EXPECT_EQ(log::dumpLines(Value("t"), "<var>", 3), std::vector<std::string>{R"(- "<var>" = "t")"});
}

TEST(LogDump, ExactLinesAndTheNestingLimit) {
  // "e" is empty and at level 4. With a limit of 3 it gets the marker all the same, because the
  // depth decides and not whether there is anything inside to show.
  const Value v = Value::map({{"ab", 1}, {"c", Value::map({{"d", Value::map({{"e", Value::map()}})}})}});
  const std::vector<std::string> expected = {
      R"(- "v" = {)",
      R"(-     "ab" = 1)",
      R"(-     "c" = {)",
      R"(-         "d" = {)",
      R"(-             "e" = *MAX NESTING*)",
      R"(-         })",
      R"(-     })",
      R"(- })",
  };
  EXPECT_EQ(log::dumpLines(v, "v", 3), expected);
  // With room for one more level the empty table is shown.
  const auto deeper = log::dumpLines(v, "v", 4);
  // Index 4 follows the opening lines of "v", "c" and "d" and the line of "ab". An empty table
  // still takes two lines, one to open and one to close.
  EXPECT_EQ(deeper[4], R"(-             "e" = {)");
  EXPECT_EQ(deeper[5], R"(-             })");
  // Keys are padded to the longest quoted key of their table.
  const auto padded = log::dumpLines(Value::map({{"a", 1}, {"long", 2}}), "p", 3);
  // "a" with its quotes has 3 characters and "long" has 6, so three spaces of padding come before
  // the usual one.
  EXPECT_EQ(padded[1], R"(-     "a"    = 1)");
  EXPECT_EQ(padded[2], R"(-     "long" = 2)");
}

TEST_F(LogTest, SecretsNeverReachAFile) {
  // Covers two ways of hiding. Values under "password", "token" and "loginToken" are hidden
  // because of their key, even a whole table as under "loginToken". "note" is an ordinary key, so
  // its value has to be recognised by its content.
  const Value account = Value::map({
      {"uid", 7},
      {"password", "hunter2"},
      {"token", "tok-abc"},
      {"nested",
       Value::map({{"loginToken", Value::map({{"raw", "tok-def"}})}, {"note", std::string(store::kDataSecretKey)}})},
  });
  // The dump call must stay on the very next line: its own line number is written to the log and
  // compared below. Even a comment put between the two would make the numbers differ.
  const int dumpLine = __LINE__ + 1;
  dump(account, "account");
  print_app("signing with %s", std::string(store::kDataSecretKey));
  print_http(std::string("key=") + std::string(store::kDataXXTEAKey));
  // Has to come before the lines that contain this text, since a line already written to the file
  // is not gone over again.
  log::addSecret("salt-0123456789");
  printInfo("salt-0123456789 in a line");
  printEvent("event salt-0123456789");

  const std::string text = *readFile(appLog());
  const std::string events = *readFile(env.dir.file("zn_20180101_0102_03.txt"));
  const std::vector<std::string> secrets = {
      "hunter2",        "tok-abc", "tok-def", std::string(store::kDataSecretKey), std::string(store::kDataXXTEAKey),
      "salt-0123456789"};
  // Searches both files for each secret, because print lines and events end up in different files
  // and hiding in one proves nothing about the other.
  for (const std::string& secret : secrets) {
    EXPECT_EQ(text.find(secret), std::string::npos) << secret;
    EXPECT_EQ(events.find(secret), std::string::npos) << secret;
  }
  // The remaining checks make sure that something was written at all; the searches above would
  // also pass on an empty log. Hiding by key leaves *REDACTED* in place of the value.
  EXPECT_NE(text.find(R"("password" = *REDACTED*)"), std::string::npos);
  EXPECT_NE(text.find(R"("loginToken" = *REDACTED*)"), std::string::npos);
  // An ordinary value stays readable. The six spaces come from padding "uid" to the width of
  // "password", so the hidden entry still counts for the alignment.
  EXPECT_NE(text.find(R"("uid"      = 7)"), std::string::npos);
  EXPECT_NE(text.find("dump from: tests/app/utils/LogTest.cpp:" + std::to_string(dumpLine) + "\n"), std::string::npos)
      << text;
  // A secret found inside a line is replaced by *** and the text around it is kept, unlike the
  // marker used for a hidden key.
  EXPECT_NE(text.find("signing with ***"), std::string::npos);
}

}  // namespace
}  // namespace mj
