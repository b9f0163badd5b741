// The camera zoom: `zoomo` stands over (40, 40); a zoom marker created there
// changes `zoom_factor` by its step on every step of overlap, and the view
// takes its size from the factor.
#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "data/moments.h"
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

using rt::kGreen;
constexpr rt::Rgb kSilver{192, 192, 192};
using rt::kWhite;

// A smoke-up puff at every instance of the source.
rt::Action puff(const char* source, rt::EffectSize size, rt::Rgb colour) {
    return data::each(source, [size, colour](rt::World& world, rt::Instance& at) {
        world.effect(rt::EffectKind::smokeup, size, rt::EffectLayer::below, at.x, at.y, colour);
    });
}

// `zoombpt`, the title's slow breath: in by `zoomin2o` for as many steps as
// out by `zoomout2o`, so each loop ends at the size it began with, while puffs
// of smoke rise from the title's effect sources `test5o` (green) and `test4o`
// (silver), and `test3o` (white) where one stands.
rt::TimelineDef zoombpt() {
    using namespace rt::act;
    const auto small = rt::EffectSize::small;
    const rt::Action green = puff("test5o", small, kGreen), silver = puff("test4o", small, kSilver);
    return data::timeline(
        "zoombpt", {
                       {0, {create("zoomin2o", 0, 0), green, silver, puff("test3o", rt::EffectSize::medium, kWhite)}},
                       {10, {green}},
                       {20, {green, silver}},
                       {30, {green, silver}},
                       {40, {destroy_all("zoomin2o"), create("zoomout2o", 0, 0)}},
                       {46, {silver}},
                       {52, {green}},
                       {58, {silver}},
                       {64, {green}},
                       {70, {silver, silver}},
                       {75, {silver}},
                       {80, {destroy_all("zoomout2o"), green, silver}},
                       {86, {puff("test4o", small, kWhite)}},
                   });
}

void apply_zoom(rt::World& world, rt::Instance& self) {
    const double factor = self.get("zoom_factor", 1);
    world.set_view_size(rt::kViewWidth * factor, rt::kViewHeight * factor);
}

}  // namespace

void register_zoom(rt::Registry& registry) {
    registry.add_timeline(zoombpt());
    rt::ObjectKind& zoom = registry.define("zoomo");
    zoom.sprite = registry.sprite("zooms");
    zoom.visible = false;
    zoom.create = [](rt::World&, rt::Instance& self) { self.var("zoom_factor") = 1; };
    for (const ZoomMarker& marker : kZoomMarkers) {
        rt::ObjectKind& kind = registry.define(marker.object);
        kind.sprite = registry.sprite("zooms");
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
