#include "engine/render/renderer.h"

#include <algorithm>
#include <utility>

#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/line_pages.h"
#include "engine/render/texture.h"
#include "engine/render/widget.h"
#include "engine/resources/resources.h"
#include "engine/scene/life_cycle.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

/// A drawable, with all that it inherits from the objects above it.
struct Item {
  const Camera* camera;
  Matrix world{1};
  Rect clip{Vec2(0), kScreenSize};
  float alpha = 1;
  int depth = 0;
  Drawable* drawable = nullptr;
};

/// Its parent's matrix times its own. Most objects are only moved from their parent's place, which changes one column;
/// that column is summed as the whole product sums it, so that what is drawn lies where it did to the last bit.
Matrix Placed(const Matrix& parent, const Object& object) {
  if (object.angles != Vec3(0) || object.scale != Vec3(1) || object.squash != Vec2(1)) {
    return parent * object.LocalMatrix();
  }
  Matrix moved = parent;
  const Vec3 at = object.position;
  moved[3] = parent[0] * at.x + parent[1] * at.y + parent[2] * at.z + parent[3] * 1.f;
  return moved;
}

void Gather(const Object& object, Item item, std::vector<Item>& items) {
  item.world = Placed(item.world, object);
  item.alpha *= std::min(1.f, object.alpha);
  item.depth += object.depth;
  if (object.clip) item.clip = item.clip.Intersection(object.ScreenRect(*object.clip));
  if (item.alpha <= 0 || item.clip.Empty()) return;
  for (const auto& component : object.Components()) {
    item.drawable = component->IsLive() ? component->AsDrawable() : nullptr;
    if (item.drawable) items.push_back(item);
  }
  for (const Object* child : object.Children()) {
    if (child->ActiveSelf()) Gather(*child, item, items);
  }
}

int last_batches = 0;
float last_filled = 0;

}  // namespace

int Renderer::Batches() { return last_batches; }
float Renderer::ScreensFilled() { return last_filled; }

void Renderer::DrawFrame() {
  // Kept from frame to frame, as they are of much the same length each time.
  static auto& items = *new std::vector<Item>;
  static auto& order = *new std::vector<std::pair<int, int>>;
  items.clear();
  Gather(Scene::World(), {&Camera::Main()}, items);
  Gather(Scene::Interface(), {&Camera::Ui()}, items);
  // In depth order, and in the scene's order within a depth: sorting the items themselves moved a hundred bytes each.
  order.resize(items.size());
  for (std::size_t at = 0; at < items.size(); ++at) order[at] = {items[at].depth, static_cast<int>(at)};
  std::sort(order.begin(), order.end());

  Display& display = Display::Current();
  display.BeginFrame();
  Canvas canvas(display);
  for (const auto& [depth, at] : order) {
    const Item& item = items[at];
    if (item.camera == &Camera::Main() && item.world[3].z <= item.camera->position.z) continue;
    canvas.Place(*item.camera, item.world, item.alpha, item.clip);
    LifeCycle::Guarded(*item.drawable, [&] { item.drawable->Draw(canvas); });
  }
  canvas.Finish();
  last_batches = canvas.Batches();
  last_filled = canvas.ScreensFilled();
  Texture::ReleaseUnused();
  LinePages::ReleaseUnused();
}

Image Renderer::Screenshot() {
  DrawFrame();
  return Display::Current().ReadPixels();
}

bool Renderer::SaveScreenshot(const std::filesystem::path& png) { return ReplaceFile(png, Screenshot().EncodePng()); }

}  // namespace engine
