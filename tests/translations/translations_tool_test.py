#!/usr/bin/env python3
"""scripts/translations.py: the pseudo-locale's form of a text, and the check on a small
source tree of its own with one fault at a time.

  translations_tool_test.py LUPDATE LCONVERT
"""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts")
sys.path.insert(0, SCRIPTS)
import translations  # noqa: E402

LUPDATE = "lupdate"
LCONVERT = "lconvert"

SOURCE = r"""
#include <QCoreApplication>
void Texts(int n) {
  QCoreApplication::translate("Ctx", "Hello");
  QCoreApplication::translate("Ctx", "%1 of %2");
  QCoreApplication::translate("Ctx", "&Save");
  QCoreApplication::translate("Ctx", "%n device(s)", nullptr, n);
}
"""

# The translations of a complete tree, per file; the pseudo-locale is made.
GOOD = {
    "vorlan_en.ts": {"Hello": "Hello", "%1 of %2": "%1 of %2", "&Save": "&Save",
                     "%n device(s)": ["%n device", "%n devices"]},
    "vorlan_de.ts": {"Hello": "Hallo", "%1 of %2": "%1 von %2", "&Save": "&Speichern",
                     "%n device(s)": ["%n Gerät", "%n Geräte"]},
}


def shown_length(text):
    """The characters a label shows: no tags, an entity or && as one, no accelerator mark."""
    shown = 0
    for token in translations.TOKEN.findall(text):
        shown += 0 if token.startswith("<") else 1
    return shown


class PseudoTest(unittest.TestCase):
    CASES = [
        "Save",
        "OK",
        "Work Mode is not match.Please entry to remote config",
        "&Save the configuration",
        "Delete %1 of %2 devices?",
        "%n stream ID(s) will be created",
        "First line of a longer message\nsecond line",
        "<html><body><p>Rich <b>text</b> here</p></body></html>",
        "Tom && Jerry &amp; %L1",
    ]

    def test_every_text_is_bracketed_longer_and_keeps_its_codes(self):
        for text in self.CASES:
            with self.subTest(text=text):
                result = translations.pseudo(text)
                plain = translations.TOKEN.sub(
                    lambda m: "" if m.group().startswith("<") else m.group(), result)
                self.assertTrue(plain.startswith("["), result)
                self.assertTrue(plain.endswith("]"), result)
                self.assertGreaterEqual(shown_length(result), shown_length(text) * 1.35,
                                        result)
                self.assertEqual(sorted(translations.PLACEHOLDER.findall(result)),
                                 sorted(translations.PLACEHOLDER.findall(text)))
                self.assertEqual(translations.accelerators(result),
                                 translations.accelerators(text))
                self.assertEqual(result.count("\n"), text.count("\n"))
                self.assertEqual([t for t in translations.TOKEN.findall(result)
                                  if t.startswith("<")],
                                 [t for t in translations.TOKEN.findall(text)
                                  if t.startswith("<")])

    def test_rich_text_still_starts_with_its_tag(self):
        self.assertTrue(translations.pseudo("<b>Bold</b> text").startswith("<b>["))

    def test_accelerator_keeps_its_letter(self):
        self.assertTrue(translations.pseudo("&Save").startswith("[&S"))

    def test_style_sheets_and_empty_texts_stay(self):
        for text in ["color: rgb(88, 166, 220);", "QLabel { color: red; }", ""]:
            self.assertEqual(translations.pseudo(text), text)


class CheckTest(unittest.TestCase):
    def setUp(self):
        self.temp = tempfile.TemporaryDirectory()
        self.root = self.temp.name
        for folder in translations.SOURCE_DIRS:
            os.makedirs(os.path.join(self.root, folder))
        with open(os.path.join(self.root, "src", "Texts.cpp"), "w") as out:
            out.write(SOURCE)
        self.ts_dir = os.path.join(self.root, "translations")
        os.makedirs(self.ts_dir)
        paths = [os.path.join(self.ts_dir, name) for name in translations.LANGUAGES]
        translations.run_lupdate(LUPDATE, paths, keep_obsolete=False, root=self.root)
        for name, texts in GOOD.items():
            self.edit(name, lambda message, texts=texts: self.translate(message, texts))
        translations.fill_pseudo(os.path.join(self.ts_dir, translations.PSEUDO_FILE),
                                 LCONVERT)

    def tearDown(self):
        self.temp.cleanup()

    @staticmethod
    def translate(message, texts):
        translation = texts[message.source]
        message.set_forms(translation if isinstance(translation, list) else [translation], 2)

    def edit(self, name, change):
        path = os.path.join(self.ts_dir, name)
        tree = translations.read_ts(path)
        for message in list(translations.messages(tree)):
            change(message)
        translations.write_ts(tree, path, LCONVERT)

    def check(self):
        result = subprocess.run(
            [sys.executable, os.path.join(SCRIPTS, "translations.py"), "check", "--lupdate",
             LUPDATE, "--lconvert", LCONVERT, "--ts-dir", self.ts_dir, "--source-root",
             self.root], capture_output=True, text=True)
        return result.returncode, result.stdout + result.stderr

    def assert_fails_naming(self, *words):
        code, output = self.check()
        self.assertEqual(code, 1, output)
        for word in words:
            self.assertIn(word, output)

    def test_complete_files_pass(self):
        code, output = self.check()
        self.assertEqual(code, 0, output)

    def test_a_text_of_the_code_missing_from_a_file(self):
        path = os.path.join(self.ts_dir, "vorlan_de.ts")
        tree = translations.read_ts(path)
        for context in tree.getroot().iter("context"):
            for element in context.findall("message"):
                if element.findtext("source") == "Hello":
                    context.remove(element)
        translations.write_ts(tree, path, LCONVERT)
        self.assert_fails_naming("vorlan_de.ts", "not translated", "\"Hello\"")

    def test_an_unfinished_translation(self):
        def unfinish(message):
            if message.source == "&Save":
                message.element.find("translation").set("type", "unfinished")
        self.edit("vorlan_en.ts", unfinish)
        self.assert_fails_naming("vorlan_en.ts", "unfinished", "\"&Save\"")

    def test_an_obsolete_entry(self):
        with open(os.path.join(self.root, "src", "Texts.cpp"), "w") as out:
            out.write(SOURCE.replace("\"Hello\"", "\"Hello again\""))
        code, output = self.check()
        self.assertEqual(code, 1, output)
        self.assertIn("obsolete (no longer in the code): Ctx: \"Hello\"", output)
        self.assertIn("not translated: Ctx: \"Hello again\"", output)

    def test_placeholders_that_differ_from_the_source(self):
        def wrong(message):
            if message.source == "%1 of %2":
                message.set_forms(["%1 von %1"], 2)
        self.edit("vorlan_de.ts", wrong)
        self.assert_fails_naming("placeholders", "\"%1 of %2\"")

    def test_a_plural_form_without_its_number(self):
        def wrong(message):
            if message.numerus:
                message.set_forms(["ein Gerät", "%n Geräte"], 2)
        self.edit("vorlan_de.ts", wrong)
        self.assert_fails_naming("placeholders", "device(s)")

    def test_a_lost_accelerator(self):
        def wrong(message):
            if message.source == "&Save":
                message.set_forms(["Speichern"], 2)
        self.edit("vorlan_de.ts", wrong)
        self.assert_fails_naming("accelerator", "\"&Save\"")

    def test_a_stale_pseudo_locale(self):
        def stale(message):
            if message.source == "Hello":
                message.set_forms(["[Hello]"], 2)
        self.edit("vorlan_pseudo.ts", stale)
        self.assert_fails_naming("stale pseudo-locale", "\"Hello\"")


if __name__ == "__main__":
    if len(sys.argv) >= 3:
        LUPDATE, LCONVERT = sys.argv[1], sys.argv[2]
        del sys.argv[1:3]
    unittest.main()
