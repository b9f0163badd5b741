// The list of art files: each gives the painter rows of the sprites it paints
// and the recipe rows of the sounds it voices. A new family's art file is one
// line here, with its declaration.
#include "assets/painters.h"

#include <string>
#include <unordered_map>

#include "audio/synth.h"

namespace audio {
std::vector<RecipeRow> shared_recipes();  // synth.cpp: the sounds of no one family
}

namespace assets {

using namespace audio;  // the voices beside the pictures

// Each defined in its own art file.
std::vector<PainterRow> unseen_sprites();   // art.cpp
std::vector<PainterRow> hero_painters();    // art_hero.cpp
std::vector<PainterRow> button_painters();  // art_buttons.cpp
std::vector<PainterRow> magic_painters();   // art_magic.cpp
std::vector<PainterRow> prop_painters();    // art_props.cpp
std::vector<PainterRow> screen_painters();  // art_screens.cpp
std::vector<PainterRow> snake_painters();   // art_snake.cpp
std::vector<RecipeRow> snake_recipes();
std::vector<PainterRow> cyclops_painters();  // art_cyclops.cpp
std::vector<RecipeRow> cyclops_recipes();
std::vector<PainterRow> hound_painters();  // art_hounds.cpp: the dog, the wolf and the soldier
std::vector<RecipeRow> hound_recipes();
std::vector<PainterRow> spider_painters();  // art_spiders.cpp: both spiders
std::vector<RecipeRow> spider_recipes();
std::vector<PainterRow> archer_painters();  // art_archer.cpp
std::vector<RecipeRow> archer_recipes();
std::vector<PainterRow> fairy_painters();  // art_fairies.cpp
std::vector<RecipeRow> fairy_recipes();
std::vector<PainterRow> fly_painters();  // art_flies.cpp
std::vector<RecipeRow> fly_recipes();
std::vector<PainterRow> hand_painters();  // art_hands.cpp
std::vector<RecipeRow> hand_recipes();
std::vector<PainterRow> chest_painters();  // art_chests.cpp
std::vector<RecipeRow> chest_recipes();
std::vector<PainterRow> scene_painters();  // art_scenes.cpp
std::vector<RecipeRow> scene_recipes();
// The wind-up poses, each in its family's art file.
std::vector<PoseRow> snake_poses();
std::vector<PoseRow> hound_poses();
std::vector<PoseRow> fly_poses();
std::vector<PoseRow> hand_poses();
std::vector<PoseRow> cyclops_poses();
std::vector<PoseRow> spider_poses();
std::vector<PoseRow> archer_poses();

namespace {

struct ArtFile {
    std::vector<PainterRow> (*painters)();
    std::vector<RecipeRow> (*recipes)();
};
constexpr ArtFile kArtFiles[] = {
    {unseen_sprites, nullptr},       {hero_painters, nullptr},          {button_painters, nullptr},
    {magic_painters, nullptr},       {prop_painters, nullptr},          {screen_painters, nullptr},
    {nullptr, shared_recipes},       {snake_painters, snake_recipes},   {cyclops_painters, cyclops_recipes},
    {hound_painters, hound_recipes}, {spider_painters, spider_recipes}, {archer_painters, archer_recipes},
    {fairy_painters, fairy_recipes}, {fly_painters, fly_recipes},       {hand_painters, hand_recipes},
    {chest_painters, chest_recipes}, {scene_painters, scene_recipes},
};

// Every row of one kind from every art file, found by name.
template <class Row, class Member>
std::unordered_map<std::string_view, const Row*> index_rows(const std::vector<Row>& rows, Member name) {
    std::unordered_map<std::string_view, const Row*> map;
    for (const Row& row : rows) map.emplace(row.*name, &row);
    return map;
}

}  // namespace

const PainterRow* find_painter(std::string_view sprite) {
    static const auto rows = [] {
        std::vector<PainterRow> all;
        for (const ArtFile& file : kArtFiles)
            if (file.painters)
                for (PainterRow& row : file.painters()) all.push_back(std::move(row));
        return all;
    }();
    static const auto index = index_rows(rows, &PainterRow::sprite);
    auto it = index.find(sprite);
    return it == index.end() ? nullptr : it->second;
}

const std::vector<PoseRow>& pose_rows() {
    static const auto rows = [] {
        std::vector<PoseRow> all;
        for (auto poses : {snake_poses, hound_poses, fly_poses, hand_poses, cyclops_poses, spider_poses, archer_poses})
            for (PoseRow& row : poses()) all.push_back(std::move(row));
        return all;
    }();
    return rows;
}

const Recipe* find_recipe(std::string_view sound) {
    static const auto rows = [] {
        std::vector<RecipeRow> all;
        for (const ArtFile& file : kArtFiles)
            if (file.recipes)
                for (RecipeRow& row : file.recipes()) all.push_back(std::move(row));
        return all;
    }();
    static const auto index = index_rows(rows, &RecipeRow::sound);
    auto it = index.find(sound);
    return it == index.end() ? nullptr : &it->second->voices;
}

void refer_art(rt::Registry& registry) {
    for (const ArtFile& file : kArtFiles) {
        if (file.painters)
            for (const PainterRow& row : file.painters()) registry.refer_name("sprite", row.sprite, "painters");
        if (file.recipes)
            for (const RecipeRow& row : file.recipes()) registry.refer_name("sound", row.sound, "sound recipes");
    }
    for (const PoseRow& row : pose_rows()) registry.refer_name("sprite", row.sprite, "wind-up poses");
}

}  // namespace assets
