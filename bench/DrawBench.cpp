// The drawing pass over the heaviest state a game can show, timed against the bare cost of
// filling the two frames white on a surface of the same size and ratio: the floor of any pass,
// which must wipe the inside of both frames. Google Benchmark's own report goes to standard
// error; standard output gets the rows of the benchmark table, with the ratio of the two.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <map>
#include <string>

#include "BenchRow.h"
#include "BoardDrawing.h"

namespace {

constexpr std::int32_t ClientWidth = 563;
constexpr std::int32_t ClientHeight = 292;

TBoardGeometry DesignGeometry() {
  return {.BoardSize = BoardSizeFor(ClientWidth, 20), .MarginX = 20, .MarginY = 20};
}

// An 8 × 8 game with every cell of both boards marked: hits, misses and (on the left) ships.
TGameState FullyMarkedGame() {
  TGameState state;
  state.GridSize = GridSizeHard;
  for (std::int32_t column = 1; column <= state.GridSize; ++column)
    for (std::int32_t row = 1; row <= state.GridSize; ++row) {
      const std::int32_t playerCodes[] = {CellHit, CellShip, CellMiss};
      state.PlayerBoard[{column, row}] = playerCodes[(column + row) % 3];
      state.ComputerBoard[{column, row}] = (column + row) % 2 ? CellMiss : CellHit;
    }
  return state;
}

double RatioOf(const benchmark::State& state) {
  return static_cast<double>(state.range(0));
}

void DrawingPass(benchmark::State& state) {
  TCanvas canvas(ClientWidth, ClientHeight, RatioOf(state));
  TBoardGeometry geometry = DesignGeometry();
  const TGameState game = FullyMarkedGame();
  for (auto _ : state) {
    DrawBoards(canvas, geometry, game);
    benchmark::DoNotOptimize(canvas.Bits());
  }
}

void FillFrames(benchmark::State& state) {
  // A white surface of the canvas's size and ratio, in the canvas's own pixel format.
  const TCanvas canvas(ClientWidth, ClientHeight, RatioOf(state));
  QImage image(canvas.DeviceWidth(), canvas.DeviceHeight(), QImage::Format_RGB32);
  image.fill(Qt::white);
  image.setDevicePixelRatio(canvas.DevicePixelRatio());
  const TBoardGeometry geometry = DesignGeometry();
  const std::int32_t size = geometry.BoardSize;
  const QRect left(geometry.MarginX, geometry.MarginY, size, size);
  const QRect right(2 * geometry.MarginX + size, geometry.MarginY, size, size);
  for (auto _ : state) {
    QPainter painter(&image);
    painter.fillRect(left, Qt::white);
    painter.fillRect(right, Qt::white);
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}

BENCHMARK(DrawingPass)->ArgName("ratio")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(FillFrames)->ArgName("ratio")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// Shows the runs as usual, in colour on a terminal, and keeps each benchmark's time per
// iteration in seconds, one sample per repetition; or only the median, when Google Benchmark
// is told to report aggregates only.
class TRowReporter : public benchmark::ConsoleReporter {
public:
  TRowReporter() : ConsoleReporter(isatty(fileno(stderr)) ? OO_ColorTabular : OO_Tabular) {
    SetOutputStream(&std::cerr);
  }

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      if (run.run_type == Run::RT_Iteration) {
        Times[run.benchmark_name()].Add(seconds);
        Iterations[run.benchmark_name()] = run.iterations;
      } else if (run.aggregate_name == "median" && Times[run.run_name.str()].Count() == 0) {
        Times[run.run_name.str()].Add(seconds);
      }
    }
  }

  // The row of the drawing pass against the frame fill at the ratio, if both ran.
  void PrintRatioRow(const std::string& ratio, const char* goal) const {
    const auto pass = Times.find("DrawingPass/ratio:" + ratio);
    const auto fill = Times.find("FillFrames/ratio:" + ratio);
    if (pass == Times.end() || fill == Times.end()) return;
    std::string runs = std::to_string(pass->second.Count()) + " runs";
    if (const auto iterations = Iterations.find(pass->first); iterations != Iterations.end())
      runs += " × " + std::to_string(iterations->second) + " passes";
    TBenchRow row = Comparison("drawing pass, 8 × 8 all marked, pixel ratio " + ratio, pass->second, "frame fill",
                               fill->second, Duration, runs);
    row.Goal = goal;
    PrintRow(row);
  }

private:
  std::map<std::string, TSamples> Times;
  std::map<std::string, benchmark::IterationCount> Iterations;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TRowReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  // A pass paints little more than the frames' insides at ratio 2; at ratio 1 the marks' many
  // short runs weigh more against the fewer pixels.
  reporter.PrintRatioRow("1", "≤ 6");
  reporter.PrintRatioRow("2", "≤ 3");
}
