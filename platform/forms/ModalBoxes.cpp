#include "ModalBoxes.h"

#include <utility>
#include <vector>

#include "Form.h"

namespace {

struct TModalState {
  int Up = 0;
  std::vector<TBeforeModalBox*> Waiting;
};

TModalState& State() {
  static TModalState state;
  return state;
}

}  // namespace

bool ModalBoxUp() { return State().Up > 0; }

TModalBoxUp::TModalBoxUp() {
  for (TBeforeModalBox* before : State().Waiting) before->Action();
  ++State().Up;
}

TModalBoxUp::~TModalBoxUp() { --State().Up; }

TBeforeModalBox::TBeforeModalBox(std::function<void()> action) : Action(std::move(action)) {
  State().Waiting.push_back(this);
}

TBeforeModalBox::~TBeforeModalBox() { std::erase(State().Waiting, this); }

// Every front end shows the form its own way (RunModal); what a modal box means is the same on all.
TModalResult TForm::ShowModal() {
  const TModalBoxUp up;
  return RunModal();
}
