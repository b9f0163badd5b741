#include "levels/builders.h"

namespace levels {

// ---- level 3 --------------------------------------------------------------
//
// From the cyclops on, every room lays a store of magic by its entrance.
// The wolf comes on its own, then every family fights beside the others;
// the chests that fill up again stand in the middle of the level, and the
// two spiders end it.

Level level3() {
    return {
        "ember",
        "levmuz3o",
        snow,
        {
            // room15. The level opens with a pan from ahead of the hero back
            // to where he stands; then the wolf.
            {4400,
             {blue_orbs(600, 10), {"jasaiao", 400, kHeroY}, alert(1600), wolf(2500), stopper(3100)},
             kHeroY,
             {},
             {{"test12o", 1100, kHeroY}}},
            // room16. A wolf and soldiers with an archer behind, under a
            // patrolling fly; a health chest after the fight.
            {5400,
             {blue_orbs(600, 10),
              {"magas1o", kFlyBX, kFlyBY},
              {"trigger1o", kFlyBX, kFlyBY},
              alert(2300),
              wolf(3000),
              soldier(3400),
              archer(4000),
              soldier(4400),
              stopper(4700),
              health_chest(5000)}},
            // room17. Jars, a fight, then the two chests that fill up again:
            // the game makes their new triggers at fixed room positions, so
            // this room stands the hero high enough for his circle strike to
            // reach them there. The archer wakes only when the hero is past
            // the snake, so that its arrows do not rain from out of sight on
            // the fight with the dog, the fairy and the snake.
            {5600,
             {blue_orbs(450, 10), jar("koze1ro", 900), jar("koze2zo", 1100), alert(1500), dog(2200), fairy(2000),
              snake(2700), stopper(2950), alert(3000), archer(3300), stopper(3600)},
             kChestHeroY,
             refilling_chests()},
            // room18. A swarm, then a lunging fly, soldiers and a pair of
            // archers, with birds overhead.
            {5400,
             {blue_orbs(600, 10),
              swarm(1500, 6),
              alert(2200),
              {"magashamleo", 2900, kArcherY},
              soldier(3300),
              archer(3800),
              archer(4050),
              stopper(4300),
              {"parandeo", 3000, 450},
              {"parande2o", 4200, 880}}},
            // room19. The two spiders. The first stands on its legs under
            // its head, and its messenger waits behind both legs at the head's
            // height, so it reaches the head only once both legs are dead. The
            // second hangs out of sight above its trigger until the hero walks
            // over it; the boulder its crippled leg sets rolling waits on the
            // right. The hero says his line before the fight.
            {7000,
             {blue_orbs(450, 6),
              speech_cue(800),
              alert(1100),
              {"anko", 2550, kSpiderHeadY},
              {"ansaro", 2150, kSpiderHeadY},
              {"paanro", 2300, kLegY},
              {"paanzo", 2450, kLegY},
              {"test2o", 2700, kSpiderHeadY},
              stopper(3100),
              {"test3o", 4000, kMarkerY},
              alert(4300),
              {"paan2o", 4800, kLegY - kHang},
              {"ank2o", 5000, kLegY - 80 - kHang},
              {"paan22o", 5200, kLegY - kHang},
              {"breako", 6100, kLegY}}},
        },
    };
}

}  // namespace levels
