#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/rig_data.h"

namespace engine {

/// What is wrong with a word. The reader adds the file and the key.
class WordError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// What the words of one line of keys ask for, as yet without their times. Periods are in beats.
class KeyLine {
 public:
  struct Played {
    const Clip* clip;
    bool mirrored;
  };

  std::vector<Move> moves;
  std::vector<Cue> cues;
  std::vector<Played> played;
  std::optional<MoveEase> ease;
  int count = 1;
  float every = 0;
  /// Every second repeat is mirrored.
  bool alternate = false;

  KeyLine(const RigData& rig, const Skeleton& skeleton, const PoseBook& poses)
      : _rig(rig), _skeleton(skeleton), _poses(poses) {}

  /// Words that name no bone go on with the last one named, at first `subject`. Throws a WordError.
  void Read(std::string_view words, std::string subject = {}, bool mirrored = false, int nesting = 0);

 private:
  bool ReadManner(const std::string& word);
  void ReadCue(std::string_view kind, std::string_view rest, bool mirrored);
  std::vector<Move> ReadChange(std::string_view change) const;
  std::vector<Move> ReadChannel(std::string_view change) const;
  Place ReadPlace(std::string_view text) const;
  int BoneNamed(std::string name) const;
  void CheckPictures(const Move& move) const;
  void Add(std::vector<Move> changes, const std::string& subject, bool mirrored);

  const RigData& _rig;
  const Skeleton& _skeleton;
  const PoseBook& _poses;
};

/// The same on the other side of the body.
Move Mirrored(Move move, const Skeleton& skeleton);
/// Whether both set the same thing of the same bone.
bool SetTheSame(const Move& a, const Move& b);

}  // namespace engine
