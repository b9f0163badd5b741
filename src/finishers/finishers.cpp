// The finishers' registration: the actor, the marker, and every sequence of
// the list below. A new sequence is a file of its own and a line here.
#include "finishers/finisher.h"
#include "finishers/sequences.h"
#include "game/game.h"

namespace finishers {

namespace {
using Sequence = rt::TimelineDef (*)();
constexpr Sequence kSequences[] = {
    finchar2t, dajapaendt, cyfinishert, sagfint, anfint, gorgfint, ank2fint, finisher3kob, fincharrrt, findast,
};
}  // namespace

void register_objects(rt::Registry& registry) {
    register_actor(registry);
    for (Sequence sequence : kSequences) registry.add_timeline(sequence());
}

}  // namespace finishers
