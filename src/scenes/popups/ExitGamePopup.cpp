/*
 * Leaves through the scene transition found on the popup's own object.
 */
#include "scenes/popups/ExitGamePopup.h"

#include "scenes/flow/SceneTransition.h"

void ExitGamePopup::OnExitButtonPressed() { Get<SceneTransition>()->PerformTransition(); }
