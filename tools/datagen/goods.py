"""Equipment, consumables and drop groups."""

WEAPON, ARMOR, RING = 1, 2, 3
QUALITY_WORD = {1: "粗制", 2: "精良", 3: "优秀", 4: "史诗", 5: "传说"}

# Equipment ids: quality x 10000 + slot x 1000 + n. Besides them the three starter pieces
# 10001, 20001 and 30001 (a weapon for the offline test reward and the two pieces the
# tutorial's box gives).
WEAPONS = {
    # quality: [(name, heroType, logic types, extra fields)]
    1: [("木剑", 0, [], {}), ("短弓", 3, [], {}), ("竹杖", 2, [], {})],
    2: [("铁剑", 1, [1], {"atkM": 1.05}), ("猎弓", 3, [6], {"mulityShot": 1}), ("铜杖", 2, [5], {"hitEffect": 5})],
    3: [("青锋剑", 1, [2], {"doubleHitRate": 0.15}), ("穿云弓", 3, [7], {"arrowPen": 2}),
        ("寒铁杖", 2, [11], {"hitBuffID": 2010000}), ("破阵枪", 1, [4], {"targetType": 3, "targetDamageM": 1.5})],
    4: [("倚天剑", 1, [3], {"lowHpHighAtk": 0.5}), ("落日弓", 3, [10, 6], {"rangeAdd": 60, "mulityShot": 2}),
        ("七星杖", 2, [8], {"onShotRate": 0.05}), ("开山斧", 1, [30, 1], {"atkM": 1.1})],
    5: [("青龙偃月刀", 1, [9, 1], {"atkM": 1.3, "damageTaken": 1.2}), ("霸王弓", 3, [6, 7], {"mulityShot": 2, "arrowPen": 3}),
        ("太平要术", 2, [11, 8], {"hitBuffID": 6010000, "onShotRate": 0.08}), ("方天画戟", 1, [2, 30], {"doubleHitRate": 0.3})],
}
ARMORS = {
    1: [("布衣", 0, [], {}), ("皮甲", 0, [], {})],
    2: [("锁子甲", 0, [1], {"hpM": 1.05}), ("藤甲", 0, [13], {"damageTaken": 0.9})],
    3: [("明光铠", 0, [1], {"hpM": 1.1}), ("鱼鳞甲", 0, [19], {"damageTaken": 0.85})],
    4: [("玄武甲", 0, [13, 1], {"damageTaken": 0.8, "hpM": 1.1}), ("百花袍", 2, [19], {"damageTaken": 0.75})],
    5: [("兽面吞头铠", 0, [1, 13], {"hpM": 1.3, "damageTaken": 0.7}), ("八卦仙衣", 2, [19, 14], {"damageTaken": 0.7})],
}
RINGS = {
    1: [("铜戒", 0, [], {}), ("玉佩", 0, [], {"cdPercentDec": 0.02})],
    2: [("银戒", 0, [15], {"expPercentAdd": 0.05}), ("护身符", 0, [17], {"cdPercentDec": 0.05})],
    3: [("金戒", 0, [18], {"thinkPeriodDec": 100}), ("玉玺碎片", 0, [15], {"expPercentAdd": 0.1})],
    4: [("凤凰羽", 0, [20], {"delay": 5}), ("虎符", 0, [18, 17], {"thinkPeriodDec": 200, "cdPercentDec": 0.08})],
    5: [("传国玉玺", 0, [16, 15], {"expPercentAdd": 0.2}), ("赤兔马鞍", 0, [21, 18], {"thinkPeriodDec": 300}),
        ("遁甲天书", 0, [20, 17], {"delay": 3, "cdPercentDec": 0.12})],
}
# Weapons whose shots lay the buffs 90069 and 90070 (and fly as their own clips). They came
# after the drop groups were laid out and stay out of them, so every level drops what it did.
BUFF_WEAPONS = [
    (31005, "冰魄弓", 3, WEAPON, 3, [11], {"hitBuffID": 90070}),
    (41005, "雷霆杖", 4, WEAPON, 2, [11], {"hitBuffID": 90069}),
]
STARTER_ITEMS = [
    (10001, "新兵剑", 1, WEAPON, 0, [], {}),
    (20001, "百炼刀", 2, WEAPON, 1, [1], {"atkM": 1.05}),
    (30001, "护心镜", 3, ARMOR, 0, [1], {"hpM": 1.1}),
]

# Consumables. (id, name, type, quality, shopId, gold, jade, canUse, apRestore, exp, desc)
SHOP_ITEMS = [
    (20001, "新手宝箱", 2, 2, 0, 0, 0, True, 0, 0, "打开可获得一件装备。"),
    (20002, "招募令", 2, 3, 1, 0, 50, False, 0, 0, "酒馆招募武将时使用。"),
    (20003, "高级招募令", 2, 4, 2, 0, 200, False, 0, 0, "酒馆高级招募时使用，必得三星以上武将。"),
    (20004, "铜钱袋", 2, 1, 3, 0, 10, True, 0, 0, "打开可获得大量铜钱。"),
    (60001, "体力丹", 3, 2, 4, 0, 20, True, 30, 0, "使用后恢复30点体力。"),
    (30002, "经验丹", 4, 2, 5, 500, 0, True, 0, 500, "使用后武将获得500点经验。"),
    (30003, "高级经验丹", 4, 3, 6, 0, 20, True, 0, 3000, "使用后武将获得3000点经验。"),
    (30004, "进化丹", 5, 3, 7, 2000, 2, False, 0, 0, "武将进阶所需的丹药。"),
    (30005, "魂石", 5, 4, 0, 0, 0, False, 0, 0, "由武将魂魄炼化而成，武将觉醒所需。"),
    (30006, "神丹", 5, 5, 0, 0, 0, False, 0, 0, "传说中的仙丹，武将觉醒所需。"),
    (30007, "神丹碎片", 7, 4, 0, 0, 0, True, 0, 0, "集齐300个可合成一颗神丹。"),
    (60002, "大体力丹", 3, 3, 8, 0, 50, True, 60, 0, "使用后恢复60点体力。"),
    (40001, "强化石", 6, 3, 9, 1000, 0, False, 0, 0, "强化优秀品质装备所需。"),
    (40002, "精炼石", 6, 4, 10, 0, 10, False, 0, 0, "强化史诗品质装备所需。"),
    (40003, "神炼石", 6, 5, 0, 0, 0, False, 0, 0, "强化传说品质装备所需。"),
    (50001, "试炼通行证", 2, 4, 11, 0, 30, False, 0, 0, "挑战地狱难度试炼塔时消耗。"),
]


def _slot_items(slot, table):
    rows = []
    for quality, entries in table.items():
        for n, (name, hero_type, logic, extra) in enumerate(entries, start=1):
            rows.append((quality * 10000 + slot * 1000 + n, name, quality, slot, hero_type, logic, extra))
    return rows


def all_items():
    return sorted(dropped_items() + BUFF_WEAPONS)


def dropped_items():
    rows = STARTER_ITEMS + _slot_items(WEAPON, WEAPONS) + _slot_items(ARMOR, ARMORS) + _slot_items(RING, RINGS)
    return sorted(rows)


def item_rows():
    rows = []
    for iid, name, quality, slot, hero_type, logic, extra in all_items():
        row = {
            "id": iid, "name": name,
            "desc": "%s品质的%s。" % (QUALITY_WORD[quality], {1: "武器", 2: "防具", 3: "饰品"}[slot]),
            "story": "相传此物曾随名将征战四方。" if quality >= 4 else "军中常见之物。",
            "pDesc": "0", "quality": quality, "type": slot, "heroType": hero_type,
            "atk": 30 * quality * quality if slot == WEAPON else 0,
            "hp": 150 * quality * quality if slot == ARMOR else 0,
            "icon": "%d.png" % iid, "sellPrice": 100 * quality * quality,
            "logicType": [str(code) for code in logic],
        }
        row.update(extra)
        rows.append(row)
    return rows


def shop_item_rows():
    rows = []
    for iid, name, stype, quality, shop_id, gold, jade, can_use, ap, exp, desc in SHOP_ITEMS:
        rows.append({
            "id": iid, "name": name, "desc": desc, "type": stype, "dropGroup": 0,
            "shopId": shop_id, "shopPriority": shop_id, "gold": gold, "diamond": jade,
            "icon": "%d.png" % iid, "apRestore": ap, "canUse": can_use, "exp": exp,
            "quality": quality, "beginTime": "2013-8-8T12:00", "endTime": "2099-12-31T23:59",
            "buyLimit": 0, "timeLimit": 0, "story": "行军打仗，有备无患。",
        })
    return rows


class DropGroups:
    """Collects the drop groups the other tables name, so every reference has its row."""

    def __init__(self):
        self.rows = {}

    def add(self, gid, tokens):
        if gid in self.rows:
            raise ValueError("drop group %d defined twice" % gid)
        self.rows[gid] = tokens
        return gid

    def table(self):
        return [{"id": gid, "type": 1, "items": tokens, "rate": ["100"] * len(tokens)}
                for gid, tokens in sorted(self.rows.items())]
