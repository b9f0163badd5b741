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
    const data::Actions showing = closing(false, true), hidden = closing(false, false);
    const rt::Action give_back = rt::act::call([showing, hidden](rt::World& world, rt::Instance& self, int sign) {
        const bool scene = world.exists("dor1o") || world.exists("jasaiao");
        for (const rt::Action& a : scene ? hidden : showing) world.run_action(a, self, sign);
    });
    return data::timeline("dajapaendt", {{kPause, {give_back}}, {kPause + 1, {rt::act::destroy_self()}}});
}

}  // namespace finishers
