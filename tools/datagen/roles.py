"""Heroes, monsters, bosses, their skills, buffs, grades, hero sets and lord skills."""

SHU, WEI, WU, QUN = 1, 2, 3, 4
WARRIOR, MAGE, ARCHER = 1, 2, 3
# Reach of the normal attack. A soldier of range R stops to strike a hero R - 10 px away (a shooter
# R - 50); a warrior hero reaches a role whose near edge, half its hit width before it, lies within
# its range less 50. So the heroes' warriors reach 100 and the soldiers' 80: a soldier (hit width
# 50) stopping 70 px away is within 95, a chapter boss of range 100 (width 90) at 90 px too, and an
# arena opponent, a hero row of range 100 and width 90, at 90 px as well. check.py holds to it.
HERO_RANGE = {WARRIOR: 100, MAGE: 360, ARCHER: 520}
MONSTER_RANGE = {WARRIOR: 80, MAGE: 360, ARCHER: 520}
# Walking speed of the hero rows (px/s). The player's heroes stand on their grid cells whatever
# it says; an arena opponent, a hero row, marches in at it.
HERO_SPEED = {WARRIOR: 40, MAGE: 30, ARCHER: 32}
# The war engine's crew (1006) never walks: it rides 20 px behind its tower and shoots the wall
# from there, so it must reach the wall from the tower's stop (a shooting tower stops 50 px inside
# its own range of the wall, one that strikes hand to hand at 35 px). Half a cell more keeps it
# shooting while hits push the tower back a little. The tower (3501) is a shooter of the archers'
# range. check.py holds to it.
CREW_RIDE = 20
CREW_RANGE = MONSTER_RANGE[ARCHER] + CREW_RIDE + 35
BULLET = {WARRIOR: "0", MAGE: "magicBall", ARCHER: "arrow"}
REGION_NAME = {SHU: "蜀", WEI: "魏", WU: "吴", QUN: "群"}
TYPE_NAME = {WARRIOR: "武将", MAGE: "谋士", ARCHER: "弓将"}

# Ownable heroes. The place in this list fixes the skill ids: hero i owns skills
# 300201 + 3i (default), + 1 (advanced), + 2 (ghost), but for the heroes of SKILL_IDS.
# (id, name, region, type, quality, cast types, special animation, variant of, enable)
HEROES = [
    (10001, "刘备", SHU, WARRIOR, 3, (7, 9, 3), "", 0, 1),
    (10002, "曹操", WEI, MAGE, 3, (4, 13, 19), "", 0, 1),
    (10003, "孙权", WU, ARCHER, 3, (1, 25, 24), "", 0, 1),
    (10007, "张飞", SHU, WARRIOR, 2, (2, 15, 15), "", 0, 1),
    (10010, "夏侯惇", WEI, WARRIOR, 2, (16, 2, 15), "夏侯惇", 0, 1),
    (10095, "陆逊", WU, MAGE, 4, (14, 28, 31), "陆逊", 0, 1),
    (10134, "黄月英", SHU, MAGE, 4, (25, 25, 25), "黄月英", 0, 1),
    (10011, "典韦", WEI, WARRIOR, 2, (16, 17, 2), "典韦", 0, 1),
    (10020, "关羽", SHU, WARRIOR, 3, (15, 2, 24), "", 0, 1),
    (10021, "赵云", SHU, WARRIOR, 3, (5, 15, 24), "赵云", 0, 1),
    (10022, "甘宁", WU, ARCHER, 2, (19, 5, 19), "甘宁", 0, 1),
    (10027, "吕蒙", WU, WARRIOR, 3, (2, 24, 16), "吕蒙", 0, 1),
    (10067, "诸葛亮", SHU, MAGE, 5, (99, 99, 99), "诸葛亮", 0, 1),
    (10122, "吕布", QUN, WARRIOR, 5, (33, 34, 36), "吕布", 0, 1),
    (10214, "蔡文姬", WEI, MAGE, 4, (6, 8, 7), "蔡文姬", 0, 1),
    (10015, "张辽", WEI, WARRIOR, 4, (24, 2, 15), "张辽", 0, 1),
    (10030, "曹丕", WEI, MAGE, 5, (101, 102, 103), "曹丕", 0, 1),
    (10257, "于吉", QUN, MAGE, 5, (40, 40, 40), "于吉", 0, 1),
    (10031, "曹节", WEI, MAGE, 4, (104, 105, 106), "曹节", 0, 1),
    (10032, "周泰", WU, WARRIOR, 4, (17, 171, 171), "周泰", 0, 1),
    (10033, "孙策", WU, WARRIOR, 4, (2, 16, 17), "孙策", 0, 1),
    (10034, "鲁肃", WU, MAGE, 3, (29, 30, 35), "鲁肃", 0, 1),
    (10035, "荀彧", WEI, MAGE, 3, (12, 32, 12), "荀彧", 0, 1),
    (10036, "黄忠", SHU, ARCHER, 3, (19, 5, 25), "弓箭", 0, 1),
    (10037, "貂蝉", QUN, MAGE, 4, (19, 5, 13), "", 0, 1),
    (10038, "司马昭", WEI, MAGE, 3, (13, 4, 3), "", 0, 1),
    (10401, "帝·刘备", SHU, WARRIOR, 5, (9, 7, 3), "", 10001, 1),
    (10402, "帝·曹操", WEI, MAGE, 5, (13, 4, 19), "", 10002, 1),
    (10403, "帝·孙权", WU, ARCHER, 5, (19, 24, 25), "帝孙权", 10003, 1),
    (10404, "晋·司马昭", WEI, MAGE, 5, (4, 2, 3), "晋司马昭", 10038, 1),
    (10405, "圣诞飞飞", SHU, WARRIOR, 4, (2, 15, 16), "", 10007, 2),
    # Speakers of the scripted opening battle and its guide, who joins at grid (4, 3).
    (10120, "高顺", QUN, WARRIOR, 3, (16, 2, 15), "", 0, 1),
    (10121, "陈宫", QUN, MAGE, 3, (4, 13, 19), "", 0, 1),
    (10132, "简雍", SHU, MAGE, 2, (6, 7, 8), "", 0, 0),
    # Heroes of the special skill animations the heroes above do not show.
    (10501, "祝融", QUN, WARRIOR, 3, (2, 15, 24), "祝融", 0, 1),
    (10502, "姜维", SHU, WARRIOR, 3, (24, 2, 16), "姜维", 0, 1),
    (10503, "步练师", WU, MAGE, 3, (5, 19, 5), "步练师", 0, 1),
    (10504, "乐进", WEI, WARRIOR, 3, (25, 25, 25), "乐进", 0, 1),
    (10505, "刘禅", SHU, MAGE, 3, (7, 9, 3), "刘禅", 0, 1),
    (10506, "庞德", WEI, WARRIOR, 3, (16, 2, 15), "庞德", 0, 1),
    (10507, "张春华", WEI, MAGE, 3, (4, 19, 5), "张春华", 0, 1),
    (10508, "法正", SHU, MAGE, 3, (5, 19, 5), "法正", 0, 1),
    (10509, "曹植", WEI, MAGE, 3, (4, 3, 4), "曹植", 0, 1),
    (10510, "王异", WEI, ARCHER, 3, (5, 19, 19), "王异", 0, 1),
]

# The main heroes of the four built-in players who offer to assist before a
# campaign battle (offline and inside the tutorial). No tavern recruits them.
# Their skills take ids of a block of their own, 301201 + 3j, so that heroes
# added to the list above keep the ids they had.
GUEST_HEROES = [
    (10069, "马超", SHU, WARRIOR, 4, (15, 2, 24), "", 0, 0),
    (10094, "周瑜", WU, MAGE, 5, (14, 28, 31), "", 0, 0),
    (10060, "孙尚香", WU, ARCHER, 3, (1, 25, 19), "", 0, 0),
    (10062, "许褚", WEI, WARRIOR, 3, (16, 2, 17), "", 0, 0),
]
GUEST_SKILL_BASE = 301201


def all_heroes():
    """(skill base, hero) of every ownable hero: the list above, then the guests."""
    for index, hero in enumerate(HEROES):
        yield skill_base(index), hero
    for j, hero in enumerate(GUEST_HEROES):
        yield GUEST_SKILL_BASE + 3 * j, hero


# The graphics and counts that each special skill animation reads from its
# skills' rows (the skill sheets "res/sheet/skill/<name>.atf" or the skeleton
# sets "res/sheet/skill/<name>/" of tools/assetgen/manifest/*-skillanima.txt).
# useSkeleton marks rows whose resShow and resBG are skeleton sets.
ANIMA_ROWS = {
    "吕蒙": {"useSkeleton": False, "resShow": "lvmengShow$0$20"},
    "赵云": {"useSkeleton": False, "resShow": "zhaoyunShow$0$0", "areaHCount": 3, "areaVCount": 5},
    "典韦": {"useSkeleton": False, "resShow": "dianweiShow$40$60", "resBG": "dianweiBG$35$60", "areaHCount": 3},
    "祝融": {"useSkeleton": False, "resBullet": "zhurongBullet$0$0", "bulletVCount": 3},
    "姜维": {"useSkeleton": False, "resShow": "jiangweiShow$40$60", "resBG": "jiangweiBG$35$60", "areaHCount": 3},
    "夏侯惇": {"useSkeleton": False, "resShow": "xiahoudunShow$35$60"},
    "蔡文姬": {"useSkeleton": False, "resShow": "caiwenjiShow$50$50"},
    "甘宁": {"useSkeleton": False, "resShow": "ganningShow$35$60"},
    "张辽": {"useSkeleton": False, "resShow": "zhangliaoShow$60$60"},
    "孙策": {"useSkeleton": False, "resShow": "sunceShow$35$60", "areaHCount": 3},
    "弓箭": {"useSkeleton": False, "resBullet": "arrowVolley$20$10", "bulletVCount": 3},
    "鲁肃": {"useSkeleton": False, "resShow": "lusuShow", "resBG": "lusuBird", "randomHitCount": 4},
    "荀彧": {"useSkeleton": False, "resShow": "xunyuShow$50$90", "randomHitCount": 4},
    "刘禅": {"useSkeleton": False, "resShow": "liushanShow$60$100"},
    "张春华": {"useSkeleton": False, "resShow": "zhangchunhuaShow$60$100"},
    "帝孙权": {"useSkeleton": True, "resBG": "disunquanBG"},
    "乐进": {"useSkeleton": True, "resShow": "lejinShow", "areaHCount": 3},
    "庞德": {"useSkeleton": True, "resShow": "pangdeShow"},
    "晋司马昭": {"useSkeleton": True, "resShow": "simazhaoShow", "bulletVCount": 3},
    "周泰": {"useSkeleton": True, "resShow": "zhoutaiShow"},
    "曹植": {"useSkeleton": True, "resShow": "caozhiShow"},
    "法正": {"useSkeleton": True, "resShow": "fazhengShow"},
    "王异": {"useSkeleton": True, "resShow": "wangyiShow"},
    "步练师": {"useSkeleton": True, "resShow": "bulianshiShow", "resBG": "bulianshiBG"},
    "曹丕": {"useSkeleton": True, "resShow": "caopiShow"},
    "曹节": {"useSkeleton": True, "resShow": "caojieShow"},
    "吕布": {"useSkeleton": True, "resShow": "lvbuShow"},
    # The four that act on the battle: Zhuge Liang's swords, trigram disc and the rain of
    # fire, ice and lightning (specRes: three triples in that order); Huang Yueyin's gate
    # and ox (the ox's width makes its pushing front); Lu Xun's phoenix and the fire of his
    # traps (a clip "luxunFire/luxunFire_view_" of the in-battle atlas); Yu Ji's centre
    # and trap armatures.
    "诸葛亮": {"useSkeleton": False, "resBG": "zhugeliangSword$0$0", "resShow": "zhugeliangBagua$0$0",
            "specRes": ["zhugeliangFire", 40, 90, "zhugeliangIce", 40, 90, "zhugeliangThunder", 30, 140]},
    "黄月英": {"useSkeleton": False, "resShow": "huangyueyinGate$30$80", "resBG": "huangyueyinOx$50$60"},
    "陆逊": {"useSkeleton": False, "resBG": "luxunPhoenix$0$0", "resShow": "luxunFire$35$60"},
    "于吉": {"useSkeleton": True, "resBG": "yujiCentre", "resShow": "yujiTrap"},
}

HERO_DESC = {
    10001: "仁德之主，以德服人。其技能可为全体武将回复生命。",
    10002: "乱世之奸雄，运筹帷幄，擅以谋略打击全场敌军。",
    10003: "坐断东南，善用强弩远射，可贯穿整条战线。",
    10007: "燕人张翼德，一声怒吼可震退当面之敌。",
    10067: "卧龙先生，神机妙算，可令敌军随机陷入异状。",
    10122: "人中吕布，马中赤兔。召唤战魂横扫千军。",
    10257: "江东方士，符咒化为十字法阵，困敌于阵中。",
}

SKILL_NAMES = {
    1: "破阵箭", 2: "横扫千军", 3: "仁德", 4: "奸雄", 5: "连环击", 6: "妙手回春",
    7: "仁义之师", 8: "悲歌", 9: "桃园结义", 12: "固若金汤", 13: "天崩地裂", 14: "火烧连营",
    15: "无双", 16: "旋风斩", 17: "星落", 19: "乱箭", 24: "前后夹击", 25: "连弩",
    28: "火龙阵", 29: "借东风", 30: "合纵", 31: "八阵图", 32: "落石", 33: "战魂",
    34: "战魂·破", 35: "连横", 36: "战魂·灭", 40: "太平道法", 99: "神机妙算",
    101: "魏王之威", 102: "魏王之怒", 103: "魏王之令", 104: "贵妃之怨", 105: "贵妃之咒",
    106: "贵妃之殇", 171: "不屈",
}

# Skill ids of the in-battle support items (cast types 1005 to 1013) and of the boss skills
# (2001 to 2011). The tutorial and tower boss 10015 use 200021 and 210009; hard battles of
# chapter 3 on add 200063; every arena opponent carries 200111.
SUPPORT_SKILLS = [
    (100001, "神雷", 1005), (100002, "无双", 1011), (100003, "坚守", 1010),
    (100004, "冷却", 1012), (100005, "布阵", 1013),
]
BOSS_SKILLS = [
    (200011, "变阵", 2001), (200021, "召唤护卫", 2002), (200031, "瞬移", 2003),
    (200041, "分身术", 2004), (200051, "隐遁", 2005), (200061, "铁甲", 2006),
    (200063, "闪击", 2007), (210009, "金刚不坏", 2010), (200111, "破釜沉舟", 2011),
    (200071, "飞矢", 1), (200081, "横扫千军", 2), (200091, "天雷", 5),
]
# The boss skills that strike (cast types 1, 2 and 5, and the flash attack), and
# the one that holds the field with its portrait show.
BOSS_DAMAGE = {1: 150, 2: 180, 5: 120, 2007: 200}
BOSS_PORTRAIT_SKILL = 200091
# The immunity buffs of the arrow immunity (2006) and the buff immunity (2010).
BOSS_IMMUNITY_BUFF = {2006: 8030000, 2010: 8040000}

# Buffs: id = kind x 1,000,000 + n x 10,000. 1020000, 2020000 and 3020000 are the fire, ice
# and lightning arrows of the wall talents, 4050000 the elephant's stun, 81030000 the wall
# talent "据守".
# (id, name, type, lastTime, heroAttr, bowAttrPercent, bowCount, arrowHitBuff, res)
BUFFS = [
    (1010000, "灼烧", 1, 3000, 0, 0, 0, 0, "buffFire"),
    (1020000, "火箭灼烧", 1, 3000, 0, 0, 0, 0, "buffFire"),
    (2010000, "冰封", 2, 2000, 0, 0, 0, 0, "buffIce"),
    (2020000, "冰箭冰封", 2, 1500, 0, 0, 0, 0, "buffIce"),
    (3010000, "雷击", 3, 1000, 0, 0, 0, 0, "buffThunder"),
    (3020000, "雷箭麻痹", 3, 1000, 0, 0, 0, 0, "buffThunder"),
    (4010000, "眩晕", 4, 2000, 0, 0, 0, 0, "buffStun"),
    (4050000, "象踏", 4, 1500, 0, 0, 0, 0, "buffStun"),
    (5010000, "迟缓", 5, 3000, 0, 0, 0, 0, "buffSlow"),
    (6010000, "剧毒", 6, 4000, 0, 0, 0, 0, "buffPoison"),
    (7010000, "鼓舞", 7, 8000, 30, 0, 0, 0, "buffAtk"),
    (8010000, "坚守", 8, 6000, 50, 0, 0, 0, "buffShield"),
    (8020000, "无敌", 8, 5000, 100, 0, 0, 0, "buffShield"),
    (8030000, "铁甲", 8, 10000, 0, 0, 0, 0, ""),
    (8040000, "金刚不坏", 8, 8000, 0, 0, 0, 0, ""),
    (9010000, "疾风", 9, 6000, 70, 0, 0, 0, "buffSpeed"),
    (10010000, "破甲", 10, 5000, 0, 0, 0, 0, "buffBreak"),
    (12010000, "魅惑", 12, 3000, 0, 0, 0, 0, "buffCharm"),
    (51010000, "弩箭强化", 51, 10000, 0, 50, 0, 0, "buffBow"),
    (52010000, "鹰眼", 52, 10000, 0, 20, 0, 0, "buffBow"),
    (53010000, "重弩", 53, 10000, 0, 50, 0, 0, "buffBow"),
    (54010000, "连弩", 54, 10000, 0, 0, 2, 0, "buffBow"),
    (55010000, "速射", 55, 10000, 0, 50, 0, 0, "buffBow"),
    (56010000, "火焰箭", 56, 10000, 0, 0, 0, 1010000, "buffBow"),
    (81010000, "城墙无敌", 81, 5000, 0, 0, 0, 0, "buffWall"),
    (81030000, "据守", 81, 3000, 0, 0, 0, 0, "buffWall"),
    (91010000, "斩杀", 91, 100, 0, 0, 0, 0, "buffOneShot"),
    (100010000, "必杀弩", 100, 8000, 0, 10, 0, 0, "buffBow"),
    # The two buffs of the weapons whose shots fly as their own clips (the shot
    # looks up these very ids), outside the kind x 1,000,000 scheme.
    (90069, "雷击", 3, 1000, 0, 0, 0, 0, "buffThunder"),
    (90070, "冰封", 2, 1500, 0, 0, 0, 0, "buffIce"),
    (10000, "无", 0, 0, 0, 0, 0, 0, ""),
]

# Which buffs each cast type spreads: (heroBuffs, hitDebuffs, trapDebuffs, wallBuffs, bowBuffs)
CAST_BUFFS = {
    3: ([7010000], [], [], [], []), 7: ([8010000], [], [], [], []), 9: ([9010000], [], [], [], []),
    12: ([], [], [], [81010000], []), 13: ([], [4010000], [], [], []),
    14: ([], [], [1010000], [], []), 28: ([], [], [1010000], [], []),
    31: ([], [], [5010000], [], []), 16: ([], [10010000], [], [], []),
    17: ([], [2010000], [], [], []), 19: ([], [6010000], [], [], []),
    25: ([], [], [], [], [51010000, 54010000]), 99: ([], [2010000, 4010000, 12010000], [], [], []),
    40: ([], [], [5010000], [], []), 104: ([], [10010000], [], [], []),
    105: ([], [10010000], [], [], []), 106: ([], [10010000], [], [], []),
    171: ([8010000], [], [], [], []), 1011: ([8020000], [], [], [], []),
    1010: ([], [], [], [81010000], []), 2: ([], [], [], [], [55010000]),
    1: ([], [3010000], [], [], [56010000]), 24: ([], [], [], [], [52010000, 53010000, 100010000]),
    32: ([], [91010000], [], [], []),
}

SUPPORT_ITEMS = [
    (1001, "神雷", 20, 0, 100001, "雷电从天而降，全屏伤害并可击退BOSS。"),
    (1002, "无双", 5, 0, 100002, "全部武将无敌5秒，生命值全满！"),
    (1003, "坚守", 5, 0, 100003, "城墙无敌5秒，城墙血量回满！"),
    (1004, "冷却", 5, 0, 100004, "全部武将技能立刻完成冷却。"),
    (1005, "布阵", 0, 800, 100005, "重新进行一次武将布阵。"),
]

# Monsters and other roles. (id, name, classType, type, atk, HP, speed, res)
ARCHER_ID = 1006
MONSTERS = [
    (1001, "刀兵", 1, WARRIOR, 20, 120, 40, "daobing"),
    (1002, "枪兵", 2, WARRIOR, 24, 140, 38, "qiangbing"),
    (1003, "骑兵", 3, WARRIOR, 30, 160, 70, "qibing"),
    (1004, "弓兵", 4, ARCHER, 22, 90, 36, "gongbing"),
    (1005, "术士", 5, MAGE, 28, 90, 34, "shushi"),
    (1006, "井阑弓手", 4, ARCHER, 25, 100, 0, "gongbing"),
    (1007, "蛮兵", 7, WARRIOR, 32, 180, 42, "manbing"),
    (1008, "藤甲兵", 8, WARRIOR, 26, 260, 32, "tengjia"),
    (1009, "黄巾力士", 6, WARRIOR, 30, 200, 40, "huangjin"),
    (1010, "山贼", 1, WARRIOR, 22, 130, 46, "shanzei"),
    (2001, "重甲兵", 8, WARRIOR, 40, 600, 28, "zhongjia"),
    (2002, "大力士", 6, WARRIOR, 60, 900, 26, "dalishi"),
    (2003, "铁骑", 3, WARRIOR, 50, 500, 60, "tieqi"),
    (3001, "投石车", 9, ARCHER, 80, 400, 20, "toushiche"),
    (3101, "盾兵", 10, WARRIOR, 20, 500, 30, "dunbing"),
    (3201, "运兵船", 11, WARRIOR, 0, 800, 30, "yunbingchuan"),
    (3202, "楼船", 12, ARCHER, 40, 1200, 25, "louchuan"),
    (3301, "黄巾妖道", 13, MAGE, 40, 400, 32, "yaodao"),
    (3401, "战象", 14, WARRIOR, 70, 1500, 45, "zhanxiang"),
    (3501, "井阑", 15, ARCHER, 0, 1200, 20, "jinglan"),
    (5001, "木人", 111, WARRIOR, 0, 100, 30, "muren"),
    (5002, "木美人", 112, WARRIOR, 0, 100, 30, "mumeiren"),
    (5003, "金人", 113, WARRIOR, 0, 100, 40, "jinren"),
    (5004, "红心木人", 114, WARRIOR, 0, 100, 30, "hongxin"),
    (5005, "石块", 115, WARRIOR, 0, 300, 0, "stone"),
    (5006, "铁块", 116, WARRIOR, 0, 10000, 0, "iron"),
    (9999, "董卓", 9999, WARRIOR, 0, 0, 0, "dongzhuo"),
    (9999999, "孟获", 9999, WARRIOR, 0, 0, 0, "menghuo"),
    # The arena's own soldiers, drawn by the arena battle in three kinds: one of 1201, 1204, 1205,
    # 1207, 1208 (the front line), one of 1202, 1206 (the ranged), one of 8001, 1203 (the guard);
    # above monster level 70 one kind of big ones, 2002, 9001 or 9011, joins them. Picked troops
    # of the ordinary kinds, drawn with those kinds' figures.
    (1201, "精锐刀兵", 1, WARRIOR, 30, 240, 42, "daobing"),
    (1202, "精锐弓兵", 4, ARCHER, 34, 180, 36, "gongbing"),
    (1203, "精锐枪兵", 2, WARRIOR, 36, 280, 38, "qiangbing"),
    (1204, "精锐骑兵", 3, WARRIOR, 44, 320, 72, "qibing"),
    (1205, "精锐蛮兵", 7, WARRIOR, 46, 360, 44, "manbing"),
    (1206, "精锐术士", 5, MAGE, 42, 180, 34, "shushi"),
    (1207, "精锐藤甲兵", 8, WARRIOR, 38, 520, 32, "tengjia"),
    (1208, "精锐力士", 6, WARRIOR, 44, 400, 40, "huangjin"),
    (8001, "虎卫", 10, WARRIOR, 30, 900, 30, "dunbing"),
    (9001, "巨力士", 6, WARRIOR, 90, 1800, 26, "dalishi"),
    (9011, "巨象", 14, WARRIOR, 110, 3000, 45, "zhanxiang"),
]

# Bosses of the campaign: 6000 + chapter leads the last level of the chapter, 6100 + chapter
# the tenth. Hero-built (class type 0) and not ownable (enable 0).
CHAPTER_BOSSES = ["张角", "华雄", "袁术", "颜良", "文丑", "袁绍", "张鲁", "刘璋", "司马懿"]
MID_BOSSES = ["张宝", "李傕", "纪灵", "高览", "张郃", "审配", "阎圃", "张任", "邓艾"]

# Lord skills: 10301 + k. (name, quality, type, classType, region, value)
MSKILLS = [
    ("仁君", 3, 1, 0, SHU, 103), ("霸业", 3, 2, 0, WEI, 105), ("坐断东南", 3, 3, 0, WU, 104),
    ("百步穿杨", 2, 4, ARCHER, 0, 110), ("疾如风", 4, 5, 0, 0, 95), ("运筹帷幄", 4, 6, MAGE, 0, 95),
    ("铁壁", 2, 7, WARRIOR, 0, 108), ("拒马", 3, 8, 0, QUN, 106), ("藤牌", 3, 9, WARRIOR, 0, 106),
    ("天下无双", 5, 1, WARRIOR, QUN, 108), ("神算", 5, 2, MAGE, SHU, 110),
]

# The lord skills of the built-in assisting players' main heroes, with ids of
# their own. (id, name, quality, type, classType, region, value)
GUEST_MSKILLS = [
    (10201, "西凉铁骑", 4, 1, WARRIOR, SHU, 106),
    (30201, "赤壁火攻", 5, 2, MAGE, WU, 108),
    (50101, "弓腰姬", 2, 4, ARCHER, 0, 105),
    (20101, "虎痴", 3, 7, WARRIOR, WEI, 106),
]
GUEST_MSKILL_OF = {10069: 10201, 10094: 30201, 10060: 50101, 10062: 20101}

# Grades 0 to 6 as the game ships them.
EVOLUTION = [
    # grade, levelLimit, attributeK, souls, quality, skillChange, icon, counts, countsSSR, items
    (0, 50, 1, 30, 0, 0, "", [10], [10], [30004]),
    (1, 60, 1.1, 60, 0, 0, "evo1", [50], [50], [30004]),
    (2, 70, 1.2, 90, 0, 0, "evo2", [100], [100], [30004]),
    (3, 80, 1.3, 120, 1, 1, "evo3", [200], [200], [30004]),
    (4, 90, 1.5, 180, 1, 1, "evo4", [500], [500], [30004]),
    (5, 100, 1.8, 0, 1, 1, "evo5", [80, 1], [200, 5], [30005, 30006]),
    (6, 120, 2.1, -1, 2, 2, "evo6", [-1], [-1], []),
]

# Hero sets: (name, members, bonuses). Members are the base heroes: a variant (帝·刘备 and the
# like) completes the sets of its base hero.
HERO_SETS = [
    ("桃园结义", [10001, 10020, 10007], {"wallHp": 10, "arrowFire": 2}),
    ("五虎上将", [10020, 10007, 10021, 10036], {"bowAtk": 10, "critHurt": 3}),
    ("卧龙凤雏", [10067, 10134], {"arrowThunder": 3, "bowSpeed": 5}),
    ("魏武挥鞭", [10002, 10010, 10011], {"bowAtk": 8, "wallReduceAd": 2}),
    ("江东双璧", [10003, 10033], {"arrowNum": 1, "arrowIce": 2}),
    ("白衣渡江", [10027, 10095], {"bowCrit": 5, "wallReduceAdc": 2}),
    ("辕门射戟", [10122, 10001], {"arrowWeight": 15, "arrowEndAll": 1}),
    ("文姬归汉", [10214, 10002], {"wallHurtAd": 3, "wallInvincible": 1}),
    ("父子同心", [10002, 10030], {"bowSpeed": 10}),
    ("东吴柱石", [10003, 10032, 10034], {"wallHp": 15, "arrowNum": 1}),
    ("太平道", [10257], {}),
]



# The generals of the opening battle cast the first skill of their boss list of
# cast type 2, 5 or 1 when its script says so: 高顺 the sweep (2), 陈宫 the
# thunder (5), 吕布 the arrows (1).
OPENING_GENERAL_SKILLS = {10120: ["200081"], 10121: ["200091"], 10122: ["200071"]}

def skill_base(index):
    return 300201 + 3 * index


# The heroes whose skills the battle rules name by id keep those ids instead: Yu Ji's cross
# traps draw one, two and three centres for 300053, 300153 and 300253; Zhang Fei's strikes
# 300001, 300101 and 300201 draw their show twice, the second 0.4 s after the first, three
# rows lower; Liu Bei's default heal takes the first id that Zhang Fei's block leaves free.
SKILL_IDS = {10257: (300053, 300153, 300253), 10007: (300001, 300101, 300201),
             10001: (300210, 300202, 300203)}


def skill_ids(base, hid):
    """The default, advanced and ghost skill ids of a hero whose block starts at base."""
    if hid in SKILL_IDS:
        return SKILL_IDS[hid]
    return (base, base + 1, base + 2)


def hero_rows():
    rows = []
    for index, (base, (hid, name, region, htype, quality, casts, anima, variant_of, enable)) in enumerate(all_heroes()):
        default, advanced, ghost = skill_ids(base, hid)
        atk = 60 + quality * 25 + (20 if htype == WARRIOR else 0)
        hp = 500 + quality * 150 + (300 if htype == WARRIOR else 0)
        rows.append({
            "id": hid, "name": name,
            "desc": HERO_DESC.get(hid, "%s国%s，%s。" % (REGION_NAME[region], TYPE_NAME[htype], name + "威震一方")),
            "region": region, "type": htype, "enable": enable, "classType": 0, "quality": quality,
            "str": 10 + quality, "inte": 8 + quality, "range": HERO_RANGE[htype],
            "kAtk": 0.8 + 0.1 * quality, "kHP": 1, "kDef": 1,
            "atk": atk, "HP": hp, "def": 10 + quality * 4,
            "atkIncr": round(atk / 20.0, 2), "HPIncr": round(hp / 20.0, 2), "defIncr": 0.5 + 0.1 * quality,
            "weight": 100, "speed": HERO_SPEED[htype],
            "defaultSkill": default, "advancedSkill": advanced, "ghostSkill": ghost,
            "res": "hero%d" % hid, "bulletRes": BULLET[htype],
            "pivotX": 60, "bulletOffsetY": 40, "pivotY": 110,
            "hitAreaHeight": 90, "hitAreaWidth": 90, "hpHeight": 110,
            "hitPointFrame": 4, "skillPointFrame": 6,
            "avatar": "%d.png" % hid, "icon": "%d.png" % hid,
            "thinkPeriod": {WARRIOR: 1500, MAGE: 2200, ARCHER: 1800}[htype],
            "defaultMSkill": GUEST_MSKILL_OF.get(hid, 10301 + index % len(MSKILLS)),
            "canRecruit": enable == 1, "useBones": quality >= 4, "isBaseMonster": False,
            "setInsteadHeroID": variant_of, "canAwaken": quality >= 4,
            "bossSkill": OPENING_GENERAL_SKILLS.get(hid, ["200021", "210009"] if hid == 10015 else []),
            "boatMonsters": [], "boatMonstersCount": [],
        })
    return rows


def boss_rows():
    rows = []
    for chapter in range(1, 10):
        for bid, name, big in ((6000 + chapter, CHAPTER_BOSSES[chapter - 1], True),
                               (6100 + chapter, MID_BOSSES[chapter - 1], False)):
            skills = ["200011", "200021"] if not big else ["200021", "200041", "200061"]
            if chapter >= 2 and big:
                skills.append("200081")
            if chapter >= 3 and not big:
                skills.append("200071")
            if chapter >= 4 and big:
                skills.append("200091")
            if chapter >= 5 and big:
                skills += ["200031", "210009"]
            if chapter >= 6 and big:
                skills += ["200063", "200111"]
            if chapter >= 7:
                skills.append("200051")
            rows.append({
                "id": bid, "name": name, "region": QUN, "type": WARRIOR if chapter % 2 else MAGE,
                "enable": 0, "classType": 0, "quality": 4 if big else 3,
                "range": 100 if chapter % 2 else 350, "kAtk": 1.0, "kHP": 2,
                "atk": 80 + chapter * 30, "HP": (3000 if big else 1500) + chapter * 800, "def": 20 + chapter * 5,
                "atkIncr": 4.0, "HPIncr": 60.0, "defIncr": 1.0, "weight": 400, "speed": 30,
                "res": "boss%d" % bid, "bulletRes": "0" if chapter % 2 else "magicBall",
                "pivotX": 80, "bulletOffsetY": 60, "pivotY": 150, "hitAreaHeight": 140,
                "hitAreaWidth": 90, "hpHeight": 160, "hitPointFrame": 5, "skillPointFrame": 7,
                "avatar": "%d.png" % bid, "icon": "%d.png" % bid, "thinkPeriod": 2000,
                "useBones": True, "bossSkill": skills,
            })
    return rows


def monster_rows():
    rows = []
    for mid, name, ctype, htype, atk, hp, speed, res in MONSTERS:
        row = {
            "id": mid, "name": name, "region": 0, "type": htype, "enable": 0, "classType": ctype,
            "quality": 1 if ctype < 9 else 2,
            "range": CREW_RANGE if mid == ARCHER_ID else MONSTER_RANGE[htype] if ctype < 111 else 0,
            "kAtk": 0.5 if atk else 0, "kHP": 1, "kDef": 1, "atk": atk, "HP": hp, "def": 5,
            "atkIncr": round(atk / 10.0, 2), "HPIncr": round(hp / 10.0, 2), "defIncr": 0.5,
            "weight": 50 if ctype < 9 else 300, "speed": speed,
            "res": res, "bulletRes": BULLET[htype] if htype != WARRIOR else "0",
            "pivotX": 40, "bulletOffsetY": 0, "pivotY": 80, "hitAreaHeight": 70, "hitAreaWidth": 50,
            "hpHeight": 80, "hitPointFrame": 3, "skillPointFrame": 0,
            "avatar": "%d.png" % mid, "icon": "%d.png" % mid, "thinkPeriod": 2000,
            "isBaseMonster": ctype < 9 or ctype in (111, 112, 113, 114, 115, 116),
            "useBones": ctype in (9999, 14, 15),
        }
        if ctype == 11:
            row["boatMonsters"] = ["1001", "1004"]
            row["boatMonstersCount"] = ["3", "2"]
        if ctype == 9999:
            row["bossSkill"] = ["200021"]
        rows.append(row)
    return rows


HEAL_CASTS = (3, 6, 7, 8, 9)


def skill_desc(name, cast, damage):
    if cast in HEAL_CASTS:
        return "%s：为我方武将回复%d%%攻击力的生命。" % (name, damage)
    if cast in (12, 1010):
        return "%s：修复城墙并使城墙获得护佑。" % name
    if cast in (29, 30, 35, 1012, 1013):
        return "%s：施展同伴的技能，或让同伴重整旗鼓。" % name
    if damage:
        return "%s：对敌军造成%d%%攻击力的伤害。" % (name, damage)
    return "%s：强化自身，扰乱敌军。" % name


def skill_rows():
    rows = []

    def skill(sid, name, cast, cd, damage, caster, anima="", boss=False):
        buffs = CAST_BUFFS.get(cast, ([], [], [], [], []))
        bullet = cast == 1
        row = {
            "id": sid, "name": name, "specAnima": anima,
            "pauseTime": 0 if boss else 600, "needAvatarShown": not boss and cast < 1000,
            "castType": cast,
            "desc": skill_desc(name, cast, damage),
            "cd": cd, "damage": damage, "wallHeal": 500 if cast in (12, 1010) else 0,
            "ignoreSpecTarget": cast in (5, 19), "hitEffectQuality": 10 if cast in (16, 25, 1005) else 0,
            "bulletHitLimit": 3 if bullet else 0, "bulletVCount": 1 if bullet else 0,
            "bulletSpd": 800 if bullet else 0, "randomHitCount": 6 if cast in (5, 19, 1005) else 0,
            "starRadio": 2 if cast in (17, 171) else 0,
            "areaHCount": 3 if cast in (2, 15, 16, 24, 28) else (1 if cast == 25 else 0),
            "areaVCount": 3 if cast in (2, 15, 16, 24) else 0,
            "trapLastTime": 5000 if cast in (14, 28, 31, 40) else 0,
            "icon": "skill%d.atf" % cast, "fx": "item_lightning.wav" if cast == 1005 else "behit.wav", "beginFx": "buff_on.wav",
            "floatText": "%s发动了%s！" % (caster, name) if boss else "",
            "bossSkillCondHPPer": 0.5 if cast in (2002, 2004, 2006) else 0,
            "bossSkillCountParam": {2002: 4, 2007: 3, 2004: 2}.get(cast, 0),
            "bossDamagePercent": 50 if cast in (4, 13, 99) else None,
            "useSkeleton": anima != "" and cast not in (25, 40),
            "oneShotPercent": 5 if cast == 32 else 0,
            "heroBuffs": buffs[0], "hitDebuffs": buffs[1], "trapDebuffs": buffs[2],
            "wallBuffs": buffs[3], "bowBuffs": buffs[4],
            "bossDialog": ["尝尝我的厉害！", "受死吧！"] if boss else [],
            "resCast": "castFx$56$89", "resBullet": "skillBullet$30$10" if bullet else "",
            "resShow": "show%d" % cast, "resBG": "skillBG" if cast in (4, 13, 1005) else "",
            "resHit": "hitFx",
            # Lü Bu's skills summon the shadow warrior, a skeleton set of its own.
            "specRes": ["anyinglvbu", 0, 0] if cast in (33, 34, 36) else [],
        }
        row.update(ANIMA_ROWS.get(anima, {}))
        if row["useSkeleton"] and anima in ANIMA_ROWS:
            # The rows of a skeletal key name skeleton sets: the generic show and background
            # ("show<type>", "skillBG") are skill sheets, which the battle would look for as
            # sets. A field the key does not name stays empty, but the show of a skill that
            # buffs the crossbow, which the crossbow draws: the key's own set.
            own = ANIMA_ROWS[anima]
            for field in ("resShow", "resBG"):
                if field not in own:
                    row[field] = ""
            if not row["resShow"] and row["bowBuffs"]:
                row["resShow"] = own.get("resBG", "")
        rows.append(row)

    for base, (hid, hname, region, htype, quality, casts, anima, variant_of, enable) in all_heroes():
        ids = skill_ids(base, hid)
        for grade, cast in enumerate(casts):
            name = SKILL_NAMES[cast] + ("" if grade == 0 else ("·改" if grade == 1 else "·魂"))
            skill(ids[grade], name, cast, 12000 - 1000 * grade, 150 + 50 * grade + 20 * quality, hname, anima)
    for sid, name, cast in SUPPORT_SKILLS:
        skill(sid, name, cast, 0, 300 if cast == 1005 else 0, "", "")
    for sid, name, cast in BOSS_SKILLS:
        skill(sid, name, cast, 15000, BOSS_DAMAGE.get(cast, 0), "BOSS", "", boss=True)
        row = rows[-1]
        if cast in BOSS_IMMUNITY_BUFF:
            row["heroBuffs"] = [BOSS_IMMUNITY_BUFF[cast]]
        if cast == 5:
            row["bossDamagePercent"] = 50
        if cast == 1:
            row["bulletVCount"] = 3
        if cast == 2011:
            # The break of the wall's invisibility plays its show as a skeletal
            # effect at the wall, so the battle loads it as a skeleton set.
            row["useSkeleton"] = True
        if sid == BOSS_PORTRAIT_SKILL:
            row["pauseTime"] = 600
            row["needAvatarShown"] = True
    return rows


def buff_rows():
    rows = []
    for bid, name, btype, last, hero_attr, bow_pct, bow_count, arrow_hit, res in BUFFS:
        rows.append({
            "id": bid, "name": name, "type": btype, "lastTime": last, "arrowHitBuff": arrow_hit,
            "heroAttrPercentChange": hero_attr, "bowAttrPercentAdd": bow_pct, "bowAttrCountAdd": bow_count,
            "hpExaHeroID": 0, "icon": ("%s.png" % res) if res else "", "useSkeleton": False,
            "buffRes": res,
            "buffRes2": "bowGlow$0$-20" if btype > 50 and btype < 60 else
                        ("bossShield$0$-60" if bid in BOSS_IMMUNITY_BUFF.values() else ""),
            "arrowRes": "arrowFire" if btype == 56 else "",
        })
    return rows


def evolution_rows():
    rows = []
    for grade, limit, k, souls, quality, change, icon, counts, ssr, items in EVOLUTION:
        rows.append({
            "id": grade + 1, "evolutionNum": grade, "levelLimit": limit, "attributeK": k,
            "needSoulCount": souls, "quality": quality, "skillChange": change, "icon": icon,
            "needItemCount": counts, "needItemCountSSR": ssr, "itemID": items,
        })
    return rows


def hero_set_rows():
    names = {hid: name for hid, name, *_ in HEROES}
    rows = []
    for number, (name, members, bonus) in enumerate(HERO_SETS, start=1):
        row = {"id": number, "name": name}
        row.update(bonus)
        row["totalQuality"] = 0
        row["desc"] = "、".join(names[m] for m in members)
        row["type"] = 1
        row["heros"] = [str(m) for m in members]
        rows.append(row)
    return rows


def mskill_rows():
    from_type = {1: "伤害", 2: "技能伤害", 3: "普攻伤害", 4: "射程", 5: "攻击间隔", 6: "技能冷却",
                 7: "防御", 8: "对远程防御", 9: "对近战防御"}
    rows = []
    rows_in = [(10301 + k,) + m for k, m in enumerate(MSKILLS)] + GUEST_MSKILLS
    for mid, name, quality, mtype, ctype, region, value in rows_in:
        who = ("%s国" % REGION_NAME[region] if region else "") + (TYPE_NAME[ctype] if ctype else "武将")
        change = "提升" if value > 100 else "降低"
        rows.append({
            "id": mid, "name": name,
            "desc": "%s%s%s%d%%" % (who, from_type[mtype], change, abs(value - 100)),
            "quality": quality, "type": mtype, "classType": ctype, "region": region, "value": value,
        })
    return rows


def support_item_rows():
    return [{"id": iid, "name": name, "desc": desc, "diamond": jade, "gold": gold,
             "icon": "%d.png" % iid, "res": "support%d" % iid, "skillId": sid}
            for iid, name, jade, gold, sid, desc in SUPPORT_ITEMS]
