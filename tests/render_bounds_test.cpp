// The painter with far-flung numbers: a sprite scaled or turned beyond any
// sense is drawn within bounds (or not at all), never with undefined
// conversions, on the frame list and on the CPU drawer alike. And the notice of
// a failed save, drawn over the frame for a while.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>

#include "app/session.h"
#include "render/game_view.h"
#include "test_support.h"

namespace {

render::GameView& view() {
    static render::GameView v(0.5);
    return v;
}

TEST(PainterBounds, FarFlungScalesAndRotationsDrawWithinBounds) {
    Arena arena;
    app::Session& s = arena.session;
    render::GameView& view = ::view();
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

// A save that fails shows its reason's panel for five seconds of steps.
TEST(Notice, AFailedSaveShowsItsPanelForAWhile) {
    TempDir dir;
    std::ofstream(dir.path() / "file") << "x";
    app::Session s((dir.path() / "file").string());  // not a directory: no save can be made
    ASSERT_TRUE(s.start("arena"));
    auto shown = [&] {
        render::Overlay overlay;
        overlay.notice = render::notice_to_show(s.world());
        const render::PictureId panel = view().pictures().notice_label(overlay.notice);
        if (panel == render::kNoPicture) return false;
        for (const render::Draw& d : view().compose(s.world(), overlay).draws)
            if (d.picture == panel) return true;
        return false;
    };
    s.world().step();
    EXPECT_FALSE(shown());
    EXPECT_FALSE(s.world().save_slot("zur"));
    s.world().step();
    EXPECT_TRUE(shown());
    EXPECT_NE(view().pictures().notice_label("disk-full"), view().pictures().notice_label("read-only"));
    EXPECT_NE(view().pictures().notice_label("load"), view().pictures().notice_label("other"));
    // A save that would not load and a slot held by another writer say so in their own words.
    for (const char* key : {"refused", "busy"})
        EXPECT_NE(view().pictures().notice_label(key), view().pictures().notice_label("other")) << key;
    for (std::uint64_t i = 0; i < render::kNoticeSteps; ++i) s.world().step();
    EXPECT_FALSE(shown());
}

}  // namespace
