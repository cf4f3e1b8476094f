#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/rig.h"
#include "engine/services.h"

namespace engine {

enum class Play { Once, Loop };

/// A jointed figure, placed by its origin. Where two tracks key the same thing, the higher one shows.
class Skeleton : public Node {
 public:
  /// Loads "<name>.json" and "<name>.atlas".
  explicit Skeleton(const std::string& name, double timeScale = 1);

  const std::string& name() const { return baseName; }
  void setTimeScale(double timeScale) { speed = timeScale; }

  /// Takes over the track at once. An animation played once stays in its last pose.
  void setAnimation(const std::string& animation, Play play, int track = 1);
  /// Follows what the track has, when that comes to the end of a pass.
  void queueAnimation(const std::string& animation, Play play, int track = 1);
  /// What no track keys is in the set-up pose.
  void clearTrack(int track) { tracks.erase(track); }
  /// The name of what the track plays now, or "".
  std::string animation(int track = 1) const;

  double slotAlpha(const std::string& slot) const;
  void setSlotAlpha(const std::string& slot, double alpha);
  /// Shows every slot again. Bones need no resetting, as each frame is posed from the set-up pose.
  void setToSetupPose() { slotAlphas.clear(); }

 private:
  struct Entry {
    std::string name;
    const Rig::Animation* keys;
    Play play;
  };
  struct Track {
    std::deque<Entry> entries;
    double time = 0;
  };

  void advance(double seconds) override;
  void draw(DrawList& list, const Transform& toScreen) const override;
  Transform poseOf(std::size_t bone) const;
  const std::string& pictureIn(const Rig::Slot& slot) const;

  std::string baseName;
  std::shared_ptr<const Rig> rig;
  std::shared_ptr<const Atlas> atlas;
  std::shared_ptr<Texture> image;
  double speed;
  std::map<int, Track> tracks;
  std::map<std::string, double> slotAlphas;
};

}  // namespace engine
