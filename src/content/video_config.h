#pragma once

#include "content/catalogue.h"

namespace tollimo {

namespace VideoSettingsJSONFields {
inline constexpr char JSONFileName[] = "jsons/videosettings";
inline constexpr char RootKey[] = "videosettings";
}  // namespace VideoSettingsJSONFields

/// The texts and amounts with which a video is offered to a child who lacks coins or energy.
class VideoConfig : public ContentModel {
 public:
  using ContentModel::ContentModel;

  std::string Type() const { return TextAt("type"); }
  std::string Title() const { return TextAt("title"); }
  std::string Message() const { return TextAt("msg"); }
  /// An empty caption hides its button.
  std::string PositiveButtonText() const { return TextAt("pos"); }
  std::string NegativeButtonText() const { return TextAt("neg"); }
  /// Whether the video starts without a question.
  bool IsShortCircuit() const { return GetBool("sckt"); }
  bool CanSwapButton() const { return GetBool("swap"); }
  /// The fewest coins that a finished video grants.
  int MinReward() const { return GetInt("minrw"); }
  /// The highest price for which a video is offered.
  int MaxReward() const { return GetInt("maxrw"); }
  /// Whether the energy offer uses the battery popup instead of the two-button one.
  bool IsCustom() const { return GetBool("iscust"); }
};

class VideoPopupManager : public Catalogue<VideoPopupManager, VideoConfig, VideoSettingsJSONFields::JSONFileName,
                                           VideoSettingsJSONFields::RootKey> {
 public:
  static constexpr char Coin[] = "coin";
  static constexpr char Energy[] = "energy";

  static std::shared_ptr<VideoConfig> GetConfigByType(std::string_view type) { return Find(&VideoConfig::Type, type); }
  static std::shared_ptr<VideoConfig> CoinConfig() { return GetConfigByType(Coin); }
  static std::shared_ptr<VideoConfig> EnergyConfig() { return GetConfigByType(Energy); }
};

}  // namespace tollimo
