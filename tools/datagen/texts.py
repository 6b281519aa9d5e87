"""Tips, help pages, names, forbidden words, notifications, tutorial steps, offers and activities."""

TIPS = [
    "武将进阶后属性大幅提升，品质越高提升越多。",
    "升级弩箭的攻击与射速，可以更快地击退敌军。",
    "城墙天赋可以让弩箭附带火焰、雷电与冰冻效果。",
    "同时上阵特定武将可激活组合，获得额外加成。",
    "主公技能只对符合条件的武将生效，合理搭配阵容。",
    "困难关卡每日挑战次数有限，记得每天前来挑战。",
    "限时副本掉落丰厚，开放时间请留意活动公告。",
    "试炼塔每层都有不同的挑战，越往上奖励越丰富。",
    "竞技场排名越高，每日奖励越丰厚。",
    "BOSS生命降低时会释放强力技能，注意及时使用支援道具。",
    "投石车射程极远，优先用弩箭将其击退。",
    "运兵船被击沉前会不断放下士兵，尽早击毁它。",
    "战象冲锋会击晕武将，让近战武将避开它的锋芒。",
    "将武将魂魄收集齐全即可召唤或进阶武将。",
    "每日中午与晚上可到酒馆畅饮，恢复体力。",
    "强化装备需要强化石，分解高品质装备可获得强化石。",
    "布阵时把射程远的武将放在后排，近战武将放在前排。",
    "城墙被攻破即告失败，守住城墙是取胜的关键。",
    "世界BOSS每日准时出现，与天下英雄共同讨伐。",
    "首次充值可获得丰厚大礼。",
]

# Help pages by screen: 1 main-hero skill, 2 wall talents, 3 first raid, 4 timed
# instances, 5 tower and endless (the longest, taller than the help popup's
# scroller), 6 arena, 7 second raid. Paragraphs are joined by backslash-n.
HELP = [
    (1, "主公技能", "\\n".join([
        "【主公技能】",
        "主公技能由统领阵容的武将提供，每位武将自带一个主公技能。",
        "统领武将的主公技能会对符合条件的所有上阵武将生效，例如提升攻击、缩短技能冷却或增加城墙耐久。",
        "同一主公技能的武将越多，效果越强。",
        "【更换与升级】",
        "在武将详情中可以为武将更换主公技能，更换会消耗勾玉。",
        "主公技能的品质越高，加成越大。"])),
    (2, "城墙天赋", "\\n".join([
        "【城墙天赋】",
        "消耗铜钱与勾玉可提升城墙天赋，天赋效果在每场战斗中生效。",
        "部分天赋需要先学习前置天赋，前置天赋达到要求等级后才能解锁。",
        "武将组合可额外提升天赋等级。",
        "【重置】",
        "重置天赋会返还已消耗的铜钱，勾玉不予返还。"])),
    (3, "世界BOSS", "\\n".join([
        "【讨伐董卓】",
        "董卓每日定时出现，开放期间所有主公可以共同讨伐。",
        "每次挑战有时间限制，时间结束时按造成的伤害结算奖励。",
        "每次挑战对其造成的伤害计入排行，排名越高奖励越丰厚。",
        "击杀董卓的主公可获得额外奖励。",
        "【冷却】",
        "两次挑战之间需要等待冷却，花费勾玉可立即结束冷却。"])),
    (4, "限时副本", "\\n".join([
        "【限时副本】",
        "限时副本仅在开放时间内可挑战，开放时间以副本界面显示为准。",
        "每个副本每日可挑战五次，次数每日零点重置。",
        "副本掉落稀有的武魂与装备，首次通关可额外获得勾玉。"])),
    (5, "试炼塔与无尽模式", "\\n".join([
        "【试炼塔】",
        "试炼塔共三座，难度依次递增，每座二十层。",
        "每层都有不同的守军，越往上敌人越强，第十层与第二十层由守关大将镇守。",
        "每次登塔需要消耗一次挑战次数，挑战困难之塔需要消耗一张通行证。",
        "登塔途中阵亡的武将不能复活，只能在下一次登塔时重新上阵，请合理安排出战顺序。",
        "每通过一层即可获得征服币，征服币可以在试炼塔商店中兑换武魂、装备与道具。",
        "中途失败时，本次登塔结束，已经通过的层数奖励依然保留。",
        "每日零点重置挑战次数，未用完的次数不会累积到第二天。",
        "【无尽模式】",
        "无尽模式中敌军源源不断，每过一关敌人都会变得更强。",
        "每通过五关可以获得一次免费的增援道具，增援道具只在本次挑战中有效。",
        "坚持越久排名越高，每日排行靠前的主公可以领取丰厚的排名奖励。",
        "挑战失败后本轮结束，下次挑战将从第一关重新开始。",
        "【小贴士】",
        "强化弩机与城墙是在高层站稳脚跟的关键。",
        "冰冻与减速类技能可以有效拖住成群的敌人，为弩机争取输出时间。",
        "遇到守关大将时，先清理它身边的小兵，再集中火力攻击大将。"])),
    (6, "竞技场", "\\n".join([
        "【竞技场】",
        "挑战其他主公的阵容，胜利可获得竞技经验，失败不会扣除经验。",
        "竞技等级越高，武将获得的加成越多，每日俸禄也越丰厚。",
        "每日可免费挑战五次，用完后可花费勾玉购买次数。",
        "【防守】",
        "你的上阵阵容也会成为其他主公的挑战对象。"])),
    (7, "南蛮入侵", "\\n".join([
        "【南蛮入侵】",
        "孟获率南蛮大军来犯，开放期间所有主公可以共同抵御。",
        "每次挑战对其造成的伤害计入排行。",
        "南蛮士兵皮糙肉厚，火系技能对其效果更佳。"])),
]

RANDOM_NAME = {
    "from": ["涿郡", "许昌", "建业", "洛阳", "长安", "成都", "襄阳", "江陵", "邺城", "寿春", "汉中", "北海"],
    "lastname": ["赵", "钱", "孙", "李", "周", "吴", "郑", "王", "诸葛", "司马", "夏侯", "上官", "欧阳", "公孙"],
    "firstname": ["子龙", "云长", "孟德", "仲谋", "伯符", "公瑾", "奉孝", "文远", "子敬", "元直", "士元", "伯言",
                  "汉升", "孔明", "翼德", "文和"],
}

FORBIDDEN_WORDS = ["管理员", "客服", "系统", "GM", "官方", "admin", "法轮", "反动", "色情", "赌博",
                   "毒品", "外挂", "代练"]

NOTIFICATIONS = [
    (1, "体力已经回满了！", "体力已满，主公快回来征战天下吧！", 10, 0),
    (2, "午间畅饮", "酒馆已开张，主公快来畅饮恢复体力吧！", 4, 12),
    (3, "晚间畅饮", "夜已深，酒馆畅饮时间到，快来恢复体力！", 4, 21),
    (4, "世界BOSS来袭", "董卓已经出现，众主公速来讨伐！", 4, 12.5),
    (5, "主公，我们想念您", "主公已经七天没有回来了，将士们都在等您！", 5, 0),
]

# Tutorial steps: (serverStep, note, tip, maskAlpha, mcType, offsetXType, rect, isFirst, reset, bonus).
# Rows 1 to 20 are the opening battle, whose numbers other code tests (row 5 the placement,
# 9 and 13 the timed advances, 11 the shooting, 15 the skill button).
TUTORIAL = [
    (1, "主城问候", "主公，天下大乱，黄巾四起！随我出征，平定乱世！", 0, 0, 0, [], True, False, 0),
    (1, "指向第一章城池", "", 0.4, 0, 3, [545, 200, 100, 120], False, False, 0),
    (1, "指向开始按钮", "", 0.4, 0, 4, [770, 562, 130, 50], False, False, 0),
    (1, "讲解布阵", "把武将拖到阵地上，武将会自动攻击靠近的敌人。", 0, 0, 0, [], False, False, 0),
    (1, "拖动武将", "", 0.4, 1, 3, [170, 125, 70, 70], False, True, 0),
    (1, "放置区域", "", 0.4, 0, 3, [240, 265, 210, 210], False, False, 0),
    (1, "开始战斗按钮", "", 0.4, 0, 2, [400, 586, 160, 42], False, False, 0),
    (1, "敌军来袭", "敌军来了！守住城墙！", 0, 0, 0, [], False, False, 0),
    (1, "敌军推进", "", 0, 0, 0, [], False, False, 0),
    (1, "讲解射击", "按住屏幕瞄准，松开即可发射弩箭。", 0, 0, 0, [], False, False, 0),
    (1, "玩家射击", "", 0, 2, 0, [], False, False, 0),
    (1, "称赞", "射得好！更多敌军正在逼近！", 0, 0, 0, [], False, False, 0),
    (1, "敌军推进", "", 0, 0, 0, [], False, False, 0),
    (1, "讲解技能", "武将的技能冷却完毕后即可释放。", 0, 0, 0, [], False, False, 0),
    (1, "指向技能按钮", "", 0.4, 0, 1, [108, 563, 70, 70], False, False, 0),
    (1, "释放技能", "", 0, 0, 0, [], False, False, 0),
    (1, "胜利", "大获全胜！", 0, 0, 0, [], False, False, 0),
    (1, "结算界面", "", 0, 0, 0, [], False, False, 0),
    (1, "讲解升级", "战斗胜利可获得经验，武将会越来越强。", 0, 0, 0, [], False, False, 0),
    (1, "介绍弩箭升级", "城墙上的弩箭也能升级，稍后带主公去看看。", 0, 0, 0, [], False, False, 0),
    (2, "进入酒馆", "先去酒馆招募一位武将吧。", 0, 0, 2, [20, 430, 110, 110], True, False, 0),
    (2, "招募武将", "", 0.4, 0, 2, [400, 420, 160, 70], False, False, 0),
    (2, "招募完成", "主公招到了新武将！再送上一些新手礼物，请收下。", 0.5, 0, 0, [], False, False, 1),
    (3, "进入关卡", "出征吧，主公！", 0, 0, 4, [300, 300, 120, 120], True, False, 0),
    (3, "布阵", "", 0.4, 1, 3, [170, 125, 70, 70], False, True, 0),
    (3, "开始战斗", "", 0.4, 0, 2, [400, 586, 160, 42], False, False, 0),
    (3, "战斗胜利", "主公获得了一件兵器！", 0, 0, 0, [], False, False, 0),
    (4, "打开武将", "为武将装备刚获得的兵器。", 0, 0, 3, [860, 560, 90, 80], True, False, 0),
    (4, "选择装备", "", 0.4, 0, 2, [100, 150, 90, 90], False, False, 0),
    (4, "装备完成", "", 0.4, 0, 0, [], False, False, 0),
    (5, "打开背包", "打开背包，使用新手宝箱。", 0, 0, 3, [760, 560, 90, 80], True, False, 0),
    (5, "使用宝箱", "", 0.4, 0, 2, [420, 460, 120, 60], False, False, 0),
    (5, "获得奖励", "宝箱里还有武魂，攒够了就能招募武将。", 0.5, 0, 0, [], False, False, 2),
    (6, "城墙", "去城墙看看弩箭吧。", 0, 0, 3, [660, 560, 90, 80], True, False, 0),
    (6, "升级攻击", "", 0.4, 0, 2, [640, 300, 140, 70], False, False, 0),
    (6, "升级射速", "", 0.4, 0, 2, [640, 400, 140, 70], False, False, 0),
    (7, "武将升级", "使用经验丹为武将升级。", 0, 0, 2, [500, 480, 120, 60], True, False, 0),
    (7, "升级完成", "", 0.4, 0, 0, [], False, False, 0),
    (8, "任务", "完成任务可以领取奖励。", 0, 0, 1, [20, 200, 90, 90], True, False, 0),
    (8, "领取奖励", "", 0.4, 0, 2, [700, 220, 120, 60], False, False, 0),
    (9, "主公技能", "为统领武将学习主公技能。", 0, 0, 2, [420, 500, 120, 60], True, False, 0),
    (9, "学习技能", "", 0.4, 0, 2, [560, 500, 120, 60], False, False, 0),
    (10, "第二场战斗", "再次出征，击退来犯之敌！", 0, 0, 4, [450, 300, 120, 120], True, False, 0),
    (10, "布阵", "", 0.4, 1, 3, [170, 125, 70, 70], False, True, 0),
    (10, "开始战斗", "", 0.4, 0, 2, [400, 586, 160, 42], False, False, 0),
    (11, "升级提示", "主公升级了！", 0, 0, 0, [], True, False, 0),
    (11, "更换武将", "", 0.4, 0, 2, [420, 440, 120, 60], False, False, 0),
    (12, "城墙天赋", "学习城墙天赋，让城墙更坚固。", 0, 0, 3, [120, 300, 90, 90], True, False, 0),
    (12, "学习天赋", "", 0.4, 0, 2, [600, 480, 120, 60], False, False, 0),
    (12, "新手完成", "主公已熟悉征战之道，去开创霸业吧！", 0, 0, 0, [], False, False, 0),
]

# pay_ipay: ids 2001-2010 without 2007 (the time-limited offer is known to the server only).
# Like every shipped pay table it offers six packages, 2001-2006 with the double bonuses
# 1-6; 2008-2010 stay in the table, switched off.
PAY_IPAY = [
    # id, yuan, base jade, bonus jade, coupon percent, double code
    (2001, 6, 60, 0, 0, 1), (2002, 30, 300, 15, 5, 2), (2003, 68, 680, 68, 10, 3),
    (2004, 128, 1280, 192, 15, 4), (2005, 328, 3280, 656, 20, 5), (2006, 648, 6480, 1620, 25, 6),
    (2008, 1, 10, 0, 0, 0), (2009, 12, 120, 0, 0, 0), (2010, 198, 1980, 356, 18, 0),
]

# The pay tables of the other pay types: each in the block of 1000 of its own pay type
# (id = code × 1000 + n). n = 1 … 6 are the jade packages (yuan, base jade, bonus jade);
# n = 7, where a table has it, is the time-limited offer, disabled so that the shop does not
# list it (the server knows the offer by its id). "pay_amigo" and "pay_uc" ship although
# no pay type selects them.
PAY_PACKAGES = [(6, 60, 0), (30, 300, 15), (68, 680, 68), (128, 1280, 192), (328, 3280, 656), (648, 6480, 1620)]
PAY_OFFER = (6, 200, 0)
PAY_TABLES = [
    # name, pay-type code, has the offer row, pay code prefix
    ("pay_mm", 1, False, "mm"), ("pay_mmsms", 3, False, "mmsms"), ("pay_360", 5, True, "qihoo"),
    ("pay_oppo", 6, True, "oppo"), ("pay_wdj", 9, True, "wdj"), ("pay_mi", 10, True, "mi"),
    ("pay_appstore", 100, False, "appstore"), ("pay_amigo", 11, True, "amigo"), ("pay_uc", 12, True, "uc"),
]

# Activities: (id, type, name, desc, start, end)
ACTIVITIES = [
    (0, None, "", "", "", ""),
    (1, 1, "每日登陆", "每日登录即可签到领奖。\\n累计签到天数越多，奖励越丰厚。", "2026-12-1T00:00:00", "2027-12-31T23:59:59"),
    (2, 2, "充值返利", "活动期间累计充值达到指定金额即可领取奖励。", "2026-12-20T00:00:00", "2027-1-20T23:59:59"),
    (3, 3, "唯有杜康", "每日12:00-14:00、18:00-20:00可畅饮恢复体力。", "2026-1-1T00:00", "2099-12-31T23:59"),
    (4, 4, "奖励任务", "更多精彩活动即将开启。", "2026-1-1T00:00:00", "2099-12-31T23:59:59"),
    (5, 5, "喜气洋洋", "转动转盘，赢取稀有武将与大量勾玉！", "2026/12/18 0:00", "2027/1/18 0:00"),
    (6, 6, "射击试炼", "限时击破木人，获得大量铜钱。", "2026-12-1T00:00:00", "2027-12-31T23:59:59"),
    (7, 7, "祭拜武侯", "膜拜竞技场前三名的主公，获得铜钱与体力。", "2026-12-1T00:00:00", "2027-12-31T23:59:59"),
    (8, 8, "超值月卡", "购买月卡，三十天内每日领取勾玉。", "2026-1-1T00:00:00", "2099-12-31T23:59:59"),
    (9, 9, "首充奖励", "首次充值任意金额，即可领取豪华大礼包！", "2026-1-1T00:00:00", "2099-12-31T23:59:59"),
    (10, 10, "成长计划", "购买成长基金，主公等级达到要求即可领取大量勾玉。", "2026-1-1T00:00:00", "2099-12-31T23:59:59"),
    (11, 11, "超值返还", "使用点券兑换稀有道具。", "2026-12-24T00:00:00", "2027-1-3T23:59:59"),
    (12, 12, "天降武魂", "消耗勾玉抽取武将魂魄，有机会获得五星武将！", "2026-12-24T10:00:00", "2027-1-3T22:00:00"),
    (13, 13, "礼品兑换", "输入礼包码，领取专属礼包。", "2026-1-1T00:00:00", "2099-12-31T23:59:59"),
]

# The growth fund's payouts: (id, player level, jade); bought below level 40.
GROWTH_FUND = [(1, 25, 300), (2, 30, 500), (3, 35, 800), (4, 40, 1000), (5, 45, 1500), (6, 50, 2000),
               (7, 55, 2500), (8, 60, 3000)]
MULTI_LOGIN_DAYS = 7
PAY_REWARD_STEPS = [30, 100, 200, 500, 1000, 2000]
GIFT_EXCHANGES = [(1, "20002:1", "2026-12-22T00:00:00", "2027-12-31T23:59:59"),
                  (2, "30004:10", "2026-12-22T00:00:00", "2027-12-31T23:59:59")]


def tip_rows():
    return [{"id": n, "value": text} for n, text in enumerate(TIPS, start=1)]


def help_rows():
    return [{"id": hid, "name": name, "content": content} for hid, name, content in HELP]


def random_name_rows():
    return [dict(RANDOM_NAME)]


def forbidden_rows():
    return [{"id": 1, "words": FORBIDDEN_WORDS}]


def notification_rows():
    return [{"id": nid, "tickerText": ticker, "title": "Varnholt", "body": body,
             "repeatIntervalType": code, "startTime": hour}
            for nid, ticker, body, code, hour in NOTIFICATIONS]


def tutorial_rows(new_platform=False):
    rows = []
    for step, (server, note, tip, alpha, mc, offset, rect, first, reset, bonus) in enumerate(TUTORIAL, start=1):
        if new_platform and step == 10:
            tip = "在屏幕上滑动瞄准，松开即可发射弩箭。"
        rows.append({
            "id": step, "serverStep": server, "desc": note, "tip": tip, "maskAlpha": alpha,
            "isFirst": first, "resetGameFlag": reset, "mcType": mc, "offsetXType": offset,
            "bonusType": bonus, "rect": [str(v) for v in rect],
        })
    return rows


def pay_rows():
    rows = []
    for pid, yuan, jade, bonus, coupon, double in PAY_IPAY:
        rows.append({
            "id": pid, "amount": yuan, "diamond": jade + bonus, "icon": "%d.png" % (pid % 1000),
            "banner": "hot.png" if yuan >= 328 else "null.png", "payCode": "ipay%04d" % pid,
            "enable": pid <= 2006,
            "diamondOriginal": jade, "double": double, "coupon": coupon, "couponValue": bonus,
        })
    return rows


def store_pay_rows(code, with_offer, prefix):
    rows = []
    packages = list(enumerate(PAY_PACKAGES, start=1))
    if with_offer:
        packages.append((7, PAY_OFFER))
    for n, (yuan, jade, bonus) in packages:
        pid = code * 1000 + n
        rows.append({
            "id": pid, "amount": yuan, "diamond": jade + bonus, "icon": "%d.png" % n,
            "banner": "hot.png" if yuan >= 328 else "", "payCode": "%s%04d" % (prefix, n), "enable": n != 7,
            "diamondOriginal": jade, "double": n if n <= 6 else 0, "coupon": 0, "couponValue": bonus,
        })
    return rows


def activity_rows():
    rows = []
    for aid, atype, name, desc, start, end in ACTIVITIES:
        rows.append({"id": aid, "type": "" if atype is None else atype, "priority": aid, "name": name,
                     "desc": desc, "startTime": start, "endTime": end, "isNew": aid in (5, 12)})
    return rows
