"""Checks the level files (res/data/level, hlevel, instance) against the tables, as the battle's
level reader and monster pool will read them; check.py calls check() with the loaded tables."""

import os
import xml.etree.ElementTree as ET

import campaign
import levels

ROOT_FIELDS = {"maxTime", "discreteNum", "defaultLevel", "defaultType", "enemys", "editorClass"}
ENTRY_FIELDS = {"time", "id", "level", "formation", "wave", "startLine", "distanceX", "warning", "yRandom"}
MAX_TIME = (10000, 77000)
MAX_FILLERS = 180
WOOD_POINTS = {5001: 1, 5003: 3}
ARENA_KINDS = [1201, 1202, 1203, 1204, 1205, 1206, 1207, 1208, 8001, 2002, 9001, 9011, 3001]


def _int(text):
    try:
        return int(text.strip())
    except (AttributeError, ValueError):
        return None


def _wave(text):
    """(columns, rows) of a wave text "C*R", or None."""
    parts = (text or "").split("*")
    if len(parts) != 2:
        return None
    cols, rows = _int(parts[0]), _int(parts[1])
    if cols is None or rows is None or cols < 1 or rows < 1:
        return None
    return cols, rows


def expected_files(t):
    """Repository-relative path -> (kind, level id, chapter) for every level the tables name."""
    out = {}
    for cid, c in t["scene"].items():
        for lid in filter(None, (c.get("sceneLevel") or "").split("$")):
            out["res/data/level/%d/%s.xml" % (cid, lid)] = ("normal", int(lid), cid)
        for lid in filter(None, (c.get("hSceneLevel") or "").split("$")):
            out["res/data/hlevel/%d/%d.xml" % (cid, int(lid) % 1000000)] = ("hard", int(lid), cid)
    for a in t["activityScene"].values():
        for lid in filter(None, (a.get("sceneLevel") or "").split("$")):
            out["res/data/instance/%s.xml" % lid] = ("instance", int(lid), 0)
    out["res/data/level/cutscene.xml"] = ("cutscene", 0, 0)
    out["res/data/level/1/1000.xml"] = ("test", 1000, 1)
    return out


class LevelFile:
    def __init__(self, path, fault):
        self.path, self.fault = path, fault
        self.entries = []      # dicts of field -> text, with "_n" the entry's place
        self.palette = []
        self.max_time = self.discrete = self.default_level = 0
        self.default_type = []
        self.ok = False

    def load(self, full):
        try:
            root = ET.parse(full).getroot()
        except (OSError, ET.ParseError) as error:
            self.fault("%s: %s" % (self.path, error))
            return self
        seen = set()
        for child in root:
            if child.tag not in ROOT_FIELDS:
                self.fault("%s: unknown element <%s>" % (self.path, child.tag))
            if child.tag in seen:
                self.fault("%s: <%s> given twice" % (self.path, child.tag))
            seen.add(child.tag)
        for name in ("maxTime", "discreteNum", "defaultLevel"):
            value = _int(root.findtext(name))
            if value is None:
                self.fault("%s: %s is not a whole number" % (self.path, name))
                value = 0
            setattr(self, {"maxTime": "max_time", "discreteNum": "discrete", "defaultLevel": "default_level"}[name],
                    value)
        self.default_type = [_int(v) for v in filter(None, (root.findtext("defaultType") or "").strip().split("$"))]
        for number, node in enumerate(root.find("enemys") if root.find("enemys") is not None else [], start=1):
            self.entries.append(self._entry(node, number, "entry"))
        for number, node in enumerate(root.find("editorClass") if root.find("editorClass") is not None else [],
                                      start=1):
            self.palette.append(self._entry(node, number, "palette entry"))
        self.ok = True
        return self

    def _entry(self, node, number, what):
        fields = {"_n": "%s %d" % (what, number)}
        for child in node:
            if child.tag not in ENTRY_FIELDS:
                self.fault("%s %s: unknown field <%s>" % (self.path, fields["_n"], child.tag))
            elif child.tag in fields:
                self.fault("%s %s: <%s> given twice" % (self.path, fields["_n"], child.tag))
            fields[child.tag] = (child.text or "").strip()
        return fields


def _check_entry(lf, e, heroes, fault):
    where = "%s %s" % (lf.path, e["_n"])
    mid = _int(e.get("id"))
    time = _int(e.get("time", "0"))
    formation = _int(e.get("formation", "0"))
    if not mid or mid not in heroes:
        fault("%s: id %r is not a row of the hero table" % (where, e.get("id")))
    if time is None or not 0 <= time <= lf.max_time:
        fault("%s: time %r outside 0..maxTime %d" % (where, e.get("time"), lf.max_time))
    level = _int(e.get("level", "0"))
    if level is None or level < 0:
        fault("%s: level %r is not a level" % (where, e.get("level")))
    if formation is None or not 0 <= formation <= 4:
        fault("%s: formation %r outside 0..4" % (where, e.get("formation")))
        formation = 0
    y_random = e.get("yRandom", "false")
    if y_random not in ("true", "false", "1", "0"):
        fault("%s: yRandom %r is neither true nor false" % (where, y_random))
    y_random = y_random in ("true", "1")
    wave = _wave(e.get("wave"))
    if "wave" not in e:
        fault("%s: no wave" % where)
    elif wave is None:
        fault("%s: wave %r is not C*R" % (where, e["wave"]))
    if wave:
        cols, rows = wave
        if formation in (0, 4) and wave != (1, 1):
            fault("%s: a one-monster entry carries wave %s" % (where, e["wave"]))
        if rows > levels.ROWS:
            fault("%s: wave %s has more than seven rows" % (where, e["wave"]))
        if not y_random:
            start = _int(e.get("startLine", "3"))
            if start is None or start < 0 or start + rows - 1 > levels.ROWS - 1:
                fault("%s: rows %r..%r leave the seven rows" % (where, e.get("startLine", "3"),
                                                                None if start is None else start + rows - 1))
    for name, low, high in (("distanceX", 0, 200), ("warning", 0, 1)):
        value = _int(e.get(name, "0"))
        if value is None or not low <= value <= high:
            fault("%s: %s %r outside %d..%d" % (where, name, e.get(name), low, high))
    return mid, time, formation, wave or (1, 1), y_random


def check(t, fault, root):
    heroes, rows = t["hero"], t["sceneLevel"]
    klass = {hid: _int(h.get("classType")) for hid, h in heroes.items()}
    expected = expected_files(t)
    for folder in levels.LEVEL_FOLDERS:
        for base, _, files in os.walk(os.path.join(root, folder)):
            for name in files:
                rel = os.path.relpath(os.path.join(base, name), root).replace(os.sep, "/")
                if rel not in expected:
                    fault("%s: no level reads this file" % rel)
    covered = set()
    boards = set()
    figures = {}
    for rel, (kind, lid, chapter) in sorted(expected.items()):
        full = os.path.join(root, rel)
        if not os.path.exists(full):
            fault("%s: level file missing" % rel)
            continue
        lf = LevelFile(rel, fault).load(full)
        if not lf.ok:
            continue
        row = rows.get(lid, {}) if kind in ("normal", "hard", "instance") else {}
        win = _int(row.get("winCondition") or "1")
        sea = _int(row.get("seaBattle") or "0") or 0
        if not MAX_TIME[0] <= lf.max_time <= MAX_TIME[1]:
            fault("%s: maxTime %d outside %d..%d" % (rel, lf.max_time, MAX_TIME[0], MAX_TIME[1]))
        if not 0 <= lf.discrete <= MAX_FILLERS:
            fault("%s: discreteNum %d outside 0..%d" % (rel, lf.discrete, MAX_FILLERS))
        if lf.default_level < 1:
            fault("%s: defaultLevel %d below 1" % (rel, lf.default_level))
        if lf.discrete and not lf.default_type:
            fault("%s: %d fillers without a defaultType" % (rel, lf.discrete))
        for mid in lf.default_type:
            if mid not in heroes or not 1 <= (klass.get(mid) or 0) <= 8:
                fault("%s: defaultType %r is not an ordinary monster" % (rel, mid))
        if lf.discrete and lf.default_type:
            covered.add("fillers")
        # The kinds this level may bring.
        boss = 0
        if kind in ("normal", "hard"):
            n = lid % 1000
            pool = set(campaign.CHAPTERS[chapter - 1][5])
            if campaign.is_boss_level(chapter, n):
                boss = campaign.boss_of(chapter, n)
            if win == 2:
                pool = {m for m in heroes if klass.get(m) in levels.WOOD_KINDS}
        elif kind == "instance":
            iid = next(i for i, _, lids, _ in campaign.INSTANCES if lid in lids)
            pool, last_boss = levels.INSTANCE_POOLS[iid]
            pool = set(pool)
            if row.get("isBoss") == "1":
                boss = last_boss
        elif kind == "cutscene":
            pool = set(levels.CUTSCENE_POOL)
        else:
            pool = set(levels.TEST_LEVEL_COMMON)
        if boss:
            pool.add(boss)
        for mid in lf.default_type:
            if mid not in pool:
                fault("%s: defaultType %d is not of this level's monsters" % (rel, mid))
        count = lf.discrete
        boss_seen = points = boats = 0
        ids = []
        for e in lf.entries:
            mid, time, formation, (cols, rows_), y_random = _check_entry(lf, e, heroes, fault)
            where = "%s %s" % (rel, e["_n"])
            ids.append(mid)
            if mid and mid in heroes and mid not in pool:
                fault("%s: %d is not of this level's monsters" % (where, mid))
            ctype = klass.get(mid)
            count += levels.formation_size(formation, cols, rows_)
            covered.add("formation %d" % formation)
            if y_random:
                covered.add("yRandom")
            elif "startLine" not in e:
                covered.add("row 3 by default")
            else:
                covered.add("fixed rows")
            if _int(e.get("distanceX", "0")):
                covered.add("distanceX")
            if _int(e.get("warning", "0")):
                covered.add("warnings")
            if ctype == 0:
                if mid != boss:
                    fault("%s: general %d on a level whose boss it is not" % (where, mid))
                elif not _int(e.get("warning", "0")):
                    fault("%s: the boss comes unannounced" % where)
                else:
                    boss_seen += 1
            if ctype in levels.BOATS:
                boats += 1
                if not sea:
                    fault("%s: boat %d on a level fought on land" % (where, mid))
                elif y_random or _int(e.get("startLine", "3")) not in levels.water_rows(sea):
                    fault("%s: boat %d not in a water row of board %d" % (where, mid, sea))
            points += WOOD_POINTS.get(mid, 0)
        if boss and not boss_seen:
            fault("%s: boss level without its boss %d" % (rel, boss))
        if boss_seen:
            covered.add("boss levels")
        for p in lf.palette:
            if _int(p.get("id")) not in heroes:
                fault("%s %s: id %r is not a row of the hero table" % (rel, p["_n"], p.get("id")))
            if "time" in p or "startLine" in p:
                fault("%s %s: a palette template carries time or startLine" % (rel, p["_n"]))
        if kind in ("normal", "hard"):
            if sea:
                boards.add(sea)
                if not boats:
                    fault("%s: sea battle on board %d without a boat" % (rel, sea))
            if win == 2:
                covered.add("wood-man level")
                kill = _int(row.get("killNumber") or "0") or 0
                if kill < 1 or points < kill:
                    fault("%s: dummies worth %d points for a kill number of %d" % (rel, points, kill))
            if win == 4:
                covered.add("protect level")
            if (row.get("stoneX") or "") != "":
                covered.add("stones")
            if (row.get("ironX") or "") != "":
                covered.add("irons")
            if win != 2:
                figures[(kind, chapter, lid % 1000)] = (lf.default_level, count)
        if kind == "test":
            for mid in levels.TEST_LEVEL_COMMON:
                if ids.count(mid) != 1:
                    fault("%s: common monster %d in %d waves, not one" % (rel, mid, ids.count(mid)))
        if kind == "cutscene" and not lf.entries:
            fault("%s: the opening battle has no enemies" % rel)
    for board in range(1, 10):
        if board not in boards:
            fault("sea board %d has no level" % board)
    for feature in ["formation %d" % f for f in range(5)] + [
            "warnings", "yRandom", "fixed rows", "row 3 by default", "distanceX", "fillers", "boss levels",
            "stones", "irons", "protect level", "wood-man level"]:
        if feature not in covered:
            fault("no level file has %s" % feature)
    # A difficulty that only goes up: within a chapter and from chapter to chapter the
    # default level never drops, and a hard twin is higher and at least as crowded.
    previous = {}
    for (kind, chapter, n) in sorted(figures, key=lambda k: (k[0], k[1], k[2])):
        level, count = figures[(kind, chapter, n)]
        if kind in previous and level < previous[kind]:
            fault("%s level %d of chapter %d: default level %d below the level before" % (kind, n, chapter, level))
        previous[kind] = level
        if kind == "hard":
            normal = figures.get(("normal", chapter, n))
            if normal and (level <= normal[0] or count < normal[1]):
                fault("hard level %d of chapter %d is not harder than its normal twin" % (n, chapter))
    # The generated schedules: the formation draw of an endless row needs a bound of 18 or
    # more, and the arena's kinds must be monsters of the hero table.
    for eid, e in t["endless"].items():
        limit = _int(e.get("formationLimit") or "0") or 0
        if _int(e.get("formationNum") or "0") and limit < 18:
            fault("endless %d: formationLimit %d admits no formation" % (eid, limit))
    for mid in ARENA_KINDS:
        if mid not in heroes or klass.get(mid) in (0, None, 9999):
            fault("arena kind %d is not a monster of the hero table" % mid)
