#pragma once

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/objects/Component.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

/// Which objects a search looks at.
enum class Search { Active, All };
/// What stays as it is when an object gets a new parent.
enum class Keep { WorldPlace, LocalPlace };

/// How an animator shows an object, on top of its real place. Only drawing reads it.
struct Pose {
    Vec2 offset{0};
    Vec2 scale{1};
    float rotation = 0;
    float alpha = 1;
};

/// A node of the scene tree: a name, a place, children and components. On a canvas it is also a rectangle, tied to
/// its parent's rectangle by anchors. The tree owns every object; everyone else holds a `Ref`.
class Object final : public Tracked {
public:
    /// A new empty object at the top of the current scene.
    static Ref<Object> Create(std::string name);
    /// The first active object of this name in any scene, or empty.
    static Ref<Object> Find(std::string_view name);
    static std::vector<Ref<Object>> FindAllWithTag(std::string_view tag);
    /// Every `T` on an active object, in tree order.
    template <class T> static std::vector<Ref<T>> FindAll() { return Root().AllInChildren<T>(); }
    /// The top of the whole tree, above the current scene and the objects kept across scenes.
    static Object& Root();

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object() override = default;

    std::string name;
    std::string tag;
    Pose pose;

    // Life

    /// This object's own switch.
    bool IsActive() const { return active; }
    /// It and all its ancestors are switched on.
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);
    /// How often it has become active. A change tells that a pooled object has been reused since.
    int Activations() const { return activations; }
    /// Removes the object and its children at the end of the frame.
    void Destroy();
    /// It, or an ancestor, has been told to go.
    bool IsDoomed() const { return doomed || (parent && parent->IsDoomed()); }
    /// Moves the object out of its scene, so that it outlives it.
    void KeepAcrossScenes();

    // Components

    /// On a live object the component's handlers run at once; in a builder, when the whole is built.
    template <class T, class... Args> Ref<T> Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        const Ref<T> added = component.get();
        static const size_t classIndex = NewClassIndex();
        Attach(std::move(component), T::ScriptOrder, classIndex);
        return added;
    }
    /// The first component that is a `T` or derives from it, or empty.
    template <class T> Ref<T> Get() const {
        for (const auto& component : components) {
            if (Is<T>(*component)) return static_cast<T*>(component.get());
        }
        return {};
    }
    template <class T> bool Has() const { return static_cast<bool>(Get<T>()); }
    /// The first component that implements an interface which is no `Component` itself, or null.
    template <class Interface> Interface* GetInterface() const {
        for (const auto& component : components) {
            if (auto* found = dynamic_cast<Interface*>(component.get())) return found;
        }
        return nullptr;
    }
    /// Every `T` on this object and below it, in tree order.
    template <class T> std::vector<Ref<T>> AllInChildren(Search search = Search::Active) {
        std::vector<Ref<T>> found;
        Visit(search, [&found](Object& object) {
            for (const auto& component : object.components) {
                if (Is<T>(*component)) found.push_back(static_cast<T*>(component.get()));
            }
        });
        return found;
    }
    template <class T> Ref<T> GetInChildren(Search search = Search::Active) {
        const auto found = AllInChildren<T>(search);
        return found.empty() ? Ref<T>() : found.front();
    }
    /// The nearest `T` on this object or above it.
    template <class T> Ref<T> GetInParents() const {
        for (const Object* object = this; object; object = object->parent) {
            if (const Ref<T> found = object->Get<T>()) return found;
        }
        return {};
    }
    /// Whether a component is a `T`. The answer is remembered for each class, as the board asks it all the time.
    template <class T> static bool Is(const Component& component) {
        static std::vector<signed char> answers;
        if (component.classIndex >= answers.size()) answers.resize(component.classIndex + 1, -1);
        signed char& answer = answers[component.classIndex];
        if (answer < 0) answer = dynamic_cast<const T*>(&component) ? 1 : 0;
        return answer == 1;
    }

    // Tree

    Ref<Object> AddChild(std::string childName);
    Ref<Object> Parent() const { return parent; }
    /// Makes the object the last child of `newParent`, or of the current scene when that is empty.
    void SetParent(Ref<Object> newParent, Keep keep = Keep::WorldPlace);
    /// A copy, so the tree may change while it is walked.
    std::vector<Ref<Object>> Children() const;
    int ChildCount() const { return static_cast<int>(children.size()); }
    Ref<Object> Child(int index) const;
    /// The descendant at a path of names such as "Bubble/Count", active or not; empty when there is none.
    Ref<Object> FindChild(std::string_view path) const;
    int SiblingIndex() const;
    /// Later siblings are drawn over earlier ones. An index past the end means last.
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    /// Calls `visit` for this object and all below it, parents first. It must not change the tree.
    void Visit(Search search, const std::function<void(Object&)>& visit);
    /// The lists themselves, for walks that change nothing and must not allocate.
    const std::vector<std::unique_ptr<Object>>& ChildList() const { return children; }
    const std::vector<std::unique_ptr<Component>>& ComponentList() const { return components; }

    // Place

    /// In the world.
    Vec2 Position() const;
    void SetPosition(Vec2 position);
    /// In the parent's space, from its pivot.
    Vec2 LocalPosition() const { return anchoredPosition + AnchorPoint(); }
    void SetLocalPosition(Vec2 position) { anchoredPosition = position - AnchorPoint(); }
    /// Scale and rotation are relative to the parent; degrees run anticlockwise.
    Vec2 Scale() const { return scale; }
    void SetScale(Vec2 value) { scale = value; }
    void SetScale(float value) { scale = Vec2(value); }
    float Rotation() const { return rotation; }
    void SetRotation(float degrees) { rotation = degrees; }
    Affine LocalToParent() const { return Affine::From(LocalPosition(), rotation, scale); }
    Affine LocalToWorld() const;

    // Rectangle. Anchors and the pivot are fractions from the bottom left, and start in the middle.

    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchor(Vec2 point) { SetAnchors(point, point); }
    /// Fills the parent's rectangle but for a margin.
    void Stretch(float margin = 0);
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value) { pivot = value; }
    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vec2 position) { anchoredPosition = position; }
    Vec2 Size() const;
    void SetSize(Vec2 size);
    /// How much larger the rectangle is than the space between its anchors.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 delta) { sizeDelta = delta; }
    Rect LocalRect() const;
    Rect WorldRect() const { return LocalToWorld().Bounds(LocalRect()); }
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec2, 4> WorldCorners() const;

private:
    friend class Lifecycle;

    explicit Object(std::string objectName) : name(std::move(objectName)) {}
    static size_t NewClassIndex();
    void Attach(std::unique_ptr<Component> component, int order, size_t classIndex);
    std::unique_ptr<Object> Detach();
    Vec2 AnchorPoint() const;
    Vec2 AnchorSpan() const;

    Object* parent = nullptr;
    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Component>> components;
    Vec2 anchoredPosition{0};
    Vec2 scale{1};
    float rotation = 0;
    Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f}, sizeDelta{0};
    int activations = 0;
    bool active = true;
    bool activeInHierarchy = false;
    bool underConstruction = false;
    bool doomed = false;
};

template <class T> Ref<T> Component::Get() const { return object->Get<T>(); }
