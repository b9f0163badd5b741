// The camera zoom: `zoomo` stands over (40, 40); a zoom marker created there
// changes `zoom_factor` by its step on every step of overlap, and the view
// takes its size from the factor.
#include <algorithm>
#include <array>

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

void apply_zoom(rt::World& world, rt::Instance& self) {
    const double factor = self.get("zoom_factor", 1);
    world.set_view_size(rt::kViewWidth * factor, rt::kViewHeight * factor);
}

}  // namespace

void register_zoom(rt::Registry& registry) {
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
