/*
 * Decides when a run is worth a picture, and saves the pictures along with a contact sheet. `step`
 * and `watch` both look up what is in sight through `subjects`, each with its own memory of
 * earlier calls, and both end in `shoot`. That captures the frame, keeps a shrunken copy and
 * writes the full one to the folder. `saveContactSheet` lays out the copies gathered so far, so it
 * belongs at the end.
 */
#include "player/camera.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/particle_effect.h"
#include "engine/skeleton.h"
#include "player/sight.h"

namespace player {
namespace {

using platform::Pixels;

constexpr int kShrink = 4;
constexpr int kColumns = 10;
constexpr int kFramesAtRest = 20;
constexpr int kFramesOnTheMove = 75;

/// What is in sight by name, and how far its corner is from the screen's, which changes as it moves or grows.
std::map<std::string, Point> subjects() {
  // Nodes with the same name share one entry, and the last one visited sets its corner. A figure's
  // name includes its animation, so a new animation counts as a new subject.
  std::map<std::string, Point> found;
  forEachNode([&](const Node& node) {
    if (!inSight(&node) || node.opacity() < 100) return;
    const Point corner = node.toScreen()(Point{});
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) found[sprite->picture()] = corner;
    if (const auto* figure = dynamic_cast<const Skeleton*>(&node)) found[figure->name() + figure->animation()] = corner;
    if (const auto* effect = dynamic_cast<const ParticleEffect*>(&node); effect && effect->emitting()) {
      found[effect->file()] = corner;
    }
  });
  return found;
}

Pixels blank(int width, int height) {
  // White and opaque. `shrunk` never writes the fourth channel and relies on the 255 set here.
  return {width, height, std::vector<std::uint8_t>(4UL * width * height, 255)};
}

std::size_t offsetOf(const Pixels& picture, int x, int y) {
  return 4UL * (y * picture.width + x);
}

Pixels shrunk(const Pixels& full) {
  // Rounds down: columns and rows left over at the right and bottom edges are dropped.
  Pixels small = blank(full.width / kShrink, full.height / kShrink);
  for (int pixel = 0; pixel < small.width * small.height; ++pixel) {
    const int x = pixel % small.width;
    const int y = pixel / small.width;
    for (int channel = 0; channel < 3; ++channel) {
      int sum = 0;
      // Walks the 4 by 4 block in one loop: part 6 is column 2, row 1.
      for (int part = 0; part < kShrink * kShrink; ++part) {
        sum += full.rgba[offsetOf(full, x * kShrink + part % kShrink, y * kShrink + part / kShrink) + channel];
      }
      small.rgba[offsetOf(small, x, y) + channel] = std::uint8_t(sum / (kShrink * kShrink));
    }
  }
  return small;
}

}  // namespace

Camera::Camera(platform::GlGraphics& renderer, std::filesystem::path directory)
    : graphics(renderer), folder(std::move(directory)) {
  std::filesystem::create_directories(folder);
}

void Camera::step() {
  std::set<std::string> names;
  for (const auto& [name, at] : subjects()) names.insert(name);
  if (names != lastSubjects) shotsOfLastSubjects = 0;
  lastSubjects = names;
  // The count goes up even while the scene is changing, so such a step uses up one of the two
  // pictures.
  if (++shotsOfLastSubjects <= 2 && !stage().changingScene()) shoot();
}

void Camera::watch() {
  if (stage().changingScene()) return;
  // Rebuilt on each call, so a subject that goes out of sight starts again from zero.
  std::map<std::string, Newcomer> stillThere;
  bool due = false;
  for (const auto& [name, at] : subjects()) {
    if (photographed.contains(name)) continue;
    const Newcomer before = newcomers[name];
    stillThere[name] = {at, before.frames + 1};
    // Rest means no movement since the last frame, and movement does not reset the count.
    // Something that stops after 30 frames is due at once; something that never stops is due after
    // 75.
    due = due || before.frames >= (before.at == at ? kFramesAtRest : kFramesOnTheMove);
  }
  newcomers = std::move(stillThere);
  if (due) shoot();
}

void Camera::shoot() {
  // Marks everything in sight, not just what was due, so one picture serves several newcomers.
  for (const auto& [name, at] : subjects()) photographed.insert(name);
  const Pixels picture = graphics.capture(Engine::current().draw());
  thumbnails.push_back(shrunk(picture));
  // The copy is already in the list, so the first picture gives 10001 and is named 0001.png.
  platform::savePng(picture, folder / (std::to_string(10000 + thumbnails.size()).substr(1) + ".png"));
}

void Camera::saveContactSheet() const {
  if (thumbnails.empty()) return;
  const int count = int(thumbnails.size());
  const int width = thumbnails[0].width;
  const int height = thumbnails[0].height;
  // Rounds the rows up: 23 pictures take 3 rows of 10. Each cell has a margin of 2 pixels.
  Pixels sheet = blank((width + 2) * kColumns, (height + 2) * ((count + kColumns - 1) / kColumns));
  for (int index = 0; index < count; ++index) {
    for (int y = 0; y < height; ++y) {
      // Picture 12 goes to column 2, row 1. The layout takes the size of the first picture for all
      // of them.
      const std::size_t to = offsetOf(sheet, index % kColumns * (width + 2), index / kColumns * (height + 2) + y);
      std::copy_n(&thumbnails[index].rgba[offsetOf(thumbnails[index], 0, y)], 4 * width, &sheet.rgba[to]);
    }
  }
  platform::savePng(sheet, folder / "contact_sheet.png");
}

}  // namespace player
