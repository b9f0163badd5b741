// `dajapaendt`: the intro prop's circle strike hides the hero behind a
// standing actor and starts no sequence. This short closing gives him back:
// after a pause as long as a finisher's wind-up, the frame's closing moment,
// then the actor goes. While the opening scene still runs (its pan `dor1o` or
// the placeholder `jasaiao` is there) the hero stays hidden: the scene's end
// shows him.
#include "data/moments.h"
#include "finishers/finisher.h"
#include "finishers/sequences.h"

namespace finishers {

namespace {
constexpr int kPause = 20;
}

rt::TimelineDef dajapaendt() {
    return data::timeline(
        "dajapaendt", {{kPause, closing(false, true, {"dor1o", "jasaiao"})}, {kPause + 1, {rt::act::destroy_self()}}});
}

}  // namespace finishers
