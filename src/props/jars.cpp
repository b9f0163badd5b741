// Jars: each breaks at the first touch of the hero's light, medium or earth
// box into its shards and three orbs, one of each colour; which three, and
// where, depends on the box that broke it. The circle box passes through.
#include <array>
#include <string>
#include <vector>

#include "props/props.h"
#include "runtime/world.h"

namespace props {

namespace {

// Jars stand on a ground line 40 below their origin, and their shards lie
// there.
// clang-format off
constexpr rt::SpriteDef kSprites[] = {
    // name           frames  w    h   origin    collision box (l, t, r, b)
    {"koze1rs",       1, 80, 90, 40, 50, 10, 10, 70, 90},
    {"koze2rs",       1, 80, 90, 40, 50, 10, 10, 70, 90},
    {"koze1zirs",     1, 70, 120, 35, 80, 10, 10, 60, 120},
    {"koze2zs",       1, 70, 120, 35, 80, 10, 10, 60, 120},
    {"koze1shekrs",   1, 100, 50, 50, 10, 0, 0, 100, 50},
    {"koze1shekzs",   1, 100, 50, 50, 10, 0, 0, 100, 50},
    {"koze2shekrs",   1, 100, 50, 50, 10, 0, 0, 100, 50},
    {"koze2shekzs",   1, 100, 50, 50, 10, 0, 0, 100, 50},
};
// clang-format on

struct OrbAt {
    const char* object;
    double dx, dy;
};
using OrbSet = std::array<OrbAt, 3>;

struct Jar {
    const char* object;
    const char* sprite;
    const char* shards;
    const char* shards_sprite;
    rt::Rgb colour;
    OrbSet heavy;  // broken by the medium or the earth box
    OrbSet light;  // broken by the light box
};

constexpr rt::Rgb kBrown{128, 64, 0};
constexpr rt::Rgb kLavender{128, 128, 255};

// The round jars and the tall jars, in clay and in glaze.
constexpr OrbSet kRoundHeavy = {{{"abirob2o", 0, -100}, {"redorbo", 0, -200}, {"sabzrob2o", 0, 50}}};
constexpr OrbSet kRoundLight = {{{"abirob1o", 0, -200}, {"redorb2o", 0, -100}, {"sabzrob3o", 0, 0}}};
constexpr OrbSet kTallHeavy = {{{"abirob1o", -50, -200}, {"redorb2o", -100, -100}, {"sabzrob3o", -80, 80}}};
constexpr OrbSet kTallLight = {{{"abirob3o", 0, -300}, {"redorb3o", 0, -150}, {"sabzrob1o", 0, 100}}};

constexpr std::array<Jar, 4> kJars = {{
    {"koze1ro", "koze1rs", "koze1shekro", "koze1shekrs", kBrown, kRoundHeavy, kRoundLight},
    {"koze1ziro", "koze1zirs", "koze1shekzo", "koze1shekzs", kBrown, kTallHeavy, kTallLight},
    {"koze2ro", "koze2rs", "koze2shekro", "koze2shekrs", kLavender, kRoundHeavy, kRoundLight},
    {"koze2zo", "koze2zs", "koze2shekzo", "koze2shekzs", kLavender, kTallHeavy, kTallLight},
}};

// A jar broken by one kind of box, as one registry keeps it.
struct Break {
    Break(rt::Registry& registry, const Jar& jar, const OrbSet& set)
        : shards(registry.object_id(jar.shards)), crash(registry.sound("koze")), colour(jar.colour) {
        for (size_t i = 0; i < set.size(); ++i) orbs[i] = {registry.object_id(set[i].object), set[i].dx, set[i].dy};
    }
    struct Orb {
        rt::ObjectId object;
        double dx, dy;
    };
    std::array<Orb, std::tuple_size_v<OrbSet>> orbs{};
    rt::ObjectId shards;
    rt::SoundId crash;
    rt::Rgb colour;
};

void shatter(rt::World& world, rt::Instance& jar, rt::Instance& box, const Break& b) {
    for (const Break::Orb& orb : b.orbs) world.create(orb.object, jar.x + orb.dx, jar.y + orb.dy);
    world.create(b.shards, jar.x, jar.y);
    for (auto [kind, size] : {std::pair{rt::EffectKind::firework, rt::EffectSize::medium},
                              std::pair{rt::EffectKind::smokeup, rt::EffectSize::medium},
                              std::pair{rt::EffectKind::cloud, rt::EffectSize::small}})
        world.effect(kind, size, rt::EffectLayer::below, jar.x, jar.y, b.colour);
    world.play(b.crash, 3);
    world.destroy(box);
    world.destroy(jar);
}

}  // namespace

// This file's rows, for the list in game/tables.cpp.
std::span<const rt::SpriteDef> jars_sprites() { return kSprites; }

void register_jars(rt::Registry& registry) {
    for (const Jar& jar : kJars) {
        registry.define(jar.object).sprite = registry.sprite(jar.sprite);
        registry.define(jar.shards).sprite = registry.sprite(jar.shards_sprite);
        const std::pair<const char*, const OrbSet*> boxes[] = {
            {"chaosasaro", &jar.light}, {"chaosasar2o", &jar.heavy}, {"chaosasar3o", &jar.heavy}};
        for (const auto& [box, orbs] : boxes)
            registry.on_contact(
                jar.object, box,
                [b = Break(registry, jar, *orbs)](rt::World& world, rt::Instance& self, rt::Instance& other) {
                    shatter(world, self, other, b);
                });
    }
}

}  // namespace props
