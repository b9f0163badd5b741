// Every picture of the game in one atlas: each frame of each sprite (and a
// white silhouette of it for the hit flash), the shapes that effects are made
// of, the backdrops and the labels of the front end. Their ids are known from
// the start; a picture is painted when a frame first shows it, together with
// the rest of its group (every frame of a sprite, every layer of a landscape),
// so that a start or a room shows without painting all the others.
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

    // Sets up the painters of every picture at `scale` pixels per room unit;
    // nothing is painted yet.
    void prepare(double scale);
    double scale() const { return scale_; }
    bool painted(PictureId id) const { return id >= 0 && atlas_.picture(id).painted; }
    // Paints the groups of these pictures that are not painted yet (on up to
    // eight threads) and packs them; false when there was nothing to paint.
    bool paint(const std::vector<PictureId>& ids);
    // The groups of these pictures that are not painted yet.
    std::vector<int> unpainted_groups(const std::vector<PictureId>& ids) const;
    // The groups painted so far, to paint the same ones at another scale.
    std::vector<int> painted_groups() const;
    void paint_groups(const std::vector<int>& groups);
    // Paints the next group that is not painted yet, in a fixed order (for
    // idle time); false when every group is painted.
    bool paint_next();
    void paint_all();
    // A group's pictures painted apart from this atlas (by a worker with
    // pictures prepared at the same scale), and taking them in: false when
    // the group was painted meanwhile or the pieces are not the group's.
    struct Piece {
        PictureId id;
        Painted picture;
    };
    std::vector<Piece> paint_apart(int group) const;
    bool take_painted(int group, std::vector<Piece> pieces);
    int group_count() const { return static_cast<int>(groups_.size()); }
    bool group_painted(int group) const;
    // kNoPicture for an unknown sprite; frames wrap around the sprite's count.
    PictureId sprite(rt::SpriteId sprite, int frame) const { return lookup(sprites_, sprite, frame); }
    PictureId silhouette(rt::SpriteId sprite, int frame) const { return lookup(silhouettes_, sprite, frame); }
    // The wind-up pose that stands in for a sprite, by its frame (wrapping
    // around assets::kPoseFrames), and its white silhouette; kNoPicture for a
    // sprite without one.
    PictureId pose(rt::SpriteId sprite, int frame) const { return lookup(poses_, sprite, frame); }
    PictureId pose_silhouette(rt::SpriteId sprite, int frame) const { return lookup(pose_silhouettes_, sprite, frame); }
    const Shapes& shapes() const { return shapes_; }
    const Backdrops& backdrops() const { return backdrops_; }
    PictureId paused_label() const { return paused_; }
    // The front end's pause and settings buttons, 60 units square, anchored
    // at their top left.
    PictureId pause_button() const { return pause_button_; }
    PictureId settings_button() const { return settings_button_; }
    // The settings page of a front end that draws its own: a plaque 600 by
    // 420 units anchored at its top left, and its words and numbers, each
    // anchored at its middle (kNoPicture for a text it does not have).
    PictureId settings_plaque() const { return plaque_; }
    PictureId settings_text(std::string_view text) const;
    // The notice for a failed save, by the key of its reason (rt::error_key);
    // kNoPicture for no notice.
    PictureId notice_label(std::string_view key) const;
    // The chip that a locked magic slot shows its cost on; kNoPicture for a
    // cost without one.
    PictureId cost_label(int cost) const;
    // A room's own caption in the notices' panel style, placed by its centre
    // in room units: the game over says what happened and the way back, a
    // board names the level reached. No picture for other rooms.
    struct Caption {
        PictureId picture = kNoPicture;
        double x = 0, y = 0;
    };
    Caption room_caption(std::string_view room) const;
    const Atlas& atlas() const { return atlas_; }
    Atlas& atlas() { return atlas_; }

private:
    struct Group {
        std::vector<size_t> jobs;
        bool painted = false;
    };
    static PictureId lookup(const std::vector<std::vector<PictureId>>& table, rt::SpriteId sprite, int frame);
    double scale_ = 1;
    Atlas atlas_;
    std::vector<std::vector<PictureId>> sprites_;
    std::vector<std::vector<PictureId>> silhouettes_;
    std::vector<std::vector<PictureId>> poses_;  // by sprite id, empty for most
    std::vector<std::vector<PictureId>> pose_silhouettes_;
    Shapes shapes_;
    Backdrops backdrops_;
    PictureId paused_ = kNoPicture;
    PictureId pause_button_ = kNoPicture;
    PictureId settings_button_ = kNoPicture;
    PictureId plaque_ = kNoPicture;
    std::vector<PictureId> texts_;     // in the order of the settings page's texts
    std::vector<PictureId> notices_;   // in the order of the notice table
    std::vector<PictureId> costs_;     // in the order of the cost table
    std::vector<PictureId> captions_;  // in the order of the caption table
    std::vector<PaintJob> jobs_;
    std::vector<Group> groups_;
    std::vector<int> group_of_;  // by picture id
    size_t next_group_ = 0;      // where paint_next looks first
};

}  // namespace render
