#pragma once

#include "platform/animation/AnimationClip.h"
#include "platform/draw/Sprite.h"
#include "platform/json/OrderedMap.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// The resource of a rig or an animator, checked and with its names looked up. docs/art.md describes the fields.
struct AnimationFile {
    struct Part {
        std::string name;
        float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;

        /// Into the space of the bone it hangs on.
        Affine Place(const Pose& pose = {}) const {
            return Affine::From(Vec2(x, y) + pose.offset, rotation + pose.rotation, Vec2(scaleX, scaleY) * pose.scale);
        }
    };
    struct Bone : Part {
        std::string parent;
        size_t parentIndex = 0;
    };
    struct Slot : Part {
        std::string bone;
        std::string sprite;
        float alpha = 1;
        bool additive = false;
        size_t boneIndex = 0;
    };

    /// The sprite of a swap that gives a slot its own back.
    static constexpr std::string_view OWN_SPRITE = "*";

    /// Each file is read once in a game. One that is missing or faulty is reported as an error and comes out empty.
    static std::shared_ptr<const AnimationFile> Load(std::string_view path);

    const AnimationClip* FindClip(std::string_view name) const;
    /// As `FindClip`, but a missing clip is reported as an error.
    const AnimationClip* RequireClip(std::string_view name) const;

    std::string path;
    /// In the order of the file.
    OrderedMap<std::string, AnimationClip> clips;

    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::map<std::string, std::map<std::string, std::string>> skins;
    /// Every sprite that the file names, and the empty one under "".
    std::map<std::string, Sprite> sprites;

    std::string initial;
    std::map<std::string, std::string> triggers;
};
