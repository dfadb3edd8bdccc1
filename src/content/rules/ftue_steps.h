#pragma once

#include "content/catalogue.h"

namespace tollimo {

class FTUEStep;

namespace FTUEJSONFields {
inline constexpr char JSONFileName[] = "jsons/FTUE";
inline constexpr char RootKey[] = "steps";
inline constexpr char SortId[] = "Sequence";
inline constexpr char Text[] = "Text";
inline constexpr char Action[] = "Action";
inline constexpr char SubSteps[] = "SubSteps";
inline constexpr char ArrowLocation[] = "ArrowLocation";
inline constexpr char Room[] = "Room";
}  // namespace FTUEJSONFields

namespace FTUEJSONFields::SubStepFields {
inline constexpr char ItemId[] = "ItemId";
}  // namespace FTUEJSONFields::SubStepFields

namespace FTUEJSONFields::ArrowLocationFields {
inline constexpr char LocationX[] = "x";
inline constexpr char LocationY[] = "y";
}  // namespace FTUEJSONFields::ArrowLocationFields

namespace FTUERoomValues {
inline constexpr char LivingRoom[] = "LivingRoom";
inline constexpr char MusicRoom[] = "MusicRoom";
inline constexpr char Washroom[] = "Washroom";
inline constexpr char Bedroom[] = "Bedroom";
inline constexpr char Kitchen[] = "Kitchen";
inline constexpr char WardRobe[] = "Wardrobe";
inline constexpr char Travel[] = "Travel";
inline constexpr char Nursery[] = "Nursery";
inline constexpr char Rain[] = "Rain";
inline constexpr char Birthday[] = "Birthday";
inline constexpr char PlayGround[] = "PlayGround";
inline constexpr char Festival[] = "Festival";
inline constexpr char Xmas[] = "Xmas";
inline constexpr char Republic[] = "Republic";
inline constexpr char NewYear[] = "NewYear";
}  // namespace FTUERoomValues

/// The screens that a tapped reminder can open.
namespace ScreenValue {
inline constexpr char MysteryBox[] = "myb";
inline constexpr char SpecialOffers[] = "offer";
}  // namespace ScreenValue

/// A record nested in a tutorial step.
class FTUEStepPart : public ContentModel {
 public:
  FTUEStepPart(std::weak_ptr<FTUEStep> step, JsonObject record)
      : ContentModel(std::move(record)), parent(std::move(step)) {}

  std::weak_ptr<FTUEStep> parent;
};

/// Where the pointer stands, in fractions of the screen from its bottom left.
class ArrowLocation : public FTUEStepPart {
 public:
  using FTUEStepPart::FTUEStepPart;

  float LocationX() const { return GetFloat(FTUEJSONFields::ArrowLocationFields::LocationX); }
  float LocationY() const { return GetFloat(FTUEJSONFields::ArrowLocationFields::LocationY); }
};

/// One thing to tap in the step's room.
class FTUESubStep : public FTUEStepPart {
 public:
  using FTUEStepPart::FTUEStepPart;

  int Sequence() const { return GetInt(FTUEJSONFields::SortId); }
  std::string ItemId() const { return TextAt(FTUEJSONFields::SubStepFields::ItemId); }
  std::string Text() const { return TextAt(FTUEJSONFields::Text); }
};

/// A step of the first-run tutorial: an action to do in a room. It keeps the walk through its own sub-steps.
class FTUEStep : public ContentModel, public std::enable_shared_from_this<FTUEStep> {
 public:
  using ContentModel::ContentModel;

  /// Set when the walk has passed the last sub-step.
  bool IsDone = false;

  int Sequence() const { return GetInt(FTUEJSONFields::SortId); }
  std::string Text() const { return TextAt(FTUEJSONFields::Text); }
  std::string Action() const { return TextAt(FTUEJSONFields::Action); }
  std::string Room() const { return TextAt(FTUEJSONFields::Room); }
  /// For a step without sub-steps. Never null.
  std::shared_ptr<ArrowLocation> Arrow();
  const BaseCollectionSorted<FTUESubStep>& SubSteps();

  /// Null for a step without sub-steps.
  std::shared_ptr<FTUESubStep> CurrentFTUESubStep();
  /// Counted from 1; 0 before the walk has begun.
  int CurrentSubStepIndex() const { return _subStepIndex; }
  /// An index past the last sub-step stays on it and sets IsDone.
  void SetCurrentSubStepIndex(int index);
  /// After the last sub-step, or without any, the tutorial moves to its next step.
  void MoveToNextSubStep();

 private:
  std::shared_ptr<ArrowLocation> _arrow;
  std::optional<BaseCollectionSorted<FTUESubStep>> _subSteps;
  int _subStepIndex = 0;
};

/// The walk through the tutorial. Only its end is saved, so an interrupted tutorial starts again from its first step.
class FTUEStepManager
    : public Catalogue<FTUEStepManager, FTUEStep, FTUEJSONFields::JSONFileName, FTUEJSONFields::RootKey> {
 public:
  static Models<FTUEStep> AllFTUESteps() { return All(); }
  static std::shared_ptr<FTUEStep> GetFTUEStepSequence(int number) { return Find(&FTUEStep::Sequence, number); }

  /// The last step stays current after the tutorial has ended. Null where the numbering has a gap.
  static std::shared_ptr<FTUEStep> CurrentFTUEStep();
  /// Counted from 1; 0 before the walk has begun.
  static int CurrentStepIndex() { return _stepIndex; }
  /// An index past the last step stays on it and ends the tutorial.
  static void SetCurrentStepIndex(int index);
  static void MoveToNextStep();

 private:
  void PostLoad() override { SortItemsBy(&FTUEStep::Sequence); }

  static inline int _stepIndex = 0;
};

}  // namespace tollimo
