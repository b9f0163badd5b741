// Every picture of the game, painted once at start into one atlas: each frame
// of each sprite (and a white silhouette of it for the hit flash), the shapes
// that effects are made of, the backdrops and the labels of the front end.
#pragma once

#include <string_view>
#include <vector>

#include "render/atlas.h"
#include "render/backdrop.h"
#include "render/particles.h"
#include "runtime/sprites.h"

namespace render {

class Pictures {
public:
    Pictures() = default;
    Pictures(const Pictures&) = delete;
    Pictures& operator=(const Pictures&) = delete;

    // Paints everything at `scale` pixels per room unit and packs the atlas.
    void paint(double scale);
    double scale() const { return scale_; }
    // kNoPicture for an unknown sprite; frames wrap around the sprite's count.
    PictureId sprite(rt::SpriteId sprite, int frame) const { return lookup(sprites_, sprite, frame); }
    PictureId silhouette(rt::SpriteId sprite, int frame) const { return lookup(silhouettes_, sprite, frame); }
    const Shapes& shapes() const { return shapes_; }
    const Backdrops& backdrops() const { return backdrops_; }
    PictureId paused_label() const { return paused_; }
    // The notice for a failed save, by the key of its reason (rt::error_key);
    // kNoPicture for no notice.
    PictureId notice_label(std::string_view key) const;
    const Atlas& atlas() const { return atlas_; }
    Atlas& atlas() { return atlas_; }

private:
    static PictureId lookup(const std::vector<std::vector<PictureId>>& table, rt::SpriteId sprite, int frame);
    double scale_ = 1;
    Atlas atlas_;
    std::vector<std::vector<PictureId>> sprites_;
    std::vector<std::vector<PictureId>> silhouettes_;
    Shapes shapes_;
    Backdrops backdrops_;
    PictureId paused_ = kNoPicture;
    std::vector<PictureId> notices_;  // in the order of the notice table
};

}  // namespace render
