#pragma once

struct QuestResource;

/// Keeps what "QuestResource" says from paying wrongly or failing a claim, naming each fault on stderr: a legacy quest
/// with a target or an amount out of range is left out, and a kind of reward without its pictures, or with pictures
/// that do not exist, gets the built-in ones.
void CheckQuestResource(QuestResource& resource);
/// No legacy quests, and the built-in pictures for every kind of reward.
QuestResource BuiltInQuestResource();
