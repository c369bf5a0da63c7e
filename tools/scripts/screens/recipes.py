"""The ways to every screen a player can reach, each from a fresh save: the screens are shot in the order listed.

A recipe is a function of a Session; it names each of its shots, which become the labels of the contact sheets.
The area of a recipe groups its screens on the sheets."""

import json
import os
import re

RECIPES = []
SHORT_LEVEL = 30  # the level that the short content cuts to two moves, so that the bot runs out of them
RACE_HOURS = 24  # the length of the race that the map offers at level 23


def recipe(area, short=False):
    """Registers a recipe; a short one runs over content in which level SHORT_LEVEL has two moves."""
    def register(function):
        function.short = short
        RECIPES.append((area, function.__name__, function))
        return function
    return register


def short_content(build, work):
    folder = os.path.join(work, "short-content")
    os.makedirs(os.path.join(folder, "Levels"), exist_ok=True)
    with open(os.path.join(build, "content", "Levels", f"{SHORT_LEVEL}.xml")) as shipped:
        level = shipped.read()
    level = re.sub(r'(name="LMT"[^>]*value=")[^"]*"', r'\g<1>2"', level)
    with open(os.path.join(folder, "Levels", f"{SHORT_LEVEL}.xml"), "w") as out:
        out.write(level)
    return folder


# The start and the menu.

@recipe("menu")
def first_start(s):
    s.launch_to_menu()
    s.run("until form FormPolicy 3")
    s.shot("policy")
    s.tap("FormPolicy/accept")
    s.shot("menu_first")
    s.tap("MenuControl/play")
    s.run("until scene MapNew 10")
    s.expect("UIStory/go", 20)
    s.shot("story_1", 0.5)
    s.tap("UIStory/go")  # completes the first line; the second follows its pause
    s.expect_text(s.words("GiantOctopusOfBlackForcePirateKidnappedAllTheKittens"), 20)
    s.shot("story_2", 0)  # the second line typed out, before its pause ends


@recipe("menu")
def menu(s):
    s.later_player(30)
    s.launch_to_menu()
    s.shot("menu")


@recipe("menu")
def update_prompt(s):
    """The remote settings name a newer version than this one: the menu asks for the update."""
    s.later_player(30)
    s.run("service network down")  # the shipped settings would come back over the network
    s.run('set sc_remote_config ' + json.dumps(json.dumps({"data": {"Version": 9.0, "CountInforUpdate": 3}})))
    s.launch_to_menu()
    s.expect("FormUpdate/update")
    s.shot("update", 0.5)


# The map, its popups and side screens.

@recipe("map")
def map_and_settings(s):
    s.on_map(30)
    s.shot("map")
    s.tap("Map/settings")
    s.shot("settings")
    s.tap("FormSetting/language")
    s.shot("settings_language")


@recipe("map")
def map_overview(s):
    s.on_map(35)
    s.tap("Map/overview")
    s.expect("FormMiniMap/close", 4)
    s.shot("world_overview", 2)


@recipe("map")
def map_costumes(s):
    s.on_map(30)
    s.tap("Map/costumes")
    s.shot("costumes")


@recipe("map")
def world_reveal(s):
    s.later_player(13)
    s.run("unset KeyShowFirstWorld2")
    s.launch_to_menu()
    s.play_from_menu()
    s.shot("world_reveal", 6)  # the boss pops the new world's buttons in


@recipe("map")
def pre_level(s):
    s.on_map(30)
    s.tap("Map/level/30")
    s.shot("pre_level")
    s.tap("FormPopupPlay/info")
    s.shot("booster_information")
    s.tap("UIBoosterInformation/close")
    s.wait(1)
    s.sets(("Telescope", 0))
    s.tap("FormPopupPlay/booster/1")
    s.shot("booster_offer")
    s.tap("UIBoosterShop/buy")
    s.expect("PopupBuyBoosterSuccessful/ok", 3)
    s.shot("booster_bought")


@recipe("map")
def conversation(s):
    s.arrive(4)
    s.expect("UIJackAndAlfredConversation/go", 8)
    s.shot("conversation", 0.5)


# Shops, packs and lives.

@recipe("shop")
def coin_shop(s):
    s.on_map(30)
    s.tap("MapTop/coins")
    s.shot("coin_shop")
    s.tap("FormShop/more")
    s.shot("coin_shop_more")


@recipe("shop")
def lives(s):
    s.on_map(30)
    s.tap("MapTop/lives")
    s.shot("lives")
    s.tap("FormPopupBuyLives/ask")
    s.shot("ask_friends")


@recipe("shop")
def life_from_video(s):
    """A video's life pops up over the lives popup and flies to the lives bar."""
    s.on_map(30, extra=(("heart", 2),))
    s.tap("MapTop/lives")
    s.tap("FormPopupBuyLives/video")
    s.expect("TestAdvert/close", 3)
    s.wait(4)  # the stand-in video pays after three seconds
    s.tap("TestAdvert/close")
    s.shot("life_won", 0.25)  # the heart at its full size, before it flies


@recipe("shop")
def no_coins(s):
    """Out of coins in a level: the booster shop sends the player to the no-coins popup and on to recruiting."""
    s.in_level(30, extra=(("coin", 40), ("RainBow", 0)))
    s.tap("GamePlay/booster/RainBow")
    s.tap("BoostShop/buy")
    s.shot("no_coins")
    s.tap("FormPopupNoCoin/chests")
    s.shot("recruit")


@recipe("shop")
def packs(s):
    s.later_player(30)
    s.run("unset DayOfYearPack")
    s.launch_to_menu()
    s.play_from_menu()
    s.expect("UIPack/buy", 8)
    s.shot("timed_pack")
    s.run("service store ask")
    s.tap("UIPack/buy")
    s.expect("TestStore/cancel", 4)
    s.shot("test_store", 0.5)
    s.tap("TestStore/cancel")
    s.tap("Result_Pop/ok")
    s.tap("UIPack/close")
    s.close_popups()
    s.tap("UILeftMap/allpacks")
    s.shot("all_packs")


@recipe("shop")
def spend_pack(s):
    """The day's offer of the booster the player keeps using."""
    s.later_player(30)
    s.launch_to_menu()
    s.run("set keyOpenPackSpendUser 2")
    s.play_from_menu()
    s.expect("FormPackSpecial/buy", 6)
    s.shot("spend_pack")


@recipe("shop")
def subscription_claim(s):
    """A subscriber's daily coins, offered on the menu; the save holds the days of the fixed clock."""
    today = 45726  # 2025-03-10 as the store's day number
    s.later_player(30)
    s.sets(("keyDayStartSubIAP", today - 1), ("keyDayEndSubIAP", today + 27))
    s.launch_to_menu()
    s.wait(2)
    s.expect("FormSubIAP/claim", 4)
    s.shot("subscription_claim", 0.5)


@recipe("shop")
def vip(s):
    s.on_map(30)
    s.tap("UILeftMap/vip")
    s.shot("vip")


@recipe("shop")
def reward_popup(s):
    s.on_map(30)
    s.run("service store approve")
    s.tap("UILeftMap/allpacks")
    s.tap("FormAllPack/buy/13")
    s.expect_any(("Result_Pop/get", "Result_Pop/ok"), 8)
    s.shot("reward", 2)


# The daily screens.

@recipe("daily")
def calendar(s):
    s.later_player(12)
    s.run("unset keyPrevDay")
    s.launch_to_menu()
    s.play_from_menu()
    s.expect("FormDailyReward/claim", 8)
    s.shot("calendar", 5)  # the days come in one by one
    s.tap("FormDailyReward/claim")
    s.expect("Result_Pop/get", 3)
    s.shot("calendar_reward")


@recipe("daily")
def free_coins(s):
    s.on_map(30)
    s.tap("UIMapBottom/freecoins")
    s.shot("free_coins")


@recipe("daily")
def missions(s):
    s.on_map(30)
    s.tap("UIMapBottom/missions")
    s.shot("missions")
    s.tap("FormMission/tab/1")
    s.shot("achievements")


@recipe("daily")
def wheels(s):
    s.on_map(30)
    s.tap("Map/luckywheel")
    s.shot("prize_wheel")
    s.tap("UILuckyWheel/tab/1")
    s.shot("prize_wheel_super")


@recipe("daily")
def wheel_prize(s):
    """A spin after the stand-in video: the advert, then the prize's popup once the wheel has stopped."""
    s.on_map(30)
    s.tap("Map/luckywheel")
    s.tap("FormLuckyWheelVideo/video")
    s.expect("TestAdvert/close", 3)
    s.shot("advert", 0.5)
    s.wait(3.5)  # the stand-in video pays after three seconds
    s.tap("TestAdvert/close")
    s.run("until shown UILuckyWheelReward 15")
    s.shot("wheel_prize", 0.5)  # it shows for two and a half seconds


@recipe("daily")
def video_gifts(s):
    s.on_map(30)
    s.tap("Map/videogifts")
    s.shot("video_gifts")


@recipe("daily")
def daily_challenge(s):
    s.on_map(30)
    s.tap("Map/dailychallenge")
    s.shot("daily_challenge")
    s.tap("UIDailyChallenge/play")
    s.run("until scene DailyChallenge 10")
    s.run("until state Playing 20")
    s.shot("daily_challenge_level", 4)


@recipe("daily")
def daily_challenge_lost(s):
    """Shots that free no kitten use the challenge's bubbles up: the offer of more, and once it is declined the day's
    replay."""
    s.on_map(30)
    s.tap("Map/dailychallenge")
    s.tap("UIDailyChallenge/play")
    s.run("until scene DailyChallenge 10")
    s.run("until state Playing 20")
    s.wait(1)
    for _ in range(60):
        if s.run("board")["state"] != "Playing":
            break
        s.run("shoot -3 3", must=False)  # refused while a shot is still flying
        s.wait(0.5)
    s.expect("UINotHaveBall/close", 10)
    s.shot("challenge_more_bubbles")
    s.tap("UINotHaveBall/close")  # back to the map, which offers the day's replay
    s.expect("UIDailyChallenge/replay", 15)
    s.shot("daily_challenge_replay")


# Friends and competitions.

@recipe("social")
def leaderboard(s):
    """Signing in through the stand-in: the friends' board, the player's profile and sharing an invitation."""
    s.on_map(30)
    s.tap("UIMapBottom/leaderboard")
    s.shot("leaderboard")
    s.tap("FormLeaderboard/login")
    s.expect("LocalSocial/signin")
    s.shot("social_sign_in", 0.5)
    s.tap("LocalSocial/signin")
    s.tap("Result_Pop/get", 8)  # the sign-in's gift
    s.expect("FormLeaderboard/me", 6)
    s.shot("leaderboard_signed_in", 2)
    s.tap("FormLeaderboard/me")
    s.shot("profile")
    s.tap("FormInfor/recruit")
    s.expect("UIShareLink/share")
    s.tap("UIShareLink/share")
    s.run("until shown LocalNote 4")
    s.shot("share_sheet", 0.4)  # the note slides in from the top


@recipe("social")
def apple(s):
    s.on_map(30)
    s.tap("UIMapBottom/leaderboard")
    s.tap("FormLeaderboard/apple")
    s.shot("apple_sign_in", 0.5)


@recipe("social")
def duel(s):
    s.arrive(35)
    s.expect("UIPlayerVersusPlayer/accept", 10)
    s.shot("duel_offer", 0.5)


@recipe("social")
def friends_hearts(s):
    """Signed in, with friends: the lives popup sends hearts to them, and the messages hold theirs."""
    s.on_map(45, extra=ISLAND_SEEN + (("heart", 2),))
    s.sign_in()
    s.tap("MapTop/lives")
    s.tap("FormPopupBuyLives/ask")
    s.expect("UISendFriends/close")
    s.shot("send_lives")
    s.tap("UISendFriends/close")
    s.wait(1)
    # The map shows a signed-in player's messages when it next opens: to the island and back.
    s.tap("UIMapBottom/island")
    s.run("until scene YourIsland 10")
    s.tap("YourIsland/back", 6)
    s.run("until scene MapNew 10")
    s.wait(3)
    s.close_popups()
    s.tap("Map/messages")
    s.shot("messages", 2)


@recipe("social")
def duel_played(s):
    """The duel accepted and played: its banner, the rival's count in the level, the result and its reward."""
    s.arrive(35)
    s.tap("UIPlayerVersusPlayer/accept", 10)
    s.expect("FormPopupPlay/close", 3)
    s.tap("FormPopupPlay/playfree" if s.can_tap("FormPopupPlay/playfree") else "FormPopupPlay/play")
    s.run("until state Playing 20")
    s.expect("UIPVPNotify/gotit", 6)
    s.shot("duel_notice", 0.5)
    s.tap("UIPVPNotify/gotit")
    s.shot("duel_level", 2)
    s.run("autoplay")  # the bot beats the rival's count
    s.expect("UIPVPReward/getnow", 10)
    s.shot("duel_result", 2)
    s.tap("UIPVPReward/getnow")
    s.expect("PopupRewardPVPInGame/claim", 3)
    s.shot("duel_reward", 0.5)


@recipe("social")
def race(s):
    s.arrive(23)
    s.expect("UIRequestRaceTournament/join", 10)
    s.shot("race_offer", 0.5)
    s.tap("UIRequestRaceTournament/join")
    s.expect("FormPopupPlay/close", 4)
    s.shot("pre_level_race")
    s.tap("FormPopupPlay/close")
    s.tap("UILeftMap/race")
    s.shot("race", 3.5)  # the board's rows come in one after another
    s.tap("UIRaceTournament/close")
    s.wait(1)
    s.run(f"away {RACE_HOURS * 3600 + 60}")  # back after the race has ended
    s.wait(3)
    s.close_popups()
    s.tap("UILeftMap/race")
    s.expect("UIRaceTournament/reward", 6)
    s.shot("race_result", 3.5)
    s.tap("UIRaceTournament/reward")
    s.expect_any(("Result_Pop/get", "Result_Pop/ok"), 6)
    s.shot("race_reward", 1)


# The level and its screens.

@recipe("level")
def level_pause_quit(s):
    """After a shot, leaving the level asks first."""
    s.in_level(30)
    s.shot("level")
    s.run("shoot 0 3")
    s.wait(2)
    s.tap("GamePlay/pause")
    s.shot("pause")
    s.tap("FormPause/home")
    s.expect("FormQuit/quit", 2)
    s.shot("quit")


@recipe("level")
def level_booster_shop(s):
    s.in_level(30, extra=(("RainBow", 0),))
    s.tap("GamePlay/booster/RainBow")
    s.shot("booster_shop")


@recipe("level", short=True)
def level_lost(s):
    s.in_level(SHORT_LEVEL)
    s.run("autoplay")
    s.expect("PreGameOver/giveup", 6)
    s.shot("out_of_moves", 1.5)
    s.tap("PreGameOver/giveup")
    s.expect("FormGameOver/replay", 10)
    s.shot("game_over")


@recipe("level")
def level_won(s):
    s.in_level(5)
    s.run("autoplay")
    s.expect_any(("FormPopupWin/next", "FormPopupWin/continue", "FormPopupWin/nothanks"), 22)  # or the gift's offer
    s.shot("win")


@recipe("level")
def partner_won(s):
    """The first win of a partner's level: the partner's thanks, then the partner cheers before the win."""
    s.in_level(7)
    s.run("autoplay at-win")
    s.run("until form FormShowPartner 20")
    s.shot("partner_thanks", 0.8)
    s.run("until form FormPreComplete 6")
    s.shot("partner_cheers", 1)


@recipe("level")
def gift_won(s):
    """The first win of level 12 gives the boosters its tutorial showed."""
    s.in_level(12)
    s.run("autoplay at-win")
    s.run("until form FormGiftTutorial 20")
    s.shot("gift_tutorial", 0.8)


@recipe("level")
def rate(s):
    s.in_level(5, extra=(("RateGame", 0),))
    s.run("set RateGame 0")
    s.run("autoplay")
    s.run("until form FormRate 40")
    s.shot("rate")
    s.tap("FormRate/star5")
    s.shot("rate_thanks", 0.5)


@recipe("level")
def promotion(s):
    s.in_level(24)
    s.run("autoplay")
    s.run("until form UIPush 40")
    s.shot("promoted_game")


@recipe("level")
def tutorial(s):
    s.later_player(2)
    s.run("level 1")
    s.run("until state Playing 25")
    s.expect("TutorialManager/next", 6)
    s.shot("tutorial_first", 0.5)


@recipe("level")
def tutorial_booster(s):
    s.in_level(12)
    s.shot("tutorial_level_12", 0.5)


# The island.

ISLAND_SEEN = (("KeyShowFirstWorld5", "true"), ("YourIslandAddressableFirstLoaded", 1),
               ("TutorialInslandTalk", 1), ("TutorialUpgradeLightHouse", 1),
               ("TutorialGetBenefitLightHouse", 1), ("totalStarInGame", 3000))


@recipe("island")
def island(s):
    s.on_map(45, extra=ISLAND_SEEN + (("LightHouseLevel", 1),))
    s.tap("UIMapBottom/island")
    s.run("until scene YourIsland 10")
    s.shot("island", 2)
    s.tap("YourIsland/Castle/info")  # the plot in the middle of the opening view
    s.shot("castle_information")
    previous = "Castle"
    for building in ("Goldmine", "Forest", "Lighthouse"):
        s.tap(f"UI{previous}Information/close")
        s.wait(0.6)
        s.tap_on_island(f"YourIsland/{building}/info")
        s.shot(f"{building.lower()}_information")
        previous = building


@recipe("island")
def island_offline(s):
    """Without the network the playground's games cannot start."""
    s.on_map(45, extra=ISLAND_SEEN + (("PlayGroundLevel", 1),))
    s.tap("UIMapBottom/island")
    s.run("until scene YourIsland 10")
    s.wait(2)
    s.run("service network down")
    s.tap("YourIsland/Playground/play")
    s.run("until form UIInternetDisconnect 5")
    s.shot("no_internet")


@recipe("island")
def island_first_visit(s):
    """The map's hint unlocks the island; the first visit downloads it and the guide begins."""
    s.later_player(60)
    s.run("unset YourIslandFirstOpen")
    s.run("set totalStarInGame 60")  # the guide opens only for a player who can pay the lighthouse's stars
    s.launch_to_menu()
    s.play_from_menu()
    s.expect("UITutorialYourIsland/unlock", 6)
    s.shot("island_hint", 0.5)
    s.tap("UITutorialYourIsland/unlock")
    s.wait(1.5)
    s.tap("UIMapBottom/island")
    s.run("until form UIYourIslandLoadData 3")
    s.shot("island_download", 0.3)
    s.run("until scene YourIsland 20")
    s.expect("UITutYourInslandTalk/Talk/next", 8)
    s.shot("island_guide", 0.5)


@recipe("island")
def mini_games(s):
    s.on_map(45, extra=ISLAND_SEEN + (("PlayGroundLevel", 1),))
    s.tap("UIMapBottom/island")
    s.run("until scene YourIsland 10")
    s.wait(2)
    s.tap("YourIsland/Playground/play")
    s.shot("mini_games")
    info = next(n for n in s.buttons() if n.startswith("UIPlayGround/") and n.endswith("/info"))
    s.tap(info)
    s.shot("mini_game_information")


@recipe("island")
def mini_game_level(s):
    s.later_player(45)
    s.run("level GodSea1")
    s.wait(4)
    s.shot("mini_game_godsea")


@recipe("island")
def mini_game_levels(s):
    for mode in ("Rainbow1", "Telescope1", "SuperSwap1"):
        s.later_player(45)
        s.run(f"level {mode}")
        s.wait(4)
        s.shot("mini_game_" + mode[:-1].lower())
