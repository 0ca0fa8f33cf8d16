#pragma once

// The classes that the subsystems hand to one another, declared in their namespaces. The namespaces are opened at the
// end, so that game code names every class plainly.

#include "platform/core/Ref.h"

class Animator;
class Button;
class Canvas;
class CanvasGroup;
class Image;
class Object;
class ParticleEmitter;
class Rig;
class SpriteRenderer;
class Text;

namespace Cordale::Core {
class AnimatedButton;
class BackgroundMusic;
class BaseScene;
class ObjectPool;
class Popup;
class SceneTransition;
} // namespace Cordale::Core

namespace Cordale::Game::Common {
class BackGroundTile;
class BeeHouse;
class Bug;
class Candy;
class CandyMonkey;
class Chocolate;
class ClearWithPhysic;
class Collectable;
class ColorBomb;
class Combo;
class CounterBomb;
class FxPool;
class GameBoard;
class GameState;
class GameUi;
class LivesSystem;
class MoveFloorBoard;
class PuzzleMatchManager;
class Rocket;
class StripedCandy;
class TeleportAnimation;
class Tile;
class TilePool;
class WrappedCandy;
struct CandyData;
struct CollectGoal;
struct Goal;
struct Level;
struct LevelTile;
} // namespace Cordale::Game::Common

namespace Cordale::Game::Popups {
class InGameSettingsPopup;
} // namespace Cordale::Game::Popups

namespace Cordale::Game::Scenes {
class GameScene;
class LevelScene;
} // namespace Cordale::Game::Scenes

namespace Cordale::Game::UI {
class BoosterBar;
class BuyBoosterButton;
class GoalUiElement;
class LevelAvatar;
class LevelButton;
} // namespace Cordale::Game::UI

namespace Brannock {}
namespace Orvesk::Analytic {}
namespace Orvesk::FlashSale {}
namespace Orvesk::Patterns {}

class BossController;
class HealthBar;
class NewBoss1;
class NewBoss2;
class PvpBossAnimation;
class PvpPlayerAnimation;
class PvpTurnSwitchController;
class SnailMode;
class StarSystem;
class RandomManager;

using namespace Cordale::Core;
using namespace Cordale::Game::Common;
using namespace Cordale::Game::Popups;
using namespace Cordale::Game::Scenes;
using namespace Cordale::Game::UI;
using namespace Brannock;
using namespace Orvesk::Analytic;
using namespace Orvesk::FlashSale;
using namespace Orvesk::Patterns;
