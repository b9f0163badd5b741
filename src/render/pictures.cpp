/*
 * Lists the game's pictures as paint jobs, gives each an id at once and paints the pixels later, a
 * group at a time. prepare() comes first: it rebuilds the atlas, the jobs and the groups, and
 * fills the id tables that the lookups read. paint(), paint_next() and paint_all() then paint
 * straight into the atlas, while paint_apart() only returns pixels, which take_painted() checks
 * and stores. Each group's painted flag keeps these ways from painting it into the atlas twice.
 */
#include "render/pictures.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <thread>
#include <utility>

#include "assets/art.h"
#include "assets/painters.h"

namespace render {

using namespace assets;

namespace {

// Shared pages are this many pixels square (a larger picture takes a page of
// its own): small enough that the few pictures of a start do not hold large
// textures, large enough that a frame draws from a few of them.
constexpr int kPageSize = 1024;

// The library may report 0 when it does not know the number of cores; the clamp makes that one
// thread, and stops at eight.
unsigned painting_threads() { return std::clamp(std::thread::hardware_concurrency(), 1u, 8u); }

// The front end's plaques: dark, with a thin gold rim and a soft shadow, like
// the screens' own; `corner` is the shadow's corner radius.
void plaque_back(Canvas& c, double w, double h, double corner, double opacity) {
    // The order matters, as each rectangle covers the one before: shadow, rim, dark face. The
    // corner shrinks with the inset (18, 16, 13), so the curves run side by side and the rim stays
    // even.
    c.rect(4, 6, w - 2, h - 1, rgb(0, 0, 0, 0.35), corner);
    c.rect(2, 2, w - 4, h - 5, Fill(rgb(236, 200, 118), 0, 2, rgb(150, 104, 44), 0, h - 5), corner - 2);
    c.rect(5, 5, w - 7, h - 8, Fill(rgb(44, 30, 52, opacity), 0, 5, rgb(16, 10, 22, opacity), 0, h - 8), corner - 5);
}

Painted label(const char* text) {
    // Two pixels to a unit: the image is 840 by 220, but the size returned stays 420 by 110 units.
    const double s = 2, w = 420, h = 110;
    Image im(static_cast<int>(w * s), static_cast<int>(h * s));
    Canvas c(im, s);
    // On a plaque of its own, so that it reads over any button.
    plaque_back(c, w, h, 18, 0.95);
    paint_text(c, text, w / 2, h / 2, 70, rgb(255, 236, 200), rgb(20, 12, 24));
    return {std::move(im), w, h, w / 2, h / 2, Atlas::Edge::clear};
}

// The front end's buttons: an icon on a tile like the back button's, two
// bars to pause, a cog for the settings.
constexpr double kTile = 60;
// Fixed, so the scale given to prepare() does not change the tiles.
constexpr double kTileScale = 2;
const Colour kIcon = rgb(240, 230, 255);

Painted front_tile(void (*icon)(Canvas&, double w, double h)) {
    const double w = kTile, h = kTile;
    Image im(static_cast<int>(w * kTileScale), static_cast<int>(h * kTileScale));
    Canvas c(im, kTileScale);
    c.rect(3, 5, w - 1, h - 1, rgb(0, 0, 0, 0.4), 14);
    c.rect(2, 2, w - 4, h - 4, Fill(rgb(60, 48, 86), 0, 0, rgb(20, 14, 34), 0, h), 14);
    c.line(14, 4.5, w - 18, 4.5, 2, rgb(200, 180, 240, 0.8));
    // The icon goes on last, over the finished tile, and gets the tile's size in units.
    icon(c, w, h);
    // Anchored at the top left, unlike label(), which is anchored at its centre.
    return {std::move(im), w, h, 0, 0, Atlas::Edge::clear};
}

void pause_icon(Canvas& c, double w, double h) {
    // The tile's face runs from 2 to 56, leaving room for the shadow, so its middle is 29, not 30.
    // The bars at 18 to 26 and 32 to 40 are even about it.
    c.rect(w / 2 - 12, h / 2 - 14, w / 2 - 4, h / 2 + 12, kIcon, 2);
    c.rect(w / 2 + 2, h / 2 - 14, w / 2 + 10, h / 2 + 12, kIcon, 2);
}

void cog_icon(Canvas& c, double w, double h) {
    constexpr double kPi = 3.14159265358979323846;
    // The middle of the tile's face, one unit up and left of the tile's own.
    const double cx = w / 2 - 1, cy = h / 2 - 1;
    for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4;
        c.line(cx + std::cos(a) * 9, cy + std::sin(a) * 9, cx + std::cos(a) * 17, cy + std::sin(a) * 17, 6, kIcon);
    }
    // The ring covers radii 8 to 14 and the teeth run from 9 to 17, so they join without a gap.
    c.ring(cx, cy, 11, 6, kIcon);
}

// The settings page's plaque and its texts: the names of its rows, the
// hand's two answers and the numbers that the size and the opacity step
// through.
Painted plaque() {
    const double s = 2, w = 600, h = 420;
    Image im(static_cast<int>(w * s), static_cast<int>(h * s));
    Canvas c(im, s);
    plaque_back(c, w, h, 22, 0.97);
    return {std::move(im), w, h, 0, 0, Atlas::Edge::clear};
}
// texts_ is filled in this order and settings_text() pairs the two by index. A text that is not in
// this list has no picture.
constexpr const char* kSettingsTexts[] = {"BUTTONS", "SIZE", "OPACITY", "LEFT HANDED", "YES", "NO",  "DONE",
                                          "20",      "30",   "40",      "50",          "60",  "70",  "80",
                                          "90",      "100",  "110",     "120",         "130", "140", "150"};
Painted settings_word(const char* text) {
    // The width follows the number of letters: "SIZE" takes 24 + 4 * 26 = 128 units, which is 256
    // pixels.
    const double s = 2, h = 44, w = 24 + 26.0 * static_cast<double>(std::string_view(text).size());
    Image im(static_cast<int>(w * s), static_cast<int>(h * s));
    Canvas c(im, s);
    paint_text(c, text, w / 2, h / 2, 30, rgb(255, 236, 200), rgb(20, 12, 24));
    return {std::move(im), w, h, w / 2, h / 2, Atlas::Edge::clear};
}

// What the window says when a save fails, by the reason's key, or when the
// load button meets a damaged save or none: in the letters that the stroked font
// draws. The last row stands for any other reason.
struct NoticeText {
    // The key is what notice_label() compares; the three texts are painted from top to bottom.
    const char* key;
    const char* title;
    const char* reason;
    const char* after;
};
constexpr const char* kSaveKept = "THE LAST SAVE IS KEPT";
// notice_label() falls back on the last picture, so a new row belongs before "other".
constexpr NoticeText kNotices[] = {
    {"disk-full", "CANNOT SAVE", "NO DISK SPACE", kSaveKept},
    {"quota", "CANNOT SAVE", "DISK QUOTA USED UP", kSaveKept},
    {"read-only", "CANNOT SAVE", "DISK READ ONLY", kSaveKept},
    {"permission", "CANNOT SAVE", "NO PERMISSION", kSaveKept},
    {"disk-error", "CANNOT SAVE", "DISK ERROR", kSaveKept},
    {"refused", "CANNOT SAVE", "THE SAVE WOULD NOT LOAD", kSaveKept},
    {"busy", "CANNOT SAVE", "THE SLOT IS IN USE", kSaveKept},
    {"load", "CANNOT LOAD", "THE SAVE IS DAMAGED", "NOTHING WAS CHANGED"},
    {"empty", "NO SAVE YET", "LEAVING A ROOM SAVES", "START A LEVEL FIRST"},
    {"other", "CANNOT SAVE", "", kSaveKept},
};

Painted notice(const NoticeText& text) {
    const double s = 2, w = 520, h = 130;
    Image im(static_cast<int>(w * s), static_cast<int>(h * s));
    Canvas c(im, s);
    plaque_back(c, w, h, 16, 0.94);
    const Colour ink = rgb(255, 236, 200), outline = rgb(20, 12, 24);
    paint_text(c, text.title, w / 2, 30, 34, rgb(255, 150, 120), outline);
    // An empty reason leaves its line blank; the lines around it do not move up.
    if (*text.reason) paint_text(c, text.reason, w / 2, 70, 24, ink, outline);
    paint_text(c, text.after, w / 2, 106, 18, ink, outline);
    // Anchored at the middle of its top edge.
    return {std::move(im), w, h, w / 2, 0, Atlas::Edge::clear};
}

// The costs that magic slots show.
constexpr int kCosts[] = {5, 20, 25, 30};

Painted cost_chip(int cost) {
    const double s = 2, w = 44, h = 28;
    Image im(static_cast<int>(w * s), static_cast<int>(h * s));
    Canvas c(im, s);
    c.rect(1, 1, w - 1, h - 1, Fill(rgb(150, 190, 255), 0, 1, rgb(70, 100, 170), 0, h - 1), 10);
    // Two units inside the first rectangle, which leaves that one showing as a border.
    c.rect(3, 3, w - 3, h - 3, Fill(rgb(24, 30, 60, 0.95), 0, 3, rgb(10, 12, 28, 0.95), 0, h - 3), 8);
    paint_text(c, std::to_string(cost).c_str(), w / 2, h / 2, 16, rgb(200, 225, 255), rgb(8, 10, 24));
    return {std::move(im), w, h, w / 2, h / 2, Atlas::Edge::clear};
}

// Rooms' captions: where each stands (its centre, room units), its size and
// its lines, the first large.
struct CaptionText {
    // An empty first line means a caption with a title only; the second line is then not painted
    // either.
    const char* room;
    double x, y, width, height;
    const char* title;
    const char* lines[2];
};
constexpr CaptionText kCaptions[] = {
    {"roomgameover",
     500,
     600,
     600,
     150,
     "THE BLADE FELL",
     {"HOLD BACK FOR THE MENU", "THEN PLAY AND LOAD GO ON FROM THE LAST ROOM"}},
    {"roomboard1", 855, 160, 250, 52, "LEVEL 1 OF 3", {"", ""}},
    {"roomboard2", 855, 160, 250, 52, "LEVEL 2 OF 3", {"", ""}},
    {"roomboard3", 855, 160, 250, 52, "LEVEL 3 OF 3", {"", ""}},
    {"roomboard4", 855, 160, 250, 52, "ALL 3 LEVELS", {"", ""}},
};

Painted caption(const CaptionText& text) {
    const double s = 2, w = text.width, h = text.height;
    Image im(static_cast<int>(w * s), static_cast<int>(h * s));
    Canvas c(im, s);
    plaque_back(c, w, h, 16, 0.94);
    const Colour ink = rgb(255, 236, 200), outline = rgb(20, 12, 24);
    const bool lines = *text.lines[0];
    // With lines below it the title is large and stands at 40; alone it is small and centred. The
    // lines stand at fixed heights of 88 and 118, so a caption that has them must be tall enough,
    // as the one of 150 is.
    const double title = lines ? 44 : 21;
    paint_text(c, text.title, w / 2, lines ? 40 : h / 2 - 1, title,
               Fill(rgb(255, 246, 220), 0, 20, rgb(236, 200, 118), 0, 60), outline);
    if (lines) {
        paint_text(c, text.lines[0], w / 2, 88, 20, ink, outline);
        paint_text(c, text.lines[1], w / 2, 118, 16, rgb(220, 200, 170), outline);
    }
    return {std::move(im), w, h, w / 2, h / 2, Atlas::Edge::clear};
}

}  // namespace

// The table and the ids are paired by index. Before prepare() costs_ is empty, and the second
// bound makes this answer kNoPicture; so does a cost that is not in the table.
PictureId Pictures::cost_label(int cost) const {
    for (size_t i = 0; i < std::size(kCosts) && i < costs_.size(); ++i)
        if (kCosts[i] == cost) return costs_[i];
    return kNoPicture;
}

Pictures::Caption Pictures::room_caption(std::string_view room) const {
    for (size_t i = 0; i < std::size(kCaptions) && i < captions_.size(); ++i)
        if (room == kCaptions[i].room) return {captions_[i], kCaptions[i].x, kCaptions[i].y};
    // A room without a row gets a default Caption.
    return {};
}

PictureId Pictures::settings_text(std::string_view text) const {
    for (size_t i = 0; i < std::size(kSettingsTexts) && i < texts_.size(); ++i)
        if (text == kSettingsTexts[i]) return texts_[i];
    return kNoPicture;
}

PictureId Pictures::notice_label(std::string_view key) const {
    for (size_t i = 0; i < std::size(kNotices) && i < notices_.size(); ++i)
        if (key == kNotices[i].key) return notices_[i];
    // A key without a row gets the last picture, "other". An empty key means there is nothing to
    // say and gives no picture.
    return key.empty() || notices_.empty() ? kNoPicture : notices_.back();
}

PictureId Pictures::lookup(const std::vector<std::vector<PictureId>>& table, rt::SpriteId sprite, int frame) {
    if (sprite < 0 || static_cast<size_t>(sprite) >= table.size()) return kNoPicture;
    const auto& frames = table[static_cast<size_t>(sprite)];
    if (frames.empty()) return kNoPicture;
    const int n = static_cast<int>(frames.size());
    // The second modulo brings negative frames into range: of 4 frames, -1 gives 3 and 9 gives 1.
    return frames[static_cast<size_t>(((frame % n) + n) % n)];
}

// Starts afresh with a new atlas, so ids from an earlier call must not be used afterwards and
// everything needs painting again.
void Pictures::prepare(double scale) {
    scale_ = scale;
    atlas_ = Atlas{};
    jobs_.clear();
    groups_.clear();
    group_of_.clear();
    next_group_ = 0;
    // Every frame of every sprite, a group per sprite. Picture units are the
    // sprite's pixels; the anchor is its origin.
    const auto& table = rt::sprite_table();
    // The tables get their final size before any job is made, because the jobs keep pointers to
    // their elements; a later resize would leave those dangling.
    sprites_.assign(table.size(), {});
    silhouettes_.assign(table.size(), {});
    for (size_t i = 0; i < table.size(); ++i) {
        const rt::SpriteDef& d = table[i];
        // A sprite that claims no frames still gets one, so its row is not empty.
        const int frames = std::max(1, d.frames);
        sprites_[i].assign(static_cast<size_t>(frames), kNoPicture);
        silhouettes_[i].assign(static_cast<size_t>(frames), kNoPicture);
        // Sprites not seen in play still get a job and ids; the job returns an empty picture at no
        // painting cost.
        const bool seen = !invisible_in_play(d.name);
        for (int f = 0; f < frames; ++f) {
            // d is held by reference and used when the job runs, so the sprite table must outlive
            // the jobs.
            auto paint = [&d, f, scale, seen] {
                if (!seen) return Painted{};
                Frame fr = trim(paint_sprite_frame(d, f, scale));
                const double w = fr.image.width / scale, h = fr.image.height / scale;
                // Trimming moves the picture's corner, so the anchor moves back by as much: with
                // origin 16 and 8 pixels cut at scale 2, it becomes 16 - 4 = 12.
                return Painted{std::move(fr.image), w, h, d.origin_x - fr.x / scale, d.origin_y - fr.y / scale};
            };
            jobs_.push_back({paint, &sprites_[i][static_cast<size_t>(f)], &silhouettes_[i][static_cast<size_t>(f)],
                             seen ? static_cast<double>(d.width) * d.height : 0, static_cast<int>(i)});
        }
    }
    // Each producer's jobs take groups of their own.
    size_t from = 0;
    // Gives numbers in groups_ to the jobs added since the last call. Producers count their groups
    // from 0 on their own, so this must run after each one; otherwise notice 0 would share a group
    // with sprite 0.
    auto close_groups = [&] {
        std::vector<std::pair<int, size_t>> seen;  // a producer's group, and its number here
        for (size_t j = from; j < jobs_.size(); ++j) {
            auto it = std::find_if(seen.begin(), seen.end(), [&](const auto& g) { return g.first == jobs_[j].group; });
            if (it == seen.end()) {
                groups_.emplace_back();
                it = seen.insert(seen.end(), {jobs_[j].group, groups_.size() - 1});
            }
            groups_[it->second].jobs.push_back(j);
        }
        // The next call starts behind these jobs.
        from = jobs_.size();
    };
    close_groups();
    shapes_.jobs(jobs_);
    close_groups();
    backdrops_.jobs(scale, jobs_);
    close_groups();
    // These three leave the group at its default, so they form one group and are painted together.
    jobs_.push_back({[] { return label("PAUSED"); }, &paused_});
    jobs_.push_back({[] { return front_tile(pause_icon); }, &pause_button_});
    jobs_.push_back({[] { return front_tile(cog_icon); }, &settings_button_});
    close_groups();
    jobs_.push_back({[] { return plaque(); }, &plaque_});
    // Sized before the loop takes the addresses of its elements.
    texts_.assign(std::size(kSettingsTexts), kNoPicture);
    for (size_t i = 0; i < std::size(kSettingsTexts); ++i)
        jobs_.push_back({[i] { return settings_word(kSettingsTexts[i]); }, &texts_[i]});
    close_groups();
    notices_.assign(std::size(kNotices), kNoPicture);
    // Each notice has a group of its own, so showing one does not paint the others.
    for (size_t i = 0; i < std::size(kNotices); ++i)
        jobs_.push_back({[i] { return notice(kNotices[i]); }, &notices_[i], nullptr, 0, static_cast<int>(i)});
    close_groups();
    costs_.assign(std::size(kCosts), kNoPicture);
    for (size_t i = 0; i < std::size(kCosts); ++i) jobs_.push_back({[i] { return cost_chip(kCosts[i]); }, &costs_[i]});
    close_groups();
    captions_.assign(std::size(kCaptions), kNoPicture);
    for (size_t i = 0; i < std::size(kCaptions); ++i)
        jobs_.push_back({[i] { return caption(kCaptions[i]); }, &captions_[i], nullptr, 0, static_cast<int>(i)});
    close_groups();
    // The wind-up poses, a group each, painted like the frames of the sprite
    // they stand in for.
    poses_.assign(table.size(), {});
    pose_silhouettes_.assign(table.size(), {});
    // The jobs below keep references to these rows and run later, so the rows must stay alive as
    // long as the jobs.
    const std::vector<PoseRow>& poses = pose_rows();
    for (size_t i = 0; i < poses.size(); ++i) {
        const rt::SpriteId id = rt::find_sprite(poses[i].sprite);
        if (id == rt::kNoSprite) continue;  // the link pass names it
        const rt::SpriteDef& d = table[static_cast<size_t>(id)];
        auto& frames = poses_[static_cast<size_t>(id)];
        auto& whites = pose_silhouettes_[static_cast<size_t>(id)];
        frames.assign(static_cast<size_t>(kPoseFrames), kNoPicture);
        whites.assign(static_cast<size_t>(kPoseFrames), kNoPicture);
        for (int f = 0; f < kPoseFrames; ++f) {
            auto paint = [&d, f, scale, &row = poses[i]] {
                // Rounded up so that no part of a pixel is lost, and at least 1 by 1.
                Image img(std::max(1, static_cast<int>(std::ceil(d.width * scale))),
                          std::max(1, static_cast<int>(std::ceil(d.height * scale))));
                Canvas c(img, scale);
                row.paint(c, d, f);
                Frame fr = trim(std::move(img));
                const double w = fr.image.width / scale, h = fr.image.height / scale;
                // The same shift of the anchor as for the sprite's frames, so a pose stands where
                // the sprite does.
                return Painted{std::move(fr.image), w, h, d.origin_x - fr.x / scale, d.origin_y - fr.y / scale};
            };
            jobs_.push_back({paint, &frames[static_cast<size_t>(f)], &whites[static_cast<size_t>(f)],
                             static_cast<double>(d.width) * d.height, static_cast<int>(i)});
        }
    }
    close_groups();
    // Every id is reserved now; the pixels come when they are needed.
    for (size_t g = 0; g < groups_.size(); ++g)
        for (size_t j : groups_[g].jobs) {
            const PaintJob& job = jobs_[j];
            // The silhouette gets its id just before the picture; a job without one skips it.
            for (PictureId* slot : {job.silhouette, job.slot}) {
                if (!slot) continue;
                *slot = atlas_.reserve();
                // Kept as long as the atlas, so an id can be used as an index; -1 marks an id
                // without a group.
                group_of_.resize(atlas_.size(), -1);
                group_of_[static_cast<size_t>(*slot)] = static_cast<int>(g);
            }
        }
}

std::vector<int> Pictures::unpainted_groups(const std::vector<PictureId>& ids) const {
    std::vector<int> groups;
    for (PictureId id : ids) {
        // Ids out of range, kNoPicture among them if negative, and pictures already painted need
        // no work.
        if (id < 0 || static_cast<size_t>(id) >= group_of_.size() || painted(id)) continue;
        const int g = group_of_[static_cast<size_t>(id)];
        // Each group is listed once, in the order first needed: two frames of one sprite give a
        // single entry.
        if (g >= 0 && !groups_[static_cast<size_t>(g)].painted &&
            std::find(groups.begin(), groups.end(), g) == groups.end())
            groups.push_back(g);
    }
    return groups;
}

// True when the call had something to paint; one missing picture brings in its whole group.
bool Pictures::paint(const std::vector<PictureId>& ids) {
    const std::vector<int> groups = unpainted_groups(ids);
    if (groups.empty()) return false;
    paint_groups(groups);
    return true;
}

void Pictures::paint_groups(const std::vector<int>& groups) {
    std::vector<const PaintJob*> jobs;
    for (int g : groups) {
        // Unknown numbers are passed over.
        if (g < 0 || static_cast<size_t>(g) >= groups_.size()) continue;
        Group& group = groups_[static_cast<size_t>(g)];
        if (group.painted) continue;
        // Set while collecting, before any pixel exists, so a group named twice in the list is
        // painted once.
        group.painted = true;
        // Pointers into jobs_ are good here because nothing is added to it until the painting is
        // done.
        for (size_t j : group.jobs) jobs.push_back(&jobs_[j]);
    }
    if (jobs.empty()) return;
    paint_into(atlas_, jobs, painting_threads());
    // Packed once for the whole batch, after all its pictures are in.
    atlas_.pack(kPageSize);
}

// Changes neither the atlas nor the painted flag, so the result counts only once take_painted()
// accepts it. prepare() must not run meanwhile, as it clears the jobs and groups read here.
std::vector<Pictures::Piece> Pictures::paint_apart(int group) const {
    std::vector<Piece> out;
    if (group < 0 || group >= group_count()) return out;
    for (size_t j : groups_[static_cast<size_t>(group)].jobs) {
        const PaintJob& job = jobs_[j];
        Painted p = job.paint();
        if (job.silhouette) {
            // An empty picture gets an empty silhouette without a call to silhouette_of().
            Image white = p.image.empty() ? Image{} : silhouette_of(p.image);
            out.push_back({*job.silhouette, {std::move(white), p.width, p.height, p.anchor_x, p.anchor_y}});
        }
        // Must come after the silhouette, which still reads the picture and its sizes, because the
        // move empties it.
        out.push_back({*job.slot, std::move(p)});
    }
    return out;
}

bool Pictures::take_painted(int group, std::vector<Piece> pieces) {
    // Also refuses a group that was painted here while its pieces were being made elsewhere.
    if (group < 0 || group >= group_count() || group_painted(group)) return false;
    // Exactly the group's pictures, each once.
    size_t expected = 0;
    // A job with a silhouette counts twice: three such frames need six pieces.
    for (size_t j : groups_[static_cast<size_t>(group)].jobs) expected += jobs_[j].silhouette ? 2 : 1;
    std::vector<PictureId> ids;
    for (const Piece& piece : pieces) {
        // One foreign id refuses the whole batch. All the checks come before the first change, so
        // a refusal leaves the atlas and the flag as they were.
        if (piece.id < 0 || static_cast<size_t>(piece.id) >= group_of_.size() ||
            group_of_[static_cast<size_t>(piece.id)] != group)
            return false;
        ids.push_back(piece.id);
    }
    std::sort(ids.begin(), ids.end());
    // Once every id belongs to the group, the right count without duplicates proves that none is
    // missing.
    if (ids.size() != expected || std::adjacent_find(ids.begin(), ids.end()) != ids.end()) return false;
    groups_[static_cast<size_t>(group)].painted = true;
    for (Piece& piece : pieces) {
        Painted& p = piece.picture;
        atlas_.put(piece.id, std::move(p.image), p.width, p.height, p.anchor_x, p.anchor_y, p.edge);
    }
    atlas_.pack(kPageSize);
    return true;
}

bool Pictures::group_painted(int group) const {
    return group >= 0 && group < group_count() && groups_[static_cast<size_t>(group)].painted;
}

std::vector<int> Pictures::painted_groups() const {
    std::vector<int> out;
    for (size_t g = 0; g < groups_.size(); ++g)
        if (groups_[g].painted) out.push_back(static_cast<int>(g));
    return out;
}

// Paints one group a call, so the work can be spread over many. next_group_ only moves forward
// until prepare() resets it, and groups painted by other ways are skipped. False means that
// nothing is left.
bool Pictures::paint_next() {
    while (next_group_ < groups_.size() && groups_[next_group_].painted) ++next_group_;
    if (next_group_ >= groups_.size()) return false;
    paint_groups({static_cast<int>(next_group_)});
    return true;
}

void Pictures::paint_all() {
    std::vector<int> all(groups_.size());
    std::iota(all.begin(), all.end(), 0);
    // Groups already painted are dropped there, so this only finishes what is missing.
    paint_groups(all);
}

}  // namespace render
