#pragma once

#include "content/priced_item.h"

namespace tollimo {

namespace TravelJSONFields {
inline constexpr char JSONFileName[] = "jsons/TravelLocations";
inline constexpr char RootKey[] = "locations";
inline constexpr char Id[] = "id";
inline constexpr char SortId[] = "ord";
inline constexpr char Name[] = "nm";
inline constexpr char Description[] = "ds";
inline constexpr char Image[] = "img";
inline constexpr char ShortName[] = "sn";
inline constexpr char MysteryboxType[] = "mybt";
inline constexpr char ThumbImage[] = "thumb";
}  // namespace TravelJSONFields

/// A famous place that Tollimo can visit. Its price is that of one trip.
class TravelLocation : public PricedItem {
 public:
  using PricedItem::PricedItem;

  int SortId() const { return GetInt(TravelJSONFields::SortId); }
  std::string Name() const { return TextAt(TravelJSONFields::Name); }
  std::string Description() const { return TextAt(TravelJSONFields::Description); }
  std::string Image() const { return TextAt(TravelJSONFields::Image); }
  std::string ThumbImage() const { return TextAt(TravelJSONFields::ThumbImage); }
  /// The key of its background and of its counters: one of the manager's codes.
  std::string ShortName() const { return TextAt(TravelJSONFields::ShortName); }
  /// The spin type of the box that is found there.
  std::string MysteryBoxType() const { return TextAt(TravelJSONFields::MysteryboxType); }

 private:
  std::string UnpricedCurrency() const override { return kNoCurrency; }
};

class TravelLocationManager : public Catalogue<TravelLocationManager, TravelLocation, TravelJSONFields::JSONFileName,
                                               TravelJSONFields::RootKey> {
 public:
  static constexpr char TajMahalCode[] = "TJ";
  static constexpr char EiffelCode[] = "ET";
  static constexpr char PisaCode[] = "TP";
  static constexpr char EgyptCode[] = "EG";

  static Models<TravelLocation> AllTravelLocations() { return All(); }
  static std::shared_ptr<TravelLocation> GetTravelLocation(std::string_view id) {
    return Find(&TravelLocation::Id, id);
  }
  static std::shared_ptr<TravelLocation> GetTravelLocationByName(std::string_view name) {
    return Find(&TravelLocation::Name, name);
  }
  /// The location with this "ord".
  static std::shared_ptr<TravelLocation> GetGameThemeBySequence(int seq) { return Find(&TravelLocation::SortId, seq); }

 private:
  void PostLoad() override { SortItemsBy(&TravelLocation::SortId); }
};

}  // namespace tollimo
