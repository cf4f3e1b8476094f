#pragma once

// What the scenes hand on to each other. Nothing of it is saved.

namespace game {

class Hand_Indication;

inline constexpr int kBoy = 1;
inline constexpr int kGirl = 2;
inline constexpr int kCareFollows = 1;
inline constexpr int kBathFollows = 2;

/// The current level, 1 to 10; 0 until one has been started.
inline int LEVELNO = 0;
/// The stage of the birth: 1 home, 2 ambulance, 3 hospital.
inline int RSCENENO = 1;
/// Which activity the choice of boy or girl leads to.
inline int LEVEL = kCareFollows;
inline int CHARNO = kBoy;
/// Whether the exit pop-up is open.
inline bool open_check = false;
/// The mother's money.
inline int Total_amount = 0;

/// The hint layer of each household scene. Only that scene reads it, and only while it lives.
inline Hand_Indication* ClothClean_Hint = nullptr;
inline Hand_Indication* ClothDry_Hint = nullptr;
inline Hand_Indication* EattingView_Hint = nullptr;
inline Hand_Indication* PlayingView_Hint = nullptr;
inline Hand_Indication* RoomDecoration_Hint = nullptr;

}  // namespace game
