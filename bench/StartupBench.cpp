// Start-up cost: a headless client with no server, launch stage skipped, from the process start
// to the home scene (the login gives up on the simulated clock), measured as the CPU time the
// client process used. Each iteration is a fresh process, so nothing is warm but the disk cache.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

std::filesystem::path clientPath() { return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "mahjong"; }

// Runs one client to the home scene; the CPU seconds it used, or a negative number on failure.
double startToHome(const std::filesystem::path& writable) {
  std::filesystem::remove_all(writable);
  std::filesystem::create_directories(writable);
  int input[2];
  int output[2];
  if (pipe(input) != 0) return -1;
  if (pipe(output) != 0) {
    close(input[0]);
    close(input[1]);
    return -1;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
  posix_spawn_file_actions_addclose(&actions, input[1]);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, output[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const std::string exe = clientPath().string();
  std::vector<std::string> args{exe, "--headless", "--skip-launch", "--drive"};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  env.push_back("MJ_WRITABLE_PATH=" + writable.string());
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(input[0]);
  close(output[1]);
  if (spawned != 0) {
    close(input[1]);
    close(output[0]);
    return -1;
  }
  const std::string commands = "{\"cmd\":\"until\",\"scene\":\"HomeScene\",\"timeout\":30}\n{\"cmd\":\"quit\"}\n";
  const bool written = write(input[1], commands.data(), commands.size()) == static_cast<ssize_t>(commands.size());
  close(input[1]);
  // The answer of "until" says whether the home scene came.
  std::string answers;
  char buf[512];
  for (ssize_t n; (n = read(output[0], buf, sizeof buf)) > 0;) answers.append(buf, static_cast<std::size_t>(n));
  close(output[0]);
  const bool reachedHome = answers.rfind("{\"ok\":true", 0) == 0;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid || !written || !reachedHome || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0)
    return -1;
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void BM_HeadlessStartToHomeScene(benchmark::State& state) {
  const std::filesystem::path writable =
      std::filesystem::temp_directory_path() / ("mj-startup-bench-" + std::to_string(getpid()));
  for (auto _ : state) {
    const double cpu = startToHome(writable);
    if (cpu < 0) {
      state.SkipWithError("the client did not reach the home scene");
      break;
    }
    state.SetIterationTime(cpu);
  }
  std::filesystem::remove_all(writable);
}
// Reported time is the client's CPU time (user and system), the target being 300 ms.
BENCHMARK(BM_HeadlessStartToHomeScene)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
