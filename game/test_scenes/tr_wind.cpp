/*
 * Swings the shared material's height amplitude between -Power and Power, one full cycle every two
 * seconds.
 */
#include "game/test_scenes/tr_wind.hpp"

#include <cmath>
#include <numbers>

#include "platform/core/time.hpp"

void TrWind::fixedUpdate() {
  if (!SharedMaterial) return;
  SharedMaterial->setFloat("_HeightAmplitude",
                           Power * std::sin(std::numbers::pi_v<float> * plat::Time::time()));
}
