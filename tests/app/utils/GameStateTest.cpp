/*
 * Exercises GameState, which keeps a table of values in one enciphered file, optionally signed
 * with a secret, with a last good copy beside it. Most tests save or write bytes by hand, then
 * load through a new object, so the result comes from disk and not from memory. Damage is judged
 * by the load's error code, by which files exist afterwards and by what StoreLossNotice has noted.
 * Delayed saves run on the test environment's scheduler, whose clock moves when a test advances
 * it, and a counting writer stands in where writes must be counted or made to fail.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "UtilsTestSupport.h"
#include "app/utils/GameState.h"
#include "app/utils/StoreLossNotice.h"
#include "platform/crypto/Md5.h"
#include "platform/crypto/Xxtea.h"

namespace mj {
namespace {

using testing::readFile;
using testing::writeFile;

// The hand-made files and store() share this key and secret, so a file built by hand is accepted
// unless a case changes something in it.
constexpr std::string_view kKey = "test-cipher-key!";
constexpr std::string_view kSecret = "test-store-secret";

// Builds a state file independently of GameState: prefix + outer JSON written by hand.
std::string handMadeFile(const std::string& outerJson, std::string_view prefix = "rz_sign") {
  return xxteaEncrypt(std::string(prefix) + outerJson, kKey);
}

// The outer object for values whose JSON text is `s`, with `s` escaped as the test writes it.
std::string outerFor(const std::string& s, const std::string& escapedS) {
  // The digest covers the unescaped text followed by the secret, while the file holds the escaped
  // form. Both arguments must stand for the same text, or the load fails on the digest.
  return "{\"s\":\"" + escapedS + "\",\"h\":\"" + md5Hex(s + std::string(kSecret)) + "\"}";
}

class GameStateTest : public ::testing::Test {
 protected:
  // Each call makes a separate GameState for the file, so store()->load() shows what is on disk.
  // Passing nullopt as the secret selects the unsigned mode.
  std::shared_ptr<GameState> store(const std::string& name = "state.data",
                                   std::optional<std::string> secret = std::string(kSecret)) {
    return GameState::create(kKey, env.dir.file(name), std::move(secret));
  }
  testing::StoreEnvironment env;
};

TEST_F(GameStateTest, RoundTripsValuesAndWritesTheSignedFormat) {
  // The large integer is 2^53 + 1, which a double cannot hold exactly, so it comes back equal only
  // if integers are kept apart from doubles. The quotes and backslashes are escaped twice, once in
  // the inner JSON and again when that text becomes the string "s".
  const Value cases[] = {
      Value::map({{"a", 1}}),
      Value::map(),
      Value::map({{"quote", "say \"hi\""}, {"backslash", "C:\\dir\\file"}, {"both", "\\\"\\n\""}}),
      Value::map(
          {{"nested", Value::map({{"list", Value::list({1, 2.5, "x", true})}, {"deep", Value::map({{"k", "v"}})}})}}),
      Value::map({{"chinese", "当前未登录账号"}, {"negative", -7}, {"big", 9007199254740993LL}, {"off", false}}),
  };
  for (const Value& values : cases) {
    SCOPED_TRACE(values.toJson());
    auto state = store();
    ASSERT_TRUE(state->save(values));
    auto loaded = store()->load();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(*loaded, values);

    // The file itself: XXTEA of "rz_sign" + {"h","s"}, h the MD5 of s followed by the secret.
    auto plain = xxteaDecrypt(*readFile(state->getGameStatePath()), kKey);
    ASSERT_TRUE(plain);
    ASSERT_TRUE(plain->starts_with("rz_sign"));
    // Skips the seven characters of "rz_sign"; the rest is the outer JSON object.
    auto outer = Value::parseJson(plain->substr(7));
    ASSERT_TRUE(outer && outer->isMap());
    EXPECT_EQ(outer->size(), 2u);
    const std::string& s = (*outer)["s"].str();
    EXPECT_EQ((*outer)["h"].str(), md5Hex(s + std::string(kSecret)));
    // "s" is a string that itself contains JSON, so the values appear after a second parse.
    EXPECT_EQ(Value::parseJson(s).value_or(Value()), values);
  }
}

TEST_F(GameStateTest, ReadsFilesWhateverTheWriterEscapedInsideS) {
  // The digest is over the decoded content of "s", so a writer escaping quotes as \u0022 and
  // writing the members in the other order is read all the same.
  const std::string s = R"({"q":"a\"b"})";
  writeFile(env.dir.file("state.data"), handMadeFile(outerFor(s, R"({\u0022q\u0022:\u0022a\\\u0022b\u0022})")));
  auto loaded = store()->load();
  ASSERT_TRUE(loaded);
  EXPECT_EQ((*loaded)["q"].str(), "a\"b");
}

TEST_F(GameStateTest, EveryDamageIsReportedWithItsCode) {
  const std::string goodS = R"({"a":1})";
  const std::string goodDigest = md5Hex(goodS + std::string(kSecret));
  std::string oneDigitChanged = goodDigest;
  // Puts '0' in the sixth place, or '1' if a '0' is there already, so the digest differs whatever
  // it was.
  oneDigitChanged[5] = oneDigitChanged[5] == '0' ? '1' : '0';
  std::string upperDigest = goodDigest;
  // toupper is undefined for negative values other than EOF, and char may be signed, hence the
  // cast to unsigned char.
  for (char& c : upperDigest) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  ASSERT_NE(upperDigest, goodDigest);  // the digest holds letters, so case matters

  struct Case {
    const char* name;
    std::optional<std::string> bytes;  // nothing: no file at all
    int code;
  };
  // The codes separate two kinds of damage. Bytes that do not decipher, or hold no JSON object
  // after the prefix, are invalid contents; text that deciphers but lacks the right prefix or
  // digest is a hash mismatch. The digest comparison is exact, so upper-case letters fail too.
  const Case cases[] = {
      {"missing file", std::nullopt, GameState::ERROR_STATE_FILE_NOT_FOUND},
      {"empty file", std::string(), GameState::ERROR_INVALID_FILE_CONTENTS},
      {"not a cipher text", std::string("plain text, never enciphered"), GameState::ERROR_INVALID_FILE_CONTENTS},
      {"no prefix", xxteaEncrypt("{\"h\":\"" + goodDigest + "\",\"s\":\"{}\"}", kKey),
       GameState::ERROR_HASH_MISS_MATCH},
      {"other prefix", handMadeFile(R"({"h":"x","s":"{}"})", "xx_sign"), GameState::ERROR_HASH_MISS_MATCH},
      {"outer not JSON", handMadeFile("{\"h\":"), GameState::ERROR_INVALID_FILE_CONTENTS},
      {"outer a list", handMadeFile("[1,2]"), GameState::ERROR_INVALID_FILE_CONTENTS},
      {"one digest digit changed", handMadeFile("{\"h\":\"" + oneDigitChanged + "\",\"s\":\"{\\\"a\\\":1}\"}"),
       GameState::ERROR_HASH_MISS_MATCH},
      {"upper-case digest", handMadeFile("{\"h\":\"" + upperDigest + "\",\"s\":\"{\\\"a\\\":1}\"}"),
       GameState::ERROR_HASH_MISS_MATCH},
      {"s changed after signing", handMadeFile("{\"h\":\"" + goodDigest + "\",\"s\":\"{\\\"a\\\":2}\"}"),
       GameState::ERROR_HASH_MISS_MATCH},
      {"wrong cipher key", xxteaEncrypt("rz_sign{\"h\":\"" + goodDigest + "\",\"s\":\"{}\"}", "another key"),
       GameState::ERROR_INVALID_FILE_CONTENTS},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = env.dir.file("state.data");
    // Clears the previous case's bytes, so that the case without bytes finds no file.
    std::filesystem::remove(path);
    if (c.bytes) writeFile(path, *c.bytes);
    auto state = store();
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(state->load());
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(state->lastLoadError(), c.code);
    EXPECT_NE(err.find("errorCode" + std::to_string(c.code)), std::string::npos) << err;
    // Loading never changes the file.
    if (c.bytes) EXPECT_EQ(readFile(path), c.bytes);
    else EXPECT_FALSE(std::filesystem::exists(path));
  }
}

TEST_F(GameStateTest, ValuesThatAreNotATableLoadNothingWithoutAnErrorCode) {
  // These texts are signed correctly and pass the digest, so the failure lies in the values: three
  // are JSON but not a map, and the last is not JSON.
  for (const std::string s : {"[1,2,3]", "\"text\"", "12", "{broken"}) {
    SCOPED_TRACE(s);
    std::string escaped;
    // Escaping quotes is enough here, since none of the four texts contains a backslash.
    for (char c : s) escaped += c == '"' ? std::string("\\\"") : std::string(1, c);
    writeFile(env.dir.file("state.data"), handMadeFile(outerFor(s, escaped)));
    std::vector<int> codes;
    auto state = GameState::make(
        [&](const GameState::Event& e) -> std::optional<std::string> {
          if (e.errorCode) codes.push_back(*e.errorCode);
          // What the listener returns for a "load" event with values is taken as the file's text,
          // so the deciphering happens here.
          if (e.name == "load" && e.values) return xxteaDecrypt(*e.values, kKey);
          return std::nullopt;
        },
        env.dir.file("state.data"), std::string(kSecret));
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(state->load());
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("GameState.decode__() - invalid data"), std::string::npos);
    // The owner can read the failure from lastLoadError(), but the listener is not told of it
    // through an error code.
    EXPECT_TRUE(codes.empty());
    EXPECT_EQ(state->lastLoadError(), GameState::ERROR_INVALID_DATA);
  }
}

TEST_F(GameStateTest, FilesOfOneSecretFailTheDigestUnderAnother) {
  const Value values = Value::map({{"coins", 100}});
  ASSERT_TRUE(store("a.data", "secret one")->save(values));
  ASSERT_TRUE(store("b.data", "secret two")->save(values));
  // Both files use the same cipher key and decipher under either store; the secret alone makes the
  // digests differ.
  auto aUnderTwo = store("a.data", "secret two");
  auto bUnderOne = store("b.data", "secret one");
  EXPECT_FALSE(aUnderTwo->load());
  EXPECT_FALSE(bUnderOne->load());
  EXPECT_EQ(aUnderTwo->lastLoadError(), GameState::ERROR_HASH_MISS_MATCH);
  EXPECT_EQ(bUnderOne->lastLoadError(), GameState::ERROR_HASH_MISS_MATCH);
  // The failed load left the file as it was, so the right secret still reads it.
  EXPECT_EQ(store("a.data", "secret one")->load(), values);
}

TEST_F(GameStateTest, PlainModeWritesTheJsonOfTheValuesOnly) {
  const Value values = Value::map({{"k", "v"}});
  auto state = store("plain.data", std::nullopt);
  ASSERT_TRUE(state->save(values));
  // The deciphered text equals the JSON exactly: no prefix, no digest and no outer object.
  EXPECT_EQ(xxteaDecrypt(*readFile(state->getGameStatePath()), kKey), values.toJson());
  EXPECT_EQ(store("plain.data", std::nullopt)->load(), values);
  // A plain file is not a signed one.
  EXPECT_FALSE(store("plain.data")->load());
}

TEST_F(GameStateTest, ListenerSeesNewLoadAndSaveEvents) {
  std::vector<std::string> log;
  auto state = GameState::make(
      [&](const GameState::Event& e) -> std::optional<std::string> {
        // Adds a part for each optional field that is present, so the log also shows which fields
        // an event leaves out.
        std::string line(e.name);
        if (e.filename) line += " file=" + std::string(*e.filename);
        if (e.encode) line += *e.encode ? " encode" : " plain";
        if (e.errorCode) line += " error=" + std::to_string(*e.errorCode);
        if (e.values) line += " values";
        log.push_back(line);
        if (e.values) return std::string(*e.values);  // no cipher: the text is the file
        return std::nullopt;
      },
      env.dir.file("events.data"), std::string(kSecret));
  const std::string path = env.dir.file("events.data");
  EXPECT_FALSE(state->load());
  EXPECT_TRUE(state->save(Value::map({{"x", 1}})));
  EXPECT_EQ(state->load(), Value::map({{"x", 1}}));
  // The "new" event comes from make() itself, before the first load. The failed load names the
  // file and an error but carries no values; the later save and load carry values and no file
  // name.
  const std::vector<std::string> expected = {
      "new file=" + path + " encode",
      "load file=" + path + " error=-3",
      "save encode values",
      "load encode values",
  };
  EXPECT_EQ(log, expected);
  EXPECT_TRUE(readFile(path)->starts_with("rz_sign{\"h\":\""));
}

TEST_F(GameStateTest, InvalidConstructionKeepsNothingAndCannotLoadOrSave) {
  int events = 0;
  auto counting = [&](const GameState::Event&) -> std::optional<std::string> {
    ++events;
    return std::nullopt;
  };
  ::testing::internal::CaptureStderr();
  auto noListener = GameState::make(nullptr, env.dir.file("x.data"), std::string(kSecret));
  auto noName = GameState::make(counting, "", std::string(kSecret));
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("GameState.ctor() - invalid eventListener"), std::string::npos);
  EXPECT_NE(err.find("GameState.ctor() - invalid dataFilename"), std::string::npos);
  // An invalid object can still be called: its path is empty, and load and save return false
  // without touching the disk.
  for (const auto& state : {noListener, noName}) {
    EXPECT_FALSE(state->isValid());
    EXPECT_EQ(state->getGameStatePath(), "");
    EXPECT_FALSE(state->save(Value::map({{"a", 1}})));
    EXPECT_FALSE(state->load());
  }
  // The object without a file name had a working listener, so zero shows that not even a "new"
  // event was sent for it.
  EXPECT_EQ(events, 0);
  EXPECT_FALSE(std::filesystem::exists(env.dir.file("x.data")));
}

TEST_F(GameStateTest, RefusedValuesNeverReplaceTheFile) {
  auto state = store();
  const Value good = Value::map({{"gold", 500}});
  ASSERT_TRUE(state->save(good));
  const auto before = readFile(state->getGameStatePath());

  Value tooDeep = Value::map();
  Value* at = &tooDeep;
  // Each turn steps one map deeper under the key "n", so the 1 set afterwards lies below 300
  // nested keys.
  for (int i = 0; i < 300; ++i) at = &at->slot("n");
  *at = 1;
  const Value refused[] = {
      Value::list({1, 2}),                                              // not a table of keys
      Value("text"),                                                    // not a table at all
      tooDeep,                                                          // deeper than a load reads
      Value::map({{"nan", std::numeric_limits<double>::quiet_NaN()}}),  // no JSON number
      Value::map({{"inf", Value::list({std::numeric_limits<double>::infinity()})}}),
  };
  for (const Value& values : refused) {
    EXPECT_FALSE(state->save(values));
    // Compares bytes after every refusal, because a save that wrote first and checked later would
    // already have replaced the good file.
    EXPECT_EQ(readFile(state->getGameStatePath()), before);
  }
  EXPECT_EQ(store()->load(), good);
}

TEST_F(GameStateTest, AFailedWriteLeavesThePreviousFileLoadable) {
  auto state = store();
  const Value good = Value::map({{"level", 3}});
  ASSERT_TRUE(state->save(good));

  // The real writer: its temporary file cannot be created (a folder stands in its place).
  std::filesystem::create_directory(state->getGameStatePath() + ".tmp");
  EXPECT_FALSE(state->save(Value::map({{"level", 4}})));
  EXPECT_EQ(store()->load(), good);
  // The folder has to go before the second half, which checks at its end that no temporary file is
  // left.
  std::filesystem::remove(state->getGameStatePath() + ".tmp");

  // An injected writer that fails (a full disk).
  auto io = std::make_shared<testing::CountingIo>();
  io->failWrites = true;
  state->setFileIo(io);
  EXPECT_FALSE(state->save(Value::map({{"level", 5}})));
  // The counting writer counts an attempt even when it fails, so 1 shows that the save reached the
  // writer and did not try again.
  EXPECT_EQ(io->writes, 1);
  EXPECT_EQ(store()->load(), good);
  EXPECT_FALSE(std::filesystem::exists(state->getGameStatePath() + ".tmp"));
}

TEST_F(GameStateTest, ADamagedFileIsKeptAside) {
  const std::string path = env.dir.file("state.data");
  // "00" cannot be the digest of any text, as an MD5 in hex has 32 digits, so this file deciphers
  // and parses but fails the signature.
  writeFile(path, handMadeFile(R"({"h":"00","s":"{}"})"));
  auto state = store();
  EXPECT_FALSE(state->load());
  // Acts on the outcome of the load just before it: the checks below expect a refusal after a
  // missing file and after a good load.
  ASSERT_TRUE(state->keepDamagedFileAside());
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_EQ(readFile(path + ".damaged"), handMadeFile(R"({"h":"00","s":"{}"})"));

  // A missing file is not damaged: nothing to keep.
  EXPECT_FALSE(state->load());
  EXPECT_EQ(state->lastLoadError(), GameState::ERROR_STATE_FILE_NOT_FOUND);
  EXPECT_FALSE(state->keepDamagedFileAside());
  // Nor is a good one.
  ASSERT_TRUE(state->save(Value::map({{"a", 1}})));
  // A successful load replaces the earlier error, so the good file stays in place.
  ASSERT_TRUE(state->load());
  EXPECT_FALSE(state->keepDamagedFileAside());
  EXPECT_TRUE(std::filesystem::exists(path));
}

// ---- the last good copy beside every file

TEST_F(GameStateTest, EverySaveLeavesTheSameBytesAsTheLastGoodCopy) {
  auto state = store();
  // Two saves in a row show that the copy follows the newest save and does not hold the file as it
  // was before that save.
  for (const Value& values : {Value::map({{"beans", 3000}}), Value::map({{"beans", 93000}, {"gift", true}})}) {
    ASSERT_TRUE(state->save(values));
    EXPECT_EQ(state->backupPath(), state->getGameStatePath() + ".bak");
    EXPECT_EQ(readFile(state->backupPath()), readFile(state->getGameStatePath()));
    EXPECT_EQ(store()->load(), values);
  }
}

// What a load gives from the file and its copy, each missing, damaged, or written by a save of
// its own (so the copy may hold an older state than the file, as after a copy that could not be
// written): the file when it is good; else the copy, which then replaces the file (a damaged
// file kept aside first); else nothing, noted as a loss unless neither was there.
TEST_F(GameStateTest, TheLastGoodCopyStandsInForAMissingOrDamagedFile) {
  // Old and New are both well-formed files with different values, so the loaded number of beans
  // tells whether the file or the copy was used.
  enum class Kind { Missing, Damaged, Old, New };
  const Value oldValues = Value::map({{"beans", 3000}});
  const Value newValues = Value::map({{"beans", 93000}});
  const std::string garbage = handMadeFile(R"({"h":"00","s":"{}"})");
  struct Case {
    const char* name;
    Kind file;
    Kind copy;
    std::optional<Value> loaded;
    bool restored;
    // Set where nothing could be loaded although a file or a copy existed. With both missing it is
    // a first run, which is no loss.
    bool lost;
  };
  const Case cases[] = {
      {"first run", Kind::Missing, Kind::Missing, std::nullopt, false, false},
      {"good file, no copy", Kind::New, Kind::Missing, newValues, false, false},
      {"good file, damaged copy", Kind::New, Kind::Damaged, newValues, false, false},
      {"good file, older copy", Kind::New, Kind::Old, newValues, false, false},
      {"damaged file, good copy", Kind::Damaged, Kind::New, newValues, true, false},
      {"damaged file, older copy", Kind::Damaged, Kind::Old, oldValues, true, false},
      {"missing file, good copy", Kind::Missing, Kind::New, newValues, true, false},
      {"both damaged", Kind::Damaged, Kind::Damaged, std::nullopt, false, true},
      {"damaged file, no copy", Kind::Damaged, Kind::Missing, std::nullopt, false, true},
      {"missing file, damaged copy", Kind::Missing, Kind::Damaged, std::nullopt, false, true},
  };
  const std::string path = env.dir.file("state.data");
  std::string oldBytes, newBytes;
  ASSERT_TRUE(store()->save(oldValues));
  // The second save overwrites the same path, so the older bytes must be read before it.
  oldBytes = *readFile(path);
  ASSERT_TRUE(store()->save(newValues));
  newBytes = *readFile(path);
  const auto bytesOf = [&](Kind k) -> std::optional<std::string> {
    switch (k) {
      case Kind::Missing: return std::nullopt;
      case Kind::Damaged: return garbage;
      case Kind::Old: return oldBytes;
      case Kind::New: return newBytes;
    }
    return std::nullopt;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The notice is shared by the whole process; without the reset one case's loss would show up
    // in the next.
    StoreLossNotice::instance().reset();
    // A restoring case leaves a file, a copy and perhaps a damaged file behind. The empty suffix
    // stands for the file itself.
    for (const char* suffix : {"", ".bak", ".damaged"}) std::filesystem::remove(path + suffix);
    if (auto b = bytesOf(c.file)) writeFile(path, *b);
    if (auto b = bytesOf(c.copy)) writeFile(path + ".bak", *b);

    auto state = store();
    ::testing::internal::CaptureStderr();
    const auto loaded = state->load();
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(loaded, c.loaded);
    EXPECT_EQ(state->restoredFromBackup(), c.restored);
    // Loading from the copy counts as success, so the error code is 0 there even though the file
    // itself was damaged or missing.
    EXPECT_EQ(state->lastLoadError() == 0, c.loaded.has_value());
    EXPECT_EQ(StoreLossNotice::instance().lostFiles(),
              c.lost ? std::vector<std::string>{path} : std::vector<std::string>{});
    if (c.restored) {
      // The copy is the file again, and a damaged file waits aside.
      EXPECT_EQ(readFile(path), bytesOf(c.copy));
      // A damaged file must be found aside with its bytes unchanged; a missing one leaves nothing
      // to keep, and readFile then gives no value.
      EXPECT_EQ(readFile(path + ".damaged"),
                c.file == Kind::Damaged ? std::optional<std::string>(garbage) : std::nullopt);
      // Loads once more through a new object, now that the restored file stands at the main path.
      EXPECT_EQ(store()->load(), c.loaded);
    } else {
      // Nothing is written or moved: the owner decides what a load of nothing means.
      EXPECT_EQ(readFile(path), bytesOf(c.file));
      EXPECT_EQ(readFile(path + ".bak"), bytesOf(c.copy));
      EXPECT_FALSE(std::filesystem::exists(path + ".damaged"));
    }
  }
}

TEST_F(GameStateTest, AFailedWriteOfTheFileLeavesBothCopiesAndAFailedCopyLeavesTheOlderOne) {
  auto state = store();
  auto io = std::make_shared<testing::CountingIo>();
  state->setFileIo(io);
  const Value first = Value::map({{"level", 1}});
  ASSERT_TRUE(state->save(first));
  EXPECT_EQ(io->writes, 1);
  EXPECT_EQ(io->backupWrites, 1);

  // The file cannot be written: the save fails and the copy is not touched either.
  io->failWrites = true;
  EXPECT_FALSE(state->save(Value::map({{"level", 2}})));
  // The file is written first and the copy after it. A failed file write ends the save before the
  // copy is tried, so the count stays at 1 and level 1 survives there.
  EXPECT_EQ(io->backupWrites, 1);
  io->failWrites = false;
  // Without the main file the load has to fall back on the copy, which shows that the copy
  // survived the failed save.
  std::filesystem::remove(state->getGameStatePath());
  EXPECT_EQ(store()->load(), first) << "the copy still holds the last good save";

  // The copy cannot be written: the save stands, the copy stays one save behind the file.
  const Value third = Value::map({{"level", 3}});
  // From here the file and the copy drift apart: the file takes level 3 while the copy keeps level
  // 1, as level 2 was never written.
  io->failBackupWrites = true;
  ::testing::internal::CaptureStderr();
  EXPECT_TRUE(state->save(third));
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("last good copy could not be written"), std::string::npos);
  EXPECT_EQ(store()->load(), third);
  writeFile(state->getGameStatePath(), "garbled");
  ::testing::internal::CaptureStderr();
  // With the file garbled the load falls back to the copy and gives level 1, the last save that
  // reached it.
  EXPECT_EQ(store()->load(), first);
  ::testing::internal::GetCapturedStderr();
}

TEST_F(GameStateTest, DelayedSavesWithinTheDelayWriteOnceWithTheLatestState) {
  auto io = std::make_shared<testing::CountingIo>();
  auto state = store();
  state->setFileIo(io);
  auto live = std::make_shared<Value>(Value::map({{"n", 1}}));

  // Due at 0.1 s. The second request at 0.05 s joins this one and does not move the due time, so
  // nothing is written at 0.099 s and one write happens by 0.101 s.
  state->delaySave(live, 0.1);
  env.scheduler->advance(0.05);
  live->set("n", 2);
  state->delaySave(live, 0.1);
  EXPECT_TRUE(state->hasPendingSave());
  env.scheduler->advance(0.049);
  EXPECT_EQ(io->writes, 0);
  // Changed after both requests and still written: the pending save shares the live table and
  // reads it when the time comes.
  live->set("n", 3);
  env.scheduler->advance(0.002);  // 0.101 s after the first call
  EXPECT_EQ(io->writes, 1);
  EXPECT_FALSE(state->hasPendingSave());
  EXPECT_EQ(store()->load(), Value::map({{"n", 3}}));
  env.scheduler->advance(1.0);
  EXPECT_EQ(io->writes, 1);

  // The next change after the write asks for a new one.
  state->delaySave(live, 1.0);
  // The new request has its own delay of 1.0 s, so half of it brings no write and the second half
  // brings the second one.
  env.scheduler->advance(0.5);
  EXPECT_EQ(io->writes, 1);
  env.scheduler->advance(0.5);
  EXPECT_EQ(io->writes, 2);
}

TEST_F(GameStateTest, WithoutASchedulerADelayedSaveWritesAtOnce) {
  // With no scheduler nothing could run a save later, so delaySave writes before it returns and
  // leaves nothing pending.
  setDelayScheduler(nullptr);
  auto state = store();
  state->delaySave(std::make_shared<Value>(Value::map({{"early", true}})), 0.1);
  EXPECT_FALSE(state->hasPendingSave());
  EXPECT_EQ(store()->load(), Value::map({{"early", true}}));
}

TEST_F(GameStateTest, APendingSaveOfAStoreThatGoesAwayDoesNotHappen) {
  auto live = std::make_shared<Value>(Value::map({{"n", 1}}));
  {
    // The block ends the store's life while its save is waiting. The scheduler must drop the task
    // then, as a later run would act on a destroyed store.
    auto state = store();
    state->delaySave(live, 0.1);
    EXPECT_EQ(env.scheduler->pending(), 1u);
  }
  EXPECT_EQ(env.scheduler->pending(), 0u);
  env.scheduler->advance(1.0);
  EXPECT_FALSE(std::filesystem::exists(env.dir.file("state.data")));
}

TEST_F(GameStateTest, TheEndOfTheRunWritesEveryPendingSaveOnceAndItsTimerWritesNothingMore) {
  auto io = std::make_shared<testing::CountingIo>();
  auto state = store();
  state->setFileIo(io);
  auto live = std::make_shared<Value>(Value::map({{"n", 1}}));
  state->delaySave(live, 0.1);
  live->set("n", 2);  // changed after the request: the save writes the table as it stands

  // Called on the class, not on an object, so it has to find the stores with a waiting save by
  // itself.
  GameState::saveAllPending();
  EXPECT_EQ(io->writes, 1);
  EXPECT_FALSE(state->hasPendingSave());
  EXPECT_EQ(env.scheduler->pending(), 0u) << "the delayed save's timer is cancelled";
  EXPECT_EQ(store()->load(), Value::map({{"n", 2}}));
  // Moves past the original due time and asks again; neither may write a second time.
  env.scheduler->advance(1.0);
  GameState::saveAllPending();
  EXPECT_EQ(io->writes, 1) << "nothing was pending any more";
  EXPECT_FALSE(state->savePendingNow());
}

// ---- what stands in a file's place, and what the player is told

TEST_F(GameStateTest, ADirectoryInTheFilesOrItsCopysPlaceIsMovedAsideAndTheFileWritten) {
  namespace fs = std::filesystem;
  auto state = store();
  const std::string path = state->getGameStatePath();
  // Puts a folder with a file inside on both paths, so that replacing it by plain deletion would
  // lose something the test looks for.
  for (const std::string& blocked : {path, state->backupPath()}) {
    fs::create_directory(blocked);
    writeFile(blocked + "/kept.txt", "a person's file");
  }
  // An earlier directory already kept aside under the first name: the next name is taken.
  fs::create_directory(path + ".aside");
  writeFile(path + ".aside/older.txt", "older");

  const Value values = Value::map({{"beans", 3000}});
  ::testing::internal::CaptureStderr();
  ASSERT_TRUE(state->save(values));
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(store()->load(), values);
  EXPECT_EQ(readFile(state->backupPath()), readFile(path));
  EXPECT_EQ(readFile(path + ".aside/older.txt"), "older");
  // The name ending in .aside is taken by the older folder, so this one gets .aside2. The copy's
  // path has its own row of names and still starts with .aside.
  EXPECT_EQ(readFile(path + ".aside2/kept.txt"), "a person's file");
  EXPECT_EQ(readFile(state->backupPath() + ".aside/kept.txt"), "a person's file");
  // The save succeeded once the folders were moved, so no failed write may be noted.
  EXPECT_TRUE(StoreLossNotice::instance().unsavedFiles().empty());

  // At a load, the good copy is put back in the place of a directory.
  fs::remove(path);
  // A folder in the file's place cannot be read as a store, so the load must use the copy and move
  // the folder away. As .aside and .aside2 exist, it becomes .aside3.
  fs::create_directory(path);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(store()->load(), values);
  ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(fs::is_regular_file(path));
  EXPECT_TRUE(fs::is_directory(path + ".aside3"));
}

// A lost file and a failed write are noted for the player's data, lasting or not, and never
// for a catalogue or a cache.
TEST_F(GameStateTest, WhatThePlayerIsToldOfAFileDependsOnWhatItKeeps) {
  struct Case {
    const char* name;
    StoreKind kind;
    bool told;
  };
  // The kind follows from the file name, the one thing that differs between these stores when they
  // are made.
  const Case cases[] = {
      {"itemconfig.data", StoreKind::kCache, false},
      {"onlineconfig.data", StoreKind::kCache, false},
      {"relief.data", StoreKind::kPlayerData, true},
      {"robot.data", StoreKind::kLastingPlayerData, true},
      {"userdefault.data", StoreKind::kLastingPlayerData, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StoreLossNotice::instance().reset();
    auto state = store(c.name);
    EXPECT_EQ(state->kind(), c.kind);
    ASSERT_TRUE(state->save(Value::map({{"a", 1}})));
    // Garbling both the file and the copy leaves nothing to restore from, which makes the load a
    // loss.
    writeFile(state->getGameStatePath(), "garbled");
    writeFile(state->backupPath(), "garbled too");
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(state->load());
    auto io = std::make_shared<testing::CountingIo>();
    // Makes the next save fail, so each case produces a lost file and an unsaved file and both
    // lists can be compared with the same expectation.
    io->failWrites = true;
    state->setFileIo(io);
    EXPECT_FALSE(state->save(Value::map({{"a", 2}})));
    ::testing::internal::GetCapturedStderr();
    const std::vector<std::string> noted =
        c.told ? std::vector<std::string>{state->getGameStatePath()} : std::vector<std::string>{};
    EXPECT_EQ(StoreLossNotice::instance().lostFiles(), noted);
    EXPECT_EQ(StoreLossNotice::instance().unsavedFiles(), noted);
  }
}

}  // namespace
}  // namespace mj
