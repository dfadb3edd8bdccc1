/*
 * Carries a request for a cut-scene from its start to its finish. Play closes the gate
 * CanPlayCutScene, keeps the starter's message in _pending and then begins the scene, waits for
 * its files or gives up. The finish goes through CutSceneFinished, which opens the gate, sends the
 * message if it names an item and raises the event. Scenes report to it through the handlers added
 * in OnStart, so AllCutScenes must be filled by then. The rest finds the audio sources whose clips
 * a download may replace.
 */
#include "shell/cutscenes/cut_scene_manager.h"

#include <algorithm>
#include <utility>

#include "character/main_controller.h"
#include "character/suggestions/thought_bubble_handler.h"
#include "engine/animation/timeline.h"
#include "engine/audio/audio_source.h"
#include "engine/resources/arrivals.h"
#include "engine/resources/log.h"
#include "shell/game_scene_manager.h"

namespace tollimo {

using engine::Handle;

void CutSceneManager::OnCreate() {
  // The first manager to be created remains the instance; a later one leaves it alone and is not
  // made persistent here.
  if (instance) return;
  instance = this;
  object().persistent = true;
}

void CutSceneManager::OnStart() {
  CanPlayCutScene = true;
  for (const auto& scene : AllCutScenes) scene->OnCutSceneFinished.Add(this, &CutSceneManager::CutSceneFinished);
}

Handle<PlayCutscene> CutSceneManager::Find(CutSceneType type) const {
  const auto found = std::find_if(AllCutScenes.begin(), AllCutScenes.end(),
                                  [&](const auto& scene) { return scene->m_cutSceneType == type; });
  return found != AllCutScenes.end() ? *found : nullptr;
}

void CutSceneManager::PlayCutScene(CutSceneType cType, int meter, int xpreward, GameMessageType type,
                                   const std::string& gameElementId) {
  Play(Find(cType), {gameElementId, meter, xpreward, type});
}

void CutSceneManager::PlayCutScene(const std::string& cutsceneId, int meter, int xpreward, GameMessageType type,
                                   const std::string& gameElementId) {
  const auto found = std::find_if(AllCutScenes.begin(), AllCutScenes.end(),
                                  [&](const auto& scene) { return scene->CutSceneId == cutsceneId; });
  Play(found != AllCutScenes.end() ? *found : nullptr, {gameElementId, meter, xpreward, type});
}

void CutSceneManager::Play(Handle<PlayCutscene> scene, NeedMessage message) {
  if (!CanPlayCutScene) return;
  if (ThoughtBubbleHandler::instance) ThoughtBubbleHandler::instance->StopSuggestions();
  if (IsPlaying()) CurrentPlayingCutScene->Stop();
  if (!scene) return engine::Log::Error("cutscene Is empty");
  // A scene that cannot begin would never finish, and would keep every later one out.
  if (!scene->Prepare()) return;

  // These are set before the scene begins or is given up, since Unreachable reads the current
  // scene, and CutSceneFinished reads _pending and opens the gate again.
  CanPlayCutScene = false;
  CurrentPlayingCutScene = scene;
  _pending = std::move(message);
  // Never silent, nor without its props, for want of a file that is still on its way (a page's): it begins once they
  // have come, and meanwhile he stays as he was, and the next request waits for this one.
  switch (engine::Arrivals::Of(scene->Files())) {
    case engine::Arrivals::State::kHere:
      return scene->Play();
    case engine::Arrivals::State::kComing:
      _waiting = true;
      return StartRoutine("WaitForScene", WaitForScene());
    case engine::Arrivals::State::kUnreachable:
      return Unreachable();
  }
}

// Asks every quarter of a second whether the files have come. If they take 0.6 seconds, the looks
// at about 0.25 and 0.5 find them still coming, and the one at 0.75 starts the scene.
engine::Routine CutSceneManager::WaitForScene() {
  for (;;) {
    co_await engine::Seconds(0.25f);
    if (!_waiting || !CurrentPlayingCutScene) co_return;
    const auto state = engine::Arrivals::Of(CurrentPlayingCutScene->Files());
    if (state == engine::Arrivals::State::kComing) continue;
    _waiting = false;
    if (state == engine::Arrivals::State::kHere) {
      CurrentPlayingCutScene->Play();
    } else {
      Unreachable();
    }
    co_return;
  }
}

void CutSceneManager::Unreachable() {
  _waiting = false;
  if (GameSceneManager::Instance) GameSceneManager::Instance->ShowUnreachable();
  // Whoever started it goes on as after a scene that was stopped.
  CutSceneFinished(CurrentPlayingCutScene->m_cutSceneType, CurrentPlayingCutScene->CutSceneId);
}

void CutSceneManager::StopCutScene() {
  // A waiting scene has not been played yet, so its finish is reported from here; the exchange
  // clears the flag so that this happens once.
  if (std::exchange(_waiting, false)) {
    StopRoutine("WaitForScene");
    CutSceneFinished(CurrentPlayingCutScene->m_cutSceneType, CurrentPlayingCutScene->CutSceneId);
  }
  if (IsPlaying()) CurrentPlayingCutScene->Stop();
  // Also catches a timeline that is active though its scene is not the current one.
  for (const auto& scene : AllCutScenes) {
    if (scene->m_cutscene && !scene->m_cutscene->IsInactive()) scene->Stop();
  }
}

void CutSceneManager::CutSceneFinished(CutSceneType cType, const std::string& cId) {
  // A copy, since whoever gets the message may start the next scene.
  const NeedMessage message = _pending;
  // Opened before the message and the event go out, or a scene requested by one of their receivers
  // would be dropped.
  CanPlayCutScene = true;
  if (MainController::instance) MainController::instance->StartListeningTalking();
  if (!message.m_gameElementId.empty()) {
    MessageBus::Instance().SendMessage(
        {.Type = message.m_type, .IntValue = message.m_meter, .GameElementId = message.m_gameElementId});
  }
  if (ThoughtBubbleHandler::instance) ThoughtBubbleHandler::instance->ReStartSuggestions();
  OnCutSceneFinished(cType, message.m_type, cId);
}

void CutSceneManager::FindReplaceableAudio() {
  const auto soundsOf = [this](CutSceneType type) {
    const auto scene = Find(type);
    return scene && scene->Prepare() ? scene->audioSourceSet : std::vector<AudioSourceSet>();
  };
  // The pairs hold references, so assigning to source in the loop fills the manager's own handle.
  const std::pair<CutSceneType, Handle<engine::AudioSource>&> named[] = {
      {CutSceneType::CountingEnglish, CountingEnglish},   {CutSceneType::CountingFrench, CountingFrench},
      {CutSceneType::CountingHindi, CountingHindi},       {CutSceneType::CountingItalian, CountingItalian},
      {CutSceneType::BlowCandle, BirthdayCheer},          {CutSceneType::NurseryIncy, NurseryIncy},
      {CutSceneType::NurseryBaBaBlackSheep, NurseryBaba},
  };
  for (const auto& [type, source] : named) {
    // A download replaces the scene's voice, or its music if it has no voice.
    for (const AudioSourceSet& set : soundsOf(type)) {
      // A Scene_ file is taken only while the handle is empty, whereas a _Voice file replaces what
      // is there, so the voice wins in either order.
      if (set.FileName.ends_with("_Voice") || (!source && set.FileName.starts_with("Scene_")))
        source = set.audioSource[0];
    }
  }

  // Built afresh, since a repeated call would otherwise add the same sources again.
  DiwaliAudio.clear();
  for (const CutSceneType firework : {CutSceneType::Sparkler, CutSceneType::Fountain, CutSceneType::Rocket}) {
    for (const AudioSourceSet& set : soundsOf(firework)) {
      auto same = std::find_if(DiwaliAudio.begin(), DiwaliAudio.end(), [&](const AudioSourceSet& audioSourceSet) {
        return audioSourceSet.FileName == set.FileName;
      });
      // The insertion may move the vector's elements, so same is set to the place that insert
      // returns. A file used once by each of two fireworks ends up as one set with two sources.
      if (same == DiwaliAudio.end()) same = DiwaliAudio.insert(same, {{}, set.FileName});
      same->audioSource.push_back(set.audioSource[0]);
    }
  }
}

void CutSceneManager::UpdateDiwaliAudioForFile(const std::string& fileName,
                                               const std::shared_ptr<engine::AudioClip>& clip) {
  const auto set = std::find_if(DiwaliAudio.begin(), DiwaliAudio.end(), [&](const AudioSourceSet& audioSourceSet) {
    return audioSourceSet.FileName == fileName;
  });
  if (set == DiwaliAudio.end()) return;
  for (const auto& source : set->audioSource) source->clip = clip;
}

}  // namespace tollimo
