/*
 * Plays a rig's animations on numbered tracks and draws the posed pictures from one packed image.
 * Queueing fills a track, `advance` moves each track's clock through its entries, and `draw` reads
 * those clocks to pose the bones and then choose and place a picture for each slot. Tracks are
 * laid over one another: a later one replaces only what it has keys for. Entries point into the
 * rig, which must stay alive as long as they do.
 */
#include "engine/skeleton.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"

namespace engine {
namespace {

// The first key strictly later than `time`, so a key already counts at its own moment.
template <class Keys>
auto keyAfter(const Keys& keys, double time) {
  return std::ranges::upper_bound(keys, time, {}, &Keys::value_type::time);
}

// Leaves `value` alone when there are no keys, so what an earlier track set, or the resting pose,
// remains. Outside the keys the nearest one holds.
void sample(const std::vector<Rig::Key<Point>>& keys, double time, bool even, Point& value) {
  if (keys.empty()) return;
  const auto next = keyAfter(keys, time);
  if (next == keys.begin() || next == keys.end()) {
    value = (next == keys.begin() ? keys.front() : keys.back()).value;
    return;
  }
  const auto& last = *std::prev(next);
  // The search guarantees that `last.time` <= `time` < `next->time`, so this never divides by 0,
  // even where keys share a time.
  const double t = (time - last.time) / (next->time - last.time);
  // Unless the keys are even, the move eases in and out: a quarter of the way in time is about .16
  // of the way in value.
  value = lerp(last.value, next->value, even ? t : t * t * (3 - 2 * t));
}

}  // namespace

Skeleton::Skeleton(const std::string& name, double timeScale)
    : baseName(name), rig(assets().rig(name + ".json")), atlas(assets().atlas(name + ".atlas")), speed(timeScale) {
  if (!rig || !atlas) return;
  image = assets().picture(atlas->image);
  for (const Rig::Slot& slot : rig->slots) {
    for (const auto& [picture, centre] : slot.pictures) {
      // Only reported: `draw` skips a picture the atlas lacks, and the others still show.
      if (!atlas->regions.contains(picture)) assets().complain(name + ".atlas", "there is no picture " + picture);
    }
  }
}

void Skeleton::setAnimation(const std::string& animation, Play play, int track) {
  clearTrack(track);
  queueAnimation(animation, play, track);
}

void Skeleton::queueAnimation(const std::string& animation, Play play, int track) {
  if (!rig) return;
  const auto found = rig->animations.find(animation);
  if (found == rig->animations.end())
    return assets().complain(baseName + ".json", "there is no animation " + animation);
  // Reached only with a known animation, because `tracks[track]` creates the track and the other
  // methods take the front entry of each track unasked.
  tracks[track].entries.push_back({animation, &found->second, play});
}

std::string Skeleton::animation(int track) const {
  const auto found = tracks.find(track);
  return found == tracks.end() ? "" : found->second.entries.front().name;
}

double Skeleton::slotAlpha(const std::string& slot) const {
  const auto found = slotAlphas.find(slot);
  return found == slotAlphas.end() ? 1 : found->second;
}

void Skeleton::setSlotAlpha(const std::string& slot, double alpha) {
  if (rig && std::ranges::count(rig->slots, slot, &Rig::Slot::name) == 0) {
    assets().complain(baseName + ".json", "there is no slot " + slot);
  }
  slotAlphas[slot] = alpha;
}

void Skeleton::advance(double seconds) {
  for (auto& [number, track] : tracks) {
    track.time += seconds * speed;
    // Even a looping entry gives way at the end of a round once another is queued. The time left
    // over carries on: with durations of 2 and 3, a clock of 2.5 becomes .5 in the second. The
    // last entry is never dropped.
    while (track.entries.size() > 1 && track.time >= track.entries.front().keys->duration) {
      track.time -= track.entries.front().keys->duration;
      track.entries.pop_front();
    }
    const Entry& playing = track.entries.front();
    const double duration = playing.keys->duration;
    // An entry that does not loop holds its final pose.
    track.time = playing.play == Play::Loop ? std::fmod(track.time, duration) : std::min(track.time, duration);
  }
}

// The pose is relative to the parent bone. Keyed moves add to the bone's resting place, while turn
// and scale start from none and 1.
Transform Skeleton::poseOf(std::size_t bone) const {
  Point move;
  Point turn;
  Point scale{1, 1};
  for (const auto& [number, track] : tracks) {
    const auto& keyed = track.entries.front().keys->bones;
    const auto found = keyed.find(bone);
    if (found == keyed.end()) continue;
    const Rig::BoneKeys& keys = found->second;
    sample(keys.move, track.time, keys.even, move);
    sample(keys.turn, track.time, keys.even, turn);
    sample(keys.scale, track.time, keys.even, scale);
  }
  return Transform::shift(rig->bones[bone].at + move) * Transform::turn(turn.x) * Transform::scale({scale.x, scale.y});
}

// Pictures switch at a key without blending. Before a track's first key, the choice made so far
// stands.
const std::string& Skeleton::pictureIn(const Rig::Slot& slot) const {
  const std::string* picture = &slot.shown;
  for (const auto& [number, track] : tracks) {
    const auto& keyed = track.entries.front().keys->slots;
    const auto found = keyed.find(slot.name);
    if (found == keyed.end()) continue;
    const auto next = keyAfter(found->second, track.time);
    if (next != found->second.begin()) picture = &std::prev(next)->value;
  }
  return *picture;
}

void Skeleton::draw(DrawList& list, const Transform& toScreen) const {
  // The constructor fetches the image only when both rig and atlas are there, so this test covers
  // them too.
  if (!image) return;
  std::vector<Transform> bones;
  bones.reserve(rig->bones.size());
  for (const Rig::Bone& bone : rig->bones) {
    // `bones.size()` is the index of the bone being added. Parents come earlier in the rig, so
    // theirs is already a full transform to the screen.
    bones.push_back((bone.parent ? bones[*bone.parent] : toScreen) * poseOf(bones.size()));
  }
  const Size page = image->size();
  for (const Rig::Slot& slot : rig->slots) {
    const std::string& picture = pictureIn(slot);
    const auto centre = slot.pictures.find(picture);
    const auto region = atlas->regions.find(picture);
    // A slot whose current picture has no centre or no region draws nothing.
    if (centre == slot.pictures.end() || region == atlas->regions.end()) continue;
    const auto [corner, size] = region->second;
    // The shift puts the middle of the box on the picture's centre, measured from the bone. The
    // corners become fractions of the page: a region 32 wide at 64 on a page of 256 runs from .25
    // to .375.
    list.add(image.get(), bones[slot.bone] * Transform::shift(centre->second - size.centre()), Box::of(size),
             tintOf(colour(), slotAlpha(slot.name) * opacity() / 255),
             {corner.x / page.width, corner.y / page.height, (corner.x + size.width) / page.width,
              (corner.y + size.height) / page.height});
  }
}

}  // namespace engine
