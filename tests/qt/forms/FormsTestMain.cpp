#include <gtest/gtest.h>

#include <memory>

#include "Application.h"

namespace {

// One application object for all the tests, as in a program. It is made when the tests run,
// not when CTest lists them, so listing needs no window system.
class ApplicationEnvironment : public ::testing::Environment {
public:
  ApplicationEnvironment(int argc, char** argv) : Argc(argc), Argv(argv) {}

  void SetUp() override {
    App = std::make_unique<TApplication>(Argc, Argv);
    App->Initialize();
    App->SetTitle("Quorvale Морской Бой");
  }
  void TearDown() override { App.reset(); }

private:
  int Argc;
  char** Argv;
  std::unique_ptr<TApplication> App;
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment(argc, argv));
  return RUN_ALL_TESTS();
}
