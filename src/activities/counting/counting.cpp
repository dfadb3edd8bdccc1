/*
 * Writes the current number on the card in the language of the playing cut-scene, then moves Count
 * on for the next showing.
 */
#include "activities/counting/counting.h"

#include "engine/render/label.h"
#include "shell/assets/asset_manager.h"
#include "shell/cutscenes/cut_scene_manager.h"

namespace tollimo {
namespace {

const Counting::Words& WordsOf(CutSceneType lesson) {
  if (lesson == CutSceneType::CountingHindi) return Counting::NumbersHindi;
  if (lesson == CutSceneType::CountingFrench) return Counting::NumbersFrench;
  if (lesson == CutSceneType::CountingItalian) return Counting::NumbersItalian;
  return Counting::NumbersEnglish;
}

}  // namespace

void Counting::OnShow() {
  // With no cut-scene there is no lesson to take the language from, so the labels and Count stay
  // as they are.
  if (!CutSceneManager::instance || !CutSceneManager::instance->CurrentPlayingCutScene) return;
  const CutSceneType lesson = CutSceneManager::instance->CurrentPlayingCutScene->m_cutSceneType;
  const Words& words = WordsOf(lesson);
  const engine::Font hindi = AssetManager::instance ? AssetManager::instance->HindiAtlas : engine::Font::Devanagari;
  NumberLabel->font = NumberTextLabel->font = lesson == CutSceneType::CountingHindi ? hindi : EnglishAtlas;
  NumberTextLabel->SetText(words.at(Count - 1));
  NumberLabel->SetText(std::to_string(Count));
  // After 5 it goes back to 1, which keeps Count - 1 a valid index into the five words.
  Count = Count < std::ssize(words) ? Count + 1 : 1;
}

}  // namespace tollimo
