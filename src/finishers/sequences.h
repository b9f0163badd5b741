// The finisher sequences, one file each beside the frame (finisher.h) that
// they share. The list of them is in finishers.cpp.
#pragma once

#include "runtime/registry.h"

namespace finishers {

rt::TimelineDef finchar2t();
rt::TimelineDef dajapaendt();

}  // namespace finishers
