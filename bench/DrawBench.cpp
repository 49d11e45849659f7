// The drawing pass over the heaviest state a game can show, timed against the bare cost of
// filling the two frames white on a surface of the same size and ratio: the floor of any pass,
// which must wipe the inside of both frames. The ratio of the two is printed at the end.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <optional>
#include <string>

#include "BoardDrawing.h"
#include "CanvasImage.h"

namespace {

constexpr std::int32_t ClientWidth = 563;
constexpr std::int32_t ClientHeight = 292;

TBoardGeometry DesignGeometry() {
  return {BoardSizeFor(ClientWidth, 20), 0, 20, 20};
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
    benchmark::DoNotOptimize(CanvasImage(canvas).constBits());
  }
}

void FillFrames(benchmark::State& state) {
  const TCanvas canvas(ClientWidth, ClientHeight, RatioOf(state));
  QImage image = CanvasImage(canvas);
  image.detach();  // a surface of its own, copied once before timing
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
// iteration: the best of its runs, or the median when only aggregates are reported.
class TRatioReporter : public benchmark::ConsoleReporter {
public:
  TRatioReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const double time = run.GetAdjustedRealTime();
      if (run.run_type == Run::RT_Aggregate) {
        if (run.aggregate_name == "median") Medians[run.run_name.str()] = time;
        continue;
      }
      auto [best, inserted] = BestTimes.try_emplace(run.benchmark_name(), time);
      if (!inserted && time < best->second) best->second = time;
    }
  }

  // The time per iteration of the benchmark named, if it ran.
  std::optional<double> Time(const std::string& name) const {
    if (const auto best = BestTimes.find(name); best != BestTimes.end()) return best->second;
    if (const auto median = Medians.find(name); median != Medians.end()) return median->second;
    return std::nullopt;
  }

private:
  std::map<std::string, double> BestTimes;
  std::map<std::string, double> Medians;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  for (const char* ratio : {"1", "2"}) {
    const auto pass = reporter.Time(std::string("DrawingPass/ratio:") + ratio);
    const auto fill = reporter.Time(std::string("FillFrames/ratio:") + ratio);
    if (pass && fill)
      std::printf("drawing pass / frame fill at device pixel ratio %s: %.2f\n", ratio, *pass / *fill);
  }
}
