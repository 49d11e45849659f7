#pragma once

#include <cstdint>

class TButton;
class TForm;
class TImage;
class TLabel;
class TMainMenu;
class TMenuItem;

// The page elements behind the platform's classes, by the numbers the page knows them by: for
// the browser front end's own files, and for the test driver of this front end.
struct TNative {
  // The frame that holds the form's caption bar, menu bar and client area.
  static std::int32_t Frame(const TForm& form);
  static std::int32_t Bar(const TMainMenu& menu);
  static std::int32_t Element(const TMenuItem& item);
  static std::int32_t Element(const TImage& image);
  static std::int32_t Element(const TLabel& label);
  static std::int32_t Element(const TButton& button);
};
