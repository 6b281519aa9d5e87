"""Writes design tables in the shipped row format: one <row> per entry, one child element per field."""

import os
from xml.sax.saxutils import escape


def fmt(value):
    if isinstance(value, bool):
        return "1" if value else "0"
    if isinstance(value, float):
        if value == int(value) and abs(value) < 1e15:
            return str(int(value))
        return repr(round(value, 6))
    if isinstance(value, (list, tuple)):
        return "$".join(fmt(v) for v in value)
    return str(value)


def write_table(folder, name, rows, note=None, row_notes=None):
    """rows: list of dicts (field -> value); a value of None writes no element.
    row_notes: optional dict row index -> comment written inside that row."""
    lines = ['<?xml version="1.0" encoding="utf-8"?>']
    if note:
        lines.append("<!-- %s -->" % note)
    lines.append("<root>")
    for index, row in enumerate(rows):
        lines.append("\t<row>")
        if row_notes and index in row_notes:
            lines.append("\t\t<!-- %s -->" % row_notes[index])
        for field, value in row.items():
            if value is None:
                continue
            text = fmt(value)
            if text == "":
                lines.append("\t\t<%s></%s>" % (field, field))
            else:
                lines.append("\t\t<%s>%s</%s>" % (field, escape(text), field))
        lines.append("\t</row>")
    lines.append("</root>")
    path = os.path.join(folder, name + ".xml")
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write("\n".join(lines) + "\n")
    return path
