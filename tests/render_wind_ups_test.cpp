// Wind-ups as a player meets them: every attack that can cost the hero
// health shows its pose in the frame for at least 8 steps before its first
// enemy box or missile, starts with its cry where it has one, and shows the
// pose at no other time. Watched from outside: new box instances, the sounds
// started and the frame list, over several passes of each attack.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "assets/painters.h"
#include "enemies/creature.h"
#include "render/game_view.h"
#include "render/wind_ups.h"
#include "test_support.h"

namespace {

constexpr int kLeastSteps = 8;

struct Attack {
    const char* name;
    const char* object;
    const char* timeline;  // "" for the volley of an alarm
    const char* cry;       // the sound heard at the wind-up's start ("" none)
    const char* pose;      // the sprite that the pose stands in for
    double dx, dy;         // from the hero, out of reach: its boxes stay for the watch to see
    bool first_pass_warned = true;
    const char* later_pose = "";  // the sprite that the pose stands in for later in the wind-up
};

// The hand's first sweep comes at the alert itself, the leg's sound with its
// blow, and the archer and the second spider have no sound before their
// missiles: they are seen, not heard. The cyclops roars, then raises his
// club: a pose for each.
const Attack kAttacks[] = {
    {"snake", "maro", "hamle2t", "marseda", "marzarbs", 700, 20},
    {"dog", "sago", "hamlesagt", "marseda", "sagrams", 600, 20},
    {"wolf", "gorgo", "gorghamlet", "temseda", "gorgzarbs", 700, 0},
    {"soldier", "sarbaz1o", "sarhamt", "mon1", "sarzarbs", 800, 0},
    {"fly", "magashamleo", "hamlet", "mon1", "magashamles", 600, -100},
    {"hand", "das1o", "dashamlet", "mon2", "dasists", 1400, 0, false},
    {"cyclops", "cyo", "cyzarbt", "cyseda", "cycs", 700, -100, true, "cyups"},
    {"spider leg", "paanro", "ankhamt", "", "paans", 700, -40},
    {"second spider", "ank2o", "", "", "ank2s", 200, -250},
    {"archer", "kamonio", "tkamonfire", "", "kamongards", 600, 0},
};

class RenderWindUps : public ::testing::TestWithParam<Attack> {
protected:
    static render::GameView& view() {
        static render::GameView v(1);
        return v;
    }
};

TEST_P(RenderWindUps, ThePoseShowsForEightStepsBeforeEachFirstBlowAndNeverElse) {
    const Attack& a = GetParam();
    Arena arena;
    rt::World& world = arena.world;
    world.set_view_size(3200, 2240);  // everything in sight
    world.step();
    world.global("hp") = 1e6;  // the hero stands through every pass
    const rt::Instance* hero = world.first("saia1o");
    ASSERT_TRUE(hero);
    rt::Instance* foe = world.create(a.object, hero->x + a.dx, hero->y + a.dy);
    ASSERT_TRUE(foe);
    const rt::InstanceId foe_id = foe->id;
    if (*a.timeline)
        ASSERT_TRUE(world.start_timeline(*foe, a.timeline, true));
    else
        foe->alarm[3] = 40;  // its volley's alarm, as the alert sets it
    std::set<render::PictureId> pose_pictures;
    for (const char* pose : {a.pose, a.later_pose}) {
        if (!*pose) continue;
        const rt::SpriteId sprite = rt::find_sprite(pose);
        ASSERT_NE(sprite, rt::kNoSprite);
        for (int f = 0; f < assets::kPoseFrames; ++f) pose_pictures.insert(view().pictures().pose(sprite, f));
    }
    ASSERT_FALSE(pose_pictures.count(render::kNoPicture));

    std::set<std::string> boxes;
    for (const enemies::EnemyBox& b : enemies::enemy_boxes()) boxes.insert(b.object);
    const rt::SoundId cry = *a.cry ? rt::find_sound(a.cry) : rt::kNoSound;
    std::set<rt::InstanceId> last_boxes;  // alive after the step before (ids are used again)
    struct Step {
        bool posed = false, blow = false, cried = false, pass_starts = false;
    };
    std::vector<Step> steps;
    int at = 0;
    world.sounds().take_started();
    for (int i = 0; i < 420; ++i) {
        world.step();
        rt::Instance* self = world.find(foe_id);
        ASSERT_TRUE(self) << a.name << " is gone at step " << i << ", hero at " << world.first("saia1o")->x;
        Step s;
        std::set<rt::InstanceId> alive_boxes;
        for (const auto& inst : world.instances())
            if (inst->alive && boxes.count(world.registry().kind(inst->object).name)) alive_boxes.insert(inst->id);
        for (rt::InstanceId id : alive_boxes) s.blow = s.blow || !last_boxes.count(id);
        last_boxes = std::move(alive_boxes);
        for (rt::SoundId sound : world.sounds().take_started()) s.cried = s.cried || sound == cry;
        // A pass begins where its timeline comes round, or, for a volley, after each one.
        s.pass_starts = i == 0 || (*a.timeline ? self->timeline_at < at : steps.back().blow);
        at = self->timeline_at;
        const render::FrameList& frame = view().compose(world);
        for (const render::Draw& d : frame.draws) s.posed = s.posed || pose_pictures.count(d.picture);
        steps.push_back(s);
    }

    int first_blows = 0;
    bool blown = false, first_pass = true;
    for (size_t i = 0; i < steps.size(); ++i) {
        if (steps[i].pass_starts) first_pass = i == 0, blown = false;
        // Every pose ends the step before a blow.
        if (steps[i].posed && i + 1 < steps.size()) {
            EXPECT_TRUE(steps[i + 1].posed || steps[i + 1].blow) << a.name << ": a pose at step " << i;
        }
        if (!steps[i].blow || blown) continue;
        blown = true;
        if (first_pass && !a.first_pass_warned) continue;
        ++first_blows;
        EXPECT_FALSE(steps[i].posed) << a.name << ": the pose stays on the blow at step " << i;
        size_t run = 0;
        while (run < i && steps[i - 1 - run].posed) ++run;
        EXPECT_GE(run, static_cast<size_t>(kLeastSteps)) << a.name << ": the blow at step " << i;
        if (cry != rt::kNoSound) {
            EXPECT_TRUE(steps[i - run].cried) << a.name << ": no cry at the wind-up before the blow at step " << i;
        }
    }
    EXPECT_GE(first_blows, 2) << a.name << ": too few passes watched";
}

INSTANTIATE_TEST_SUITE_P(EveryAttack, RenderWindUps, ::testing::ValuesIn(kAttacks),
                         [](const ::testing::TestParamInfo<Attack>& p) {
                             std::string name = p.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

// The windows read from the tables: every listed attack has one of at least
// 8 steps, and its pose has a painter; an attack that strikes without warning
// (a fairy's wand) has one of no steps and is never drawn.
TEST(RenderWindUpTable, EveryAttackHasAWindowLongEnoughAndAPose) {
    Arena arena;
    const std::vector<render::WindUp>& all = render::wind_ups(arena.session.registry());
    EXPECT_EQ(&all, &render::wind_ups(arena.session.registry())) << "read once";
    for (const Attack& a : kAttacks) {
        SCOPED_TRACE(a.name);
        const auto object = arena.session.registry().find_object(a.object);
        ASSERT_TRUE(object);
        const auto w =
            std::find_if(all.begin(), all.end(), [&](const render::WindUp& u) { return u.object == *object; });
        ASSERT_NE(w, all.end());
        EXPECT_GE(w->steps(), kLeastSteps);
        EXPECT_EQ(w->sprite, rt::find_sprite(a.pose));
        EXPECT_EQ(w->cries, *a.cry != '\0');
        for (const char* pose : {a.pose, a.later_pose}) {
            bool painted = !*pose;
            for (const assets::PoseRow& row : assets::pose_rows()) painted = painted || row.sprite == std::string(pose);
            EXPECT_TRUE(painted) << pose;
        }
    }
    const auto fairy = arena.session.registry().find_object("pariro");
    ASSERT_TRUE(fairy);
    const auto w = std::find_if(all.begin(), all.end(), [&](const render::WindUp& u) { return u.object == *fairy; });
    ASSERT_NE(w, all.end());
    EXPECT_EQ(w->steps(), 0);
    EXPECT_FALSE(w->shoots);
}

}  // namespace
