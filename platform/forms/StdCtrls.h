#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Canvas.h"
#include "Events.h"
#include "Native.h"
#include "SystemColors.h"

class TForm;

// The script a label's font is chosen for, where a family has faces for several.
enum class TFontCharset { Default, Russian };

// A line of static text, in the desktop's window-text colour (clWindowText) on its form's
// background. While it is shown, its bounds grow to hold all of the text.
class TLabel : public TObject {
public:
  explicit TLabel(TForm& owner);
  ~TLabel() override;

  void SetBounds(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height);
  void SetCaption(const std::string& caption);
  std::string Caption() const;
  // The family is matched to an installed font of the same metrics where it is missing.
  void SetFont(const std::string& family, std::int32_t pixelHeight, TFontCharset charset = TFontCharset::Default);

private:
  friend struct TNative;
  struct TImpl;
  std::unique_ptr<TImpl> Impl;
};

// A push button. With a modal result other than mrNone, a press closes its form with it.
class TButton : public TObject {
public:
  explicit TButton(TForm& owner);
  ~TButton() override;

  void SetBounds(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height);
  void SetCaption(const std::string& caption);
  std::string Caption() const;
  // The default button takes the keyboard focus when its form is shown, and Enter presses it.
  void SetDefault(bool isDefault);
  void SetModalResult(TModalResult result);

  TNotifyEvent OnClick;

private:
  friend struct TNative;
  struct TImpl;
  std::unique_ptr<TImpl> Impl;
};
