#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/scene.h"
#include "ui/song_store/song_store_type.h"

namespace engine {
class Button;
class Label;
class ScrollView;
class Table;
}  // namespace engine

namespace tollimo {

class DailyItem;
class SongStoreItemScript;

/// The list from which the child picks a tune for the music room or a song to dance to. It reports the choice and
/// closes; whoever listens plays it. Rows are made as they are needed, and serve both lists.
class SongStoreScript final : public engine::Component {
 public:
  engine::Handle<engine::Button> CloseButton;
  engine::Handle<engine::ScrollView> scrollView;
  engine::Handle<engine::Table> table;
  engine::Template RowTemplate;
  engine::Handle<engine::Label> HeaderLabel;
  /// Sizes the popup to the rows of the list: a short one leaves no bare well.
  std::function<void(std::size_t rows)> FitToRows;

  /// Set before it is shown.
  SongStoreType StoreType = SongStoreType::SongNote;
  std::vector<std::shared_ptr<DailyItem>> AllSongs;
  std::vector<engine::Handle<SongStoreItemScript>> AllItems;
  /// With the row's place in the whole list, locked rows included.
  engine::Event<SongStoreType, int> OnRowSelected;

  void UpdateItems();
  void UpdateGrid();
  void HandleItemSelected(const std::shared_ptr<DailyItem>& item);
  void CloseButtonTapped() { Hide(); }

 private:
  void OnCreate() override;
  void OnShow() override;
  void OnHide() override;

  void AddRow();

  int rowNum = 1;
};

SongStoreScript& BuildSongStore(engine::Object& parent);

}  // namespace tollimo
