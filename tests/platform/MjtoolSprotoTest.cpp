// The sproto commands of mjtool, run as the developer runs them: lines in, lines out.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/TestData.h"
#include "platform/value/Value.h"

namespace mj {
namespace {

namespace fs = std::filesystem;

fs::path mjtoolPath() { return fs::read_symlink("/proc/self/exe").parent_path() / "mjtool"; }

class MjtoolSproto : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(mjtoolPath())) << "mjtool is built beside the tests by the full build";
    dir_ = fs::temp_directory_path() / ("mjtool-sproto-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    auto vectors = Value::parseJson(testdata::readFile(testdata::dataDir() / "sproto-wire.json"));
    ASSERT_TRUE(vectors);
    std::ofstream(dir_ / "schema.sproto") << (*vectors)["schema"].str();
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Runs the command over `input`; returns its output lines and sets the exit status.
  std::vector<std::string> run(const std::string& args, const std::string& input, int& status) {
    std::ofstream(dir_ / "in.txt") << input;
    const std::string cmd = mjtoolPath().string() + " " + args + " < " + (dir_ / "in.txt").string() + " > " +
                            (dir_ / "out.txt").string() + " 2>/dev/null";
    const int rc = std::system(cmd.c_str());
    status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    std::ifstream out(dir_ / "out.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(out, line);) lines.push_back(line);
    return lines;
  }

  std::string schema() const { return (dir_ / "schema.sproto").string(); }

  fs::path dir_;
};

TEST_F(MjtoolSproto, EncodeAnswersEveryLineAndGoesOnAfterErrors) {
  int status = 0;
  const auto lines = run("sproto-encode " + schema() + " Person",
                         "{\"age\": 13, \"marital\": false, \"name\": \"Alice\"}\n"
                         "{\"age\": \"old\"}\n"
                         "not json\n"
                         "\n"
                         "{}\n",
                         status);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "51031c02f105416c69630165");
  EXPECT_EQ(lines[1], R"({"error":"Person.age: expects a number"})");
  EXPECT_TRUE(lines[2].starts_with(R"({"error":"bad JSON)")) << lines[2];
  EXPECT_EQ(lines[3], R"({"error":"empty line"})");
  EXPECT_EQ(lines[4], "00");
  EXPECT_EQ(status, 1) << "a run with bad lines says so";
}

TEST_F(MjtoolSproto, DecodeReadsPackedOrUnpackedHexAndWritesBinaryAsHex) {
  int status = 0;
  auto lines = run("sproto-decode " + schema() + " Data", "45020f05780102fffe\n", status);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], R"({"blob":{"hex":"000102fffe"}})");
  EXPECT_EQ(status, 0);

  lines = run("sproto-decode " + schema() + " Data --unpacked", "02000f00000005000000000102fffe\n0f00\nxyz\n", status);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], R"({"blob":{"hex":"000102fffe"}})");
  EXPECT_TRUE(lines[1].starts_with(R"({"error":"Data: truncated)")) << lines[1];
  EXPECT_EQ(lines[2], R"({"error":"bad hex text"})");

  lines = run("sproto-encode " + schema() + " Data --unpacked", "{\"blob\": {\"hex\": \"000102fffe\"}}\n", status);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "02000f00000005000000000102fffe");
}

TEST_F(MjtoolSproto, BadArgumentsStopBeforeReading) {
  int status = 0;
  EXPECT_TRUE(run("sproto-encode " + schema() + " NoSuchType", "{}\n", status).empty());
  EXPECT_EQ(status, 2);
  EXPECT_TRUE(run("sproto-decode /no/such/file Person", "00\n", status).empty());
  EXPECT_EQ(status, 2);
  EXPECT_TRUE(run("sproto-decode " + schema(), "00\n", status).empty());
  EXPECT_EQ(status, 2);
}

}  // namespace
}  // namespace mj
