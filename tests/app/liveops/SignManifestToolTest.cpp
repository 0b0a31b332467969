// `mjtool sign-manifest` as a publisher runs it: a key file and a template folder in, the signed
// manifest out, which the client's own check accepts; a key that cannot sign writes nothing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/models/activity/ActivityTplSigning.h"
#include "app/utils/RegengFiles.h"
#include "launch/LaunchRegengUpdater.h"
#include "platform/crypto/Ed25519.h"
#include "platform/crypto/Md5.h"

namespace mj {
namespace {

namespace fs = std::filesystem;

// Runs the real mjtool program as a child process on a scratch folder, with a key pair generated
// anew for each test. The template folder holds two small files, and the tool writes its manifest
// and signature into that same folder.
class SignManifestTool : public ::testing::Test {
 protected:
  void SetUp() override {
    // Finds the tool beside the running test program through Linux's /proc, so the working
    // directory does not matter.
    tool_ = fs::read_symlink("/proc/self/exe").parent_path() / "mjtool";
    ASSERT_TRUE(fs::exists(tool_)) << "mjtool is built beside the tests by the full build";
    // The process id keeps test programs that run at the same time apart, and remove_all() clears
    // what an earlier process with the same id may have left.
    dir_ = fs::temp_directory_path() / ("mjtool-sign-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "tpl/src");
    // The stream is a temporary, so it is closed and flushed at the end of the statement, before
    // the tool reads the file.
    std::ofstream(dir_ / "tpl/src/ActivityTemplateLayer.json") << R"({"nodes":[]})";
    fs::create_directories(dir_ / "tpl/config");
    std::ofstream(dir_ / "tpl/config/VersionConfig.json") << R"({"version":4})";
    keys_ = *ed25519::generate();
    std::ofstream(dir_ / "publisher.key") << keys_.privateKeyPem;
    std::ofstream(dir_ / "public.pem") << keys_.publicKeyPem;
  }
  void TearDown() override {
    // The template key is shared by the whole process, so a key set by one test must not reach the
    // next.
    resetActivityTemplateKey();
    fs::remove_all(dir_);
  }
  int run(const std::string& args) {
    const int rc = std::system((tool_.string() + " sign-manifest " + args + " >" + (dir_ / "out.txt").string() + " 2>" +
                                (dir_ / "err.txt").string())
                                   .c_str());
    // std::system() returns a wait status, not an exit code. A child that did not exit normally
    // gives -1, which matches none of the expected codes.
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  }
  std::string file(const std::string& name) const { return regeng::readWholeFile(dir_ / name).value_or(""); }

  fs::path tool_;
  fs::path dir_;
  ed25519::KeyPair keys_;
};

TEST_F(SignManifestTool, TheSignedManifestListsTheFolderAndTheClientAcceptsIt) {
  const std::string folder = (dir_ / "tpl").string();
  ASSERT_EQ(run("--key " + (dir_ / "publisher.key").string() + " --name activity_tpl_7 --version 4 " + folder), 0)
      << file("err.txt");
  const std::string manifest = file("tpl/flist.zip");
  const std::string signature = file("tpl/flist.sig");
  // Makes the client check against the generated public key in place of the build's own.
  setActivityTemplateKey(keys_.publicKeyPem);
  EXPECT_TRUE(verifyTemplateManifest(manifest, signature));
  const ManifestParseResult parsed = parseRegengManifest(manifest);
  ASSERT_TRUE(parsed.ok) << parsed.error;
  EXPECT_EQ(parsed.manifest.appVersion, "activity_tpl_7");
  EXPECT_EQ(parsed.manifest.resVersion, 4);
  const std::string layer = R"({"nodes":[]})";
  ASSERT_EQ(parsed.manifest.files.size(), 2u) << "the manifest and its signature are not listed";
  // Names are relative to the signed folder, with forward slashes.
  EXPECT_EQ(parsed.manifest.files[0].name, "config/VersionConfig.json");
  EXPECT_EQ(parsed.manifest.files[1], (RegengFileEntry{"src/ActivityTemplateLayer.json", md5Hex(layer),
                                                       static_cast<std::int64_t>(layer.size())}));
  // The build's own key did not sign it.
  resetActivityTemplateKey();
  EXPECT_FALSE(verifyTemplateManifest(manifest, signature));
  // Private keys in PEM form have this word in their header line, so its absence shows that the
  // key was not echoed to the output.
  EXPECT_EQ(file("out.txt").find("PRIVATE"), std::string::npos);
}

TEST_F(SignManifestTool, AKeyThatCannotSignOrAWrongCommandLineWritesNothing) {
  const std::string folder = (dir_ / "tpl").string();
  const std::string key = " --key " + (dir_ / "publisher.key").string();
  struct Case {
    std::string args;
    int status;
  };
  // Status 1 means that the command line was understood but the work failed: a public key, a
  // missing key file or a missing folder. Status 2 means that the arguments themselves were
  // refused, such as a name with a path in it, a negative version, or no version or key.
  const Case cases[] = {
      {"--key " + (dir_ / "public.pem").string() + " --name activity_tpl_7 --version 4 " + folder, 1},
      {"--key " + (dir_ / "none.key").string() + " --name activity_tpl_7 --version 4 " + folder, 1},
      {key + " --name activity_tpl_7 --version 4 " + (dir_ / "missing").string(), 1},
      {key + " --name ../x --version 4 " + folder, 2},
      {key + " --name activity_tpl_7 --version -4 " + folder, 2},
      {key + " --name activity_tpl_7 " + folder, 2},
      {"--name activity_tpl_7 --version 4 " + folder, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.args), c.status) << c.args;
    EXPECT_FALSE(fs::exists(dir_ / "tpl/flist.zip")) << c.args;
    EXPECT_FALSE(fs::exists(dir_ / "tpl/flist.sig")) << c.args;
  }
}

}  // namespace
}  // namespace mj
