#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/signalfd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <system_error>
#include <vector>

#include "platform/socket/LoopbackLedger.h"
#include "support/ForkedTests.h"
#include "support/ForkedTestsWire.h"
#include "support/SharedRunFolder.h"

namespace testing::internal {
// gtest's reader of its flags, the part of InitGoogleTest a process forked after it still needs.
void ParseGoogleTestFlagsOnly(int* argc, char** argv);
}  // namespace testing::internal

namespace mj::testing {
namespace {

namespace fs = std::filesystem;

int threadCount() {
  int count = 0;
  std::error_code error;
  for (auto it = fs::directory_iterator("/proc/self/task", error); !error && it != fs::directory_iterator();
       it.increment(error)) {
    ++count;
  }
  return count;
}

// The folder a case's loopback servers publish their ledgers in goes with their last server; a
// case killed by its time limit (or one that crashed) never got there. Its process is gone once
// it is reaped, so nothing uses the folder any more.
void removeLedgerFolderOf(pid_t ended) {
  std::error_code ec;
  fs::remove_all(LoopbackLedgerWriter::folderOf(static_cast<long>(ended)), ec);
}

void closeAll(const wire::Request& request) {
  for (const int fd : request.fds) {
    if (fd >= 0) ::close(fd);
  }
}

// In the forked child: becomes the process the launcher would have run, and runs the case.
// `serverFds` are the serving process's own descriptors, which the case would not have had.
[[noreturn]] void runCase(wire::Request& request, const sigset_t& unblocked, const std::vector<int>& serverFds) {
  // Its own process group, so a launcher that goes away takes the case's own children with it.
  ::setpgid(0, 0);
  for (const int fd : serverFds) ::close(fd);
  for (int fd = 0; fd < 3; ++fd) ::dup2(request.fds[fd], fd);
  for (const int fd : request.fds) {
    if (fd > 2) ::close(fd);
  }
  ::signal(SIGCHLD, SIG_DFL);
  ::signal(SIGPIPE, SIG_DFL);
  ::sigprocmask(SIG_SETMASK, &unblocked, nullptr);
  if (::chdir(request.cwd.c_str()) != 0) std::_Exit(126);
  ::clearenv();
  // putenv keeps the strings; they live in `request` until the process ends.
  for (auto& variable : request.env) ::putenv(variable.data());
  std::vector<char*> argv;
  for (auto& a : request.args) argv.push_back(a.data());
  argv.push_back(nullptr);
  int argc = static_cast<int>(request.args.size());
  // gtest was started in the serving process (the binary's main): the case's own flags are
  // read here, as InitGoogleTest would.
  ::testing::internal::ParseGoogleTestFlagsOnly(&argc, argv.data());
  const int status = RUN_ALL_TESTS();
#if defined(__SANITIZE_ADDRESS__)
  // As a return from main: static destructors and exit handlers (the leak check) run.
  std::exit(status);
#else
  // The case is over and its process is thrown away: its output goes out, and the destructors
  // of the statics it shares with the serving process are not run (freeing gtest's record of
  // every case of the binary alone took a copy of most of its pages).
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  std::_Exit(status);
#endif
}

struct Running {
  int connection = -1;  // -1 once the launcher went away
  std::string filter;   // the case's --gtest_filter argument, for the processor-time record
};

double seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; }

}  // namespace

int serveForkedTests(const std::string& socketName, const std::string& runKey, int readyFd) {
  auto ready = [&](bool serving) {
    if (readyFd < 0) return;
    if (serving) {
      // A pipe: send() would refuse it.
      [[maybe_unused]] const ssize_t written = ::write(readyFd, "1", 1);
    }
    ::close(readyFd);
    readyFd = -1;
  };
  // A fork keeps only the forking thread: a process that runs others already would hand each
  // case a process unlike the one it was written for.
  if (threadCount() != 1) {
    ready(false);
    return 1;
  }
  const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un at{};
  const socklen_t size = wire::abstractAddress(socketName, at);
  if (listener < 0) {
    ready(false);
    return 1;
  }
  if (::bind(listener, reinterpret_cast<sockaddr*>(&at), size) != 0) {
    // Another launcher's server was started at the same moment and serves the run.
    ready(errno == EADDRINUSE);
    return 0;
  }
  if (::listen(listener, 256) != 0) {
    ready(false);
    return 1;
  }
  sigset_t unblocked;
  sigset_t children;
  sigemptyset(&children);
  sigaddset(&children, SIGCHLD);
  ::sigprocmask(SIG_BLOCK, &children, &unblocked);
  const int childEnded = ::signalfd(-1, &children, SFD_CLOEXEC | SFD_NONBLOCK);
  ::signal(SIGPIPE, SIG_IGN);
  ready(childEnded >= 0);
  if (childEnded < 0) return 1;

  // MJ_TEST_CPU_LOG names a file that gets a line for each case: its user and system processor
  // seconds (with those of the processes it waited for, such as the clients it drove) and filter.
  const char* cpuLogPath = std::getenv("MJ_TEST_CPU_LOG");
  FILE* cpuLog = cpuLogPath ? std::fopen(cpuLogPath, "ae") : nullptr;
  std::map<pid_t, Running> running;
  auto lastRunCheck = std::chrono::steady_clock::now();
  for (;;) {
    std::vector<pollfd> watched{{listener, POLLIN, 0}, {childEnded, POLLIN, 0}};
    std::vector<pid_t> watchedPids;
    for (const auto& [pid, run] : running) {
      if (run.connection < 0) continue;
      watched.push_back({run.connection, POLLIN, 0});
      watchedPids.push_back(pid);
    }
    const int events = ::poll(watched.data(), watched.size(), 250);
    if (events < 0 && errno != EINTR) break;

    const auto now = std::chrono::steady_clock::now();
    if (now - lastRunCheck >= std::chrono::milliseconds(250)) {
      lastRunCheck = now;
      if (!ctestRunIsLive(runKey)) break;
    }
    if (events <= 0) continue;

    if (watched[1].revents & POLLIN) {
      signalfd_siginfo info{};
      while (::read(childEnded, &info, sizeof info) == sizeof info) {}
      int status = 0;
      pid_t ended = 0;
      rusage usage{};
      while ((ended = ::wait4(-1, &status, WNOHANG, &usage)) > 0) {
        removeLedgerFolderOf(ended);
        const auto it = running.find(ended);
        if (it == running.end()) continue;
        if (cpuLog) {
          std::fprintf(cpuLog, "%.3f %.3f %s\n", seconds(usage.ru_utime), seconds(usage.ru_stime),
                       it->second.filter.c_str());
          std::fflush(cpuLog);
        }
        if (it->second.connection >= 0) {
          const std::int32_t word = status;
          wire::writeAll(it->second.connection, &word, sizeof word);
          ::close(it->second.connection);
        }
        running.erase(it);
      }
    }
    // A launcher sends nothing after its request: a readable connection is one whose launcher
    // ended (ctest's time limit killed it), and its case goes too.
    for (std::size_t i = 2; i < watched.size(); ++i) {
      if (watched[i].revents == 0) continue;
      const auto it = running.find(watchedPids[i - 2]);
      if (it == running.end()) continue;
      ::kill(-it->first, SIGKILL);
      ::kill(it->first, SIGKILL);
      ::close(it->second.connection);
      it->second.connection = -1;
    }
    if (watched[0].revents & POLLIN) {
      const int connection = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
      if (connection < 0) continue;
      wire::Request request;
      if (!wire::receiveRequest(connection, request)) {
        closeAll(request);
        ::close(connection);
        continue;
      }
      const pid_t child = ::fork();
      if (child == 0) {
        std::vector<int> serverFds{listener, childEnded, connection};
        if (cpuLog) serverFds.push_back(::fileno(cpuLog));
        for (const auto& [pid, run] : running) {
          if (run.connection >= 0) serverFds.push_back(run.connection);
        }
        runCase(request, unblocked, serverFds);
      }
      closeAll(request);
      if (child < 0) {
        ::close(connection);
        continue;
      }
      ::setpgid(child, child);
      running[child].connection = connection;
      for (const auto& arg : request.args) {
        if (arg.starts_with("--gtest_filter=")) running[child].filter = arg.substr(15);
      }
    }
  }
  // The run ended (or polling failed): nothing is waiting for the cases still going.
  for (const auto& [pid, run] : running) {
    ::kill(-pid, SIGKILL);
    ::kill(pid, SIGKILL);
    if (run.connection >= 0) ::close(run.connection);
  }
  for (pid_t ended = 0; (ended = ::waitpid(-1, nullptr, 0)) > 0;) removeLedgerFolderOf(ended);
  return 0;
}

}  // namespace mj::testing
