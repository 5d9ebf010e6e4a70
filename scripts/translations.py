#!/usr/bin/env python3
"""The translation files of translations/: kept up to date with lupdate, filled, checked.

  update [--lupdate L] [--lconvert C]   runs lupdate over the sources into every .ts (new
                                        texts arrive unfinished, texts gone from the code
                                        are dropped), regenerates the pseudo-locale and
                                        lists what is left to translate
  todo FILE.ts [OUT.json]               the unfinished messages of FILE.ts as JSON (to fill
                                        in and give to apply)
  apply FILE.ts IN.json                 sets the translations of IN.json (objects with
                                        context, source, optional comment, translation: a
                                        text, or a list of forms for a plural) as finished
  check [--lupdate L] [--ts-dir D]      fails, naming the texts, when a text of the code is
                                        missing or unfinished in a shipped .ts, when a
                                        shipped .ts holds obsolete entries, when a
                                        translation's placeholders or accelerator differ
                                        from its source, or when the pseudo-locale is stale
  pseudo TEXT                           prints the pseudo-locale form of TEXT

The .ts files themselves hold the translations (Qt Linguist opens them too); this tool only
adds the ones that are new. The pseudo-locale (vorlan_pseudo.ts) is made from the source
texts alone: every text about 40 % longer, wrapped in [ ], with placeholders, accelerators,
HTML tags and line breaks kept, so that a test sees a text that a longer language would cut.
"""

import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TS_DIR = os.path.join(REPO, "translations")
# The folders whose tr(), translate(), QT_TRANSLATE_NOOP and .ui texts are shipped: the
# plug-in, the client and its tools, the host's libraries. Tests are not.
SOURCE_DIRS = ["src", "host", "platform"]
# File name -> the language lupdate writes into it (the pseudo-locale counts plurals as
# English does).
LANGUAGES = {"vorlan_en.ts": "en", "vorlan_de.ts": "de", "vorlan_pseudo.ts": "en"}
PSEUDO_FILE = "vorlan_pseudo.ts"

PLACEHOLDER = re.compile(r"%L?(?:\d{1,2}|n)")
ENTITY = re.compile(r"&(?:[A-Za-z]+|#\d+);")
# A text of a .ui form that is no text for the user but a style sheet.
STYLE_SHEET = re.compile(r"^\s*(?:[\w-]+\s*:\s*[^;{}]+;\s*)+$|[{}]")


# --- reading and writing .ts files --------------------------------------------------------


class Message:
    def __init__(self, context, element):
        self.context = context
        self.element = element

    @property
    def source(self):
        return self.element.findtext("source") or ""

    @property
    def comment(self):
        return self.element.findtext("comment") or ""

    @property
    def key(self):
        return (self.context, self.source, self.comment)

    @property
    def numerus(self):
        return self.element.get("numerus") == "yes"

    @property
    def kind(self):
        """'' for a finished message, else the type lupdate gave it."""
        translation = self.element.find("translation")
        return "" if translation is None else translation.get("type", "")

    def forms(self):
        translation = self.element.find("translation")
        if translation is None:
            return []
        if self.numerus:
            return [form.text or "" for form in translation.findall("numerusform")]
        return [translation.text or ""]

    def set_forms(self, forms, count):
        translation = self.element.find("translation")
        for child in list(translation):
            translation.remove(child)
        translation.attrib.pop("type", None)
        if self.numerus:
            translation.text = None
            if len(forms) != count:
                raise ValueError(
                    f"{self.describe()}: {count} plural forms needed, {len(forms)} given")
            for form in forms:
                ET.SubElement(translation, "numerusform").text = form
        else:
            translation.text = forms[0]

    def describe(self):
        comment = f" ({self.comment})" if self.comment else ""
        source = self.source.replace("\n", "\\n")
        return f"{self.context}: \"{source}\"{comment}"


def read_ts(path):
    return ET.parse(path)


def messages(tree):
    for context in tree.getroot().iter("context"):
        name = context.findtext("name") or ""
        for element in context.findall("message"):
            yield Message(name, element)


def plural_form_count(tree):
    # English and German, the languages shipped, have two forms.
    language = tree.getroot().get("language", "en")
    return 2 if language.split("_")[0] in ("en", "de") else 1


def write_ts(tree, path, lconvert):
    tree.write(path, encoding="utf-8", xml_declaration=True)
    # lconvert writes the file as lupdate does, so that lupdate's next run changes no line.
    subprocess.run([lconvert, "-i", path, "-o", path], check=True)


# --- the pseudo-locale --------------------------------------------------------------------

ACCENTED = dict(zip(
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ",
    "àƀćđéƒĝĥîĵķĺɱñöþʠŕšţûṽŵẋýžÀƁĆĐÉƑĜĤÎĴĶĹṀÑÖÞǪŔŠŢÛṼŴẊÝŽ"))
TOKEN = re.compile(r"<[^>]*>|&(?:[A-Za-z]+|#\d+);|&&|&.|%L?(?:\d{1,2}|n)|\n|.", re.S)


def pseudo(text):
    """The pseudo-locale form of |text|: letters accented, each line padded by about 40 %,
    the whole in [ ]; placeholders, accelerators (&X keeps its letter), entities, HTML tags
    and line breaks as they are. Style sheets and empty texts stay as they are."""
    if not text or STYLE_SHEET.search(text):
        return text
    tokens = TOKEN.findall(text)
    visible = [i for i, token in enumerate(tokens) if not token.startswith("<") and token != "\n"]
    if not visible:
        return text
    first, last = visible[0], visible[-1]
    out = []
    line_width = 0
    extra_chars = 1  # the bracket that opens the text counts towards its first line

    def close_line():
        nonlocal line_width, extra_chars
        if line_width:
            pad = max(1, round(line_width * 0.4) - extra_chars - 1)
            out.append(" " + "~" * pad)
        line_width = 0
        extra_chars = 0

    for i, token in enumerate(tokens):
        if i == first:
            out.append("[")
        if token == "\n":
            close_line()
            out.append(token)
            continue
        if token.startswith("<") or token == "&&" or ENTITY.fullmatch(token):
            out.append(token)
            line_width += 0 if token.startswith("<") else 1
        elif token.startswith("&") or PLACEHOLDER.fullmatch(token):
            out.append(token)
            line_width += 1 if token.startswith("&") else 2
        else:
            out.append(ACCENTED.get(token, token))
            line_width += 1
        if i == last:
            extra_chars += 1  # the closing bracket
            close_line()
            out.append("]")
    return "".join(out)


# --- lupdate ------------------------------------------------------------------------------


def run_lupdate(lupdate, ts_paths, keep_obsolete, root=REPO):
    for path in ts_paths:
        language = LANGUAGES.get(os.path.basename(path), "en")
        command = [lupdate, "-silent", "-locations", "none", "-source-language", "en",
                   "-target-language", language]
        if not keep_obsolete:
            command.append("-no-obsolete")
        command += SOURCE_DIRS + ["-ts", path]
        subprocess.run(command, cwd=root, check=True)


def fill_pseudo(path, lconvert):
    tree = read_ts(path)
    count = plural_form_count(tree)
    for message in messages(tree):
        text = pseudo(message.source)
        message.set_forms([text] * count if message.numerus else [text], count)
    write_ts(tree, path, lconvert)


def shipped_ts(ts_dir):
    return sorted(os.path.join(ts_dir, name) for name in LANGUAGES
                  if os.path.exists(os.path.join(ts_dir, name)))


# --- commands -----------------------------------------------------------------------------


def command_update(args):
    paths = [os.path.join(TS_DIR, name) for name in LANGUAGES]
    run_lupdate(args.lupdate, paths, keep_obsolete=False)
    fill_pseudo(os.path.join(TS_DIR, PSEUDO_FILE), args.lconvert)
    left = 0
    for path in paths:
        unfinished = [m for m in messages(read_ts(path)) if m.kind]
        left += len(unfinished)
        print(f"{os.path.relpath(path, REPO)}: {len(unfinished)} to translate")
        for message in unfinished:
            print(f"  {message.describe()}")
    if left:
        print("Translate them with: scripts/translations.py todo FILE.ts OUT.json, fill in "
              "OUT.json, scripts/translations.py apply FILE.ts OUT.json")
    return 0


def command_todo(args):
    tree = read_ts(args.ts)
    todo = []
    for message in messages(tree):
        if not message.kind:
            continue
        entry = {"context": message.context, "source": message.source}
        if message.comment:
            entry["comment"] = message.comment
        forms = message.forms()
        guess = [form for form in forms if form]
        if message.numerus:
            entry["translation"] = forms if guess else [""] * plural_form_count(tree)
        else:
            entry["translation"] = forms[0] if guess else ""
        todo.append(entry)
    text = json.dumps(todo, ensure_ascii=False, indent=1) + "\n"
    if args.out:
        with open(args.out, "w", encoding="utf-8") as out:
            out.write(text)
    else:
        sys.stdout.write(text)
    print(f"{len(todo)} unfinished", file=sys.stderr)
    return 0


def command_apply(args):
    tree = read_ts(args.ts)
    count = plural_form_count(tree)
    by_key = {message.key: message for message in messages(tree)}
    with open(args.json, encoding="utf-8") as source:
        entries = json.load(source)
    problems = []
    for entry in entries:
        key = (entry["context"], entry["source"], entry.get("comment", ""))
        message = by_key.get(key)
        if message is None:
            problems.append(f"not in {args.ts}: {key[0]}: \"{key[1]}\"")
            continue
        translation = entry["translation"]
        forms = translation if isinstance(translation, list) else [translation]
        if not all(forms):
            problems.append(f"empty translation: {message.describe()}")
            continue
        try:
            message.set_forms(forms, count)
        except ValueError as error:
            problems.append(str(error))
    write_ts(tree, args.ts, args.lconvert)
    for problem in problems:
        print(problem, file=sys.stderr)
    print(f"{len(entries) - len(problems)} set, {len(problems)} refused", file=sys.stderr)
    return 1 if problems else 0


def accelerators(text):
    return len(re.findall(r"&[^&\s]", ENTITY.sub("", text.replace("&&", ""))))


def check_message(message, pseudo_file):
    """Problems of one shipped message."""
    problems = []
    if message.kind:
        what = {"unfinished": "unfinished", "vanished": "obsolete (no longer in the code)",
                "obsolete": "obsolete (no longer in the code)"}.get(message.kind, message.kind)
        return [f"{what}: {message.describe()}"]
    source_placeholders = sorted(PLACEHOLDER.findall(message.source))
    for form in message.forms():
        if not form:
            problems.append(f"empty translation: {message.describe()}")
        elif sorted(PLACEHOLDER.findall(form)) != source_placeholders:
            problems.append(f"placeholders {PLACEHOLDER.findall(form)} differ from the "
                            f"source's {PLACEHOLDER.findall(message.source)}: "
                            f"{message.describe()} -> \"{form}\"")
        elif accelerators(form) != accelerators(message.source):
            problems.append(f"the accelerator (&) differs from the source's: "
                            f"{message.describe()} -> \"{form}\"")
        elif pseudo_file and form != pseudo(message.source):
            problems.append(f"stale pseudo-locale text (run scripts/update-translations.sh): "
                            f"{message.describe()}")
    return problems


def command_check(args):
    paths = shipped_ts(args.ts_dir)
    problems = []
    reported = set()  # (file, key) of the shipped messages already named
    missing_files = [name for name in LANGUAGES
                     if not os.path.exists(os.path.join(args.ts_dir, name))]
    problems += [f"missing translation file: {name}" for name in missing_files]
    for path in paths:
        name = os.path.basename(path)
        for message in messages(read_ts(path)):
            found = check_message(message, name == PSEUDO_FILE)
            problems += [f"{name}: {problem}" for problem in found]
            if message.kind:
                reported.add((name, message.key))
    # The code's texts as lupdate finds them, merged into copies of the shipped files: a
    # text of the code that a file lacks arrives unfinished, an entry the code lost becomes
    # obsolete.
    with tempfile.TemporaryDirectory() as temp:
        copies = []
        for path in paths:
            copy = os.path.join(temp, os.path.basename(path))
            shutil.copyfile(path, copy)
            copies.append(copy)
        run_lupdate(args.lupdate, copies, keep_obsolete=True, root=args.source_root)
        for copy in copies:
            name = os.path.basename(copy)
            for message in messages(read_ts(copy)):
                if (name, message.key) in reported:
                    continue
                if message.kind == "unfinished":
                    problems.append(f"{name}: not translated: {message.describe()}")
                elif message.kind:
                    problems.append(f"{name}: obsolete (no longer in the code): "
                                    f"{message.describe()}")
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} translation problem(s); run scripts/update-translations.sh and "
              f"translate the new texts")
        return 1
    print(f"translations complete: {', '.join(os.path.basename(p) for p in paths)}")
    return 0


def command_pseudo(args):
    print(pseudo(args.text))
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    sub = parser.add_subparsers(dest="command", required=True)
    tools = argparse.ArgumentParser(add_help=False)
    tools.add_argument("--lupdate", default=shutil.which("lupdate") or "lupdate")
    tools.add_argument("--lconvert", default=shutil.which("lconvert") or "lconvert")
    sub.add_parser("update", parents=[tools]).set_defaults(run=command_update)
    todo = sub.add_parser("todo")
    todo.add_argument("ts")
    todo.add_argument("out", nargs="?")
    todo.set_defaults(run=command_todo)
    apply = sub.add_parser("apply", parents=[tools])
    apply.add_argument("ts")
    apply.add_argument("json")
    apply.set_defaults(run=command_apply)
    check = sub.add_parser("check", parents=[tools])
    check.add_argument("--ts-dir", default=TS_DIR)
    check.add_argument("--source-root", default=REPO,
                       help="the folder holding src/, host/ and platform/")
    check.set_defaults(run=command_check)
    pseudo_parser = sub.add_parser("pseudo")
    pseudo_parser.add_argument("text")
    pseudo_parser.set_defaults(run=command_pseudo)
    args = parser.parse_args()
    return args.run(args)


if __name__ == "__main__":
    sys.exit(main())
