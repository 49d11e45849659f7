// The time from a mouse press on Image1 to the surface repainted, over thousands of presses of
// a player's game: placement clicks, shots with the computer's reply, refused shots, and shots
// that end a game and so start the next. The real main window runs on the offscreen platform
// (unless QT_QPA_PLATFORM says otherwise), with every message box answered at once. Each press
// is sent to the surface, and the clock stops when the event loop has run the surface's paint.
//   press_bench [PRESSES]
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>

#include "Application.h"
#include "BenchRow.h"
#include "Dialogs.h"
#include "Player.h"
#include "Samples.h"
#include "Unit1.h"
#include "QtNative.h"

namespace {

constexpr int DefaultPresses = 5000;
// Presses before the timed ones, for caches and the allocator to settle.
constexpr int WarmUpPresses = 200;
constexpr unsigned Seed = 2026;

// Notes each paint of the widget it watches.
class TPaintWatch : public QObject {
public:
  bool Painted = false;

protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) Painted = true;
    return false;
  }
};

// Runs the action and then the event loop until the surface has been painted; returns the time
// from the start of the action. The paint runs inside the event loop's call, so it is over
// once that call returns.
template <class TAction>
double UntilPainted(TPaintWatch& watch, TAction action) {
  watch.Painted = false;
  const auto start = std::chrono::steady_clock::now();
  action();
  while (!watch.Painted) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void SendMouse(QWidget& surface, QEvent::Type type, QPoint point, Qt::MouseButtons buttons) {
  QMouseEvent event(type, point, surface.mapToGlobal(point), Qt::LeftButton, buttons, Qt::NoModifier);
  QApplication::sendEvent(&surface, &event);
}

const char* KindName(TPressKind kind) {
  switch (kind) {
    case TPressKind::Placement:
      return "placement click";
    case TPressKind::Shot:
      return "shot and the computer's reply";
    case TPressKind::Refused:
      return "refused shot";
    case TPressKind::GameOver:
      return "shot ending the game, and the next";
  }
  return "";
}

TBenchRow Row(const std::string& what, const TSamples& samples) {
  return {"press on Image1 to repaint: " + what,
          "median " + Duration(samples.Median()) + ", p99 " + Duration(samples.Percentile(0.99)),
          "",
          "",
          "",
          std::to_string(samples.Count()) + " presses, max " + Duration(samples.Max()),
          "yes"};
}

}  // namespace

int main(int argc, char** argv) {
  const int presses = argc > 1 ? std::atoi(argv[1]) : DefaultPresses;
  if (argc > 2 || presses < 1) {
    std::fprintf(stderr, "usage: %s [PRESSES]\n", argv[0]);
    return 2;
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  TApplication application(argc, argv);
  application.SetTitle(GameTitle);
  // The computer's draws are seeded too, so that every run plays the same games.
  std::mt19937 computer(Seed);
  TForm1 form([&computer](std::int32_t bound) {
    return std::uniform_int_distribution<std::int32_t>(0, bound - 1)(computer);
  });
  Form1 = &form;
  SetMessageHandler([](const std::string&) {});
  form.Show();
  while (!TNative::Widget(form).isActiveWindow()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);

  QWidget& surface = TNative::Widget(form.Image1);
  TPaintWatch watch;
  surface.installEventFilter(&watch);
  TPlayer player(form, Seed + 1);
  TSamples all;
  std::map<TPressKind, TSamples> byKind;
  for (int press = -WarmUpPresses; press < presses; ++press) {
    if (player.ChoosesDifficulty()) UntilPainted(watch, [&] { player.ChooseDifficulty(); });
    const TPress next = player.NextPress();
    const double seconds =
        UntilPainted(watch, [&] { SendMouse(surface, QEvent::MouseButtonPress, next.Point, Qt::LeftButton); });
    SendMouse(surface, QEvent::MouseButtonRelease, next.Point, Qt::NoButton);
    QCoreApplication::processEvents();
    if (press < 0) continue;
    all.Add(seconds);
    byKind[player.Outcome(next)].Add(seconds);
  }
  SetMessageHandler({});

  PrintRow(Row("all presses", all));
  for (const auto& [kind, samples] : byKind) PrintRow(Row(KindName(kind), samples));
}
