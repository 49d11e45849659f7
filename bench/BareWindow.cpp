// The baseline of the whole-process figures: a Qt main window with an empty menu bar and a
// client area of the game's size, built, linked and started like the game, and nothing else.
//   bare_window [--menu-captions]
// With --menu-captions the bar holds the game's two top-level captions, as bare actions with no
// menu behind them: the least a menu bar that shows any text costs, which loads the fonts, and
// so the part of the game's cost that is owed to its text alone.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <cstring>

namespace {

constexpr int ClientWidth = 563;
constexpr int ClientHeight = 292;

}  // namespace

int main(int argc, char** argv) {
  const bool captions = argc > 1 && std::strcmp(argv[1], "--menu-captions") == 0;
  QApplication application(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("bare window"));
  auto* bar = new QMenuBar;
  if (captions) {
    bar->addAction(QStringLiteral("Игра"));
    bar->addAction(QStringLiteral("Справка"));
  }
  window.setMenuBar(bar);
  // The game's window also grows by the bar's height for its width; an empty bar has none.
  window.resize(ClientWidth, ClientHeight + bar->heightForWidth(ClientWidth));
  window.show();
  return QApplication::exec();
}
