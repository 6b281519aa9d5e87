#!/usr/bin/env python3
"""Checks res/data/ without the game: every registered table is there and parses, every id one
table names in another exists, and the data set has the shape the game relies on.
Prints one line per fault and exits 1 when there is any.  python3 tools/datagen/check.py"""

import os
import sys
import xml.etree.ElementTree as ET

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
DATA = os.path.join(ROOT, "res", "data")

REGISTERED = ["hero", "playerExp", "heroExp", "skillExp", "scene", "skill", "randomName", "sceneLevel",
              "bowLevel", "activity", "pay_ipay", "item", "heroSet", "dropGroup", "tips", "shopItem",
              "tutorial", "tutorialNewplatform", "multiLogin", "supportItem", "bossDialog", "endless",
              "bowAtkLevel", "bowSpeedLevel", "endlessReward", "payReward", "heroEvolution", "mSkill", "raid",
              "raidMeng", "activityScene", "buff", "wallTalent", "sceneDialog", "help", "endlessDifficulty",
              "pvpExp", "pvpParam", "localNotification", "growthFund", "giftExchange", "forbiddenWords"]
# The pay table of each pay type: name, block (the pay type's code), its row numbers n.
PAY_TABLES = [("pay_ipay", 2, [1, 2, 3, 4, 5, 6, 8, 9, 10]), ("pay_mm", 1, range(1, 7)),
              ("pay_mmsms", 3, range(1, 7)), ("pay_360", 5, range(1, 8)), ("pay_oppo", 6, range(1, 8)),
              ("pay_wdj", 9, range(1, 8)), ("pay_mi", 10, range(1, 8)), ("pay_appstore", 100, range(1, 7)),
              ("pay_amigo", 11, range(1, 8)), ("pay_uc", 12, range(1, 8))]
CAST_TYPES = [1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 14, 15, 16, 17, 19, 24, 25, 28, 29, 30, 31, 32, 33, 34, 35,
              36, 40, 99, 101, 102, 103, 104, 105, 106, 171, 1005, 1010, 1011, 1012, 1013, 2001, 2002, 2003,
              2004, 2005, 2006, 2007, 2010, 2011]

faults = []


def fault(text):
    faults.append(text)


def load(name):
    tree = ET.parse(os.path.join(DATA, name + ".xml"))
    rows = {}
    for row in tree.getroot():
        fields = {child.tag: (child.text or "").strip() for child in row}
        try:
            key = int(float(fields.get("id", "0")))
        except ValueError:
            key = 0
        rows[key] = fields
    return rows


def num(text):
    try:
        return int(float(text))
    except (TypeError, ValueError):
        return 0


def parts(text):
    return [] if not text else text.split("$")


def main():
    t = {}
    for name in REGISTERED:
        try:
            t[name] = load(name)
        except (OSError, ET.ParseError) as error:
            fault("%s: %s" % (name, error))
    if faults:
        return report()

    def need(table, key, where):
        if num(key) not in t[table]:
            fault("%s names %s %s, which is missing" % (where, table, key))

    def need_reward(token, where):
        code, _, count = token.partition(":")
        kind, _, rid = code.partition("#")
        table = {"e": "item", "s": "hero", "h": "hero", "i": "shopItem"}.get(kind)
        if kind not in ("g", "d", "a", "e", "s", "h", "i") or not count:
            fault("%s: bad reward token %r" % (where, token))
        elif table and num(rid) != 0:
            need(table, rid, where)

    heroes, skills, buffs = t["hero"], t["skill"], t["buff"]
    for hid, h in heroes.items():
        for field in ("defaultSkill", "advancedSkill", "ghostSkill"):
            if num(h.get(field)):
                need("skill", h[field], "hero %d %s" % (hid, field))
        for sid in parts(h.get("bossSkill")):
            need("skill", sid, "hero %d bossSkill" % hid)
        for mid in parts(h.get("boatMonsters")):
            need("hero", mid, "hero %d boatMonsters" % hid)
        if num(h.get("defaultMSkill")):
            need("mSkill", h["defaultMSkill"], "hero %d" % hid)
        if num(h.get("setInsteadHeroID")):
            need("hero", h["setInsteadHeroID"], "hero %d setInsteadHeroID" % hid)
    for sid, s in skills.items():
        for field in ("heroBuffs", "hitDebuffs", "trapDebuffs", "wallBuffs", "bowBuffs"):
            for bid in parts(s.get(field)):
                need("buff", bid, "skill %d %s" % (sid, field))
        # A special animation replaces the bullets of type 1 and the full-screen strike of
        # type 13, which are the whole damage of those types: such a skill would hit nothing.
        if num(s.get("castType")) in (1, 13) and (s.get("specAnima") or "").strip():
            fault("skill %d of cast type %s names the special animation %s, so it strikes nothing"
                  % (sid, s["castType"], s["specAnima"]))
    for bid, b in buffs.items():
        if num(b.get("arrowHitBuff")):
            need("buff", b["arrowHitBuff"], "buff %d" % bid)
    for iid, i in t["item"].items():
        if num(i.get("hitBuffID")):
            need("buff", i["hitBuffID"], "item %d" % iid)
    for sid, s in t["heroSet"].items():
        for hid in parts(s.get("heros")):
            need("hero", hid, "heroSet %d" % sid)
    for eid, e in t["heroEvolution"].items():
        for iid in parts(e.get("itemID")):
            need("shopItem", iid, "heroEvolution %d" % eid)
    for gid, g in t["dropGroup"].items():
        for token in parts(g.get("items")):
            need_reward(token, "dropGroup %d" % gid)
    for cid, c in t["scene"].items():
        need("dropGroup", c["scenePerfectReward"], "scene %d" % cid)
        need("dropGroup", c["hScenePerfectReward"], "scene %d" % cid)
        for lid in parts(c.get("sceneLevel")) + parts(c.get("hSceneLevel")):
            need("sceneLevel", lid, "scene %d" % cid)
    for lid, lv in t["sceneLevel"].items():
        need("dropGroup", lv["dropGroup"], "sceneLevel %d" % lid)
        for field in ("beginDialog", "endDialog"):
            for did in parts(lv.get(field)):
                need("sceneDialog", did, "sceneLevel %d %s" % (lid, field))
        for hid in parts(lv.get("npcHeroId")):
            need("hero", hid, "sceneLevel %d npcHeroId" % lid)
        if lv.get("isBoss") == "1" and lid < 10000:
            if not any(num(d["levelID"]) == lid for d in t["bossDialog"].values()):
                fault("boss level %d has no boss dialogue" % lid)
    for did, d in t["sceneDialog"].items():
        if num(d.get("heroId")):
            need("hero", d["heroId"], "sceneDialog %d" % did)
    for did, d in t["bossDialog"].items():
        need("hero", d["monsterID"], "bossDialog %d" % did)
    for aid, a in t["activityScene"].items():
        for lid in parts(a.get("sceneLevel")):
            need("sceneLevel", lid, "activityScene %d" % aid)
    for iid, s in t["supportItem"].items():
        need("skill", s["skillId"], "supportItem %d" % iid)
    for eid, e in t["endless"].items():
        for mid in parts(e.get("enemyIds")):
            need("hero", mid, "endless %d enemyIds" % eid)
        for mid in parts(e.get("bossId")):
            if num(mid):
                need("hero", mid, "endless %d bossId" % eid)
        for piece in parts(e.get("bossSkill")):
            for sid in filter(None, piece.split("|")):
                need("skill", sid, "endless %d bossSkill" % eid)
    for did, d in t["endlessDifficulty"].items():
        need("dropGroup", d["defaultReward"], "endlessDifficulty %d" % did)
        for eid in parts(d.get("levels")):
            need("endless", eid, "endlessDifficulty %d" % did)
        for gid in parts(d.get("rankReward")):
            need("dropGroup", gid, "endlessDifficulty %d" % did)
    for table in ("endlessReward", "multiLogin", "payReward", "growthFund"):
        for rid, r in t[table].items():
            need("dropGroup", r["dropGroup"], "%s %d" % (table, rid))
    for rid, r in t["pvpExp"].items():
        need("dropGroup", r["dailyBonus"], "pvpExp %d" % rid)
    for rid, r in t["giftExchange"].items():
        need("dropGroup", r["gifts"], "giftExchange %d" % rid)
        need("shopItem", r["items"].split(":")[0], "giftExchange %d" % rid)
    for table in ("raid", "raidMeng"):
        for rid, r in t[table].items():
            for gid in [r["hitDropGroup"], r["killDropGroup"]] + parts(r.get("rankDropGroup")):
                need("dropGroup", gid, "%s %d" % (table, rid))

    # The monsters the level files of each chapter draw from.
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    import campaign
    for number, chapter in enumerate(campaign.CHAPTERS, start=1):
        for mid in chapter[5]:
            need("hero", mid, "monster pool of chapter %d" % number)

    # The shape the game relies on.
    for cid in range(1, 10):
        c = t["scene"].get(cid)
        if not c or not parts(c.get("sceneLevel")) or not parts(c.get("hSceneLevel")):
            fault("chapter %d with normal and hard levels is missing" % cid)
    if 1001 not in t["sceneLevel"] or 1001001 not in t["sceneLevel"] or 9025 not in t["sceneLevel"]:
        fault("levels 1001, 1001001 and 9025 must exist")
    if parts(t["scene"][9]["sceneLevel"])[-1] != "9025":
        fault("9025 must be the last level of chapter 9")
    if len(t["activityScene"]) < 2:
        fault("fewer than two timed instances")
    owned = [h for h in heroes.values() if h.get("classType") == "0" and h.get("enable") == "1"]
    if len(owned) < 12 or len({h["quality"] for h in owned}) < 4:
        fault("need twelve heroes over four qualities")
    casts = {num(s.get("castType")) for s in skills.values()}
    for cast in CAST_TYPES:
        if cast not in casts:
            fault("no skill of cast type %d" % cast)
    kinds = {(num(i["type"]), num(i["quality"])) for i in t["item"].values()}
    for slot in (1, 2, 3):
        for quality in range(1, 6):
            if (slot, quality) not in kinds:
                fault("no item of slot %d quality %d" % (slot, quality))
    shop_kinds = {num(s["type"]) for s in t["shopItem"].values()}
    for kind in (2, 3, 4, 5, 6, 7):
        if kind not in shop_kinds:
            fault("no consumable of kind %d" % kind)
    if sorted(t["wallTalent"]) != list(range(1, 11)):
        fault("wall talents must be 1 to 10")
    # The wall screen draws its four columns and their unlock captions for this tree.
    tree = {1: (1, []), 2: (10, [1]), 3: (10, [1]), 4: (40, [1, 2]), 5: (40, [1, 2]), 6: (40, [1, 3]),
            7: (40, [1, 3]), 8: (80, [2, 4]), 9: (80, [2, 5]), 10: (80, [6, 7])}
    for tid, (req, pre) in tree.items():
        row = t["wallTalent"].get(tid)
        if row is None:
            continue
        if num(row["requireLevel"]) != req or [num(p) for p in parts(row["preTalentId"])] != pre:
            fault("wall talent %d must unlock at level %d after talents %s" % (tid, req, pre))
    if 91002 not in t["dropGroup"]:
        fault("first-purchase drop group 91002 missing")
    grades = sorted(num(e["evolutionNum"]) for e in t["heroEvolution"].values())
    if grades != list(range(0, 7)):
        fault("evolution grades must be 0 to 6")
    # The grades as the game ships them: evolution and awakening read these costs and caps.
    shipped = {
        # grade: levelLimit, attributeK, needSoulCount, quality, skillChange, icon, counts, countsSSR, items
        0: (50, 1.0, 30, 0, 0, "", "10", "10", "30004"),
        1: (60, 1.1, 60, 0, 0, "evo1", "50", "50", "30004"),
        2: (70, 1.2, 90, 0, 0, "evo2", "100", "100", "30004"),
        3: (80, 1.3, 120, 1, 1, "evo3", "200", "200", "30004"),
        4: (90, 1.5, 180, 1, 1, "evo4", "500", "500", "30004"),
        5: (100, 1.8, 0, 1, 1, "evo5", "80$1", "200$5", "30005$30006"),
        6: (120, 2.1, -1, 2, 2, "evo6", "-1", "-1", ""),
    }
    for eid, e in t["heroEvolution"].items():
        grade = num(e.get("evolutionNum"))
        try:
            k = float(e.get("attributeK", ""))
        except ValueError:
            k = None
        row = (num(e.get("levelLimit")), k, num(e.get("needSoulCount")), num(e.get("quality")),
               num(e.get("skillChange")), e.get("icon", ""), e.get("needItemCount", ""),
               e.get("needItemCountSSR", ""), e.get("itemID", ""))
        if grade in shipped and row != shipped[grade]:
            fault("heroEvolution %d (grade %d) is %r, the game ships %r" % (eid, grade, row, shipped[grade]))
        # Missing evolution pills are bought with jade on the evolution screen.
        if 0 <= grade < 5:
            for iid in parts(e.get("itemID")):
                if num(t["shopItem"].get(num(iid), {}).get("diamond")) <= 0:
                    fault("heroEvolution %d needs %s, which has no jade price" % (eid, iid))
    for table in ("playerExp", "heroExp", "skillExp", "bowLevel", "bowAtkLevel", "bowSpeedLevel", "pvpExp"):
        if sorted(t[table]) != list(range(1, len(t[table]) + 1)):
            fault("%s is not keyed 1 to N" % table)
    # The skill curve stops at level 20, the cap the level-up screen's confirm checks: with more rows
    # a single level-up could carry a skill past it.
    skill_curve = [num(t["skillExp"][level].get("value")) for level in sorted(t["skillExp"])]
    if skill_curve != [0] + [4 * level * level for level in range(2, 21)]:
        fault("skillExp must hold levels 1-20: 0, then 4 L² in total at level L")
    for table in ("tutorial", "tutorialNewplatform"):
        if sorted(t[table]) != list(range(1, len(t[table]) + 1)):
            fault("%s steps are not 1 to N" % table)
    if list(t["randomName"]) != [0]:
        fault("randomName must hold one row without id")
    for name, code, numbers in PAY_TABLES:
        try:
            rows = load(name)
        except (OSError, ET.ParseError) as error:
            fault("%s: %s" % (name, error))
            continue
        if sorted(rows) != [code * 1000 + n for n in numbers]:
            fault("%s is not numbered in the block of pay type %d" % (name, code))
        for pid, row in rows.items():
            # Six packages on sale: the time-limited offer (n = 7) and pay_ipay's 8-10 are off.
            if (pid % 1000 <= 6) != (num(row.get("enable")) == 1):
                fault("%s row %d: only the six packages n = 1-6 are enabled" % (name, pid))

    melee_reach(heroes, t["mSkill"], fault)
    attack_reach(heroes, fault)

    # The level files and the generated schedules.
    import levelcheck
    levelcheck.check(t, fault, ROOT)
    return report()


# Class types of the roles that walk up to a hero and strike it hand to hand when their row's type
# is the warrior (1): generals (0: bosses, their mirrors, arena opponents), soldiers (1-8), shield
# bearers (10), two-stage soldiers (13), elephants (14) and war engines (15). Catapults (9) never stop
# for a hero, boats (11) never strike, battle boats (12) shoot, dummies, stones and iron (111-116)
# and raid bosses (9999) do not march at heroes.
MELEE_STOPPERS = (0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 13, 14, 15)
WARRIOR = 1


def row_type(row):
    """The role type as the battle reads it: a value outside 1-4 reads as the warrior."""
    value = num(row.get("type"))
    return value if 1 <= value <= 4 else WARRIOR


def range_factors(mskills, hero):
    """The lowest and the highest factor the lord skills of type 4 (range) can put on a hero's
    reach: a side's own lord skill counts once per hero carrying it (the power 1 + 5 / 4 for a
    full line-up), the assisting friend's once more."""
    low, high = 1.0, 1.0
    for m in mskills.values():
        if num(m.get("type")) != 4:
            continue
        if num(m.get("classType")) not in (0, row_type(hero)) or num(m.get("region")) not in (0, num(hero.get("region"))):
            continue
        k = num(m.get("value")) / 100.0
        low, high = min(low, k), max(high, k)
    return low ** 2.25 * low, high ** 2.25


def melee_reach(heroes, mskills, fault):
    """Every warrior general (a hero of the player's side, the assist hero, a protected ally) must
    reach every melee role that stops to strike it. A melee role of range R stops when it is R - 10
    px from the general (a war engine R + 60); the general reaches it when that gap less half the
    role's hit width, plus 50, is within its own range. Arena opponents are hero rows too, whose
    range their side's lord skill may lengthen."""
    generals = [(hid, h) for hid, h in heroes.items() if num(h.get("classType")) == 0 and row_type(h) == WARRIOR]
    for sid, s in heroes.items():
        ctype = num(s.get("classType"))
        if ctype not in MELEE_STOPPERS or row_type(s) != WARRIOR:
            continue
        reach = num(s.get("range")) + (60 if ctype == 15 else -10)
        if ctype == 0:
            reach = int(num(s.get("range")) * range_factors(mskills, s)[1]) - 10
        gap = reach - num(s.get("hitAreaWidth")) / 2.0 + 50
        for hid, h in generals:
            own = int(num(h.get("range")) * range_factors(mskills, h)[0])
            if gap > own:
                fault("hero %d (range %d) cannot strike back at %d, which stops %d px away to strike it"
                      " (it needs a range of %g)" % (hid, own, sid, reach, gap))
                break


# Class types of the enemies that march up to their targets and the wall: generals, soldiers,
# shield bearers, battle boats, two-stage soldiers, elephants and war engines. Guards (soldiers)
# and mirrors (generals) a boss calls walk from where they appear, and so does a boat's crew.
MARCHERS = (0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 12, 13, 14, 15)
WAR_ENGINE = 15
ARCHER_ID = 1006
# A war engine's crewman stands this far right of its tower.
CREW_RIDE = 20


def wall_stop(row):
    """The x at which a marching role stops in front of the wall: 35 px from its line for one that
    strikes hand to hand, 50 px inside its range for a shooter."""
    return 170 + 35 if row_type(row) == WARRIOR else 170 + num(row.get("range")) - 50


def attack_reach(heroes, fault):
    """Every role that attacks must reach a target or the wall from where it may stand. A marcher
    walks there, so it needs a speed; a war engine's crew never walks, it rides on its tower and
    attacks only the wall, so it must reach the wall from the tower's stop (the tower's crew is
    the row ARCHER_ID whatever the tower's own row)."""
    crew = heroes.get(ARCHER_ID)
    for hid, h in heroes.items():
        ctype = num(h.get("classType"))
        if ctype not in MARCHERS or hid == ARCHER_ID:
            continue
        if num(h.get("atk")) > 0 and num(h.get("speed")) <= 0:
            fault("hero %d attacks but has no speed to walk to its targets" % hid)
        if ctype != WAR_ENGINE:
            continue
        if crew is None:
            fault("war engine %d has no crew row %d" % (hid, ARCHER_ID))
            continue
        if num(crew.get("atk")) <= 0:
            continue
        stand = wall_stop(h) + CREW_RIDE
        if stand > wall_stop(crew):
            need = ("a shooter's range of %d" % (stand - 170 + 50)) if row_type(crew) == WARRIOR else \
                "a range of %d" % (stand - 170 + 50)
            fault("the crew %d of war engine %d stands at x %d when the engine stops at the wall and"
                  " reaches the wall only from x %d (it needs %s)" % (ARCHER_ID, hid, stand, wall_stop(crew), need))


def report():
    for line in faults:
        print(line)
    print("%d faults" % len(faults))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
