/*
 * Plays one instrument's tune for each call of playNextInstrument(). It shows the instrument and
 * starts its notes and a timer side by side; when the timer ends, putAway() hides it and moves
 * instrumentTurn on. Only then is a thumb armed, the music's again or, after the sixth instrument,
 * the jigsaw's, so two tunes do not overlap.
 */
#include "game/household_play/playing_music.h"

#include "game/household_play/playing_view.h"

namespace game {
namespace {

struct Instrument {
  Point at;
  const char* notePattern;
  int notes;
  double gap;
  std::uint32_t cycles;
  // Seconds from the tap to putAway(), not worked out from the notes. The tabla's two gaps of 0.4
  // s over 8 cycles take 6.4 s, and it is put away at 8; a longer tune needs a later time here.
  double endTime;
};

constexpr std::array<Instrument, 6> kInstruments{{
    {.at = {574, 470}, .notePattern = "tabla_1_%d.mp3", .notes = 3, .gap = 0.4, .cycles = 8, .endTime = 8},
    {.at = {420, 210}, .notePattern = "keyboard_white_%d.mp3", .notes = 8, .gap = 0.5, .cycles = 4, .endTime = 14},
    {.at = {662, 598}, .notePattern = "saxo_btn_%d.mp3", .notes = 5, .gap = 0.5, .cycles = 4, .endTime = 10},
    {.at = {198, 424}, .notePattern = "Durmpad%d.mp3", .notes = 6, .gap = 0.5, .cycles = 4, .endTime = 12},
    {.at = {190, 522}, .notePattern = "harp_string_%d.mp3", .notes = 8, .gap = 0.5, .cycles = 4, .endTime = 14},
    {.at = {192, 534}, .notePattern = "violin_string_%d.mp3", .notes = 4, .gap = 0.7, .cycles = 4, .endTime = 10},
}};

/// No gap follows the last note, so it sounds together with the first of the next cycle.
Action cycleOf(const Instrument& played) {
  std::vector<Action> cycle;
  for (const std::string& note : numbered(played.notePattern, 1, played.notes)) {
    if (!cycle.empty()) cycle.push_back(delay(played.gap));
    cycle.push_back(sound(note));
  }
  return Action::inTurn(std::move(cycle));
}

}  // namespace

PlayingMusic::PlayingMusic(PlayingView& room) : scene(room) {
  for (int index = 0; index < std::ssize(kInstruments); ++index) {
    instrument.push_back(createSprite(this, numbered("PlaingView_Instument%d.png", index + 1), kInstruments[index].at,
                                      {.visible = false}));
  }
}

void PlayingMusic::playNextInstrument() {
  const Instrument& next = kInstruments[instrumentTurn];
  instrument[instrumentTurn]->show();
  instrument[instrumentTurn]->run(repeat(next.cycles, cycleOf(next)));
  run(delay(next.endTime), [this] { putAway(); });
}

void PlayingMusic::putAway() {
  // The turn moves on before the test below: after the last instrument it is 6, equal to the size,
  // and the jigsaw follows.
  Sprite* finished = instrument[instrumentTurn++];
  finished->hide();
  scene.hint->Particle(finished->position(), 0, false);
  scene.arm(instrumentTurn < instrument.size() ? PlayStage::Music : PlayStage::Jigsaw);
}

}  // namespace game
