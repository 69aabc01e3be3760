#!/usr/bin/env python3
"""Checks the game's text files in every language against the English ones.

English (text_data_en, character_en, credits_en, gallery_data_en) is the
reference: every other language must carry the same keys with the same JSON
types, as many entries in every list the screens index, the same markup and
placeholders, the same gallery pictures and tags and the same credits layout.
A missing key is not an error the game would notice (the field just stays
empty), so this is where such slips are caught.

Prints one line per problem as `file: field: problem` and exits with 1 when
there is any. `--self-test` breaks copies of the shipped files on purpose and
checks that each fault is reported.

Usage: check_texts.py [--assets DIR] [--self-test]
"""

import argparse
import copy
import json
import os
import re
import shutil
import sys
import tempfile

LANGUAGES = ["en", "id", "jp", "jt", "ko", "ch", "de", "es", "th", "fr", "ar"]
LATIN_SCRIPT = {"en", "id", "jt", "de", "es", "fr"}
BASES = ["text_data", "character", "credits", "gallery_data"]
TEXT_DIR = os.path.join("GameData", "Text")

FIGHTERS = 11
RIVAL_PAIRS = 5
GALLERY_TAGS = ["ORLAN", "PELKA", "VORDAK", "MIPSY", "TAVIK",
                "GRUMOLD", "SENNO", "LIRRA", "BRASKO", "FELISE"]
ANY_TAG = "ANY"

# The fewest entries each string list needs: the screens index these lists
# directly and show nothing (or crash a lesser reader) past the end.
MIN_ENTRIES = {
    "mainmenu": 6, "battlesetting": 4, "button": 6, "options": 12,
    "cleartext": 4, "bonus": 3, "arcade": 3, "stage": 7, "mode": 7, "team": 3,
    "selectBGM": 2, "matchmenu": 6, "SwitchExpoText": 3, "level": 5,
}
# Lists whose length is part of the game's logic, not just a minimum.
EXACT_ENTRIES = {"stage": 7, "mode": 7, "button": 6, "selectBGM": 2}
PER_FIGHTER = ["prologue", "epilogue", "winQuote"]

# Markup and placeholders a translation must carry unchanged: rich-text
# tags, {0}-style and %s-style slots, and line breaks.
TOKEN = re.compile(r"<[^<>]+>|\{[^{}]*\}|%[-+ 0#]*\d*(?:\.\d+)?[sdif]|\\n|\n")


class Report:
    def __init__(self):
        self.problems = []

    def add(self, file, field, problem):
        self.problems.append(f"{file}: {field}: {problem}")


def type_name(value):
    if isinstance(value, bool):
        return "boolean"
    if isinstance(value, (int, float)):
        return "number"
    if isinstance(value, str):
        return "string"
    if isinstance(value, list):
        return "array"
    if isinstance(value, dict):
        return "object"
    return "null"


def load(path, shown, report):
    """The parsed file, or None after reporting why it cannot be used."""
    if not os.path.isfile(path):
        report.add(shown, "-", "file is missing")
        return None
    with open(path, "rb") as f:
        raw = f.read()
    if raw.startswith(b"\xef\xbb\xbf"):
        report.add(shown, "-", "starts with a byte-order mark")
        raw = raw[3:]
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError as e:
        report.add(shown, "-", f"is not UTF-8 (byte {e.start})")
        return None
    try:
        data = json.loads(text)
    except json.JSONDecodeError as e:
        report.add(shown, f"line {e.lineno}", f"invalid JSON: {e.msg}")
        return None
    if not isinstance(data, dict):
        report.add(shown, "-", "root is not an object")
        return None
    for number, line in enumerate(text.splitlines(), 1):
        indent = len(line) - len(line.lstrip(" \t"))
        if "\t" in line[:indent]:
            report.add(shown, f"line {number}", "indented with a tab")
        elif indent % 2:
            report.add(shown, f"line {number}", "indent is not a multiple of 2 spaces")
    return data


def same_shape(ref, value, field, shown, report):
    """Same keys and JSON types as the reference, all the way down."""
    if type_name(ref) != type_name(value):
        report.add(shown, field, f"is {type_name(value)}, English has {type_name(ref)}")
        return
    if isinstance(ref, dict):
        for key in ref:
            if key not in value:
                report.add(shown, f"{field}.{key}" if field else key, "missing")
            else:
                same_shape(ref[key], value[key], f"{field}.{key}" if field else key, shown, report)
        for key in value:
            if key not in ref:
                report.add(shown, f"{field}.{key}" if field else key, "not in the English file")
    elif isinstance(ref, list) and ref:
        for i, item in enumerate(value):
            same_shape(ref[min(i, len(ref) - 1)], item, f"{field}[{i}]", shown, report)


def strings(value, field):
    """Every string in the value with its field path."""
    if isinstance(value, str):
        yield field, value
    elif isinstance(value, list):
        for i, item in enumerate(value):
            yield from strings(item, f"{field}[{i}]")
    elif isinstance(value, dict):
        for key, item in value.items():
            yield from strings(item, f"{field}.{key}" if field else key)


def check_blank_strings(data, shown, report):
    for field, s in strings(data, ""):
        if not s.strip():
            report.add(shown, field, "is empty")
        elif s != s.strip():
            report.add(shown, field, "has leading or trailing spaces")


def check_tokens(ref, data, shown, report):
    """Markup and placeholders of each English string appear in its translation."""
    theirs = dict(strings(data, ""))
    for field, s in strings(ref, ""):
        if field in theirs:
            want = sorted(TOKEN.findall(s))
            have = sorted(TOKEN.findall(theirs[field]))
            if want != have:
                report.add(shown, field, f"markup {have} differs from English {want}")


def check_count(field, have, need, shown, report, exact=False):
    if have < need or (exact and have != need):
        report.add(shown, field, f"has {have} entries, needs {need}")


def check_text_data(d, ref, names, ref_names, shown, report):
    for key, need in MIN_ENTRIES.items():
        if isinstance(d.get(key), list):
            need = max(need, len(ref.get(key, [])))
            check_count(key, len(d[key]), need, shown, report, exact=key in EXACT_ENTRIES)
    styles = d.get("selectBGM")
    if isinstance(styles, list) and len(set(map(str, styles))) != len(styles):
        # The match tells the two music styles apart by their label.
        report.add(shown, "selectBGM", "two music styles share a label")
    for key in PER_FIGHTER:
        lists = d.get(key)
        if not isinstance(lists, list):
            continue
        check_count(key, len(lists), FIGHTERS, shown, report, exact=True)
        for i, entry in enumerate(lists):
            if isinstance(entry, dict) and isinstance(entry.get("texts"), list) and not entry["texts"]:
                report.add(shown, f"{key}[{i}].texts", "has no line")
    rivals = d.get("rivalDialogue")
    if isinstance(rivals, list):
        check_count("rivalDialogue", len(rivals), RIVAL_PAIRS, shown, report, exact=True)
        for i, pair in enumerate(rivals):
            if not isinstance(pair, dict):
                continue
            chars = pair.get("characters")
            if isinstance(chars, list):
                if len(chars) != 2:
                    report.add(shown, f"rivalDialogue[{i}].characters", "needs two names")
                elif names is not None:
                    for k, name in enumerate(chars):
                        if name not in names:
                            report.add(shown, f"rivalDialogue[{i}].characters[{k}]",
                                       f"\"{name}\" is not a fighter name of this language")
                    expect = rival_pair(ref, i, ref_names, names)
                    if expect and chars != expect:
                        report.add(shown, f"rivalDialogue[{i}].characters",
                                   f"are {chars}, the English pair is {expect}")
            texts = pair.get("texts")
            ref_texts = rival_texts(ref, i)
            if isinstance(texts, list) and ref_texts is not None and len(texts) != len(ref_texts):
                report.add(shown, f"rivalDialogue[{i}].texts",
                           f"has {len(texts)} lines, English has {len(ref_texts)}")


def rival_pair(ref, i, ref_names, names):
    """The English pair of rival i, in this language's names."""
    try:
        ids = [ref_names.index(n) for n in ref["rivalDialogue"][i]["characters"]]
        return [names[k] for k in ids]
    except (KeyError, IndexError, ValueError, TypeError):
        return None


def rival_texts(ref, i):
    try:
        return ref["rivalDialogue"][i]["texts"]
    except (KeyError, IndexError, TypeError):
        return None


def fighter_names(chars):
    entries = chars.get("character") if isinstance(chars, dict) else None
    if not isinstance(entries, list):
        return None
    return [e.get("name") if isinstance(e, dict) else None for e in entries]


def check_character(c, code, game_names, shown, report):
    entries = c.get("character")
    if not isinstance(entries, list):
        return
    check_count("character", len(entries), FIGHTERS, shown, report, exact=True)
    names = fighter_names(c)
    for i, name in enumerate(names):
        if not isinstance(name, str):
            continue
        if names.index(name) != i:
            report.add(shown, f"character[{i}].name", f"\"{name}\" is used twice")
        if code in LATIN_SCRIPT and i < len(game_names) and name.casefold() != game_names[i].casefold():
            report.add(shown, f"character[{i}].name", f"\"{name}\" is not the fighter's name \"{game_names[i]}\"")


def credit_shape(c):
    """Sections, credits per section and lines per credit."""
    try:
        return [[len(cr["text"]) for cr in s["credit"]] for s in c["studiotext"]]
    except (KeyError, TypeError):
        return None


def check_credits(c, ref, shown, report):
    sections = c.get("studiotext")
    if isinstance(sections, list):
        if not sections:
            report.add(shown, "studiotext", "has no section")
        for s, section in enumerate(sections):
            credits = section.get("credit") if isinstance(section, dict) else None
            if isinstance(credits, list):
                if not credits:
                    report.add(shown, f"studiotext[{s}].credit", "has no credit")
                for k, credit in enumerate(credits):
                    if isinstance(credit, dict) and isinstance(credit.get("text"), list) and not credit["text"]:
                        report.add(shown, f"studiotext[{s}].credit[{k}].text", "has no line")
    have, want = credit_shape(c), credit_shape(ref)
    if have is not None and want is not None and have != want:
        report.add(shown, "studiotext", f"layout {have} differs from English {want}")
    for field, s in strings(c, ""):
        if s.count("<") != s.count(">"):
            report.add(shown, field, "has an unclosed rich-text tag")


def check_gallery(g, ref, total, shown, report):
    pictures = g.get("gallery")
    if not isinstance(pictures, list):
        return
    if total is not None and len(pictures) != total:
        report.add(shown, "gallery", f"has {len(pictures)} pictures, totalGallery is {total}")
    ref_pictures = ref.get("gallery") if isinstance(ref.get("gallery"), list) else []
    for i, p in enumerate(pictures):
        if not isinstance(p, dict):
            continue
        at = f"gallery[{i}]"
        if type_name(p.get("no")) != "number" or p.get("no") != int(p.get("no")):
            report.add(shown, f"{at}.no", "is not a whole number")
        tags = p.get("tags")
        if isinstance(tags, list):
            if not tags:
                report.add(shown, f"{at}.tags", "is empty")
            for k, t in enumerate(tags):
                if t != ANY_TAG and t not in GALLERY_TAGS:
                    report.add(shown, f"{at}.tags[{k}]", f"\"{t}\" is not a known tag")
                elif t == ANY_TAG and k > 0:
                    report.add(shown, f"{at}.tags[{k}]", "\"ANY\" counts only as the first tag")
            if len(set(tags)) != len(tags):
                report.add(shown, f"{at}.tags", "names a tag twice")
        if i < len(ref_pictures) and isinstance(ref_pictures[i], dict) and ref is not g:
            for key in ("no", "tags"):
                if p.get(key) != ref_pictures[i].get(key):
                    report.add(shown, f"{at}.{key}", f"{p.get(key)} differs from English {ref_pictures[i].get(key)}")
    numbers = [p.get("no") for p in pictures if isinstance(p, dict)]
    if len(set(map(str, numbers))) != len(numbers):
        report.add(shown, "gallery", "two pictures share a number")


def game_facts(assets, report):
    """Fighter names and picture count of the game-data file."""
    path = os.path.join(assets, "GameData", "game_data.json")
    shown = "GameData/game_data.json"
    data = load(path, shown, report)
    if data is None:
        return [], None
    names = [c.get("charName", "") for c in data.get("characters", []) if isinstance(c, dict)]
    total = data.get("totalGallery")
    if not isinstance(total, int):
        report.add(shown, "totalGallery", "is not a whole number")
        total = None
    return names, total


def check(assets):
    report = Report()
    game_names, total = game_facts(assets, report)
    files = {}
    for code in LANGUAGES:
        for base in BASES:
            name = f"{base}_{code}.json"
            files[(base, code)] = load(os.path.join(assets, TEXT_DIR, name), f"GameData/Text/{name}", report)
    ref = {base: files[(base, "en")] for base in BASES}
    ref_names = fighter_names(ref["character"]) or []
    for code in LANGUAGES:
        for base in BASES:
            data = files[(base, code)]
            if data is None:
                continue
            shown = f"GameData/Text/{base}_{code}.json"
            english = ref[base] if ref[base] is not None else data
            if english is not data:
                same_shape(english, data, "", shown, report)
                if base != "credits":
                    check_tokens(english, data, shown, report)
            check_blank_strings(data, shown, report)
            if base == "text_data":
                check_text_data(data, english, fighter_names(files[("character", code)]), ref_names, shown, report)
            elif base == "character":
                check_character(data, code, game_names, shown, report)
            elif base == "credits":
                check_credits(data, english, shown, report)
            else:
                check_gallery(data, english, total, shown, report)
    return report.problems


# ---- self-test: every fault below must be reported with its file and field.

def self_test(assets):
    faults = [
        ("text_data", "de", lambda d: d.pop("title"), "text_data_de.json: title: missing"),
        ("text_data", "fr", lambda d: d["stage"].pop(), "text_data_fr.json: stage: has 6 entries, needs 7"),
        ("text_data", "es", lambda d: d.__setitem__("button", "OK"), "text_data_es.json: button: is string"),
        ("text_data", "jp", lambda d: d["winQuote"][3].__setitem__("texts", []),
         "text_data_jp.json: winQuote[3].texts: has no line"),
        ("text_data", "ko", lambda d: d["epilogue"].pop(), "text_data_ko.json: epilogue: has 10 entries"),
        ("text_data", "th", lambda d: d["options"].__setitem__(2, " "), "text_data_th.json: options[2]: is empty"),
        ("text_data", "ar", lambda d: d["rivalDialogue"][1]["characters"].reverse(),
         "text_data_ar.json: rivalDialogue[1].characters: are"),
        ("text_data", "es", lambda d: d["selectBGM"].__setitem__(1, d["selectBGM"][0]),
         "text_data_es.json: selectBGM: two music styles share a label"),
        ("text_data", "de", lambda d: d["winQuote"][0]["texts"].__setitem__(0, "<b>" + d["winQuote"][0]["texts"][0]),
         "text_data_de.json: winQuote[0].texts[0]: markup"),
        ("text_data", "id", lambda d: d.__setitem__("extra", 1), "text_data_id.json: extra: not in the English file"),
        ("character", "jt", lambda d: d["character"][2].__setitem__("name", "Vordax"),
         "character_jt.json: character[2].name: \"Vordax\" is not"),
        ("character", "ch", lambda d: d["character"].pop(), "character_ch.json: character: has 10 entries"),
        ("gallery_data", "de", lambda d: d["gallery"].pop(), "gallery_data_de.json: gallery: has 23 pictures"),
        ("gallery_data", "fr", lambda d: d["gallery"][5].__setitem__("tags", ["KORVAN"]),
         "gallery_data_fr.json: gallery[5].tags[0]: \"KORVAN\" is not a known tag"),
        ("gallery_data", "es", lambda d: d["gallery"][7].__setitem__("tags", ["ANY"] if d["gallery"][7]["tags"] != ["ANY"] else ["ORLAN"]),
         "gallery_data_es.json: gallery[7].tags:"),
        ("credits", "jp", lambda d: d["studiotext"][0]["credit"].pop(), "credits_jp.json: studiotext: layout"),
        ("credits", "ko", lambda d: d.pop("publishtext"), "credits_ko.json: publishtext: missing"),
    ]
    failures = 0
    clean = check(assets)
    if clean:
        print("self-test needs clean files to start from; problems found:")
        for p in clean:
            print(p)
        return 1
    for base, code, breaker, expected in faults:
        with tempfile.TemporaryDirectory() as tmp:
            shutil.copytree(os.path.join(assets, "GameData"), os.path.join(tmp, "GameData"))
            path = os.path.join(tmp, TEXT_DIR, f"{base}_{code}.json")
            with open(path, encoding="utf-8") as f:
                data = json.load(f)
            broken = copy.deepcopy(data)
            breaker(broken)
            with open(path, "w", encoding="utf-8") as f:
                json.dump(broken, f, ensure_ascii=False, indent=2)
            found = check(tmp)
            if not any(expected in p for p in found):
                failures += 1
                print(f"FAIL {expected!r} not reported; got {found}")
    for name, content, expected in [
        ("text_data_de.json", b"{\"title\": \"x\",}", "text_data_de.json: line 1: invalid JSON"),
        ("character_fr.json", b"{\n\t\"power\": \"x\"\n}", "character_fr.json: line 2: indented with a tab"),
        ("credits_es.json", b"{\"a\": \"\xff\"}", "credits_es.json: -: is not UTF-8"),
        ("gallery_data_th.json", None, "gallery_data_th.json: -: file is missing"),
    ]:
        with tempfile.TemporaryDirectory() as tmp:
            shutil.copytree(os.path.join(assets, "GameData"), os.path.join(tmp, "GameData"))
            path = os.path.join(tmp, TEXT_DIR, name)
            if content is None:
                os.remove(path)
            else:
                with open(path, "wb") as f:
                    f.write(content)
            found = check(tmp)
            if not any(expected in p for p in found):
                failures += 1
                print(f"FAIL {expected!r} not reported; got {found}")
    total = len(faults) + 4
    print(f"{total - failures} passed, {failures} failed")
    return 1 if failures else 0


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--assets", default=os.path.join(here, "..", "assets"),
                        help="folder that holds GameData/ (default: the repository's assets)")
    parser.add_argument("--self-test", action="store_true", help="check that the checker catches broken files")
    args = parser.parse_args()
    if args.self_test:
        return self_test(args.assets)
    problems = check(args.assets)
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} problem(s) in the text files", file=sys.stderr)
        return 1
    print(f"text files OK: {len(LANGUAGES)} languages, {len(BASES)} files each")
    return 0


if __name__ == "__main__":
    sys.exit(main())
