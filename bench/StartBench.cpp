// Whole-process figures of the game against the bare window, in the X server of $DISPLAY
// (Xvfb -br with openbox): the time from starting the process to its first frame drawn, the
// processor time of the whole run (which a busy machine disturbs far less), and the peak
// resident memory once the window is up. The bare window runs twice, with its empty
// menu bar and with the game's two menu captions in it, which tells what text alone costs.
// The programs take turns, in an order that rotates run after run, so that a drift of the
// machine, or one program's leavings in the caches, fall on all of them alike.
//   start_bench [--under-wine LOADER] RUNS GAME BARE_WINDOW
// With --under-wine both are Windows programs, each started by Wine's 64-bit loader LOADER
// (scripts/wine.bash names it) in the prefix of $WINEPREFIX, and the rows say so; under Wine
// the start-up and the processor time are held to the window with the menu captions. The
// loader runs the program in the process started, whose window and times are the ones measured;
// the benchmark goes through no script, which would put a shell before every timed start.
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "BenchRow.h"
#include "Samples.h"
#include "WindowWatch.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// A first frame later than this is a failure, not a figure.
constexpr auto FrameDeadline = std::chrono::seconds(30);
// The window is left up this long before its memory is read: the work a program does right
// after its first frame (activation, say) counts too.
constexpr auto Settle = std::chrono::milliseconds(200);
constexpr auto ExitDeadline = std::chrono::seconds(10);

struct TFigures {
  TSamples FirstFrame;  // seconds
  TSamples CpuTime;     // seconds
  TSamples PeakMemory;  // bytes
};

// VmHWM of /proc/PID/status: the most the process has had resident so far.
double PeakResident(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) * 1024;
  throw std::runtime_error("no VmHWM for process " + std::to_string(pid));
}

double Seconds(const timeval& time) {
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) * 1e-6;
}

// Waits for the process to end, and kills it if it does not by the deadline; returns the
// processor time it took, in user and system mode.
double Reap(pid_t pid, const std::string& path) {
  const Clock::time_point deadline = Clock::now() + ExitDeadline;
  int status = 0;
  rusage usage{};
  while (wait4(pid, &status, WNOHANG, &usage) == 0) {
    if (Clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      throw std::runtime_error(path + " did not exit when its window was closed");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error(path + " did not exit cleanly");
  return Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
}

struct TProgram {
  std::vector<std::string> Command;
  TFigures Figures;
};

// One run: start, first frame, memory, close.
void Run(TWindowWatch& watch, TProgram& program) {
  const std::string& path = program.Command.front();
  std::vector<char*> argv;
  for (std::string& word : program.Command) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const Clock::time_point start = Clock::now();
  if (posix_spawnp(&pid, path.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
    throw std::runtime_error("cannot start " + path);
  const xcb_window_t window = watch.WaitForFirstFrame(pid, start + FrameDeadline);
  const Clock::time_point frame = Clock::now();
  if (window == XCB_NONE) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    throw std::runtime_error(path + " showed no window");
  }
  std::this_thread::sleep_for(Settle);
  program.Figures.PeakMemory.Add(PeakResident(pid));
  watch.Close(window);
  program.Figures.CpuTime.Add(Reap(pid, path));
  program.Figures.FirstFrame.Add(std::chrono::duration<double>(frame - start).count());
}

void PrintComparison(const std::string& figure, const std::string& baseline, const char* goal, int runs,
                     const TSamples& game, const TSamples& base, TFormat format) {
  TBenchRow row = Comparison(figure, game, baseline, base, format, std::to_string(runs) + " each");
  row.Goal = goal;
  PrintRow(row);
}

}  // namespace

int main(int argc, char** argv) {
  const char* const benchName = argv[0];
  std::vector<std::string> launcher;
  if (argc > 2 && std::strcmp(argv[1], "--under-wine") == 0) {
    launcher.push_back(argv[2]);
    argc -= 2;
    argv += 2;
  }
  const bool underWine = !launcher.empty();
  if (argc != 4 || std::atoi(argv[1]) < 1) {
    std::fprintf(stderr, "usage: %s [--under-wine LOADER] RUNS GAME BARE_WINDOW\n", benchName);
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  const auto command = [&](std::vector<std::string> words) {
    words.insert(words.begin(), launcher.begin(), launcher.end());
    return words;
  };
  TProgram game{command({argv[2]}), {}};
  TProgram bare{command({argv[3]}), {}};
  TProgram captioned{command({argv[3], "--menu-captions"}), {}};
  std::array<TProgram*, 3> programs{&game, &bare, &captioned};
  try {
    TWindowWatch watch;
    // A first run of each fills the caches (files, fonts), as any start but the very first finds them.
    for (TProgram* program : programs) {
      TProgram warmUp{program->Command, {}};
      Run(watch, warmUp);
    }
    for (int run = 0; run < runs; ++run) {
      for (TProgram* program : programs) Run(watch, *program);
      std::rotate(programs.begin(), programs.begin() + 1, programs.end());
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "start_bench: %s\n", error.what());
    return 1;
  }
  const TFigures& g = game.Figures;
  const TFigures& b = bare.Figures;
  const TFigures& c = captioned.Figures;
  const std::string against = "  … against the window with the game's menu captions";
  const std::string where = underWine ? "Windows under Wine: " : "";
  // Under Wine the start-up and the processor time are held to the window with the same menu
  // captions, which the game must show too.
  const char* startGoal = underWine ? "" : "≤ 1.15";
  const char* captionedGoal = underWine ? "≤ 1.10" : "";
  PrintComparison(where + "start-up to the first frame drawn", "bare window", startGoal, runs, g.FirstFrame,
                  b.FirstFrame, Duration);
  PrintComparison(against, "captioned window", captionedGoal, runs, g.FirstFrame, c.FirstFrame, Duration);
  PrintComparison(where + "processor time, start to exit", "bare window", "", runs, g.CpuTime, b.CpuTime, Duration);
  PrintComparison(against, "captioned window", captionedGoal, runs, g.CpuTime, c.CpuTime, Duration);
  PrintComparison(where + "peak resident memory, window up", "bare window", "≤ 1.10", runs, g.PeakMemory,
                  b.PeakMemory, Mebibytes);
  PrintComparison(against, "captioned window", "", runs, g.PeakMemory, c.PeakMemory, Mebibytes);
  if (underWine) {
    TSamples gameSize;
    TSamples bareSize;
    gameSize.Add(static_cast<double>(std::filesystem::file_size(argv[2])));
    bareSize.Add(static_cast<double>(std::filesystem::file_size(argv[3])));
    PrintRow(Comparison("Windows: the program file, one static .exe", gameSize, "bare window", bareSize, Mebibytes, "1"));
  }
}
