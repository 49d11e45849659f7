#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "Application.h"
#include "QtNative.h"

namespace {

// The program's forms, made through the application once, as a program makes them: the
// first is the main form for the rest of the run. No other test makes forms this way.
struct ProgramForms {
  ProgramForms() {
    Application->CreateForm(Main);
    Application->CreateForm(About);
  }
  TForm* Main = nullptr;
  TForm* About = nullptr;
};

TEST(ApplicationRun, EndsWhenTheMainFormClosesWhateverElseIsOpenOrHidden) {
  static const ProgramForms forms;
  TForm* mainForm = forms.Main;
  TForm* aboutBox = forms.About;
  ASSERT_EQ(Application->MainForm(), mainForm);

  struct Way {
    const char* Name;
    std::function<void(TForm&)> Close;
  };
  const Way ways[] = {
      {"Close", [](TForm& form) { form.Close(); }},
      {"the close box", [](TForm& form) { TNative::Widget(form).close(); }},
  };
  for (const Way& way : ways) {
    QWidget other;
    int step = 0;
    QTimer steps;
    steps.setInterval(10);
    QObject::connect(&steps, &QTimer::timeout, [&] {
      if (step == 0 && mainForm->Visible()) {
        // Closing any other window must leave the loop running.
        aboutBox->Show();
        aboutBox->Close();
        other.show();
        other.close();
        step = 1;
      } else if (step == 1) {
        step = 2;
        way.Close(*mainForm);
      }
    });
    steps.start();
    // Only there so that a fault ends the test instead of hanging it.
    QTimer rescue;
    rescue.setSingleShot(true);
    QObject::connect(&rescue, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    rescue.start(60000);

    EXPECT_EQ(Application->Run(), 0) << way.Name;
    EXPECT_EQ(step, 2) << way.Name;
    EXPECT_FALSE(mainForm->Visible()) << way.Name;
    EXPECT_FALSE(aboutBox->Visible()) << way.Name;
  }
}

}  // namespace
