"""Turns the goals of a sketch into those of a level file."""

from cells import COLORS, typed
from sketch import SketchError

ANIMALS = ["Chicken", "Dog", "Frog", "Mouse", "Pig", "Sheep"]
CLEAR_ALL_GOALS = {
    "biscuits": "CollectAllBiscuitGoal",
    "ice": "CollectAllIceGoal",
    "teddies": "CollectAllTeddiesGoal",
    "chocolate": "DestroyAllChocolateGoal",
    "snails": "CollectSnailGoal",
}
COUNT_GOALS = {
    "candy": ("CollectCandyGoal", "candyType"),
    "monkey": ("CollectMonekeyCandyGoal", "candyType"),
    "layer": ("CollectElementGoal", "elementType"),
    "block": ("CollectSpecialBlockGoal", "specialBlockType"),
    "bring": ("CollectCollectableGoal", "collectableType"),
    "special": ("CollectSpecialCandy01Goal", "collectableType"),
    "combo": ("MatchSpecialCandyGoal", "collectableType"),
}


def shape_record(word):
    shape, color = word.split(":")
    return {"type": shape, "color": COLORS.get(color, color)}


def goal_record(words, turn, ice_cells):
    """The animals that hold the goals take turns."""
    animal = ANIMALS[turn % len(ANIMALS)]
    match words:
        case ["ice"]:
            return typed(CLEAR_ALL_GOALS["ice"], amount=ice_cells, cuteAnimalType=animal)
        case [kind] if kind in CLEAR_ALL_GOALS:
            return typed(CLEAR_ALL_GOALS[kind], cuteAnimalType=animal)
        case [kind, what, amount] if kind in COUNT_GOALS:
            class_name, member = COUNT_GOALS[kind]
            return typed(class_name, **{member: COLORS.get(what, what)}, amount=int(amount), cuteAnimalType=animal)
        case ["boss", boss, _]:
            return typed("KillBossGoal", bossType=boss)
        case ["axe", color, health]:
            return typed("KillNewBoss1Goal", color=COLORS[color], health=int(health))
        case ["frog", color]:
            return typed("HoangTuEchGoal", color=COLORS[color])
        case ["parrot", color, health, turns]:
            return {"$type": "KillNewBoss2Goal", "color": COLORS[color], "Health": int(health),
                    "HitAfterTurnNumber": int(turns)}
        case ["duel", color, target, boss_color, boss_target]:
            return {"$type": "BossPvPGoal", "playerColor": COLORS[color], "playerTarget": int(target),
                    "bossColor": COLORS[boss_color], "bossTarget": int(boss_target)}
        case ["shapes", *shapes]:
            return {"$type": "CollectShapeGoal", "subGoals": [shape_record(shape) for shape in shapes]}
    raise SketchError(f"there is no goal '{' '.join(words)}'")
