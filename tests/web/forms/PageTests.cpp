/*
 * Checks two things that the page and the program must agree on: the page's title follows the
 * form's caption, and the numbers used by the page's code equal the program's enumerators. Both
 * tests ask the page through the driver's functions and compare the answer with the program's
 * side.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "Events.h"
#include "Form.h"
#include "GridKeys.h"
#include "PageEvents.h"
#include "PageInput.h"
#include "WindowDriver.h"

namespace {

TEST(Page, TheTitleIsTheMainWindowsCaption) {
  TForm form;
  form.SetCaption("Первый");
  ASSERT_TRUE(Driver::ShowAndActivate(form));
  // The caption changes while the form is already shown, so the test sees an update reach the page
  // and not just the caption set before Show.
  form.SetCaption("Второй");
  char* title = quorvale_driver_page_title();
  // The text is copied into a string for the comparison; the page's buffer remains this test's to
  // free.
  EXPECT_EQ(std::string(title), "Второй");
  std::free(title);
}

// The numbers the page's code names (QuorvaleConstants), written at the build from the headers,
// are the program's: a header that the build's reading got wrong shows here.
struct TSharedNumber {
  // Group and Name are the two keys under which the page looks the number up; Value is what the
  // program itself uses.
  const char* Group;
  const char* Name;
  std::int32_t Value;
};

// The expected values are the enumerators themselves, not written-out numbers, so renumbering one
// in its header needs no change here. A number newly shared with the page is checked only once it
// has a row.
const TSharedNumber SharedNumbers[] = {
    {"TKind", "MouseDown", PageEvents::MouseDown},
    {"TKind", "MouseMove", PageEvents::MouseMove},
    {"TKind", "Choose", PageEvents::Choose},
    {"TKind", "Press", PageEvents::Press},
    {"TKind", "Cancel", PageEvents::Cancel},
    {"TKind", "Activate", PageEvents::Activate},
    {"TKind", "CloseBox", PageEvents::CloseBox},
    {"TKind", "GridKey", PageEvents::GridKey},
    {"TKind", "GridPress", PageEvents::GridPress},
    {"TKind", "GridFocus", PageEvents::GridFocus},
    {"TGridFocus", "FocusTakesCursor", PageEvents::FocusTakesCursor},
    {"TGridFocus", "FocusByKeyboard", PageEvents::FocusByKeyboard},
    {"TMouseButton", "mbLeft", mbLeft},
    {"TMouseButton", "mbRight", mbRight},
    {"TMouseButton", "mbMiddle", mbMiddle},
    {"TShiftState", "ssShift", static_cast<std::int32_t>(ssShift)},
    {"TShiftState", "ssAlt", static_cast<std::int32_t>(ssAlt)},
    {"TShiftState", "ssCtrl", static_cast<std::int32_t>(ssCtrl)},
    {"TShiftState", "ssLeft", static_cast<std::int32_t>(ssLeft)},
    {"TShiftState", "ssRight", static_cast<std::int32_t>(ssRight)},
    {"TShiftState", "ssMiddle", static_cast<std::int32_t>(ssMiddle)},
    {"TShiftState", "ssDouble", static_cast<std::int32_t>(ssDouble)},
    {"TCursor", "crDefault", crDefault},
    {"TCursor", "crHandPoint", crHandPoint},
    {"TCursor", "crCross", crCross},
    {"TKeyModifiers", "kmShift", static_cast<std::int32_t>(kmShift)},
    {"TKeyModifiers", "kmCtrl", static_cast<std::int32_t>(kmCtrl)},
    {"TKeyModifiers", "kmAlt", static_cast<std::int32_t>(kmAlt)},
    {"TKeyModifiers", "kmMeta", static_cast<std::int32_t>(kmMeta)},
};

TEST(Page, SharesTheProgramsNumbers) {
  // A name the page lacks comes back as -1 and so fails against any other value. EXPECT_EQ lets
  // the loop go on, so one run reports every mismatch.
  for (const TSharedNumber& number : SharedNumbers)
    EXPECT_EQ(quorvale_driver_page_number(number.Group, number.Name), number.Value) << number.Group << "." << number.Name;
}

}  // namespace
