#pragma once
// ctest runs every test case in a process of its own, and a fresh process of the test binary
// pays for its size before the case starts: the loader relocates it and the static
// initialisers register every case of the binary (tens of milliseconds of processor time, over
// four thousand times a run). Under one ctest run the cases are forked instead from one process
// of the binary that did all of that once and never runs a case itself: ctest starts the small
// launcher (tests/support/launcher) in place of the binary, the launcher hands its standard
// streams, working folder, environment and arguments to that process, and the case runs in a
// child forked for it alone, so no case sees another's state, and the launcher ends with the
// child's status (a child killed by a signal kills the launcher by the same signal). Each case
// is still its own ctest test, named and filtered as before. The serving process makes the
// rules' start-up tables and runs gtest's own start before it serves, so the cases find them
// made (a case parses only its flags); a case whose flags gtest reads only at its start
// (--gtest_output, --gtest_brief, ...) is run by the launcher as a process of its own.
//
// Run by hand, or when no such process can be had, the launcher runs the binary itself as it
// would have been run. MJ_FORKED_TESTS=0 in the environment does that under ctest too.
// MJ_TEST_CPU_LOG=FILE has the serving process write a line per case to FILE: its user and
// system processor seconds, with those of the processes it waited for, and its filter (where a
// run's processor time goes, case by case).

#include <sys/types.h>

#include <string>

namespace mj::testing {

// The first argument with which the test binary serves forked cases instead of running any:
//   mahjong_tests --serve-forked-tests SOCKET RUNKEY READYFD
inline constexpr const char* kServeForkedTests = "--serve-forked-tests";
// The environment variable that tells a forked case the ctest run it belongs to (its parent is
// the serving process, not ctest).
inline constexpr const char* kCtestRunVariable = "MJ_CTEST_RUN";

// Serves until the ctest run of `runKey` ends. Writes one byte to `readyFd` (and closes it) once
// a serving process listens on the abstract socket `socketName`, this one or one that was there
// first; closes it without a byte when this process cannot serve (it runs threads already, which
// a fork would leave behind). Returns the process's exit status.
int serveForkedTests(const std::string& socketName, const std::string& runKey, int readyFd);

}  // namespace mj::testing
