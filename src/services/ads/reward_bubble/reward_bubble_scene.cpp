#include "services/ads/reward_bubble/bubble_ad_manager.h"
#include "services/ads/reward_bubble/bubble_move_script.h"
#include "ui/look/look.h"

namespace tollimo {

BubbleAdManager& BuildRewardBubble(engine::Object& parent) {
  auto& manager = parent.AddChild("BubbleAdManager").Add<BubbleAdManager>();

  // It passes behind the buttons, so that it never takes a tap that was meant for one.
  engine::Object& body = look::Hotspot(parent, "RewardBubble", {}, {116, 116}).object();
  body.depth = look::depth::kRoomInterface - 100;
  body.Hide();
  auto& bubble = body.Add<BubbleMoveScript>();
  // Above Tollimo's head, on the side away from his thought bubble, and clear of the buttons and the HUD.
  bubble.FinalBubblePositions = {{0.29f, 0.78f, 0}, {0.42f, 0.82f, 0}};
  bubble.speed = 0.12f;

  bubble.ItemIcon = look::Icon(body, "ItemIcon", "", {}, 80);
  bubble.BubbleIcon = look::Icon(body, "BubbleIcon", "Ui_FloatBubble", {}, 130).object();
  bubble.BubbleIcon->depth = -1;
  look::Breathe(*bubble.BubbleIcon);
  // The skin alone is lost against the window.
  engine::Sprite& glow = look::Icon(*bubble.BubbleIcon, "Glow", "Fx_Glow", {}, 220);
  glow.SetColor(look::kYellow);
  glow.object().depth = -1;
  bubble.BurstFX = look::Effect(body, "BurstFX", "BubbleBurst").object();

  bubble.RewardIcon = look::Picture(body, "RewardIcon", "", {-50, -100});
  bubble.RewardLabel = look::Title(body, "RewardLabel", "", {40, -100}, 36, {110, 50});
  bubble.RewardIcon->Hide();
  bubble.RewardLabel->Hide();

  manager.Bubble = bubble;
  return manager;
}

}  // namespace tollimo
