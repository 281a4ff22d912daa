/*
 * Offers each animator name in two forms: the text as a compile-time constant, and its integer
 * hash through an accessor. An accessor passes a fixed position to Hash, which reads the table
 * computed from HashedNames, so the number in the accessor and the place of the name in the array
 * must agree. Nothing checks this: a name inserted in the middle shifts the later entries, and
 * their accessors would return the hashes of their neighbours.
 */
#pragma once
// Names of the animator states and parameters the game plays, with their
// animator hashes. The hashes are computed from the names once, at the class's
// first use, in field order.

#include <array>
#include <cstddef>
#include <string_view>

// To add a name, append it to the end of HashedNames, raise the array size and give its accessor
// the new last index. With 29 entries the next index is 29 and the size becomes 30. Too many
// initialisers do not compile, but a size that is too large does, and fills the rest with empty
// names.
class AnimationConstants {
 public:
  // The constants are also the entries of HashedNames, so changing a text here changes its hash as
  // well. The text has to match the animator's state name exactly, including case: this one has a
  // small "fire", while "Character_Idle" has a capital.
  static constexpr std::string_view Character_fire_StateName = "Character_fire";
  static constexpr std::string_view Character_Idle_StateName = "Character_Idle";
  static constexpr std::string_view Character_pullLoop_StateName = "Character_pullLoop";
  static constexpr std::string_view Character_Turn_StateName = "Character_Turn";
  static constexpr std::string_view Character_OnePull_StateName = "Character_OnePull";
  static constexpr std::string_view Gun_fire_StateName = "Gun_fire";
  static constexpr std::string_view Gun_Idle_StateName = "Gun_Idle";
  static constexpr std::string_view Gun_pullLoop_StateName = "Gun_pullLoop";
  static constexpr std::string_view Gun_Turn_StateName = "Gun_Turn";
  static constexpr std::string_view Gun_OnePull_StateName = "Gun_OnePull";
  static constexpr std::string_view Running_StateName = "Running";
  static constexpr std::string_view RunningL_StateName = "RunningL";
  static constexpr std::string_view RunningR_StateName = "RunningR";
  static constexpr std::string_view Walking_StateName = "Walking";
  static constexpr std::string_view WalkingL_StateName = "WalkingL";
  static constexpr std::string_view WalkingR_StateName = "WalkingR";
  static constexpr std::string_view Idle_StateName = "Idle";
  static constexpr std::string_view Dance_StateName = "Dance";
  // The suffixed names are states of their own and not variants derived from "Idle" or "Dance";
  // each is hashed as a whole.
  static constexpr std::string_view Idle_F_StateName = "Idle_F";
  static constexpr std::string_view Dance_F_StateName = "Dance_F";
  static constexpr std::string_view Dance_M_StateName = "Dance_M";
  static constexpr std::string_view Idle_Bounce_StateName = "Idle_Bounce";
  static constexpr std::string_view turntable_StateName = "turntable";
  static constexpr std::string_view hammer_StateName = "hammer";
  static constexpr std::string_view saw_StateName = "saw";
  static constexpr std::string_view saw_horizontal_StateName = "saw_horizontal";
  static constexpr std::string_view Arrow_StateName = "Arrow";

  // Position 0 is a parameter, not a state, so the state constants start at 1: the first one
  // declared above is at 1 and the twenty-seventh, Arrow, at 27.
  static int isPull_Bool() { return Hash(0); }
  static int Character_fire_State() { return Hash(1); }
  static int Character_Idle_State() { return Hash(2); }
  static int Character_pullLoop_State() { return Hash(3); }
  static int Character_Turn_State() { return Hash(4); }
  static int Character_OnePull_State() { return Hash(5); }
  // The gun states repeat the order of the character states five places later: Character_fire is
  // at 1 and Gun_fire at 6, Character_OnePull at 5 and Gun_OnePull at 10.
  static int Gun_fire_State() { return Hash(6); }
  static int Gun_Idle_State() { return Hash(7); }
  static int Gun_pullLoop_State() { return Hash(8); }
  static int Gun_Turn_State() { return Hash(9); }
  static int Gun_OnePull_State() { return Hash(10); }
  // The running states take 11 to 13 and the walking states 14 to 16, both in the order plain, L,
  // R.
  static int Running_State() { return Hash(11); }
  static int RunningL_State() { return Hash(12); }
  static int RunningR_State() { return Hash(13); }
  static int Walking_State() { return Hash(14); }
  static int WalkingL_State() { return Hash(15); }
  static int WalkingR_State() { return Hash(16); }
  // From here on the positions follow the order of the constants without a regular offset between
  // groups.
  static int Idle_State() { return Hash(17); }
  static int Dance_State() { return Hash(18); }
  static int Idle_F_State() { return Hash(19); }
  static int Dance_F_State() { return Hash(20); }
  static int Dance_M_State() { return Hash(21); }
  static int Idle_Bounce_State() { return Hash(22); }
  static int turntable_State() { return Hash(23); }
  static int hammer_State() { return Hash(24); }
  static int saw_State() { return Hash(25); }
  static int saw_horizontal_State() { return Hash(26); }
  static int Arrow_State() { return Hash(27); }
  // The hashed text is "PersonRun", without the underscore of this accessor's name. Like "isPull",
  // it is written directly in the array and has no constant above.
  static int Person_Run_Bool() { return Hash(28); }

  /// The hashed names in field order (the two parameters are "isPull" and "PersonRun").
  static constexpr std::array<std::string_view, 29> HashedNames = {"isPull",
                                                                   Character_fire_StateName,
                                                                   Character_Idle_StateName,
                                                                   Character_pullLoop_StateName,
                                                                   Character_Turn_StateName,
                                                                   Character_OnePull_StateName,
                                                                   Gun_fire_StateName,
                                                                   Gun_Idle_StateName,
                                                                   Gun_pullLoop_StateName,
                                                                   Gun_Turn_StateName,
                                                                   Gun_OnePull_StateName,
                                                                   Running_StateName,
                                                                   RunningL_StateName,
                                                                   RunningR_StateName,
                                                                   Walking_StateName,
                                                                   WalkingL_StateName,
                                                                   WalkingR_StateName,
                                                                   Idle_StateName,
                                                                   Dance_StateName,
                                                                   Idle_F_StateName,
                                                                   Dance_F_StateName,
                                                                   Dance_M_StateName,
                                                                   Idle_Bounce_StateName,
                                                                   turntable_StateName,
                                                                   hammer_StateName,
                                                                   saw_StateName,
                                                                   saw_horizontal_StateName,
                                                                   Arrow_StateName,
                                                                   "PersonRun"};

 private:
  // Takes a position from 0 to 28; the array access does not check the range, which is why it is
  // private and called only with the fixed numbers above.
  static int Hash(std::size_t field);
};
