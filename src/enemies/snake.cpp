// The snake `maro` and its stunned form `mardayereo`: the creature table's row
// and the attack loop `hamle2t`.
#include "enemies/combat.h"
#include "enemies/families.h"

namespace enemies {

namespace {

// `hamle2t`: a lunge to the left, a bite that leaves two boxes, a slow crawl
// back. Steps of each moment; the crawl back (10 + 3 per step) makes up the
// lunge (25 per step), so a looping snake stays where it stands.
constexpr int kLunge = 0, kBite = 2, kBack = 8, kCrawl = 10, kRest = 20;

rt::TimelineDef hamle2t() {
    using namespace rt::act;
    return {"hamle2t",
            {kLunge, kBite, kBack, kCrawl, kRest},
            {
                {motion(rt::dir::left, 25), play("marseda"), sprite("marzarbs", -1, 0.3)},
                {sprite("mars", -1, 0.3), stop_motion(), create("enemyasaro", -145, 0), create("enemyasaro", -145, 0)},
                {motion(rt::dir::right, 10)},
                {motion(rt::dir::right, 3), destroy_all("enemyasaro")},
                {stop_motion()},
            }};
}

}  // namespace

void register_snake(rt::Registry& registry) {
    registry.add_timeline(hamle2t());
    register_creature(registry, creature("maro"));
}

}  // namespace enemies
