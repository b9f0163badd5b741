#include "levels/builders.h"

namespace levels {

// ---- level 1 --------------------------------------------------------------
//
// Every snake has to be beaten to pass it: it shoves the walking hero back.
// A snake bites about 200 px ahead of where it lies, and the hero's light and
// heavy strikes reach about 330 px, so a player who stops short of the bite
// can fight it without harm. Snakes stand at least 300 apart, so that the
// next one's bite never reaches the place from which the hero fights the one
// before it. A group wakes together when the hero reaches its alert marker,
// 600 short of its first snake; the stopper after the group keeps the marker
// from waking the next group early.

Level level1() {
    return {
        "dusk",
        "levmuz1o",
        calm,
        {
            // room2. The first fight: a strike target to try the buttons on,
            // then two groups of snakes, each woken by an alert marker that a
            // stopper ends after the group. Only here lie the rage button and
            // the two potions.
            {7200,
             {
                 // Signboards by the way teach as the hero goes: how to
                 // walk, to strike (by the target), to guard (before the
                 // first snakes) and to cast (before the second group).
                 signboard(700, 0),
                 {"jazarbo", 1000, kHeroY},
                 signboard(1250, 1),
                 alert(1500),
                 signboard(1800, 2),
                 snake(2200),
                 snake(2700),
                 stopper(3200),
                 signboard(3450, 3),
                 alert(3800),
                 snake(4500),
                 snake(5000),
                 snake(5500),
                 stopper(6000),
                 {"chaosrageo", data::kGuiOwnersX, data::kGuiOwnersY},
                 {"khonezo", data::kGuiOwnersX, data::kGuiOwnersY},
                 {"jadoezo", data::kGuiOwnersX, data::kGuiOwnersY},
             }},
            // room3. Two snakes far apart, woken at once: the second waits its
            // turn in place.
            {3600, {alert(1000), snake(1600), snake(2200), stopper(2700), green_orb(3000)}},
            // room4. A sleeping snake first, which no marker wakes, then an
            // awake pair; magic to refill before the exit.
            {4200, {snake(1300), alert(1750), snake(2350), snake(2700), stopper(3200), blue_orb(3500), blue_orb(3560)}},
            // room5. A close-packed row of three.
            {3800, {alert(1100), snake(1700), snake(2000), snake(2300), stopper(2800), green_orb(3100)}},
            // room6. Two waves: the second sleeps behind the stopper until its
            // own marker.
            {5000,
             {alert(900), snake(1500), snake(1900), stopper(2300), green_orb(2500), blue_orb(2560), alert(2800),
              snake(3400), snake(3750), snake(4100), stopper(4500)}},
            // room7. The level's big fight, the giant hand. Two jars to learn
            // on first: they break at the first strike and spill orbs. The
            // hand's picture on the way flies off at the hero's touch. The
            // hand sweeps 500 px ahead of itself, further than the hero
            // reaches, so it is fought between sweeps, behind the guard, or
            // from afar with fire; just out of its reach stand the two chests
            // that fill up again, so neither fire nor health need run out.
            // Their triggers come back at fixed room positions, so the hero
            // of this room stands high enough for his circle strike to reach
            // them there. The hero says his line as the hand comes in sight.
            {6400,
             {jar("koze1ro", 900),
              jar("koze1ziro", 1150),
              {"dasmojo", 1900, kHandY},
              green_orb(3000),
              blue_orb(3060),
              speech_cue(3600),
              // Woken while the hero is still far off, so that its first
              // sweep, which comes at once, is seen before it reaches him.
              alert(kMagicRefillX - 450),
              {"das1o", kMagicRefillX + 750, kHandY}},
             kChestHeroY,
             refilling_chests()},
        },
    };
}

}  // namespace levels
