// The finisher sequences, one file each beside the frame (finisher.h) that
// they share. The list of them is in finishers.cpp.
#pragma once

#include "runtime/registry.h"

namespace finishers {

rt::TimelineDef finchar2t();
rt::TimelineDef dajapaendt();
rt::TimelineDef cyfinishert();
rt::TimelineDef sagfint();
rt::TimelineDef anfint();
rt::TimelineDef gorgfint();
rt::TimelineDef ank2fint();
rt::TimelineDef finisher3kob();
rt::TimelineDef fincharrrt();
rt::TimelineDef findast();

}  // namespace finishers
