// The painter with far-flung numbers: a sprite scaled or turned beyond any
// sense is drawn within bounds (or not at all), never with undefined
// conversions, on the frame list and on the CPU drawer alike.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/session.h"
#include "render/game_view.h"
#include "test_support.h"

namespace {

TEST(PainterBounds, FarFlungScalesAndRotationsDrawWithinBounds) {
    TempDir dir;
    app::Session s(dir.path().string());
    ASSERT_TRUE(s.start("arena"));
    static render::GameView view(0.5);
    const struct {
        double xscale, yscale, rotation;
    } cases[] = {
        {1e300, 1, 0},
        {-1e300, 1e300, 0},
        {1, 1, 1e308},
        {1e-300, 1, -1e308},
        {std::numeric_limits<double>::infinity(), 1, std::nan("")},
    };
    for (const auto& c : cases) {
        rt::Instance* hero = s.world().first("saia1o");
        hero->xscale = c.xscale;
        hero->yscale = c.yscale;
        hero->rotation = c.rotation;
        s.world().step();
        const render::FrameList& list = view.compose(s.world());
        for (const render::Draw& d : list.draws) {
            EXPECT_TRUE(std::isfinite(d.x) && std::isfinite(d.y) && std::isfinite(d.sx) && std::isfinite(d.sy));
            EXPECT_LE(std::fabs(d.rotation), 360);
        }
        const render::Image& image = view.paint(s.world(), 200);
        EXPECT_EQ(image.width, 200);
    }
}

}  // namespace
