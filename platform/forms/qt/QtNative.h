#pragma once

#include "ClientArea.h"

class QAction;
class QMenuBar;
class QWidget;
class TButton;
class TForm;
class TImage;
class TLabel;
class TMainMenu;
class TMenuItem;

// The Qt objects behind the platform's classes: for the Qt front end's own files, and for the
// tests that drive the Qt front end.
struct TNative {
  // The top-level window of a form.
  static QWidget& Widget(const TForm& form);
  // The widget that holds a form's controls, below its menu bar.
  static TClientArea& Client(const TForm& form);
  static QMenuBar& Bar(const TMainMenu& menu);
  static QAction& Action(const TMenuItem& item);
  static QWidget& Widget(const TImage& image);
  static QWidget& Widget(const TLabel& label);
  static QWidget& Widget(const TButton& button);
};
