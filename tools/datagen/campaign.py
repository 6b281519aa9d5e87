"""Chapters, levels (normal, hard, timed instances, training), story and boss dialogues."""

from roles import CHAPTER_BOSSES, MID_BOSSES

# (name, city, mapX, mapY, level count, monster pool, story)
CHAPTERS = [
    ("黄巾之乱", "涿郡", 558, 215, 15, [1001, 1002, 1004, 1009, 1010],
     "苍天已死，黄天当立。\\n黄巾贼众遍起四方，主公于涿郡募兵，誓要平定乱世。"),
    ("讨伐董卓", "虎牢关", 670, 300, 20, [1001, 1002, 1003, 1004, 1005, 3101],
     "董卓乱政，焚烧洛阳。\\n十八路诸侯会盟讨贼，兵锋直指虎牢关。"),
    ("群雄割据", "寿春", 580, 400, 20, [1001, 1003, 1004, 1005, 3001, 3201],
     "诸侯各怀异心，天下分崩。\\n袁术僭号寿春，主公当顺天讨逆。"),
    ("白马之围", "白马", 720, 440, 20, [1002, 1003, 1004, 2001, 3001, 3101],
     "袁绍大军南下，颜良围困白马。\\n解白马之围，方可与袁氏一决雌雄。"),
    ("官渡之战", "官渡", 450, 450, 25, [1001, 1003, 1005, 2001, 2003, 3001, 3301],
     "官渡对峙，粮草将尽。\\n奇袭乌巢，以少胜多，在此一举！"),
    ("平定河北", "邺城", 800, 160, 25, [1002, 1003, 1004, 2002, 2003, 3001, 3501],
     "袁氏兄弟内斗不休。\\n挥师北上，一统河北。"),
    ("汉中之争", "汉中", 660, 100, 25, [1001, 1005, 1008, 2001, 3301, 3401, 3501],
     "五斗米道盘踞汉中，张鲁据险而守。\\n取汉中者，可窥天下。"),
    ("益州风云", "成都", 480, 110, 25, [1004, 1007, 1008, 2002, 3201, 3202, 3401],
     "刘璋暗弱，益州人心思变。\\n翻越蜀道，直取成都。"),
    ("三分归一", "洛阳", 780, 280, 25, [1003, 1005, 1007, 2001, 2002, 2003, 3001, 3401, 3501],
     "天下大势，分久必合。\\n决战洛阳，终结乱世！"),
]

PLACES = ["城郊", "山道", "密林", "渡口", "营寨", "关隘", "古道", "谷口", "荒村", "险滩",
          "烽火台", "粮仓", "校场", "城门", "箭楼", "水寨", "坞堡", "栈道", "狭谷", "高坡",
          "要塞", "祭坛", "旧城", "行宫", "王城"]

INSTANCES = [
    (1, "黄巾余党", [10001, 10002, 10003, 10004, 10005], ["1", "3", "5"]),
    (2, "南蛮入侵", [10006, 10007, 10008, 10009, 10010], ["2", "4", "6", "7"]),
]
TRAINING_LEVELS = [20001, 20002, 20003]

# Sea battles: (chapter, level number) -> plank board 1..9. Chapter 3 crosses the Huai, chapter
# 8 the rivers of Yizhou; every board is fought on at least once. Hard twins share the board.
SEA_LEVELS = {
    (3, 7): 2, (3, 8): 3, (3, 9): 1,
    (8, 7): 4, (8, 8): 5, (8, 9): 6,
    (8, 13): 7, (8, 14): 8, (8, 15): 9,
}

# Campaign levels fought against wooden dummies (win condition 2): the drill ground (校场) of
# chapter 2. (chapter, level number) -> kill number of the normal level; the hard twin needs 5 more.
WOOD_MAN_LEVELS = {(2, 13): 15}
WOOD_MAN_HARD_EXTRA = 5


def level_ids(chapter, hard=False):
    count = CHAPTERS[chapter - 1][4]
    return [(1000000 if hard else 0) + chapter * 1000 + n for n in range(1, count + 1)]


def is_boss_level(chapter, n):
    return n == 10 or n == CHAPTERS[chapter - 1][4]


def boss_of(chapter, n):
    return 6000 + chapter if n == CHAPTERS[chapter - 1][4] else 6100 + chapter


def dialog_ids(level_id, part):
    """Story lines around a normal level: ids level x 10 + 1.. (before), + 5.. (after)."""
    base = level_id * 10 + (1 if part == "begin" else 5)
    return [base, base + 1, base + 2]


def has_begin_dialog(chapter, n):
    return n == 1 or is_boss_level(chapter, n)


def has_end_dialog(chapter, n):
    return n == CHAPTERS[chapter - 1][4]


def scene_rows():
    rows = []
    for chapter, (name, city, x, y, count, pool, story) in enumerate(CHAPTERS, start=1):
        rows.append({
            "id": chapter, "name": name, "cityName": city, "mapX": x, "mapY": y, "enable": True,
            "cityIcon": "city%d" % chapter, "desc": story, "requireLevel": (chapter - 1) * 10,
            "titleRes": "sceneTitle%d" % chapter, "scenePerfectReward": 50000 + chapter,
            "hEnable": True, "hScenePerfectReward": 50100 + chapter,
            "sceneLevel": [str(i) for i in level_ids(chapter)],
            "hSceneLevel": [str(i) for i in level_ids(chapter, True)],
        })
    return rows


def _level_row(chapter, n, hard):
    name, city, _, _, count, pool, _ = CHAPTERS[chapter - 1]
    lid = (1000000 if hard else 0) + chapter * 1000 + n
    boss = is_boss_level(chapter, n)
    strength = 4 + (chapter - 1) * 0.8 + n * 0.05
    if hard:
        strength *= 1.6
    row = {
        "id": lid, "dropGroup": (20000 if hard else 10000) + chapter * 100 + n, "type": 2 if hard else 1,
        "thumb": "levelThumb%d" % chapter, "exp": 20 + chapter * 10 + n, "playerExp": 6 + chapter,
        "name": "%s%s" % (city, PLACES[n - 1]),
        "desc": ("%s之战，%s亲自督战。" % (PLACES[n - 1], (CHAPTER_BOSSES if n == count else MID_BOSSES)[chapter - 1])
                 if boss else "敌军盘踞%s%s，速速击退来犯之敌。" % (city, PLACES[n - 1])),
        "res": "scene%d" % chapter, "gold": 100 + chapter * 40 + n * 5, "diamond": 1 if boss else 0,
        "isBoss": boss, "seaBattle": SEA_LEVELS.get((chapter, n), 0),
        "atkK": round(strength, 2), "hpK": round(strength, 2), "defK": round(4 + (chapter - 1) * 0.2, 2),
        "hitQualityK": 1 if chapter < 5 else 0.8,
        "winCondition": 3 if boss else (4 if n == 5 else 1),
        "apCost": 12 if hard else 6, "dailyLimit": 3 if hard else 0,
    }
    if (chapter, n) in WOOD_MAN_LEVELS:
        row.update({"desc": "校场演武：限时射倒木头人，小心误伤人质。", "winCondition": 2,
                    "killNumber": WOOD_MAN_LEVELS[(chapter, n)] + (WOOD_MAN_HARD_EXTRA if hard else 0)})
    if n == 5:
        row.update({"npcHeroId": ["10021"], "npcLevel": [str(chapter * 10)], "npcX": ["1"], "npcY": ["3"]})
    if n == 5 and chapter == 2:
        # Two to protect on one cell: the second stands on the first free cell below.
        row.update({"npcHeroId": ["10021", "10022"], "npcLevel": [str(chapter * 10)] * 2, "npcX": ["1", "1"],
                    "npcY": ["3", "3"]})
    if n in (3, 12, 18):
        row.update({"stoneLevels": [str(chapter * 5)] * 2, "stoneX": ["6", "7"], "stoneY": ["1", "5"]})
    if n in (8, 16):
        row.update({"ironX": ["8"], "ironY": ["3"]})
    if not hard and has_begin_dialog(chapter, n):
        row["beginDialog"] = [str(i) for i in dialog_ids(lid, "begin")]
    if not hard and has_end_dialog(chapter, n):
        row["endDialog"] = [str(i) for i in dialog_ids(lid, "end")]
    return row


def scene_level_rows():
    rows = []
    for chapter in range(1, 10):
        for hard in (False, True):
            for n in range(1, CHAPTERS[chapter - 1][4] + 1):
                rows.append(_level_row(chapter, n, hard))
    for iid, name, levels, _ in INSTANCES:
        for k, lid in enumerate(levels, start=1):
            rows.append({
                "id": lid, "dropGroup": 30000 + lid % 10000, "type": 3, "thumb": "instanceThumb%d" % iid,
                "exp": 100 * k, "playerExp": 10 * k, "name": "%s·第%d关" % (name, k),
                "desc": "限时副本，每日可挑战五次。", "res": "scene%d" % (iid * 3),
                "gold": 1000 * k, "diamond": 0, "isBoss": k == len(levels), "seaBattle": 0,
                "atkK": 4 + 2 * k, "hpK": 4 + 2 * k, "defK": 4 + k,
                "winCondition": 3 if k == len(levels) else 1, "apCost": 10, "dailyLimit": 5,
            })
    for k, lid in enumerate(TRAINING_LEVELS, start=1):
        rows.append({
            "id": lid, "dropGroup": 30100 + k, "type": 4, "thumb": "woodThumb", "exp": 0,
            "playerExp": 0, "name": "木人阵·%s" % ["初级", "中级", "高级"][k - 1],
            "desc": "限时击破木人，击破金人可获得额外铜钱。", "res": "sceneTraining",
            "gold": 0, "diamond": 0, "isBoss": False, "seaBattle": 0,
            "winCondition": 2, "killNumber": 20 * k, "totalNumber": 40 * k, "levelTime": 60000,
            "difficulty": 2 * k + 1, "hpItem": k - 1, "apCost": 0, "dailyLimit": 1,
        })
    return rows


BEGIN_LINES = [
    (0, 0, "敌军来势汹汹，众将随我迎敌！"),
    (10021, 1, "末将愿为先锋，定叫贼寇有来无回。"),
    (0, 0, "好！守住城墙，弩箭准备！"),
]
BOSS_LINES = [
    (0, 0, "前方便是%s，此人骁勇，不可轻敌。"),
    (-1, 1, "来者何人？报上名来，本将刀下不斩无名之鬼！"),
    (10001, 0, "休得猖狂，今日便是你的死期！"),
]
END_LINES = [
    (0, 0, "此战大捷！%s已平。"),
    (10002, 1, "兵贵神速，我等当乘胜追击。"),
    (0, 0, "传令三军，休整之后继续进发！"),
]


def scene_dialog_rows():
    rows = []
    for chapter in range(1, 10):
        name, city, _, _, count, _, _ = CHAPTERS[chapter - 1]
        for n in range(1, count + 1):
            lid = chapter * 1000 + n
            if has_begin_dialog(chapter, n):
                lines = BOSS_LINES if is_boss_level(chapter, n) else BEGIN_LINES
                boss = boss_of(chapter, n)
                bname = (CHAPTER_BOSSES if n == count else MID_BOSSES)[chapter - 1]
                for did, (speaker, pos, text) in zip(dialog_ids(lid, "begin"), lines):
                    rows.append({"id": did, "heroId": boss if speaker == -1 else speaker, "pos": pos,
                                 "content": text % bname if "%s" in text else text})
            if has_end_dialog(chapter, n):
                for did, (speaker, pos, text) in zip(dialog_ids(lid, "end"), END_LINES):
                    rows.append({"id": did, "heroId": speaker, "pos": pos,
                                 "content": text % city if "%s" in text else text})
    return rows


def boss_dialog_rows():
    rows = []
    number = 1
    for chapter in range(1, 10):
        count = CHAPTERS[chapter - 1][4]
        for n in (10, count):
            boss = boss_of(chapter, n)
            bname = (CHAPTER_BOSSES if n == count else MID_BOSSES)[chapter - 1]
            rows.append({
                "id": number, "monsterID": boss, "name": bname, "sceneID": chapter,
                "levelID": chapter * 1000 + n,
                "hello": ["%s在此，谁敢一战！" % bname, "哈哈哈，来得正好！"],
                "hitEffect": ["可恶！", "竟敢伤我！", ""],
                "arrowHitted": ["这弩箭好生厉害！"],
                "normalAtk": ["看刀！", ""],
                "hitWall": ["给我破城！"],
                "castSkill": ["尝尝我的厉害！"],
                "dead": ["我……不甘心……"],
                "wallHPLow": ["城墙将破，尔等还不投降！"],
            })
            number += 1
    for boss, bname in ((9999, "董卓"), (9999999, "孟获")):
        rows.append({
            "id": number, "monsterID": boss, "name": bname, "sceneID": 0, "levelID": 0,
            "hello": ["%s驾到，还不速速跪迎！" % bname],
            "hitEffect": ["区区小伤，何足挂齿！", ""], "arrowHitted": ["挠痒而已！"],
            "normalAtk": [""], "hitWall": ["给我碾碎这城墙！"], "castSkill": ["都给我倒下！"],
            "dead": ["本王还会回来的！"], "wallHPLow": ["城破在即！"],
        })
        number += 1
    # Arena opponents (chapter and level 0); the others say nothing.
    for hero, name, hello, cast in ((10007, "张飞", "燕人张翼德在此！", "喝！"),
                                    (10010, "夏侯惇", "夏侯元让，前来讨教！", "看我厉害！"),
                                    (10122, "吕布", "人中吕布在此，谁敢与我一战！", "尝尝方天画戟的厉害！")):
        rows.append({
            "id": number, "monsterID": hero, "name": name, "sceneID": 0, "levelID": 0,
            "hello": [hello], "hitEffect": ["", "好大的力气！"], "arrowHitted": ["雕虫小技！"],
            "normalAtk": [""], "hitWall": ["破城就在今日！"], "castSkill": [cast],
            "dead": ["技不如人……"], "wallHPLow": ["城墙快撑不住了！"],
        })
        number += 1
    return rows


def activity_scene_rows():
    return [{"id": iid, "name": name, "enable": 1, "sceneLevel": [str(i) for i in levels], "openDays": days}
            for iid, name, levels, days in INSTANCES]
