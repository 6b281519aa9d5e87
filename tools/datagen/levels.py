"""The level files: the enemies of every campaign level (normal and hard), of the timed
instances, of the scripted opening battle and of the offline test level.

Each file is designed here as a list of waves: the generator plays the level designer, with a
fixed random seed per level so that a regeneration writes the same files. The file format is
the one the battle's level reader takes (res/data/README.md, "Level files").
"""

import os
import random
from xml.sax.saxutils import escape

import campaign
import roles

# The nine plank layouts of the sea battles, rows 0 to 6, cells from the wall outwards:
# 0 water, 2/3/4 a plank. A row's land edge is 170 + 70 x the planks before the first water.
SEA_BOARDS = [
    ["334200000000", "334200000000", "333444333332", "333333334332", "333334443332", "334200000000", "334200000000"],
    ["333333343332", "334444333332", "332000000000", "332000000000", "332000000000", "333433334444", "333344443332"],
    ["332000000000", "342000000000", "342000000000", "333420000000", "334320000000", "333344433342", "334433334332"],
    ["000000000000", "000000000000", "343333343342", "333344433334", "332000000000", "342000000000", "332000000000"],
    ["333200000000", "334200000000", "000000000000", "344333334332", "333344333332", "342000000000", "332000000000"],
    ["332000000000", "342000000000", "332000000000", "334443333444", "000000000000", "000000000000", "343343343332"],
    ["333443333432", "334433334332", "000000000000", "000000000000", "342000000000", "332000000000", "342000000000"],
    ["342000000000", "342000000000", "332000000000", "332000000000", "332000000000", "342000000000", "342000000000"],
    ["343334443332", "200000000000", "200000000000", "200000000000", "334433334332", "000000000000", "000000000000"],
]
ROWS = 7


def land_edges(board):
    """Land edge (x, px) of each row of board 1..9."""
    edges = []
    for row in SEA_BOARDS[board - 1]:
        planks = len(row) - len(row.lstrip("234"))
        edges.append(170 + 70 * planks)
    return edges


def water_rows(board):
    """Rows of board 1..9 where a boat sails up to a pier to land its crew: the row has planks
    and they end well inside the field."""
    return [r for r, edge in enumerate(land_edges(board)) if 170 < edge <= 520]


# Kinds by class type.
CLASS_OF = {mid: ctype for mid, _, ctype, *_ in roles.MONSTERS}
BOATS = (11, 12)
WOOD_KINDS = (111, 112, 113, 114)
SPECIAL_FROM = 9            # class types 9 and up are single siege and special monsters
HEAVY_IDS = (2001, 2002, 2003)

# Instance pools (campaign.INSTANCES order) and their last level's boss.
INSTANCE_POOLS = {
    1: ([1001, 1009, 1010, 1002, 3301], 6101),   # 黄巾余党: Yellow Turban remnants, 张宝 leads
    2: ([1007, 1008, 1004, 3401, 2001], 6108),   # 南蛮入侵: tribesmen, rattan armour, elephants; 张任
}

# The scripted opening battle: the player only watches, so a steady march of the first
# chapter's soldiers and two-stage monsters (which cannot fall during the script's long
# stretch) keeps the heroes and the crossbow busy.
CUTSCENE_POOL = [1001, 1002, 1004, 3001, 3301]

# The offline test level 1000 (read for level 1001 in a development build run offline): one
# wave of each common monster of the campaign, in id order, two seconds apart.
TEST_LEVEL_COMMON = sorted({m for ch in campaign.CHAPTERS for m in ch[5] if CLASS_OF[m] <= 8})


class Entry:
    __slots__ = ("time", "id", "level", "formation", "wave", "start", "distance", "warning", "y_random")

    def __init__(self, time, mid, formation=0, wave="1*1", start=3, distance=0, warning=0,
                 y_random=False, level=0):
        self.time, self.id, self.level = time, mid, level
        self.formation, self.wave, self.start = formation, wave, start
        self.distance, self.warning, self.y_random = distance, warning, y_random

    def cells(self):
        cols, rows = (int(v) for v in self.wave.split("*"))
        return formation_size(self.formation, cols, rows)


def formation_size(formation, cols, rows):
    """Monsters of a group, as the monster pool builds it."""
    if formation in (0, 4):
        return 1
    if formation == 1:
        return cols * rows
    if formation == 3:
        return cols * ((rows + 1) // 2)
    if formation == 2:
        h = rows // 2
        count = 0
        for r in range(rows):
            for c in range(cols):
                if (r < rows / 2 and c + r >= h) or (r > rows / 2 and r - c <= h):
                    count += 1
        return count
    return 0


class Level:
    def __init__(self, title, max_time, discrete, default_level, default_type):
        self.title, self.max_time, self.discrete = title, max_time, discrete
        self.default_level, self.default_type = default_level, list(default_type)
        self.entries = []
        self.palette = []

    def add(self, entry):
        self.entries.append(entry)

    def monster_count(self):
        """Monsters of the battle: the fillers and every group's formation."""
        return self.discrete + sum(e.cells() for e in self.entries)

    def xml(self):
        lines = ['<?xml version="1.0" encoding="utf-8"?>', "<!-- %s -->" % escape(self.title), "<xml>",
                 "\t<maxTime>%d</maxTime>" % self.max_time,
                 "\t<discreteNum>%d</discreteNum>" % self.discrete,
                 "\t<defaultLevel>%d</defaultLevel>" % self.default_level,
                 "\t<defaultType>%s</defaultType>" % "$".join(str(m) for m in self.default_type),
                 "\t<enemys>"]
        for e in sorted(self.entries, key=lambda e: e.time):
            fields = [("time", e.time), ("id", e.id), ("level", e.level), ("formation", e.formation),
                      ("wave", e.wave)]
            if e.y_random:
                fields.append(("yRandom", "true"))
            elif e.start != 3:
                fields.append(("startLine", e.start))
            if e.distance:
                fields.append(("distanceX", e.distance))
            if e.warning:
                fields.append(("warning", e.warning))
            lines.append("\t\t<enemy>" + "".join("<%s>%s</%s>" % (k, v, k) for k, v in fields) + "</enemy>")
        lines.append("\t</enemys>")
        lines.append("\t<editorClass>")
        for mid in self.palette:
            lines.append("\t\t<ec><id>%d</id><level>0</level><formation>0</formation><wave>1*1</wave></ec>" % mid)
        lines.append("\t</editorClass>")
        lines.append("</xml>")
        return "\n".join(lines) + "\n"


def _round(value, step):
    return int(round(value / step)) * step


def _fixed_start(rng, rows):
    """A top row from which a group of that many rows stays within the seven rows."""
    return rng.randrange(ROWS - rows + 1)


def _group(rng, time, mid, tier, wave_index, forms):
    """One designed group of kind mid: formation, size and rows by the level's tier."""
    formation = rng.choice(forms)
    cap = 4 + int(tier * 1.6) + wave_index // 3          # monsters a group may hold
    if mid in HEAVY_IDS:
        cap = max(4, cap // 2)                           # heavies come in smaller groups
    if formation in (0, 4):
        single = Entry(time, mid, formation)
        if rng.random() < 0.5:
            single.y_random = True
        else:
            single.start = rng.randrange(ROWS)
        return single
    if formation == 1:
        rows = rng.choice([1, 2, 2, 3] if cap < 9 else [2, 3, 3, 4])
        cols = max(2, min(6, cap // rows))
    elif formation == 2:
        rows = 3 if cap < 12 else rng.choice([3, 5, 5])
        cols = max(2, min(6, rows // 2 + 1 + (cap - 4) // 6))
    else:
        rows = 3 if cap < 10 else rng.choice([3, 5])
        cols = max(2, min(5, cap // ((rows + 1) // 2)))
    entry = Entry(time, mid, formation, "%d*%d" % (cols, rows), distance=rng.choice([60, 60, 60, 0, 80]))
    if rng.random() < 0.3:
        entry.y_random = True
    else:
        entry.start = _fixed_start(rng, rows)
    if entry.cells() >= 6:
        entry.warning = 1
    return entry


def level_figures(chapter, n, hard):
    """(maxTime, discreteNum, defaultLevel, tier) of a campaign level: every figure grows with
    the chapter and the level's place in it; hard twins run longer, denser and higher."""
    count = campaign.CHAPTERS[chapter - 1][4]
    progress = (n - 1) / (count - 1)
    tier = chapter - 1 + progress
    boss = campaign.is_boss_level(chapter, n)
    max_time = 30000 + 3500 * tier + (4000 if boss else 0) + (6000 if hard else 0)
    max_time = min(77000, _round(max_time, 1000))
    discrete = 6 + int(4 * tier)
    if hard:
        discrete = int(discrete * 1.3)
    default_level = 1 + 9 * (chapter - 1) + int(progress * 8) + (6 if hard else 0)
    return max_time, discrete, default_level, tier + (1 if hard else 0)


def campaign_level(chapter, n, hard):
    name, city, _, _, count, pool, _ = campaign.CHAPTERS[chapter - 1]
    lid = (1000000 if hard else 0) + chapter * 1000 + n
    rng = random.Random(lid)
    title = "%s%s%s (%d)" % (city, campaign.PLACES[n - 1], "(困难)" if hard else "", lid)
    if (chapter, n) in campaign.WOOD_MAN_LEVELS:
        return wood_man_level(title, rng, hard)
    max_time, discrete, default_level, tier = level_figures(chapter, n, hard)
    sea = campaign.SEA_LEVELS.get((chapter, n), 0)
    common = [m for m in pool if CLASS_OF[m] <= 8 and m not in HEAVY_IDS]
    heavy = [m for m in pool if m in HEAVY_IDS]
    special = [m for m in pool if CLASS_OF[m] >= SPECIAL_FROM and CLASS_OF[m] not in BOATS]
    boats = [m for m in pool if CLASS_OF[m] in BOATS]
    # New kinds join as the chapter goes on: the heavies from level 3, the specials from 4.
    level = Level(title, max_time, discrete, default_level, common[: 2 + (n - 1) * len(common) // count + 1])
    if n >= 3:
        level.default_type += heavy[:1] if n < count // 2 else heavy
    forms = [0, 1, 1, 4] if tier < 1 else [0, 1, 1, 2, 2, 3, 3, 4]
    boss = campaign.boss_of(chapter, n) if campaign.is_boss_level(chapter, n) else 0
    last = max_time - (9000 if boss else 5000)
    kinds = common + (heavy if n >= 3 else [])
    # The designed groups share a budget of monsters that grows with the tier; a group that
    # would overshoot it shrinks to a line (or a single soldier).
    budget = int(6 + 12 * tier)
    groups = []
    while budget > 0:
        i = len(groups)
        mid = kinds[(i + rng.randrange(len(kinds))) % len(kinds)] if i % 3 else rng.choice(common)
        group = _group(rng, 0, mid, tier, i, forms)
        if group.cells() > budget + 2:
            group = (Entry(0, mid, 1, "%d*1" % min(6, budget), start=rng.randrange(ROWS), distance=60)
                     if budget >= 3 else Entry(0, mid, 4, y_random=True))
        groups.append(group)
        budget -= group.cells()
    # A rising tide: on the whole the larger groups come later.
    order = [group.cells() * (0.5 + rng.random()) for group in groups]
    groups = [group for _, group in sorted(zip(order, groups), key=lambda pair: pair[0])]
    for i, group in enumerate(groups):
        time = _round(2000 + (last - 2000) * i / max(1, len(groups) - 1) + rng.randint(-400, 400), 100)
        group.time = max(1000, min(last, time))
        level.add(group)
    # Specials: one kind per level from level 4 on, in turn, more of them later in the chapter.
    if special and n >= 4:
        kind = special[(n - 4) % len(special)]
        number = 1 + n // 8 + (1 if hard else 0)
        for k in range(number):
            time = _round(max_time * 0.25 + (last - max_time * 0.25) * k / number, 100)
            level.add(Entry(time, kind, 4, start=rng.randrange(ROWS)))
    if sea:
        water = water_rows(sea)
        # Transports (and battle boats) sail up to the piers, two of each kind.
        for k, kind in enumerate(boats * 2):
            time = _round(4000 + k * (last - 4000) / 3, 100)
            level.add(Entry(time, kind, 4, start=water[k % len(water)], warning=1 if k == 0 else 0))
    if n in (3, 12, 18):
        # The stones lie in rows 1 and 5: a column of soldiers is sent against each.
        for k, row in enumerate((1, 5)):
            level.add(Entry(_round(max_time * (0.2 + 0.3 * k), 100), common[k % len(common)], 1, "3*1",
                            start=row, distance=60))
    if n in (8, 16):
        level.add(Entry(_round(max_time * 0.45, 100), kinds[-1], 1, "4*1", start=3, distance=60))
    if n == 5:
        # The protected ally stands in row 3: a wedge aimed at him, announced.
        level.add(Entry(_round(max_time * 0.55, 100), common[0], 2, "3*5", start=1, distance=60, warning=1))
    if boss:
        level.add(Entry(max_time - 5000, boss, 0, start=3, warning=1, level=default_level + 5))
        # The boss's escort.
        level.add(Entry(max_time - 4500, common[-1], 3, "3*5", start=1, distance=60, warning=1))
    if hard:
        # A hard twin never brings fewer monsters than its normal level: top it up with
        # announced squares in the middle of the battle.
        normal = campaign_level(chapter, n, False).monster_count()
        k = 0
        while level.monster_count() < normal + 4:
            time = _round(max_time * (0.35 + 0.1 * (k % 4)), 100)
            level.add(Entry(time, common[k % len(common)], 1, "3*2", start=1 + 2 * (k % 3), distance=60,
                            warning=1))
            k += 1
    level.palette = sorted({e.id for e in level.entries} | set(level.default_type))
    return level


def wood_man_level(title, rng, hard):
    """Dummies pop up for a few seconds each: 1 point a wood man, 3 a gold man; shooting a
    hostage costs one of three hearts, a heart man refills them."""
    max_time = 50000 if hard else 45000
    level = Level(title, max_time, 0, 1, [])
    kinds = [5001] * (22 if hard else 24) + [5003] * 3 + [5002] * (8 if hard else 5) + [5004]
    rng.shuffle(kinds)
    span = max_time - 6000
    for i, kind in enumerate(kinds):
        level.add(Entry(1000 + span * i // len(kinds), kind, 4, y_random=True))
    level.palette = [5001, 5002, 5003, 5004]
    return level


def instance_level(instance, k, lid, name):
    pool, boss = INSTANCE_POOLS[instance]
    rng = random.Random(lid)
    tier = 2 + 2 * k
    max_time = 40000 + 5000 * k
    level = Level("%s·第%d关 (%d)" % (name, k, lid), max_time, 10 + 6 * k, 15 + 10 * k, pool[:3])
    waves = 5 + k
    last = max_time - 9000
    for i in range(waves):
        time = _round(2000 + (last - 2000) * i / (waves - 1), 100)
        level.add(_group(rng, time, pool[i % 3], tier, i, [1, 2, 3, 0]))
    for j in range(k):
        level.add(Entry(_round(max_time * (0.25 + 0.15 * j), 100), pool[3 + j % 2], 4, start=rng.randrange(ROWS)))
    if k == 5:
        level.add(Entry(max_time - 5000, boss, 0, start=3, warning=1, level=15 + 10 * k + 5))
    level.palette = sorted(set(pool) | ({boss} if k == 5 else set()))
    return level


def cutscene_level():
    level = Level("开场战斗", 60000, 0, 1, [])
    plan = [(1000, 3301, 0, "1*1", 3), (2000, 1001, 1, "3*2", 1), (4000, 1002, 2, "3*3", 2),
            (7000, 1004, 3, "3*5", 1), (10000, 3301, 0, "1*1", 5), (12000, 1001, 1, "4*2", 4),
            (16000, 1002, 2, "3*5", 1), (18000, 3001, 0, "1*1", 3), (20000, 1004, 1, "3*1", 0),
            (24000, 3301, 0, "1*1", 1),
            (30000, 1001, 3, "3*5", 2), (38000, 1002, 1, "4*3", 2), (46000, 1004, 2, "3*3", 4)]
    for time, mid, formation, wave, start in plan:
        level.add(Entry(time, mid, formation, wave, start=start, distance=60 if formation else 0))
    level.palette = CUTSCENE_POOL
    return level


def test_level():
    level = Level("测试关卡：每种普通敌兵一波", 30000, 0, 1, [])
    forms = [(1, "3*2"), (2, "3*3"), (3, "3*5"), (0, "1*1"), (4, "1*1")]
    for i, mid in enumerate(TEST_LEVEL_COMMON):
        formation, wave = forms[i % len(forms)]
        entry = Entry(1000 + 2000 * i, mid, formation, wave, start=1 if formation in (1, 2, 3) else 3,
                      distance=60 if formation in (1, 2, 3) else 0)
        entry.y_random = formation in (0, 4)
        level.add(entry)
    level.palette = TEST_LEVEL_COMMON
    return level


def all_levels():
    """Repository-relative path -> Level."""
    out = {}
    for chapter in range(1, 10):
        for n in range(1, campaign.CHAPTERS[chapter - 1][4] + 1):
            lid = chapter * 1000 + n
            out["res/data/level/%d/%d.xml" % (chapter, lid)] = campaign_level(chapter, n, False)
            out["res/data/hlevel/%d/%d.xml" % (chapter, lid)] = campaign_level(chapter, n, True)
    for iid, name, lids, _ in campaign.INSTANCES:
        for k, lid in enumerate(lids, start=1):
            out["res/data/instance/%d.xml" % lid] = instance_level(iid, k, lid, name)
    out["res/data/level/cutscene.xml"] = cutscene_level()
    out["res/data/level/1/1000.xml"] = test_level()
    return out


LEVEL_FOLDERS = ("res/data/level", "res/data/hlevel", "res/data/instance")


def write_levels(root):
    """Writes every level file under root and removes level files no level names any more."""
    levels = all_levels()
    for folder in LEVEL_FOLDERS:
        for base, _, files in os.walk(os.path.join(root, folder)):
            for name in files:
                rel = os.path.relpath(os.path.join(base, name), root).replace(os.sep, "/")
                if rel not in levels:
                    os.remove(os.path.join(base, name))
    for rel, level in levels.items():
        path = os.path.join(root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="\n") as out:
            out.write(level.xml())
    return len(levels)
