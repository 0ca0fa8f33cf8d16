#pragma once

/// What play reports to the quests. `PassLevel`, `KillBoss` and the six gem members advance no live quest.
enum class QuestEvent {
    PassLevel,
    CollectBug,
    CollectBiscuite,
    CollectMonkey,
    CollectTeddy,
    DestroyIceCube,
    KillBoss,
    CollectStripedCandy,
    CollectWrapCandy,
    CollectColorBoom,
    CollectBlueGem,
    CollectGreenGem,
    CollectOrangeGem,
    CollectPurpleGem,
    CollectRedGem,
    CollectYellowGem,
    CollectSnail,
    CollectBeehive,
    CollectRocket,
    WinFrogMode
};
