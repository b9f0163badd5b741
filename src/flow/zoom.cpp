// The camera zoom: `zoomo` stands over (40, 40); a zoom marker created there
// changes `zoom_factor` by its step on every step of overlap, and the view
// takes its size from the factor.
#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "flow/flow.h"
#include "runtime/world.h"

namespace flow {

namespace {

struct ZoomMarker {
    const char* object;
    double step;  // change of `zoom_factor` per step of contact
};

constexpr std::array<ZoomMarker, 6> kZoomMarkers = {{
    {"zoomino", -0.01},
    {"zoomouto", 0.01},
    {"zoomin2o", -0.001},
    {"zoomout2o", 0.001},
    {"zominsario", -0.1},
    {"zoomoutsario", 0.1},
}};

// `zoombpt`, the title's slow breath: in by `zoomin2o` for as many steps as
// out by `zoomout2o`, so each loop ends at the size it began with, while puffs
// of smoke rise from the title's effect sources `test5o` (green) and `test4o`
// (silver), and `test3o` (white) where one stands.
constexpr std::array<int, 13> kZoombptAt = {0, 10, 20, 30, 40, 46, 52, 58, 64, 70, 75, 80, 86};

constexpr rt::Rgb kGreen{0, 255, 0};
constexpr rt::Rgb kSilver{192, 192, 192};
constexpr rt::Rgb kWhite{255, 255, 255};

// A smoke-up puff at every instance of the source.
rt::Action puff(const char* source, rt::EffectSize size, rt::Rgb colour) {
    return rt::act::call([source, size, colour](rt::World& world, rt::Instance&, int) {
        world.each(source, [&](rt::Instance& at) {
            world.effect(rt::EffectKind::smokeup, size, rt::EffectLayer::below, at.x, at.y, colour);
        });
    });
}

rt::TimelineDef zoombpt() {
    using namespace rt::act;
    const auto small = rt::EffectSize::small;
    const rt::Action green = puff("test5o", small, kGreen), silver = puff("test4o", small, kSilver);
    std::vector<std::vector<rt::Action>> m = {
        /* 0 */ {create("zoomin2o", 0, 0), green, silver, puff("test3o", rt::EffectSize::medium, kWhite)},
        /* 1 */ {green},
        /* 2 */ {green, silver},
        /* 3 */ {green, silver},
        /* 4 */ {destroy_all("zoomin2o"), create("zoomout2o", 0, 0)},
        /* 5 */ {silver},
        /* 6 */ {green},
        /* 7 */ {silver},
        /* 8 */ {green},
        /* 9 */ {silver, silver},
        /* 10 */ {silver},
        /* 11 */ {destroy_all("zoomout2o"), green, silver},
        /* 12 */ {puff("test4o", small, kWhite)},
    };
    return {"zoombpt", std::vector<int>(kZoombptAt.begin(), kZoombptAt.end()), std::move(m)};
}

void apply_zoom(rt::World& world, rt::Instance& self) {
    const double factor = self.get("zoom_factor", 1);
    world.set_view_size(rt::kViewWidth * factor, rt::kViewHeight * factor);
}

}  // namespace

void register_zoom(rt::Registry& registry) {
    registry.add_timeline(zoombpt());
    rt::ObjectKind& zoom = registry.object("zoomo");
    zoom.sprite = rt::find_sprite("zooms");
    zoom.visible = false;
    zoom.create = [](rt::World&, rt::Instance& self) { self.var("zoom_factor") = 1; };
    for (const ZoomMarker& marker : kZoomMarkers) {
        rt::ObjectKind& kind = registry.object(marker.object);
        kind.sprite = rt::find_sprite("zooms");
        kind.visible = false;
        const double step = marker.step;
        registry.on_contact("zoomo", marker.object, [step](rt::World& world, rt::Instance& self, rt::Instance&) {
            double& factor = self.var("zoom_factor");
            factor = std::max(kMinZoom, factor + step);
            apply_zoom(world, self);
        });
    }
}

}  // namespace flow
