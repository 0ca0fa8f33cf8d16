#pragma once

#include "foundation/Forward.h"
#include "platform/objects/Object.h"

#include <vector>

/// Lights cells of the board up: the row that the axe will cross, or the two cells of the duel opponent's swap.
class RowGrowController : public Component {
public:
    static inline Ref<RowGrowController> Instance;

    /// At least as many as the board has columns.
    std::vector<Ref<SpriteRenderer>> cells;
    float speedTime = 0.1f;
    float CellAlpha = 0.4f;
    float cellFadeTime = 0.2f;
    float cellFadeOutTime = 0.1f;

    /// Runs a light along the given background cells; an empty entry stays dark.
    Routine IERun(std::vector<Ref<Object>> row);
    void SetupCells(const std::vector<Ref<Object>>& row);
    void FadeCell(Ref<SpriteRenderer> cell) const;
    void FadeInCell(Vec2 position, int cellIndex);
    void FadeOutCell(Vec2 position, int cellIndex);

private:
    void OnCreate() override;
};
