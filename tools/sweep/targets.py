"""The files that the sweep damages: one or a few of each kind, each with a short play that reaches its use."""

import dataclasses
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
PROFILE_SCRIPT = ROOT / "tools/screenshots/veteran.profile"
# The values that a stored profile must keep, and the pointers to them in prefs.json.
PROGRESS_KEYS = ["next_level", "num_coins", "num_boosters_0", "num_boosters_1", "level_stars_22", "level_stars_28"]
MESSAGE = {"version": "1.1", "title": "New levels!", "message": "Twenty more.", "link": "https://example.com/"}
REMOTE_CONFIG = {
    "Ads": {
        "percentAdsClosePopupWin": 100, "percentAdsClosePopupFailed": 100, "percentAdsPressPopupPlay": 30,
        "percentAdsPressPopupQuit": 100, "percentAdsPressMapShopClose": 30, "percentAdsPressMapSpinClose": 30,
        "percentAdsPressReplayGameButton": 50, "SecondTimeForResetShowIntersitial": 60,
        "CollectQuestShowAdsNumber": 5,
    },
    "Booster": {"ExtraMovePrice": 150, "ShovelPrice": 100, "BulldozerPrice": 300, "MiniTwisterPrice": 700},
    "Spiner": {"CoinPack": 200, "CountDownSpinMinutes": 30},
}
REMOTE_SETTINGS = {
    "MoreGame": {"items": [{"gameName": "Pebble Path", "gameUrl": "https://example.com/pebble",
                            "iconGameUrl": "https://example.com/pebble.png"}]}
}


@dataclasses.dataclass
class Target:
    """A file, where it goes, and the play that uses it. `document` is None for a shipped file, read at the start."""

    name: str
    place: str  # "resources" or "data"
    path: str
    script: list
    document: object = None
    must_have: bool = False
    # The key of prefs.json whose text is the document.
    inside: str = ""

    def is_stored(self):
        """Whether the file is one that the game wrote, laid out with the rest of the profile that it belongs to."""
        return self.place == "data" and not self.path.startswith("services/")


def profile():
    lines = PROFILE_SCRIPT.read_text().splitlines()
    return [line for line in lines if line and not line.startswith("#")]


def calm_profile():
    """The veteran, without the wheel that would open by itself on the way in from the home screen."""
    return profile() + ["set CAN_SPIN 0"]


MAP = ["settle", "tap Play", "settle"]
# The wheel of a stored profile may open by itself on the way in; the Close fails harmlessly when it does not.
STORED_MAP = MAP + ["tap Close", "settle"]
CLOSE_PANEL = ["tap ClosePanel", "settle"]
# The reward's Collect does nothing while the popup opens.
QUESTS = ["tap QuestTab", "settle", "tap Claim", "settle", "wait 2", "tap Collect", "settle"] + CLOSE_PANEL
INBOX = ["tap QuestTab", "settle", "tap InboxTab", "settle"] + CLOSE_PANEL
WHEEL = ["tap Wheel", "settle", "tap FreeSpin", "wait 7", "tap Collect", "settle", "tap Close", "settle"]
# Puts off the update that a message announces, which keeps it in the inbox.
LATER = ["settle", "wait 2", "tap Later", "settle"]
SHOP = ["tap Shop", "settle", "tap Close", "settle"]


def level(number):
    """Plays a level that the stored profile has reached, so that its progress stays as it was."""
    return [f"level {number}", "bot", "settle"]


def unlocked_level(number):
    return [f"set next_level {number}"] + level(number)


def shipped(name, path, script, must_have=False):
    return Target(name, "resources", path, script, must_have=must_have)


def levels():
    return [
        shipped("a plain level", "Levels/1.json", unlocked_level(1)),
        shipped("a boss level", "Levels/10.json", unlocked_level(10)),
        shipped("a duel level", "Levels/20.json", unlocked_level(20)),
        shipped("a frog level", "Levels/142.json", unlocked_level(142)),
    ]


def shipped_files():
    veteran, calm, home = profile(), calm_profile(), ["settle", "wait 2"]
    return levels() + [
        shipped("the game's configuration", "game_configuration.json", calm + MAP + SHOP + unlocked_level(1)),
        shipped("the scores", "score_configuration.json", unlocked_level(1)),
        shipped("the quests", "QuestResource.json", calm + MAP + QUESTS),
        shipped("a quest of a chain", "QuestData/PassLevel/PassLevel1.json", calm + MAP + QUESTS),
        shipped("the wheel", "Spin/SpinData.json", veteran + MAP + WHEEL),
        shipped("a rig", "Rigs/MoveWarning.json", unlocked_level(1)),
        shipped("an animator", "Animators/Popup.json", veteran + MAP + WHEEL + SHOP),
        shipped("the sprite aliases", "sprite_aliases.json", home + MAP),
        shipped("the sounds", "sounds.json", unlocked_level(1)),
        shipped("the art's index", "sprites.json", home + MAP, must_have=True),
        shipped("a tutorial step", "Tutorials/1/2.json", unlocked_level(1)),
        shipped("the app's settings", "app_settings.json", home + MAP, must_have=True),
    ]


def stored_files(prefs, inbox, quests_key):
    """The profile and inbox that a seed play wrote, with the quest store taken out of the profile's text."""
    script = STORED_MAP + QUESTS + INBOX + WHEEL + level(28)
    return [
        Target("a veteran's profile", "data", "prefs.json", script, prefs),
        Target("the quest store", "data", "prefs.json", script, prefs.get(quests_key), inside=quests_key),
        Target("the inbox", "data", "MessengeData.json", STORED_MAP + INBOX, inbox),
    ]


def outside_files():
    return [
        Target("the remote configuration", "data", "services/remote_config.json", profile() + MAP + WHEEL + SHOP,
               REMOTE_CONFIG),
        Target("the remote settings", "data", "services/remote_settings.json", ["settle", "wait 2"] + MAP,
               REMOTE_SETTINGS),
        Target("a message", "data", "services/messages/sweep.json", LATER + MAP + INBOX, MESSAGE),
    ]


SEED_SCRIPT = profile() + LATER + MAP + QUESTS + INBOX + WHEEL
