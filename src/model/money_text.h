// How the game writes an amount of money: millions with one decimal and "mil".
#pragma once
#include <string>

#include "core/value.h"

namespace qx::model {

// "62.5mil", "-3.5mil".
inline std::string millions(double amount) {
  return fixed(amount, 1) + "mil";
}

}  // namespace qx::model
