/*
 * Gives Boost.Describe the member names of two enums, so that they can be matched with names in
 * JSON.
 */
#pragma once

// For the source files that read quest data from JSON.

#include "meta/quests/QuestEvent.h"
#include "meta/rewards/Reward.h"

#include <boost/describe/enum.hpp>

// BaseQuest::FindFault refuses a reward whose kind is not listed here.
BOOST_DESCRIBE_ENUM(RewardType, Gold, HandShovel, BullDozer, ExtraMoves, Blender)
BOOST_DESCRIBE_ENUM(QuestEvent, PassLevel, CollectBug, CollectBiscuite, CollectMonkey, CollectTeddy, DestroyIceCube,
                    KillBoss, CollectStripedCandy, CollectWrapCandy, CollectColorBoom, CollectBlueGem, CollectGreenGem,
                    CollectOrangeGem, CollectPurpleGem, CollectRedGem, CollectYellowGem, CollectSnail, CollectBeehive,
                    CollectRocket, WinFrogMode)
