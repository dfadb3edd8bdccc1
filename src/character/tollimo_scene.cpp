/*
 * Assembles the character: a root object with the controller, animator and voice components, and a
 * child mesh that carries the rig. The rig comes first, because the animator, the props and the
 * touch zones are all taken from it. The finished controller is returned with its handles filled.
 */
#include "character/anim_trigger.h"
#include "character/main_controller.h"
#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/lip_sync.h"
#include "engine/audio/voice_repeater.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "ui/look/theme.h"

namespace tollimo {

namespace {

// Every zone gets a collider of its own size and a trigger that carries its name. Only four names
// are also wired to the controller; a zone with another name still has its trigger.
void AddTouchZones(MainController& tollimo, const engine::Rig& rig) {
  for (const engine::Rig::Zone& zone : rig.Zones()) {
    zone.object->Add<engine::BoxCollider>(zone.size);
    auto& trigger = zone.object->Add<AnimTrigger>(zone.name);
    if (zone.name == "GetHit") {
      zone.object->tag = "Face";
      tollimo.DanceTrigger = trigger;
    }
    if (zone.name == "RightHand") tollimo.StickTrigger = trigger;
    if (zone.name == "LeftLeg") tollimo.LeftLegTrigger = trigger;
    if (zone.name == "RightLeg") tollimo.RightLegTrigger = trigger;
  }
}

}  // namespace

MainController& BuildTollimo(engine::Object& world) {
  engine::Object& boy = world.AddChild("Tollimo");
  boy.position = MainController::kHome;
  boy.depth = look::depth::kCharacter;
  // The scale sits on the child, so the root's position stays in the parent's units.
  engine::Object& mesh = boy.AddChild("CharacterMesh").SetScale(engine::kStageUnit);
  auto& rig = mesh.Add<engine::Rig>("tollimo");

  auto& tollimo = boy.Add<MainController>();
  tollimo.CharacterMesh = mesh;
  tollimo.animator = boy.Add<engine::Animator>(rig);
  tollimo.m_voiceRepeat = boy.Add<engine::VoiceRepeater>();
  tollimo.m_lipSync = boy.Add<engine::LipSync>();
  // Lip sync works on the repeater's own source, so the repeater must be added before this.
  tollimo.m_lipSync->source = tollimo.m_voiceRepeat->Source();

  tollimo.CricketBatParent = rig.Prop("CricketBatParent");
  tollimo.Pichkari = rig.Prop("Pichkari");
  tollimo.Umbrella = rig.Prop("Umbrella");
  tollimo.PartyHat = rig.Prop("PartyHat");
  tollimo.LeftXyloStick = rig.Prop("LeftXyloStick");
  tollimo.RightXyloStick = rig.Prop("RightXyloStick");
  AddTouchZones(tollimo, rig);
  return tollimo;
}

}  // namespace tollimo
