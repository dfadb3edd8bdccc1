"""Which of the page's packs each file of the game goes in: by what is drawn and heard together, and in the order in
which a child is likely to need them. A group is a room, an activity or a festival; the page fetches the groups in
the order of GROUPS, and a room that is opened before its group has arrived waits for the whole group.

- "start": what the first frame needs: every document, the fonts, the art's index and the splash.
- "home": Tollimo, the interface, the living room as a new save has it, and the few sounds that are read straight from
  their files rather than through the game's list of sounds (a tap, a cue of his moves, an instrument's note). The
  house is built once these are there.
- "first_dance": the song of the dance that the first run begins with, which the house need not wait for.
- "heard": the other sounds that the game keeps at hand. A sound of the list that is played before they have come
  waits for them and plays then, and a cut-scene waits for the sounds of its cues: the house need not wait for
  their 1.2 MB on a phone's network.
- then the rooms of the bottom bar, the wardrobe last of them; the other themes that the living room may wear, which
  are chosen in the wardrobe, and which a save that wears one waits for as a room does; the places that the living
  room's first side button opens; the other dances' songs and the menu music, which nothing plays in the first run
  (it opens one dance, and the music waits for a setting), and which the music player's next tap after it waits for;
  and the rest.

A sprite on an atlas's page has its group by the same rules as a picture that stands alone, and the browser's build
keeps the sprites of each group on pages of their own (bake_art.py), so that a page comes with the group that draws
it, and no earlier.
"""
import re

GROUPS = ["start", "home", "first_dance", "heard", "kitchen", "washroom", "bedroom", "nursery", "music", "wardrobe",
          "themes", "travel", "dances", "playground", "rain", "birthday", "diwali", "christmas", "new_year",
          "republic", "holi", "more"]

# A picture's group by the sheet it was drawn on (relative to assets/art), the first pattern that matches.
SHEETS = [
    # The splash's progress bar is drawn with the interface's kit.
    (r"places/splash\.svg|ui/kit\.svg", "start"),
    # The foods too, which he thinks of in any room when he is hungry.
    # And the toys, whose icons the living room shows.
    (r"tollimo/.*|ui/.*|effects\.svg|palette\.svg|rooms/(living_room|furnishings|decor|themes)\.svg|"
     r"items/(food|toys)\.svg", "home"),
    (r"rooms/kitchen\.svg|scenes/meals\.svg|cutscenes/.*", "kitchen"),
    (r"rooms/washroom\.svg|items/bath\.svg|scenes/washing\.svg", "washroom"),
    (r"rooms/(bedroom|night_sky)\.svg|scenes/night_and_numbers\.svg", "bedroom"),
    (r"rooms/nursery\.svg|scenes/(alphabet|rhyme_cast|rhyme_props)\.svg", "nursery"),
    (r"rooms/(music_room|touch_piano)\.svg|items/(songs|animals|dances)\.svg", "music"),
    (r"rooms/wardrobe\.svg", "wardrobe"),
    (r"places/.*|scenes/scenery\.svg", "travel"),
    (r"rooms/playground\.svg|items/ball_game\.svg|scenes/games\.svg", "playground"),
    (r"rooms/rain\.svg", "rain"),
    (r"rooms/birthday\.svg|items/cake\.svg", "birthday"),
    (r"rooms/diwali\.svg|scenes/festivals\.svg|items/festivals\.svg", "diwali"),
    (r"rooms/christmas\.svg|items/tree\.svg", "christmas"),
    (r"rooms/new_year\.svg", "new_year"),
    (r"rooms/republic_day\.svg|items/quiz\.svg", "republic"),
]
# A picture whose name says where it is shown, wherever it was drawn: the first pattern that the whole name matches.
PICTURES = [
    # And the sign that the splash shows when the house cannot come.
    (r"Bg_Splash|Splash_.*|NoInternetIcon", "start"),
    # The other themes that the living room may wear come after the wardrobe; Holi's is also the room of its festival,
    # which the festival opens in its colours with the house. Then a new save's living room, and the light that every
    # room may show.
    (r"Bg_LivingRoom_(?!Wide$|Holi(_Wide)?$).+", "themes"),
    (r"Bg_LivingRoom.*|LightGlow", "home"),
    # The wardrobe shows the living room's themes as cards; the ball game's coins are the card that it ends on.
    (r"Bg_Wardrobe.*|Portrait_.*|Thumb_Theme.*", "wardrobe"),
    (r"Reward_CoinStack", "playground"),
]
# A sound's group by its name. The sounds that are not a cut-scene's are decoded once the house is up if they have come
# by then, and come after it unless a room or a song that waits for them plays them alone. The songs are most of their
# bytes: a dance waits for its song, and starts with it. What is read straight from its file, and not asked for through
# the list (which waits for what is still coming), must be here with the house.
SOUNDS = [
    (r"Dance_0", "first_dance"),
    (r"Dance_.*|MenuMusic", "dances"),
    (r"JingleBell", "christmas"),
    (r"Scene_(Milk|Biscuit|Cake|Chocobar|ChocolateBar|Donut|IcecreamCone|Sandwich)", "kitchen"),
    (r"Scene_(Bath|Shampoo|ToothPaste|Bubble)", "washroom"),
    (r"Scene_(Nursery.*|IEP-.*|Counting.*)", "nursery"),
    (r"Scene_(Balloon|Dolly|Football|Cricket|Jets|Rocket|Whistle|Marching|Fountain)", "music"),
    (r"Scene_(Punchbox|Punched)", "home"),
    (r"Scene_BlowCandle|HappyBirthday", "birthday"),
    (r"Scene_Sparkler|HappyDiwali", "diwali"),
    (r"Scene_Newyr.*|HappyNewYear", "new_year"),
    (r"Scene_Pichkari|HappyHoli", "holi"),
    (r"JaiHind", "republic"),
    (r"RainRain|RainLoop|Umbrella", "rain"),
    (r"Scene_.*", "more"),
    (r"ButtonTap|Gulp|Tasty|FireworkLoop|.*Note", "home"),
    (r".*", "heard"),
]


def first(rules, text, otherwise=None):
    return next((group for pattern, group in rules if re.fullmatch(pattern, text)), otherwise)


def of_picture(name, sheet):
    """The group of a picture that stands alone, by its name and its sheet."""
    return first(PICTURES, name) or first(SHEETS, sheet or "", "more")


def of_page(sprites):
    """A page of an atlas, by the names and sheets of its SPRITES, goes with the first group in GROUPS that one of them
    needs."""
    return min((of_picture(name, sheet) for name, sheet in sprites), key=GROUPS.index)


def of_sound(name):
    return first(SOUNDS, name)


def of_file(relative):
    """Any other file: the documents, the fonts and the art's index come first."""
    return "start"
