/*
 * Answers questions about pieces and goals from the components and classes they have, and offers
 * small helpers for objects and their children.
 */
#include "foundation/Utils.h"

#include "board/model/level/Goals.h"
#include "board/model/pieces/CandyMonkey.h"
#include "board/model/pieces/StripedCandy.h"
#include "board/model/pieces/WrappedCandy.h"

#include <stdexcept>

namespace Utils {

bool isSingleCandyColor(Ref<Object> tile) {
    // A piece without a `Candy` passes at once; otherwise its class must be exactly `Candy`, as
    // the `typeid` comparison fails for derived ones.
    return tile && (!tile->Has<Candy>() || CheckTypeUtils::isSeftComponent<Candy>(tile));
}

bool isCandyColorWithoutBossItem(Ref<Object> tile) {
    const Ref<Candy> candy = tile ? tile->Get<Candy>() : nullptr;
    // Rules out the boss range and three special kinds by name. Another class derived from `Candy`
    // still passes here, though `isSingleCandyColor` refuses it.
    return candy && !isBossCandy(candy->color) && !tile->Has<StripedCandy>() && !tile->Has<WrappedCandy>() &&
           !tile->Has<CandyMonkey>();
}

void MarkExplodeBySpecial(Ref<Object> tile) {
    if (const Ref<Candy> candy = tile ? tile->Get<Candy>() : nullptr) candy->isDestroyBySpecial = true;
}

bool IsSpecialGoal(const Goal* goal) {
    return goal && (goal->As<KillBossGoal>() || goal->As<CollectAllTeddiesGoal>() || goal->As<KillNewBoss1Goal>() ||
                    goal->As<KillNewBoss2Goal>() || goal->As<CollectShapeGoal>() || goal->As<BossPvPGoal>());
}

Vec2i GetTeddySize(TeddySize size) {
    switch (size) {
    case TeddySize::Size1x1: return {1, 1};
    case TeddySize::Size2x2: return {2, 2};
    case TeddySize::Size2x3: return {2, 3};
    case TeddySize::Size3x3: return {3, 3};
    }
    // Reached only by a value outside the four cases, since each of them returns.
    throw std::runtime_error(NameOf(size) + "not exits!");
}

void DestroyAllChild(Ref<Object> parent) {
    // Goes from the last child to the first, so the indexes still to come stay valid even if a
    // destroyed child leaves the list at once.
    for (int index = parent->ChildCount() - 1; index >= 0; --index) parent->Child(index)->Destroy();
}

} // namespace Utils

namespace ExtensionUtil {

void ResetTransform(Ref<Component> component) {
    component->object->SetPosition(Vec2(0));
    component->object->SetScale(1);
    component->object->SetRotation(0);
}

Ref<Object> GetChildWithTag(Ref<Object> parent, std::string_view tag) {
    for (const Ref<Object> child : parent->Children()) {
        if (child->tag == tag) return child;
    }
    return {};
}

} // namespace ExtensionUtil
