"""A translation catalog (.ts) as translators leave it, for the tests that check
what the program shows in a language: the finished translation of each English
text, whatever context it is in."""
import os
import re
import xml.etree.ElementTree as ElementTree


class CatalogFile:
    """The catalog of a language in the catalog folder ("de" -> velmora-timer_de.ts);
    for "C", the template read as English: every text is its own translation."""

    def __init__(self, folder, language):
        self.english = language in ("", "C")
        name = "velmora-timer.ts" if self.english else "velmora-timer_%s.ts" % language
        self.translations = {}
        for message in ElementTree.parse(os.path.join(folder, name)).getroot().iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            # Unfinished, vanished and obsolete entries, and plural forms, are no translation.
            if (source is None or translation is None or translation.get("type")
                    or translation.find("numerusform") is not None or not translation.text):
                continue
            self.translations.setdefault(source, set()).add(translation.text)

    def translations_of(self, english):
        """The finished translations of the text (in every context that has one)."""
        return {english} if self.english else self.translations.get(english, set())

    def tr(self, english):
        """The one translation of the text; AssertionError when there is none or several."""
        found = self.translations_of(english)
        if len(found) != 1:
            raise AssertionError("the catalog has %s translation of %r%s" % (
                "no finished" if not found else "more than one", english,
                "" if not found else ": " + " | ".join(sorted(found))))
        return next(iter(found))


def pattern_of(text, *placeholders):
    """A pattern that matches the text with %1.. standing for the patterns given."""
    pattern = re.escape(text)
    for number, stand in enumerate(placeholders, start=1):
        pattern = pattern.replace(re.escape("%%%d" % number), "(?:%s)" % stand)
    return "^" + pattern + "$"
