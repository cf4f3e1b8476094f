// Measures the game against its goals; docs/benchmark.md says how.

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <span>

#include "engine/random.h"
#include "measures.h"
#include "timed_game.h"

namespace bench {
namespace {

// With nine samples the median is the fifth in order, a time that was really measured.
constexpr int kStarts = 9;
constexpr int kRounds = 3;
constexpr std::string_view kOnlyStart = "--first-picture";
// The position gives the level's number, counted from 1 in playRounds.
constexpr std::array kLevels{"1 kitchen", "2 spa",       "3 shop", "4 laundry", "5 birth",
                             "6 bath",    "7 play room", "8 care", "9 meal",    "10 room"};

// Figures that a program does not print stay 0: the floor prints all three, the game's start just
// the first.
struct Process {
  double firstPicture = 0;
  double frame = 0;
  double memory = 0;
};

/// Runs a program that lies beside this one.
Process measure(const std::string& program, std::string_view argument = "") {
  const std::string path = std::filesystem::canonical("/proc/self/exe").replace_filename(program);
  // Read before the shell starts, so that launching the process counts towards its first picture.
  const double start = now();
  // With exec the program takes the shell's place, so pclose gets the program's own exit status.
  // The quotes let the path contain spaces.
  FILE* output = popen(("exec '" + path + "' " + std::string(argument)).c_str(), "r");
  Process process;
  const int figures = std::fscanf(output, "%lf %lf %lf", &process.firstPicture, &process.frame, &process.memory);
  // pclose stands first so that it runs even when nothing could be read.
  if (pclose(output) != 0 || figures < 1) throw std::runtime_error(path + " failed");
  // Both readings come from the same steady clock: a start at 5000 and a picture at 5120 give 120
  // ms.
  process.firstPicture -= start;
  return process;
}

/// The floor is measured again and again, so that whatever else the machine is doing falls on it as on the game.
class Floor {
 public:
  void measureOnce() { runs.push_back(measure("bench_floor")); }
  // The member pointer picks the figure. At least one run must have been measured, or percentile
  // throws on the empty list.
  double median(double Process::*figure) const {
    std::vector<double> figures;
    for (const Process& run : runs) figures.push_back(run.*figure);
    return bench::median(figures);
  }

 private:
  std::vector<Process> runs;
};

// Floor and game take turns, so a slow spell of the machine weighs on both. The floor keeps its
// nine runs for the later medians.
double timeToFirstPicture(Floor& floor) {
  std::vector<double> starts(kStarts);
  for (double& start : starts) {
    floor.measureOnce();
    start = measure("bench", kOnlyStart).firstPicture;
  }
  return median(starts);
}

struct Row {
  double ownWork = 0;
  double drawn = 0;
  double slowDrawn = 0;
  double sceneBuild = 0;
  double loading = 0;
  double memory = 0;
};

/// Prints a row for what has been played since the last one.
Row report(const char* name, TimedGame& game) {
  // Reading the peak also resets it, and takeTimings empties the timings, so the next row covers
  // just what follows this one.
  const double memory = takePeakMemory();
  const Timings timings = game.takeTimings();
  const Row row{percentile(timings.ownWork, 99),
                median(timings.drawn),
                percentile(timings.drawn, 99),
                timings.sceneBuild,
                timings.loading,
                memory};
  std::printf("%-12s %7zu %9.3f %9.2f %9.2f %9.1f %9.1f %9.1f\n", name, timings.ownWork.size(), row.ownWork, row.drawn,
              row.slowDrawn, row.sceneBuild, row.loading, row.memory);
  return row;
}

/// Each round starts from the same seed. A level's row ends with the loading screen that follows it.
std::vector<Row> playRounds(Floor& floor) {
  // One game lives through all rounds, so memory that it fails to give back shows up as growth
  // between the first round and the third.
  TimedGame game;
  std::printf("%-12s %7s %9s %9s %9s %9s %9s %9s\n", "", "frames", "own p99", "drawn p50", "drawn p99", "build",
              "loading", "peak MiB");
  game.run.goToMap();
  // The menus come first and belong to no level; measureAll cuts this row off where it compares
  // levels.
  std::vector<Row> rows{report("menus", game)};
  for (int round = 0; round < kRounds; ++round) {
    engine::seedRandom(1);
    for (int level = 1; const char* name : kLevels) {
      game.run.enter(level++);
      game.run.finishLevel();
      rows.push_back(report(name, game));
      floor.measureOnce();
      // The mixer keeps real time, so it still plays much that in game time has long been over.
      engine::audio().stopAllEffects();
      // Comes after the effects are stopped, since a playing sound still holds its asset.
      engine::assets().releaseUnused();
    }
    std::printf("\n");
  }
  return rows;
}

/// Plays until the picture shows, and then touches nothing for an hour. Gives the worst minute's 99th percentile.
double ownWorkWhenLeftAlone(int level, std::string_view picture) {
  TimedGame game;
  // Sampling fewer frames keeps a played hour affordable. Own work is still timed in every frame.
  game.drawEvery = 600;
  game.run.enter(level);
  game.run.playUntil([=] { return player::see(picture); });
  game.run.child.lift();
  double worstMinute = 0;
  for (int minute = 0; minute < 60; ++minute) {
    // Throws away what was timed while getting to the picture, so that the first minute holds idle
    // play alone.
    game.takeTimings();
    game.run.child.wait(60);
    worstMinute = std::max(worstMinute, percentile(game.takeTimings().ownWork, 99));
  }
  // If the picture no longer came, the scene would have gone quiet and the low figures would prove
  // nothing.
  if (!game.run.child.waitUntil([=] { return player::see(picture); })) {
    throw std::runtime_error(std::string(picture) + " has stopped coming");
  }
  return worstMinute;
}

// Compares the rows by one figure and returns that figure from the highest. The rows must not be
// empty.
double worst(std::span<const Row> rows, double Row::*figure) {
  return std::ranges::max(rows, {}, figure).*figure;
}

// The limit itself still passes, so a growth of exactly 0 MiB is met. A missed goal is printed but
// does not change the exit status.
void judge(const char* goal, double figure, double limit, const char* unit) {
  std::printf("%-38s %8.3f %-8s at most %-5g %s\n", goal, figure, unit, limit, figure <= limit ? "met" : "MISSED");
}

void measureAll() {
  Floor floor;
  const double firstPicture = timeToFirstPicture(floor);
  // Taken before playRounds adds 30 floor runs, so it rests on the nine that alternated with the
  // game's starts.
  const double floorPicture = floor.median(&Process::firstPicture);
  std::printf("Times are in ms. Drawn: every %dth frame, and all that load.\n", TimedGame::kDrawEvery);
  const std::vector<Row> rows = playRounds(floor);
  const double floorFrame = floor.median(&Process::frame);
  const double floorMemory = floor.median(&Process::memory);
  std::printf("floor: first picture %.0f ms, frame %.2f ms, peak %.1f MiB\n", floorPicture, floorFrame, floorMemory);
  std::printf("game:  first picture %.0f ms\n\n", firstPicture);

  // Without the menus, 30 rows remain: the first ten are round one, the last ten round three.
  const auto levels = std::span(rows).subspan(1);
  const double growth =
      worst(levels.last(kLevels.size()), &Row::memory) - worst(levels.first(kLevels.size()), &Row::memory);
  judge("own work, 99th percentile", worst(levels, &Row::ownWork), 0.3, "ms");
  // The slowest level's median counts: 6 ms against a floor of 2 ms gives 3, which is just met.
  judge("drawn frame, median", worst(levels, &Row::drawn) / floorFrame, 3, "x floor");
  judge("first picture", firstPicture / floorPicture, 1.5, "x floor");
  judge("building a scene", worst(rows, &Row::sceneBuild), 100, "ms");
  judge("a frame that loads", worst(rows, &Row::loading), 16, "ms");
  judge("peak memory", worst(rows, &Row::memory) / floorMemory, 1.6, "x floor");
  judge("peak memory, third round over first", growth, 0, "MiB");
  judge("own work, an hour of vegetables", ownWorkWhenLeftAlone(1, "tomato_use.png"), 1, "ms");
  judge("own work, an hour of bubbles", ownWorkWhenLeftAlone(6, "bubble.png"), 1, "ms");
}

}  // namespace
}  // namespace bench

int main(int count, char** words) {
  // The final 0 keeps a value that the caller has already set. The programs started by measure
  // inherit both settings, so floor and game run on the same drivers.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  try {
    // The benchmark starts itself with this word to time a fresh process. Comparing with a
    // string_view compares the text, not the pointers.
    if (count > 1 && words[1] == bench::kOnlyStart) {
      // The constructor returns once the first picture is drawn, so the clock is read at that
      // moment.
      const bench::TimedGame game;
      std::printf("%f\n", bench::now());
    } else {
      bench::measureAll();
    }
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "%s\n", failure.what());
    return EXIT_FAILURE;
  }
}
