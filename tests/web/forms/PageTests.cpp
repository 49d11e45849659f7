/*
 * Checks that the page's title follows the main window's caption, even when it changes after the
 * window is shown.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Form.h"
#include "WindowDriver.h"
#include "PageInput.h"

namespace {

TEST(Page, TheTitleIsTheMainWindowsCaption) {
  TForm form;
  form.SetCaption("Первый");
  ASSERT_TRUE(Driver::ShowAndActivate(form));
  form.SetCaption("Второй");
  char* title = quorvale_driver_page_title();
  EXPECT_EQ(std::string(title), "Второй");
  std::free(title);
}

}  // namespace
