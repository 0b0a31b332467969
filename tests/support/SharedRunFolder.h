#pragma once
// Work that several test processes read alike, done once. ctest runs every test in a process of
// its own, so a result a test binary keeps in a static (a whole layout tour of the client, half a
// minute of processor time) would be made again by each test that reads it. Under one ctest run
// the first process to ask makes it in a folder named for that run; the others of the same run
// wait for it and read the same folder. Run by hand (not under ctest), each process makes its
// own, as before.
//
//   const fs::path dir = sharedRunFolder("layout-tour", [](const fs::path& into) { ...write into... });

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace mj::testing {

using MakeInto = std::function<void(const std::filesystem::path& folder)>;

// Makes `folder` with `make` unless a finished making is already there, and returns whether this
// call made it. Callers in other processes wait on the folder's lock file while one makes it; a
// making that did not finish (its process was killed) leaves no mark and is made afresh, in an
// emptied folder.
bool makeFolderOnce(const std::filesystem::path& folder, const MakeInto& make);

// The key of the ctest run that process `pid` is ("PID-STARTTIME"), or nothing when `pid` is no
// ctest process. The start time tells a later ctest apart from an earlier one with the same pid.
std::optional<std::string> ctestRunKeyOf(pid_t pid);

// Whether the ctest run of that key is still running.
bool ctestRunIsLive(const std::string& key);

// The key of the ctest run this process is a test of: its parent's, or the one the test
// launcher named for a case forked from the serving process (ForkedTests.h).
std::optional<std::string> ctestRunOfThisProcess();

// The folder `make` filled for this test process: shared by every test process of the ctest run
// that started this one (folders of ctest runs that ended are removed), or a folder of this
// process's own when no ctest started it.
std::filesystem::path sharedRunFolder(const std::string& tag, const MakeInto& make);

}  // namespace mj::testing
