# A player who has come to level 29 and has been given every booster.
set next_level 29
set CollectQuestTutorialController 1
set num_coins 1250
set UNLOCK_Shovel 1
set UNLOCK_Bulldozer 1
set UNLOCK_Blender 1
set num_boosters_0 3
set num_boosters_1 2
set num_boosters_3 1
set level_stars_22 3
set level_stars_23 2
set level_stars_24 3
set level_stars_25 3
set level_stars_26 1
set level_stars_27 3
set level_stars_28 2
set level_score_28 48260
