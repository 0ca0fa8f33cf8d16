#pragma once

#include "foundation/Forward.h"
#include "platform/objects/Object.h"

/// Sends the player to the quest tab once, after their first win, and keeps the panel open until they have claimed a
/// reward. It also starts the map's own opening: at once, or when the tutorial is over.
class CollectQuestTutorialController : public Component {
public:
    static constexpr const char* Key = "CollectQuestTutorialController";

    Ref<Object> tutorialHand;
    Ref<Button> tabQuestButton;
    Ref<Object> blackTutorialScreen;

    static bool IsTutorialCompleted();
    static void SetTutorialCompleted(bool completed);
    static bool HaveQuestTutorial();

    void OnTutorialStart();
    void OnTutorialEnd();
    void ShowQuestButtonClick(bool isShow) const;
    void OnQuestButtonClicked();
    static void StartMoveAvatar();

private:
    void OnFirstRun() override;

    bool isTabQuestClicked = false;
};
