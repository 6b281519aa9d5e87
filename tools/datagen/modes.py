"""Endless levels, tower floors, raids, arena ranks, crossbow, wall talents and level curves."""

ENDLESS_POOL = [1001, 1002, 1003, 1004, 1005, 1007, 1008, 1009, 2001, 2003]
ENDLESS_BOSSES = [10015, 6101, 6102, 6103, 6104, 6001, 6002, 6003, 6004, 6005]
TOWERS = [
    # id, name, minLevel, recommended, floor boss level step, multiplier step
    (1, "勇者之塔", 10, 20, 2, 0.05),
    (2, "征服之塔", 30, 45, 3, 0.08),
    (3, "巅峰之塔", 50, 70, 4, 0.12),
]
TOWER_BOSSES = [10015, 6101, 6001, 6102, 6002]


def endless_formation_limit(level):
    """Size bound of an endless level's formation groups: a group of C x R monsters is drawn
    only when C x R is at most half the bound, so 20 admits 3*3 alone, 25 adds 3*4 and 4*3,
    30 adds 3*5 and 5*3; below 18 no size fits."""
    return {1: 20, 2: 25}.get(level, 30 if level < 20 else 40)


def endless_rows():
    rows = []
    for level in range(1, 101):
        if level == 1:
            boss, boss_level = 10015, 20
        else:
            boss, boss_level = ENDLESS_BOSSES[(level - 1) % len(ENDLESS_BOSSES)], 20 + level
        rows.append({
            "id": level, "enemyLevel": level, "formationLimit": endless_formation_limit(level),
            "disNum": 70 if level == 1 else 60 + level, "formationNum": 5 if level < 50 else 7,
            "throwerLevel": level, "throwerNum": 1 + level // 25, "bigoneNum": level // 10,
            "bigoneLevel": level, "sceneTime": 60000,
            "bossName": "", "enemyIds": [str(m) for m in ENDLESS_POOL[: 4 + min(level // 10, 6)]],
            "bossLevel": [str(boss_level)], "bossId": [str(boss)],
            "reward": ["g:%d" % (100 * level)],
            "bossSkill": ["200021|210009"] if boss == 10015 else [""],
        })
    for tower, name, _, _, step, kstep in TOWERS:
        for floor in range(1, 21):
            boss = TOWER_BOSSES[(floor - 1) % len(TOWER_BOSSES)]
            boss_floor = floor % 5 == 0
            rows.append({
                "id": tower * 1000 + floor, "enemyLevel": tower * 20 + floor * step,
                "formationLimit": 24, "disNum": 30 + floor * 2, "formationNum": 2 + floor // 5,
                "throwerLevel": tower * 20 + floor, "throwerNum": floor // 4,
                "bigoneNum": floor // 6, "bigoneLevel": tower * 20 + floor, "sceneTime": 24000 + floor * 2000,
                "atkK": round(1 + floor * kstep, 2), "hpK": round(1 + floor * kstep * 1.5, 2),
                "defK": round(1 + floor * kstep / 2, 2), "hitQualityK": 1 if tower < 3 else 0.8,
                "bossName": "", "enemyIds": [str(m) for m in ENDLESS_POOL],
                "bossLevel": [str(tower * 20 + floor * step)] if boss_floor else ["0"],
                "bossId": [str(boss)] if boss_floor else ["0"],
                "reward": ["a:%d" % (10 * floor * tower)],
                "bossSkill": (["200021|210009"] if boss == 10015 else ["200011|200031"]) if boss_floor else [""],
            })
    return rows


# Ranks 1 to 5 of a tower each have a reward of their own; ranks 6 to 10
# share one, ranks 11 to 20 another, and every rank from 21 on has the default.
TOWER_RANK_BANDS = [1, 2, 3, 4, 5, 6, 11]


def tower_rank_band(rank):
    return max(b for b in TOWER_RANK_BANDS if b <= rank)


def tower_rank_group(tower, rank):
    return 60000 + tower * 100 + tower_rank_band(rank)


def tower_default_group(tower):
    return 60000 + tower * 100 + 99


def endless_difficulty_rows():
    return [{
        "id": tower, "name": name, "minLevel": min_level, "recommendedLevel": recommended,
        "defaultReward": tower_default_group(tower),
        "levels": [str(tower * 1000 + floor) for floor in range(1, 21)],
        "rankReward": [str(tower_rank_group(tower, rank)) for rank in range(1, 21)],
    } for tower, name, min_level, recommended, _, _ in TOWERS]


ENDLESS_REWARD_BANDS = [(1, 40001), (5, 40002), (10, 40003), (20, 40004), (10000, 40005)]


def endless_reward_rows():
    return [{"id": rank, "dropGroup": group} for rank, group in ENDLESS_REWARD_BANDS]


# The world bosses' HP grow with the square of the level: 5,000,000 at the
# first raid's level 1, 500,000,000 at the second raid's level 1 and
# 2,205,000,000 at its level 12, so that rows past 2^31 exist and every reader
# keeps them as reals.
RAID_HP_STEP = {False: 50000, True: 5000000}


def raid_rows(second):
    rows = []
    for level in range(1, 61):
        rows.append({
            "id": level, "hp": RAID_HP_STEP[second] * (9 + level) ** 2, "atk": 300 + 40 * level,
            "hitDropGroup": 84002 if second else 84001, "killDropGroup": 84004 if second else 84003,
            "res": "raidMap2" if second else "raidMap1",
            "rankDropGroup": ["84006", "84007"] if second else ["84005", "84006"],
        })
    return rows


ARENA_RANKS = ["士卒", "伍长", "什长", "队率", "屯长", "军侯", "司马", "都尉", "校尉", "中郎将",
               "偏将军", "裨将军", "牙门将军", "杂号将军", "四平将军", "四安将军", "四镇将军",
               "四征将军", "前将军", "卫将军", "车骑将军", "骠骑将军", "大将军", "大司马", "丞相"]


def pvp_exp_rows():
    """Ranks 1-25; the title bonuses 1-10 come on ranks 3, 5, ..., 21, and a
    rank's battle factors are those of the last bonus reached."""
    rows = []
    total = 0
    tier = 0
    for rank, name in enumerate(ARENA_RANKS, start=1):
        if rank > 1:
            total += 100 * (rank - 1) * (rank - 1) // 2 + 100
        bonus = rank % 2 == 1 and 3 <= rank <= 21
        if bonus:
            tier += 1
        step = tier * 0.02
        rows.append({
            "id": rank, "name": name, "value": total, "preName1": "新锐", "preName2": "百战",
            "preName3": "常胜", "dailyBonus": 70000 + rank, "bonusLv": tier if bonus else 0,
            "desc": ("武将普攻伤害+%d%%，技能伤害+%d%%，生命+%d%%，防御+%d%%，技能冷却-%d%%"
                     % (2 * tier, 2 * tier, 2 * tier, tier, tier)) if tier else "",
            "atkDamage": round(step, 2), "skillDamage": round(step, 2), "hp": round(step, 2),
            "def": round(step / 2, 3), "cd": round(-step / 2, 3),
        })
    return rows


def pvp_param_rows():
    return [
        {"id": 1, "value": 0.3, "des": "敌方武将技能对我方武将的伤害系数"},
        {"id": 2, "value": 0.05, "des": "敌方武将技能对城墙的伤害系数"},
        {"id": 3, "value": 7, "des": "敌方武将生命系数"},
        {"id": 4, "value": 1, "des": "我方武将技能对敌方武将的伤害系数"},
    ]


BOW_GRADES = [
    (1, "木弩", 2, 300, 5, 2, 10), (2, "铁皮弩", 15, 350, 10, 3, 150), (3, "银煌弩", 35, 400, 15, 3, 320),
    (4, "青蝠弩", 60, 450, 20, 4, 720), (5, "翠晶弩", 90, 500, 25, 4, 1280), (6, "天芒弩", 125, 550, 30, 5, 2000),
    (7, "紫烨弩", 165, 650, 35, 5, 2880), (8, "燕翼圣弩", 210, 750, 40, 6, 3920),
    (9, "诸葛连弩", 260, 850, 45, 6, 5120), (10, "太极弩", 315, 950, 50, 6, 9720),
    (11, "光辉灵弩", 370, 1050, 55, 7, -1),
]
BOW_TABLE_LEVELS = 400


def bow_level_rows():
    return [{"id": grade, "name": name, "weight": weight, "crit": crit, "arrowNum": arrows,
             "upgradeDiamond": jade, "res": "bow%d" % grade, "arrowRes": "arrow%d" % ((grade + 1) // 2),
             "reqAtkLv": req, "reqSpeedLv": req}
            for grade, name, req, weight, crit, arrows, jade in BOW_GRADES]


def bow_atk_rows():
    return [{"id": n, "atk": 140 + 5 * n, "gold": 100 * (n // 5 + 1)} for n in range(1, BOW_TABLE_LEVELS + 1)]


def bow_speed_rows():
    return [{"id": n, "speed": 94 + 3 * n, "gold": 100 * (n // 5 + 1)} for n in range(1, BOW_TABLE_LEVELS + 1)]


WALL_TALENTS = [
    # id, name, desc, requireLevel, maxLevel, gold0, gold/L, jade0, jade/L, rate0, rate/L, value0, value/L, pre
    # The wall screen's tree is drawn for these unlock levels and prerequisites.
    (1, "耐久", "增加$value$点城墙血量。", 1, 500, 500, 500, 5, 5, 0, 0, 0, 100, [], []),
    (2, "火箭", "$rate$%几率射出火箭，附带$value$秒的灼烧效果。", 10, 150, 5000, 2000, 40, 20, 1, 0.1, 2, 0.1,
     [1], [20]),
    (3, "铜墙", "降低$value$%城墙受到的远程伤害。", 10, 150, 5000, 2000, 40, 20, 0, 0, 10, 0.6, [1], [20]),
    (4, "强力一击", "弩箭爆击时，有$rate$%几率造成3倍伤害。", 40, 150, 20000, 10000, 180, 90, 5, 0.5, 0, 0,
     [1, 2], [50, 30]),
    (5, "雷霆箭", "$rate$%几率射出雷箭，附带$value$秒的减速效果", 40, 150, 20000, 10000, 180, 90, 1, 0.1, 5, 0.1,
     [1, 2], [50, 30]),
    (6, "倒刺", "攻击城墙的近战敌兵会受到$value$%生命值的伤害。", 40, 150, 20000, 10000, 180, 90, 0, 0, 10, 0.5,
     [1, 3], [50, 30]),
    (7, "铁壁", "降低$value$%城墙受到的近战伤害。", 40, 150, 20000, 10000, 180, 90, 0, 0, 10, 0.6, [1, 3], [50, 30]),
    (8, "终结箭", "$rate$%几率射出终结箭，秒杀敌兵，对敌将伤害X5。", 80, 100, 100000, 50000, 800, 400, 0.1, 0.02, 0, 0,
     [2, 4], [50, 50]),
    (9, "冰箭", "$rate$%几率射出冰箭，附带$value$秒的冰冻效果。", 80, 100, 100000, 50000, 800, 400, 0.5, 0.05, 2.5,
     0.05, [2, 5], [50, 50]),
    (10, "据守", "城墙在每次破损时，触发$value$秒的无敌效果。", 80, 100, 100000, 50000, 800, 400, 0, 0, 0.5, 0.1,
     [6, 7], [50, 50]),
]


def wall_talent_rows():
    rows = []
    for (tid, name, desc, req, top, gold, gold_step, jade, jade_step, rate, rate_step, value, value_step,
         pre, pre_level) in WALL_TALENTS:
        rows.append({
            "id": tid, "type": tid, "name": name, "desc": desc, "requireLevel": req, "maxLevel": top,
            "baseGold": gold, "goldPerLevel": gold_step, "baseDiamond": jade, "diamondPerLevel": jade_step,
            "baseRate": rate, "ratePerLevel": rate_step, "baseValue": value, "valuePerLevel": value_step,
            "icon": "talent%d" % tid, "preTalentId": [str(p) for p in pre],
            "preTalentLevel": [str(p) for p in pre_level],
        })
    return rows


def skill_exp_rows():
    """The skill curve: 20 levels, level 1 at 0 and level L at 4 L² in total."""
    return [{"id": level, "value": 0 if level == 1 else 4 * level * level} for level in range(1, 21)]


def exp_rows(levels, step, with_ap=False):
    rows = []
    total = 0
    for level in range(1, levels + 1):
        if level > 1:
            total += step * (level - 1) * (level + 3) // 4
        row = {"id": level, "value": total}
        if with_ap:
            row["maxAp"] = 60 + level
        rows.append(row)
    return rows
