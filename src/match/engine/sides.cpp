#include "match/engine/sides.h"

namespace qx::match {

// Emptied at every use: what one damaged lineup entry wrote is never read through another.
Value& scratchRow() {
  static Value scratch;
  scratch = Value::emptyList();
  return scratch;
}

}  // namespace qx::match
