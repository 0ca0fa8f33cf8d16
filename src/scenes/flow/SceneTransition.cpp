/*
 * Hands the stored scene name to LoadingScene, which ignores it during a load.
 */
#include "scenes/flow/SceneTransition.h"

#include "scenes/flow/LoadingScene.h"

void SceneTransition::PerformTransition() { LoadingScene::instance->LoadScene(scene); }
