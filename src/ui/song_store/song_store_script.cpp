/*
 * Lists the dance songs or the music tunes, as StoreType says, and reports the chosen row.
 * StoreType must therefore be set before the store is shown. Rows are kept between visits, so
 * AllItems can be longer than AllSongs.
 */
#include "ui/song_store/song_store_script.h"

#include <algorithm>

#include "content/daily_item.h"
#include "engine/render/label.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "ui/song_store/song_store_item_script.h"

namespace tollimo {

void SongStoreScript::OnCreate() { CloseButton->OnClick.Add(this, &SongStoreScript::CloseButtonTapped); }

void SongStoreScript::OnShow() {
  scrollView->Show();
  const bool dances = StoreType == SongStoreType::DanceMusic;
  AllSongs = dances ? DailyItemManager::AllDanceItems() : DailyItemManager::AllMusicItems();
  HeaderLabel->SetText(dances ? "Songs" : "Music Tunes");
  while (AllItems.size() < AllSongs.size()) AddRow();
  // Comes before UpdateGrid, because fitting can change the window that the table is centred in.
  if (FitToRows) FitToRows(AllSongs.size());
  UpdateItems();
  UpdateGrid();
  Invoke("UpdateGrid", 0.2f, &SongStoreScript::UpdateGrid);
}

void SongStoreScript::OnHide() { scrollView->Hide(); }

void SongStoreScript::AddRow() {
  engine::Object& row = engine::Scene::Instantiate(RowTemplate, table->object());
  row.name = "00" + std::to_string(rowNum++);
  AllItems.push_back(row.Get<SongStoreItemScript>());
  AllItems.back()->OnItemSelected.Add(this, &SongStoreScript::HandleItemSelected);
}

void SongStoreScript::UpdateItems() {
  for (std::size_t index = 0; index < AllItems.size(); ++index) {
    // With 8 rows from an earlier visit and 5 songs now, rows 5 to 7 are hidden and keep their old
    // items.
    AllItems[index]->SetActive(index < AllSongs.size());
    if (index < AllSongs.size()) AllItems[index]->SetItem(AllSongs[index]);
  }
  table->Reposition();
}

void SongStoreScript::UpdateGrid() {
  table->object().position.x = scrollView->Window().Centre().x;
  table->Reposition();
  scrollView->ResetPosition();
}

void SongStoreScript::HandleItemSelected(const std::shared_ptr<DailyItem>& item) {
  // Compares pointers, not ids, and takes the first match. The index counts from 0, and -1 means
  // that no row holds the item.
  const auto row =
      std::find_if(AllItems.begin(), AllItems.end(), [&](const auto& each) { return each->Item() == item; });
  OnRowSelected(StoreType, row == AllItems.end() ? -1 : static_cast<int>(row - AllItems.begin()));
  Hide();
}

}  // namespace tollimo
