#include "enemies/families.h"

namespace enemies {

void register_missiles(rt::Registry& registry) { (void)registry; }

}  // namespace enemies
