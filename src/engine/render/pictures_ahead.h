#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class Texture;

/// Reads the pictures that the game expects to draw soon, a slice in each frame, so that the frame that first draws
/// them need not decode them too: a room's background takes a browser longer to decode than several frames last.
/// What has been read is kept until it is drawn or no longer expected, within a limit of memory; with none, as on the
/// desktop, which decodes quickly enough and keeps its memory low, nothing is read ahead.
class PicturesAhead {
 public:
  /// Another picture is read while those read ahead take less than so many bytes.
  static void Within(std::size_t bytes);
  /// From now on these are expected, the first soonest. Those that were expected before and are not now are let go.
  static void Expect(const std::vector<std::shared_ptr<Texture>>& pictures);
  /// Whether anything is read ahead. Where it is, the levels of a picture that is drawn at another size than before
  /// are made after frames too, in the same slices, and until they are made it is drawn from those that it has.
  static bool Active();
  /// When a slice of so many seconds that begins now ends.
  static std::chrono::steady_clock::time_point SliceEnd(double seconds);
  /// Reads for about so many seconds, once in each frame.
  static void Step(double seconds = kSliceSeconds);
  /// Reads in what a frame leaves of its time, `frame` seconds at the display's rate, of which its logic and its
  /// drawing took `taken`, less what the browser needs of it, so that reading fills the time that the frame would
  /// have waited for the next, and at most a slice. A frame that leaves too little reads nothing, but a few of those in
  /// a row are followed by one that reads a short slice all the same, so that a room whose frames are all busy still
  /// reads what the next one will draw. Gives the seconds that it read for.
  static double StepAfter(double frame, double taken);
  /// The pictures expected and not read yet.
  static std::size_t Waiting();
  /// What the pixels read ahead take.
  static std::size_t Bytes();
  /// Counts a picture whose file was read as it was drawn, with none of it read ahead.
  static void ReadWhenDrawn();
  /// How many pictures were read as they were drawn since the last call.
  static int TakeReadWhenDrawn();

  /// A frame's slice: a frame of a room takes a phone's browser a few milliseconds, and this keeps one that reads
  /// within a vertical blank at sixty frames a second.
  static constexpr double kSliceSeconds = 0.006;
  /// What a frame leaves to the browser's own work before the next, and the least slice worth reading: a piece of a
  /// picture read or made in one call takes a phone's browser about half a millisecond.
  static constexpr double kSpareSeconds = 0.002, kLeastSeconds = 0.001;
  /// One frame in so many of a run that leaves too little reads this long anyway.
  static constexpr int kBusyFrames = 4;
  static constexpr double kBusySliceSeconds = 0.002;
};

}  // namespace engine
