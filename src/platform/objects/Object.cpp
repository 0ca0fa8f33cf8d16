/*
 * Keeps an object's place in the tree and works out its position and rectangle. Changes that may
 * switch handlers on or off are handed to `Lifecycle`. A place is stored relative to anchors in
 * the parent's rectangle, and world values are worked out by climbing the parents on each call, so
 * there is no stored result to renew when a parent moves.
 */
#include "platform/objects/Object.h"

#include "platform/core/PerGame.h"
#include "platform/objects/Lifecycle.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {
PerGame<int64_t> componentsMade;
}

Object& Object::Root() { return Lifecycle::Root(); }

Ref<Object> Object::Create(std::string name) { return Lifecycle::Scene().AddChild(std::move(name)); }

Ref<Object> Object::Find(std::string_view name) {
    Ref<Object> found;
    Root().Visit(Search::Active, [&](Object& object) {
        // `Visit` cannot be stopped early, so the check on `found` keeps the first match in tree
        // order.
        if (!found && object.name == name) found = &object;
    });
    return found;
}

std::vector<Ref<Object>> Object::FindAllWithTag(std::string_view tag) {
    std::vector<Ref<Object>> found;
    Root().Visit(Search::Active, [&](Object& object) {
        if (object.tag == tag) found.emplace_back(&object);
    });
    return found;
}

void Object::SetActive(bool value) {
    if (std::exchange(active, value) != value) Lifecycle::Refresh(*this);
}

void Object::Destroy() { Lifecycle::Doom(*this); }

void Object::KeepAcrossScenes() { SetParent(&Lifecycle::KeptObjects()); }

// `Add` calls this once for each component class, so classes are numbered from 0 without gaps and
// `Is` can use the number as an index into its answers.
size_t Object::NewClassIndex() {
    static size_t classes = 0;
    return classes++;
}

void Object::Attach(std::unique_ptr<Component> component, int order, size_t classIndex) {
    component->object = this;
    component->order = order;
    component->classIndex = classIndex;
    component->serial = (*componentsMade)++;
    // The fields above must be set by now, as the refresh may run handlers at once, and they and
    // `Rank` rely on them.
    Lifecycle::Refresh(*components.emplace_back(std::move(component)));
}

Ref<Object> Object::AddChild(std::string childName) {
    return Lifecycle::Build(*this, std::move(childName), [](Ref<Object>) {});
}

// Needs a parent, and runs no handlers. The caller owns the object and must set `parent` again if
// it puts it back.
std::unique_ptr<Object> Object::Detach() {
    const auto place = parent->children.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    parent->children.erase(place);
    parent = nullptr;
    return self;
}

void Object::SetParent(Ref<Object> newParent, Keep keep) {
    Object& target = newParent ? *newParent : Lifecycle::Scene();
    // Climbs from the target before anything is changed, so a refusal leaves the tree as it was.
    // The root cannot be moved either, as it is above every object in the tree.
    for (const Object* above = &target; above; above = above->parent) {
        if (above == this) throw std::logic_error(name + " cannot be put below itself");
    }
    // Taken before `Detach`, as it depends on the old parent.
    const Affine world = LocalToWorld();
    target.children.push_back(Detach());
    parent = &target;

    if (keep == Keep::WorldPlace) {
        const Affine space = target.LocalToWorld();
        // Adding the origin before unmapping cancels the parent's offset and leaves a pure
        // direction. Below a parent scaled by 2, a world axis of (4, 0) becomes (2, 0), which
        // gives a scale of 2.
        const Vec2 xAxis = space.Unmap(space.origin + world.xAxis);
        const Vec2 yAxis = space.Unmap(space.origin + world.yAxis);
        // A length has no sign, so mirroring is carried over from the old scale. It is also taken
        // out of the angle: an x axis of (-2, 0) on a mirrored object gives 0 degrees, not 180.
        const Vec2 mirror(scale.x < 0 ? -1 : 1, scale.y < 0 ? -1 : 1);
        // Needs the new `parent`, as the anchor point is measured in its rectangle.
        SetLocalPosition(space.Unmap(world.origin));
        scale = mirror * Vec2(glm::length(xAxis), glm::length(yAxis));
        rotation = std::atan2(xAxis.y * mirror.x, xAxis.x * mirror.x) / RADIANS_PER_DEGREE;
    }
    Lifecycle::Refresh(*this);
}

std::vector<Ref<Object>> Object::Children() const {
    std::vector<Ref<Object>> copy;
    copy.reserve(children.size());
    for (const auto& child : children) copy.emplace_back(child.get());
    return copy;
}

Ref<Object> Object::Child(int index) const { return children.at(index).get(); }

Ref<Object> Object::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : children) {
        if (child->name != path.substr(0, slash)) continue;
        // Only the first child of a matching name is followed. For "Bubble/Count" that is the
        // first "Bubble", which is then asked for "Count".
        return slash == std::string_view::npos ? child.get() : child->FindChild(path.substr(slash + 1));
    }
    return {};
}

int Object::SiblingIndex() const {
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    Object* const home = parent;
    std::unique_ptr<Object> self = Detach();
    parent = home;
    // The index counts the siblings without this object. With A, B and C, moving A to 1 gives B,
    // A, C, and 3 is clamped to 2, which makes it last.
    home->children.insert(home->children.begin() + std::clamp(index, 0, home->ChildCount()), std::move(self));
}

void Object::SetAsLastSibling() { SetSiblingIndex(parent->ChildCount()); }

void Object::Visit(Search search, const std::function<void(Object&)>& visit) {
    if (search == Search::Active && !activeInHierarchy) return;
    visit(*this);
    for (const auto& child : children) child->Visit(search, visit);
}

Vec2 Object::Position() const {
    Vec2 position = LocalPosition();
    // The object's own scale and rotation turn about its pivot and do not move it, so only those
    // of its ancestors count.
    for (const Object* above = parent; above; above = above->parent) position = above->LocalToParent() * position;
    return position;
}

void Object::SetPosition(Vec2 position) { SetLocalPosition(parent->LocalToWorld().Unmap(position)); }

Affine Object::LocalToWorld() const { return parent ? parent->LocalToWorld() * LocalToParent() : LocalToParent(); }

void Object::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
}

void Object::Stretch(float margin) {
    SetAnchors(Vec2(0), Vec2(1));
    sizeDelta = Vec2(-2 * margin);
    // Makes up for a pivot off the middle, so that the margin is equal on both sides. In a parent
    // 100 wide with a margin of 10 the width is 80; a pivot of 0 gives a position of 10, and so
    // edges at 10 and 90.
    anchoredPosition = (Vec2(0.5f) - pivot) * 2.f * margin;
}

Vec2 Object::AnchorPoint() const {
    if (!parent) return Vec2(0);
    // The pivot's fraction of the way between the anchors, seen from the parent's pivot. With both
    // anchors at 1 and the parent's pivot at 0.5 this is 0.5, or 100 in a parent 200 wide.
    const Vec2 fromParentPivot = anchorMin + (anchorMax - anchorMin) * pivot - parent->pivot;
    // The zero case spares `Size`, which may climb through many stretched ancestors.
    return fromParentPivot == Vec2(0) ? Vec2(0) : fromParentPivot * parent->Size();
}

Vec2 Object::AnchorSpan() const {
    return parent && anchorMin != anchorMax ? (anchorMax - anchorMin) * parent->Size() : Vec2(0);
}

Vec2 Object::Size() const { return sizeDelta + AnchorSpan(); }

// Stores only the difference, so a stretched object still follows its parent. Set to 150 in a
// parent of 200, it keeps -50, and becomes 250 when the parent grows to 300.
void Object::SetSize(Vec2 size) { sizeDelta = size - AnchorSpan(); }

Rect Object::LocalRect() const {
    const Vec2 size = Size();
    // The pivot is the origin: a width of 80 with a pivot of 0.25 runs from -20 to 60.
    return {-pivot * size, (Vec2(1) - pivot) * size};
}

std::array<Vec2, 4> Object::WorldCorners() const {
    const Affine space = LocalToWorld();
    const auto [min, max] = LocalRect();
    return {space * min, space * Vec2(min.x, max.y), space * max, space * Vec2(max.x, min.y)};
}
