// The finisher actor and the frame of the sequences.
#include "finishers/finisher.h"

#include "data/names.h"
#include "props/orbs.h"

namespace finishers {

Start::Start(rt::Registry& registry)
    : hero_(registry.object_id(data::kHero)),
      stop_(registry.object_id("stopsaiao")),
      actor_(registry.object_id("safinishero")),
      circle_box_(registry.object_id("dayerasaro")) {}

// Position comes first, then the actor, then its timeline: start_timeline_on reaches the actors
// that exist at that moment, so creating the actor must come before it.
void Start::operator()(rt::World& world, rt::TimelineId timeline, double x, double y) const {
    // Both assignments belong to the if, so a hero, when there is one, overrides the caller's x
    // and y together.
    if (const rt::Instance* hero = world.first(hero_)) x = hero->x, y = hero->y;
    world.create(stop_, x, y);
    world.create(actor_, x, y);
    if (timeline != rt::kNoTimeline) world.start_timeline_on(actor_, timeline);
    // Hidden rather than destroyed, so that closing() can show the same hero again.
    world.set_visible(hero_, false);
    // One circle strike starts one finisher.
    world.destroy_all(circle_box_);
}

void register_actor(rt::Registry& registry) {
    rt::ObjectKind& actor = registry.define("safinishero");
    actor.sprite = registry.sprite("saiaists");
    actor.create = [](rt::World&, rt::Instance& self) {
        // Holds until a sequence sets its own speed: the step back in `finisher3kob` changes only
        // the sprite and so still runs at 0.3.
        self.anim_speed = 0.3;
        self.facing = 1;
    };
    // The actor collects orbs as the hero does, by the same rule.
    for (const props::Orb& orb : props::orb_table())
        registry.on_contact("safinishero", orb.object,
                            [&orb](rt::World& world, rt::Instance& self, rt::Instance& other) {
                                // orb is captured by reference, so the table's entries must
                                // outlive this handler.
                                props::collect_orb(world, self, other, orb);
                            });

    rt::ObjectKind& stop = registry.define("stopsaiao");
    stop.sprite = registry.sprite("markers");
    stop.visible = false;
}

// Only builds the actions; the buttons hide when a timeline reaches the moment that holds them.
std::vector<rt::Action> hide_combat_buttons() {
    std::vector<rt::Action> out;
    for (const char* button : kCombatButtons) out.push_back(rt::act::hide(button));
    return out;
}

std::vector<rt::Action> closing(bool view_to_camera, bool show_hero, const std::vector<std::string>& hero_waits_for) {
    std::vector<rt::Action> out;
    for (const char* button : kCombatButtons) out.push_back(rt::act::show(button));
    if (show_hero) {
        // The idle sprite, at the animation speed he has.
        std::vector<rt::Action> hero = {rt::act::show(data::kHero),
                                        rt::act::as_each(data::kHero, {rt::act::sprite_only("saiaists")})};
        // Wraps from the last name inwards out, so the first name is tested first: {a, b} gives
        // if_none(a, {if_none(b, {show, sprite})}). With no names the two actions stay
        // unconditional.
        for (auto it = hero_waits_for.rbegin(); it != hero_waits_for.rend(); ++it)
            hero = {rt::act::if_none(*it, std::move(hero))};
        out.insert(out.end(), hero.begin(), hero.end());
    }
    if (view_to_camera) out.push_back(rt::act::view_follow(data::kCamera));
    // Runs even when the hero stays hidden. The actor is left alone: `gorgfint` and `sagfint`
    // destroy it one step later.
    out.push_back(rt::act::destroy_all("stopsaiao"));
    return out;
}

}  // namespace finishers
