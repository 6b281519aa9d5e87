#!/usr/bin/env python3
"""Writes the game's design tables into res/data/.

The generated files are committed; the build never runs this. Run it after changing a
parameter here and commit both:  python3 tools/datagen/gen.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import campaign  # noqa: E402
import goods  # noqa: E402
import levels  # noqa: E402
import modes  # noqa: E402
import roles  # noqa: E402
import texts  # noqa: E402
from xmlout import write_table  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT = os.path.join(ROOT, "res", "data")


def items_of_quality(quality):
    return [iid for iid, _, q, *_ in goods.dropped_items() if q == quality and iid % 10000 >= 1000]


def heroes_of_quality(quality):
    # The heroes of the special skill animations (10501 on) drop no souls in the campaign.
    return [h[0] for h in roles.HEROES if h[4] == quality and h[8] == 1 and h[7] == 0 and h[0] < 10501]


def build_drop_groups():
    drops = goods.DropGroups()
    for chapter in range(1, 10):
        quality = min(5, 1 + chapter // 2)
        items = items_of_quality(quality)
        souls = heroes_of_quality(min(5, 2 + chapter // 3))
        for n in range(1, campaign.CHAPTERS[chapter - 1][4] + 1):
            item = items[(n - 1) % len(items)]
            soul = souls[(n - 1) % len(souls)]
            drops.add(10000 + chapter * 100 + n,
                      ["g:%d" % (100 + 40 * chapter), "e#%d:1" % item, "i#30002:1"])
            drops.add(20000 + chapter * 100 + n,
                      ["g:%d" % (300 + 80 * chapter), "s#%d:1" % soul, "i#30004:2", "e#0:1"])
        drops.add(50000 + chapter, ["d:%d" % (50 * chapter), "i#30003:%d" % (2 + chapter)])
        drops.add(50100 + chapter, ["d:%d" % (100 * chapter), "s#%d:10" % souls[0], "i#40001:%d" % chapter])
    for iid, _, levels, _ in campaign.INSTANCES:
        for k, lid in enumerate(levels, start=1):
            drops.add(30000 + lid % 10000, ["g:%d" % (1000 * k), "i#30004:%d" % k, "s#0:1"])
    for k, _ in enumerate(campaign.TRAINING_LEVELS, start=1):
        drops.add(30100 + k, ["g:%d" % (5000 * k)])
    for band, (_, group) in enumerate(modes.ENDLESS_REWARD_BANDS):
        drops.add(group, ["d:%d" % (500 - 100 * band), "g:%d" % (50000 - 10000 * band), "i#30004:%d" % (10 - 2 * band)])
    for tower, *_ in modes.TOWERS:
        for rank in modes.TOWER_RANK_BANDS:
            drops.add(modes.tower_rank_group(tower, rank),
                      ["a:%d" % (tower * (2100 - 100 * rank)), "d:%d" % (tower * (210 - 10 * rank))])
        drops.add(modes.tower_default_group(tower), ["a:%d" % (tower * 50)])
    for rank in range(1, len(modes.ARENA_RANKS) + 1):
        drops.add(70000 + rank, ["g:%d" % (2000 * rank), "d:%d" % (5 * rank)])
    for step, _, jade in texts.GROWTH_FUND:
        drops.add(80000 + step, ["d:%d" % jade])
    for day in range(1, texts.MULTI_LOGIN_DAYS + 1):
        drops.add(81000 + day, ["g:%d" % (5000 * day), "i#60001:%d" % day] + (["h#10021:1"] if day == 7 else []))
    for step, count in enumerate(texts.PAY_REWARD_STEPS, start=1):
        drops.add(82000 + step, ["d:%d" % (count // 2), "i#20003:%d" % step])
    for gid, *_ in texts.GIFT_EXCHANGES:
        drops.add(83000 + gid, ["g:10000", "i#30002:5"] if gid == 1 else ["d:100", "s#10067:5"])
    drops.add(84001, ["g:1000"])
    drops.add(84002, ["g:2000"])
    drops.add(84003, ["d:100", "i#30005:5"])
    drops.add(84004, ["d:200", "s#10257:10"])
    drops.add(84005, ["d:500", "i#30006:1"])
    drops.add(84006, ["d:300"])
    drops.add(84007, ["d:800", "h#10122:1"])
    drops.add(91001, ["d:100"])
    drops.add(91002, ["h#10067:1", "d:200", "g:50000", "e#41001:1", "i#40001:5", "i#30004:20"])
    return drops


def build_config():
    path = os.path.join(OUT, "config.xml")
    # The starters and the tutorial's heroes, then the heroes of the special skill
    # animations the others do not show (the bow's 黄忠 and 10501 on), at grade 0.
    anima_heroes = [10036] + [h[0] for h in roles.HEROES if h[0] >= 10501]
    heroes = [10001, 10002, 10003, 10021, 10067, 10122] + anima_heroes
    # 吕布 stands at grade 5, so the offline player has a hero to awaken (the roster's awakening tab).
    grades = [5, 4, 3, 2, 1, 5] + [0] * len(anima_heroes)
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write('<?xml version="1.0" encoding="utf-8"?>\n<config>\n\t<isNet>0</isNet>\n')
        out.write("\t<offlineHeros>%s</offlineHeros>\n" % "$".join(map(str, heroes)))
        out.write("\t<offlineHeroGrade>%s</offlineHeroGrade>\n" % "$".join(map(str, grades)))
        out.write("\t<testHeros>10007$10010$10022$10095$10214</testHeros>\n")
        out.write("</config>\n")


def main():
    os.makedirs(OUT, exist_ok=True)
    drops = build_drop_groups()
    hero_rows = roles.hero_rows() + roles.monster_rows() + roles.boss_rows()
    tables = [
        ("hero", hero_rows),
        ("playerExp", modes.exp_rows(100, 40, with_ap=True)),
        ("heroExp", modes.exp_rows(120, 20)),
        ("skillExp", modes.skill_exp_rows()),
        ("scene", campaign.scene_rows()),
        ("skill", roles.skill_rows()),
        ("sceneLevel", campaign.scene_level_rows()),
        ("bowLevel", modes.bow_level_rows()),
        ("activity", texts.activity_rows()),
        ("pay_ipay", texts.pay_rows()),
        ("item", goods.item_rows()),
        ("heroSet", roles.hero_set_rows()),
        ("dropGroup", drops.table()),
        ("tips", texts.tip_rows()),
        ("randomName", texts.random_name_rows()),
        ("shopItem", goods.shop_item_rows()),
        ("tutorial", texts.tutorial_rows()),
        ("tutorialNewplatform", texts.tutorial_rows(new_platform=True)),
        ("multiLogin", [{"id": d, "count": d, "dropGroup": 81000 + d} for d in range(1, texts.MULTI_LOGIN_DAYS + 1)]),
        ("supportItem", roles.support_item_rows()),
        ("bossDialog", campaign.boss_dialog_rows()),
        ("endless", modes.endless_rows()),
        ("bowAtkLevel", modes.bow_atk_rows()),
        ("bowSpeedLevel", modes.bow_speed_rows()),
        ("endlessReward", modes.endless_reward_rows()),
        ("payReward", [{"id": s, "count": c, "dropGroup": 82000 + s}
                       for s, c in enumerate(texts.PAY_REWARD_STEPS, start=1)]),
        ("heroEvolution", roles.evolution_rows()),
        ("mSkill", roles.mskill_rows()),
        ("raid", modes.raid_rows(False)),
        ("raidMeng", modes.raid_rows(True)),
        ("activityScene", campaign.activity_scene_rows()),
        ("buff", roles.buff_rows()),
        ("wallTalent", modes.wall_talent_rows()),
        ("sceneDialog", campaign.scene_dialog_rows()),
        ("help", texts.help_rows()),
        ("endlessDifficulty", modes.endless_difficulty_rows()),
        ("pvpExp", modes.pvp_exp_rows()),
        ("pvpParam", modes.pvp_param_rows()),
        ("localNotification", texts.notification_rows()),
        ("growthFund", [{"id": s, "level": lv, "dropGroup": 80000 + s} for s, lv, _ in texts.GROWTH_FUND]),
        ("giftExchange", [{"id": g, "items": it, "gifts": 83000 + g, "beginTime": b, "endTime": e}
                          for g, it, b, e in texts.GIFT_EXCHANGES]),
    ]
    tables += [(name, texts.store_pay_rows(code, offer, prefix)) for name, code, offer, prefix in texts.PAY_TABLES]
    for name, rows in tables:
        write_table(OUT, name, rows)
    write_table(OUT, "forbiddenWords", texts.forbidden_rows(),
                row_notes={0: "words: the names a player may not take, joined by $; matched anywhere in a name"})
    build_config()
    print("wrote %d tables to res/data" % (len(tables) + 1))
    print("wrote %d level files" % levels.write_levels(ROOT))


if __name__ == "__main__":
    main()
