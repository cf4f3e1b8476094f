#pragma once

#include <SDL.h>

#include <memory>
#include <string_view>

namespace platform {

template <auto release>
struct ReleaseWith {
  void operator()(auto* resource) const { release(resource); }
};

/// Something from a C library, with the function that gives it back.
template <class Resource, auto release>
using Owned = std::unique_ptr<Resource, ReleaseWith<release>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

/// The bytes must outlive the stream.
inline SDL_RWops* streamOver(std::string_view bytes) {
  return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

/// Keeps a part of SDL running, if it could be started.
class Subsystem {
 public:
  explicit Subsystem(Uint32 which) : flag(which), started(SDL_InitSubSystem(which) == 0) {}
  Subsystem(const Subsystem&) = delete;
  Subsystem& operator=(const Subsystem&) = delete;
  ~Subsystem() {
    if (started) SDL_QuitSubSystem(flag);
  }

  bool running() const { return started; }

 private:
  Uint32 flag;
  bool started;
};

}  // namespace platform
