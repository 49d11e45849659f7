/*
 * Passes the page's queued events to the handlers registered for their targets, then runs the
 * paints that were asked for. WaitAndDispatch is one turn of a waiting loop: paint, sleep until an
 * event comes, dispatch. A handler may start such a loop itself for a modal box, so the handlers,
 * repaints and modal frames, held in one static state, can change while an outer dispatch is still
 * running.
 */
#include "PageEvents.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "Page.h"

namespace PageEvents {

namespace {

struct TState {
  std::map<std::int32_t, THandler> Handlers;
  std::vector<std::pair<std::int32_t, std::function<void()>>> Repaints;
  std::vector<std::int32_t> Modals;
  std::function<void(std::int32_t)> ModalHook;
};

// Built at the first call, so it is ready even for an object constructed before main.
TState& State() {
  static TState state;
  return state;
}

bool Blocked(const TEvent& event) {
  // Only the innermost box takes input: if frame 4 and then frame 9 began, an event for form 4 is
  // dropped until 9 has ended.
  const auto& modals = State().Modals;
  return !modals.empty() && event.Form != modals.back();
}

void Repaint() {
  // A paint may ask for another: those wait for the next round.
  auto repaints = std::move(State().Repaints);
  // A moved-from vector is promised only to be valid, not empty, so it is cleared before the
  // paints can add to it.
  State().Repaints.clear();
  for (auto& [element, paint] : repaints) paint();
}

}  // namespace

void Listen(std::int32_t element, THandler handler) { State().Handlers[element] = std::move(handler); }

void Forget(std::int32_t element) { State().Handlers.erase(element); }

void DispatchPending() {
  std::int32_t record[7];
  while (quorvale_next_event(record) != 0) {
    const TEvent event{record[0], record[1], record[2], record[3], record[4], record[5], record[6]};
    if (Blocked(event)) continue;
    const auto found = State().Handlers.find(event.Target);
    if (found == State().Handlers.end()) continue;
    // The handler may forget itself, or open a modal box that runs this loop again.
    const THandler handler = found->second;
    handler(event);
  }
  Repaint();
}

void WaitAndDispatch() {
  // Shows what was drawn outside a dispatch, such as before the first wait, so the program does
  // not sleep on a stale picture.
  Repaint();
  __asyncjs__quorvale_wait_event();
  DispatchPending();
}

void RepaintLater(std::int32_t element, std::function<void()> paint) {
  auto& repaints = State().Repaints;
  // The first paint queued for an element is kept and later ones are discarded, so a paint must
  // read the state as it is when it runs, not as it was when asked for.
  const bool pending = std::any_of(repaints.begin(), repaints.end(), [&](const auto& r) { return r.first == element; });
  if (!pending) repaints.emplace_back(element, std::move(paint));
}

void CancelRepaint(std::int32_t element) {
  auto& repaints = State().Repaints;
  std::erase_if(repaints, [&](const auto& r) { return r.first == element; });
}

void BeginModal(std::int32_t frame) { State().Modals.push_back(frame); }

void EndModal(std::int32_t frame) { std::erase(State().Modals, frame); }

void SetModalShownHook(std::function<void(std::int32_t)> hook) { State().ModalHook = std::move(hook); }

void ModalShown(std::int32_t frame) {
  // A copy: the hook may replace itself.
  const auto hook = State().ModalHook;
  if (hook) hook(frame);
}

}  // namespace PageEvents
