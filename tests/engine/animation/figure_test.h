/*
 * Gives the animation tests a figure with a rig and an animator on the stage, and keeps a list of
 * the events its clips call.
 */
#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/animation/timeline.h"
#include "engine/resources/data_node.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

/// Tollimo on the stage, with a record of his clips' events.
class FigureTest : public EngineTest {
 protected:
  FigureTest() {
    animator.OnCall.Add([this](const std::string& name) { calls.push_back(name); });
  }

  // Bad data makes Prepare throw, and the error passes through to the test.
  engine::Timeline& CutScene(const std::string& json) {
    auto& timeline = engine::Scene::World().Add<engine::Timeline>("Test", animator);
    timeline.Prepare(engine::DataNode::Parse(json, "test.json"));
    return timeline;
  }
  long Called(const std::string& name) const { return std::count(calls.begin(), calls.end(), name); }
  float Apart(const std::string& bone, engine::Vec2 point) const {
    return glm::distance(rig.BonePosition(bone), point);
  }

  // The order matters: the rig is added to the boy, and the animator needs the rig.
  engine::Object& boy = engine::Scene::Stage().AddChild("Boy", {0, -314});
  engine::Rig& rig = boy.Add<engine::Rig>("tollimo");
  engine::Animator& animator = boy.Add<engine::Animator>(rig);
  std::vector<std::string> calls;
};
