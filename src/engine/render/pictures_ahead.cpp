#include "engine/render/pictures_ahead.h"

#include <algorithm>
#include <chrono>
#include <set>
#include <utility>

#include "engine/render/texture.h"

namespace engine {
namespace {

struct Ahead {
  std::size_t limit = 0;
  /// Each page once, in the order expected.
  std::vector<std::shared_ptr<Texture>> expected;
  std::size_t next = 0;
  int read_when_drawn = 0;
  /// Frames in a row that left too little to read in.
  int busy = 0;
};

Ahead& State() {
  static auto& state = *new Ahead;
  return state;
}

/// Lets go of what was read of the pictures expected after the next, the last first, until the next fits: they are
/// expected later, and it would wait for what was read before it to be drawn, which may never be.
bool MakeRoom(Ahead& state) {
  for (std::size_t at = state.expected.size(); at-- > state.next + 1 && PicturesAhead::Bytes() >= state.limit;) {
    state.expected[at]->ForgetAhead();
  }
  return PicturesAhead::Bytes() < state.limit;
}

}  // namespace

void PicturesAhead::Within(std::size_t bytes) { State().limit = bytes; }

bool PicturesAhead::Active() { return State().limit > 0; }

void PicturesAhead::Expect(const std::vector<std::shared_ptr<Texture>>& pictures) {
  Ahead& state = State();
  std::vector<std::shared_ptr<Texture>> expected;
  std::set<const Texture*> seen;
  for (const auto& picture : pictures) {
    // The parts of a page are read with it.
    const auto& whole = picture && picture->Page() ? picture->Page() : picture;
    if (whole && seen.insert(whole.get()).second) expected.push_back(whole);
  }
  for (const auto& before : state.expected) {
    if (!seen.contains(before.get())) before->ForgetAhead();
  }
  state.expected = state.limit > 0 ? std::move(expected) : std::vector<std::shared_ptr<Texture>>();
  state.next = 0;
}

std::chrono::steady_clock::time_point PicturesAhead::SliceEnd(double seconds) {
  using Clock = std::chrono::steady_clock;
  return Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

void PicturesAhead::Step(double seconds) {
  Ahead& state = State();
  using Clock = std::chrono::steady_clock;
  const auto end = SliceEnd(seconds);
  // The levels that what is in view waits for come before what may be in view next.
  if (!Texture::MakeLevelsAhead(seconds)) return;
  while (state.next < state.expected.size()) {
    const std::chrono::duration<double> left = end - Clock::now();
    if (left.count() <= 0) return;
    Texture& picture = *state.expected[state.next];
    // One that would not fit waits until what was read before it has been drawn, once what was read of those expected
    // after it has been let go.
    if (picture.BytesAhead() == 0 && Bytes() >= state.limit && !MakeRoom(state)) return;
    if (!picture.ReadAhead(left.count())) return;
    ++state.next;
  }
}

double PicturesAhead::StepAfter(double frame, double taken) {
  Ahead& state = State();
  // No longer than a slice all the same: what is read after a frame is drawn holds back what shows it.
  double left = std::min(frame - taken - kSpareSeconds, kSliceSeconds);
  if (left >= kLeastSeconds) {
    state.busy = 0;
  } else if (++state.busy >= kBusyFrames) {
    state.busy = 0;
    left = kBusySliceSeconds;
  } else {
    return 0;
  }
  Step(left);
  return left;
}

std::size_t PicturesAhead::Waiting() { return State().expected.size() - State().next; }

std::size_t PicturesAhead::Bytes() {
  std::size_t bytes = 0;
  for (const auto& picture : State().expected) bytes += picture->BytesAhead();
  return bytes;
}

void PicturesAhead::ReadWhenDrawn() { ++State().read_when_drawn; }

int PicturesAhead::TakeReadWhenDrawn() { return std::exchange(State().read_when_drawn, 0); }

}  // namespace engine
