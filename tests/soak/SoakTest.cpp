#include <deque>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <vector>

#include "CellMarks.h"
#include "FramePixels.h"
#include "GameInvariants.h"
#include "GameWindowFixture.h"
#include "PlayerEvents.h"
#include "RecordText.h"
#include "SoakSettings.h"

namespace {

const TSoakSettings& Settings() {
  static const TSoakSettings settings = SoakSettingsFromEnvironment();
  return settings;
}

// The real main window driven by a seeded stream of player events, one seed choosing both the
// events and the computer's draws, so that a run can be replayed. After every event the game
// record must keep its invariants and the surface must show it; so must the surface behind
// every message box.
class Soak : public GameWindowFixture {
protected:
  Soak() : GameWindowFixture(Settings().Seed) {}

  void SetUp() override {
    GameWindowFixture::SetUp();
    if (HasFatalFailure()) return;
    SetMessageHandler(StandIn());
    Layout = Form.Geometry;
  }

  TMessageHandler StandIn() {
    return [this](const std::string& text) { OnBox(text); };
  }

  void OnBox(const std::string& text) {
    Messages.push_back(text);
    Note("behind the box «" + text + "»", PictureBreaches());
  }

  void Note(const std::string& when, const std::string& breaches) {
    if (!breaches.empty()) Breaches += when + ":\n" + breaches;
  }

  std::string PictureBreaches() {
    const TCanvas& surface = Form.Image1.Canvas();
    return FramePixelBreaches(surface, Form.Geometry, Form.Game) + CellMarkBreaches(surface, Form.Geometry, Form.Game);
  }

  std::string StateBreaches() {
    std::string out = GameInvariantBreaches(Form.Game);
    const TBoardGeometry& g = Form.Geometry;
    if (g.MarginX != Layout.MarginX || g.MarginY != Layout.MarginY || g.BoardSize != Layout.BoardSize)
      out += "the layout fixed at activation has changed\n";
    // Before the first game the surface is hidden and has no canvas yet.
    if (!Form.Image1.Visible()) return out;
    if (Form.Image1.Cursor() != (Form.Game.PlacingShips ? crHandPoint : crCross))
      out += "the cursor does not mirror the phase\n";
    return out + PictureBreaches();
  }

  void Play(const TPlayerEvent& event);
  void Deliver(const TPlayerEvent& event);
  void Close(Driver::TOpenBox& box, TBoxClosing closing);

  TBoardGeometry Layout;
  std::string Breaches;
  std::uint64_t RealBoxes = 0;
};

void Soak::Play(const TPlayerEvent& event) {
  if (event.Closing == TBoxClosing::StandIn) {
    Deliver(event);
    return;
  }
  // Closing a box arms the closing of the next, as a won game's message is followed by the
  // next game's. Not before: waiting for this box to become active runs the event loop, where
  // the next closer would find this box still up.
  SetMessageHandler({});
  std::vector<std::unique_ptr<Driver::TBoxWatch>> closers;
  std::function<void()> closeNext = [&] {
    closers.push_back(Driver::WhenBoxOpens([&](Driver::TOpenBox& box) {
      ++RealBoxes;
      // A message box is captioned with the title; the about box with its own caption.
      if (box.Caption() == GameTitle && !box.Texts().empty()) OnBox(box.Texts().front());
      Close(box, event.Closing);
      closeNext();
    }));
  };
  closeNext();
  Deliver(event);
  SetMessageHandler(StandIn());
}

void Soak::Close(Driver::TOpenBox& box, TBoxClosing closing) {
  const std::string when = "closing the box «" + box.Caption() + "»";
  // Keys go to the box once the window system has made it active, as they do for a player.
  if (closing != TBoxClosing::OKButton && !box.WaitUntilActive()) Note(when, "it never became active\n");
  switch (closing) {
    case TBoxClosing::Return: box.PressKey(Driver::TKey::Return); break;
    case TBoxClosing::Escape: box.PressKey(Driver::TKey::Escape); break;
    case TBoxClosing::Space: box.PressKey(Driver::TKey::Space); break;
    case TBoxClosing::OKButton: box.ClickOK(); break;
    case TBoxClosing::StandIn: break;
  }
  // A box hides as it handles the key or the click. One left open is told, and closed by its
  // button, so that the soak goes on rather than waits.
  if (box.IsOpen()) {
    Note(when, "it stayed open\n");
    box.ClickOK();
  }
}

void Soak::Deliver(const TPlayerEvent& event) {
  const TSurfacePoint p = event.Position;
  switch (event.Kind) {
    case TEventKind::Press:
      Press(p, event.Button);
      break;
    case TEventKind::DoubleClick:
      Driver::DoubleClick(Form.Image1, p.X, p.Y, event.Button);
      break;
    case TEventKind::Move:
      Driver::Move(Form.Image1, p.X, p.Y);
      break;
    case TEventKind::Difficulty:
      Choose(event.GridSize == GridSizeEasy ? Form.N7 : event.GridSize == GridSizeNormal ? Form.N8 : Form.N9);
      break;
    case TEventKind::About: {
      const TGameState before = Form.Game;
      Choose(Form.N2);
      Note("after the about box", std::string(About.Visible() ? "it is still open\n" : "") +
                                      (before == Form.Game ? "" : "it has changed the game\n"));
      break;
    }
  }
}

TEST_F(Soak, EveryPlayerEventKeepsTheRecordAndThePictureTrue) {
  const TSoakSettings& settings = Settings();
  ASSERT_TRUE(settings.Error.empty()) << settings.Error;
  std::cout << "Soak of " << settings.Events << " events from seed " << settings.Seed << std::endl;

  TPlayerEvents events(settings.Seed);
  std::deque<std::string> recent;
  std::map<std::string, std::uint64_t> messages;
  for (std::uint64_t number = 1; number <= settings.Events; ++number) {
    // Between a player's inputs the event loop runs, and the surface repaints.
    Driver::ProcessEvents();
    const TPlayerEvent event =
        events.Next(Form.Game, Form.Geometry, Form.Image1.Visible(), Form.ClientWidth(), Form.ClientHeight());
    const std::string what = "#" + std::to_string(number) + ": " + Describe(event) + ", " + PhaseText(Form.Game);
    Messages.clear();
    Play(event);
    Note("after the event", StateBreaches());
    if (!Breaches.empty()) {
      std::ostringstream report;
      report << "Seed " << settings.Seed << ", event " << what << "\nbroke:\n" << Breaches << "its messages:";
      for (const std::string& text : Messages) report << " «" << text << "»";
      if (Messages.empty()) report << " none";
      report << "\nthe record after it: " << RecordText(Form.Game) << "the events before it:\n";
      for (const std::string& earlier : recent) report << "  " << earlier << "\n";
      report << "Replay: QUORVALE_SOAK_SEED=" << settings.Seed << " QUORVALE_SOAK_EVENTS=" << number << " soak_tests";
      FAIL() << report.str();
    }
    for (const std::string& text : Messages) ++messages[text];
    recent.push_back(what);
    if (recent.size() > 8) recent.pop_front();
  }

  std::cout << "The soak closed " << RealBoxes << " real boxes; its messages:\n";
  for (const auto& [text, count] : messages) std::cout << "  " << count << " × «" << text << "»\n";
}

}  // namespace
