#include "flow/flow.h"

namespace flow {

void register_back_button(rt::Registry& registry) { (void)registry; }

}  // namespace flow
