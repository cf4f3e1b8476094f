/*
 * Reads the command line and plays the game through once per seed, reporting how many runs
 * finished. `parse` builds a `Request`, `playAll` sets up the graphics and camera if pictures are
 * wanted, and `play` drives one `Playthrough`. A `Failure` ends just its own run, while other
 * exceptions reach `main`. The exit code is 2 for an unreadable command line and `EXIT_FAILURE` if
 * a run failed or was broken off by an error.
 */
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "player/camera.h"
#include "player/playthrough.h"

namespace {

using namespace player;

constexpr const char* kUsage = R"(playthrough <1..10 | all> [--seed N] [--runs N] [--scribble] [--banner] [--shots DIR]
  --seed N     fixes the random draws; an odd seed chooses the boy, an even one the girl
  --runs N     plays N times, with the seeds from there on
  --scribble   mixes in bursts of random touches, keys and trips to the background
  --banner     plays under a 150-pixel banner on a 1080 x 1920 screen
  --shots DIR  saves a picture of every step, and a contact sheet
)";

struct Request {
  int firstLevel = 1;
  int levels = 1;
  int runs = 1;
  Setup setup;
  std::optional<std::string> shots;
};

/// Throws `std::logic_error` at anything it cannot read.
Request parse(const std::vector<std::string>& words) {
  Request request;
  // With no words at all, `at` throws `std::out_of_range`, which is a `std::logic_error` like
  // those thrown by `std::stoi`.
  if (words.at(0) == "all") {
    request.levels = 10;
  } else {
    request.firstLevel = std::stoi(words[0]);
  }
  for (std::size_t index = 1; index < words.size(); ++index) {
    const std::string& word = words[index];
    if (word == "--seed") {
      // Steps over the option's value; a missing one throws here as well.
      request.setup.seed = std::stoul(words.at(++index));
    } else if (word == "--runs") {
      request.runs = std::stoi(words.at(++index));
    } else if (word == "--shots") {
      request.shots = words.at(++index);
    } else if (word == "--scribble") {
      request.setup.scribble = true;
    } else if (word == "--banner") {
      request.setup.banner = true;
    } else {
      throw std::invalid_argument(word);
    }
  }
  // "all" passes as well, since it leaves the first level at 1.
  if (request.firstLevel < 1 || request.firstLevel > 10 || request.runs < 1) throw std::out_of_range(words[0]);
  return request;
}

bool play(const Request& request, Camera* camera) {
  // Each run gets a new game, so nothing in the machine or the child carries over from the seed
  // before.
  Playthrough run(request.setup);
  if (camera) {
    run.watcher = [camera] { camera->watch(); };
    run.child.atStep = [camera] { camera->step(); };
  }
  try {
    run.enter(request.firstLevel);
    for (int level = 0; level < request.levels; ++level) {
      run.finishLevel();
      // After level 10 this goes on to level 1, so "all" tries the way out of each level. A single
      // level ends at its loading screen.
      if (request.levels > 1) run.followToNextLevel();
    }
    return true;
  } catch (const Failure& failure) {
    std::cerr << "seed " << request.setup.seed << ": " << failure.what() << "\nlast touches:\n";
    // Read while `run` still exists: the touches and the scene belong to it.
    for (const std::string& touch : run.child.lastTouches()) std::cerr << "  " << touch << '\n';
    std::cerr << "in sight:";
    for (const Sprite* sprite : seeAll()) std::cerr << ' ' << sprite->picture();
    std::cerr << '\n';
    return false;
  }
}

// Takes a copy, because the seed moves on with each run: seed 5 with 3 runs plays 5, 6 and 7.
int playAll(Request request) {
  std::optional<platform::GlGraphics> graphics;
  // Keeps a reference to the graphics, so it is declared after them and destroyed first.
  std::optional<Camera> camera;
  if (request.shots) {
    // Must be set before the graphics start up SDL. The 0 leaves a driver chosen by the user in
    // place.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    request.setup.realGraphics = &graphics.emplace();
    camera.emplace(*graphics, *request.shots);
  }
  int failed = 0;
  for (int run = 0; run < request.runs; ++run, ++request.setup.seed) {
    if (!play(request, camera ? &*camera : nullptr)) ++failed;
  }
  // Saved even if runs failed, with the pictures taken up to then.
  if (camera) camera->saveContactSheet();
  std::cout << request.runs - failed << " of " << request.runs << " runs finished\n";
  return failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int count, char** words) {
  Request request;
  try {
    request = parse({words + 1, words + count});
  } catch (const std::logic_error&) {
    std::cerr << kUsage;
    return 2;
  }
  try {
    return playAll(request);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
