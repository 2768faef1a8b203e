# SPDX-License-Identifier: MIT
"""A card's description opened from its place tells what the card brings there first: from the
spread with the pointer, from In Words with the keyboard, read back through what a screen
reader reads. Then the window's Save as PDF...: one title in the file and at every page's head,
"Page 2 of 7" at the foot, and no words drawn over a card's picture."""

import os
import re
import subprocess
import sys
import tempfile

from desktop import pyatspi, run, wait_for

FILES = {"Pellora.ini": "[Main]\nName=Nell Vostra\nBirthday=3/17/1972\n"}
RANKS = {"Ace": "A", "Two": "2", "Three": "3", "Four": "4", "Five": "5", "Six": "6",
         "Seven": "7", "Eight": "8", "Nine": "9", "Ten": "10", "Jack": "J", "Queen": "Q",
         "King": "K"}


def short_name(title):
    """"The Four of Clubs: Direct Venus" gives "4C"; the Joker "JOK"."""
    card = title.split(":")[0]
    if "Joker" in card:
        return "JOK"
    rank, suit = re.match(r"The (\w+) of (\w+)", card).groups()
    return RANKS[rank] + suit[0]


def opening_words(desk, short, place, count=6):
    """The first words of a card's own text for a place, before any word filled in later."""
    with open(desk.path("InPlace", short + ".txt"), encoding="utf-8") as f:
        text = f.read()
    section = re.search(r"^\[%s\]\n(.*?)(?:\n\[|\Z)" % place, text, re.M | re.S).group(1)
    return " ".join(section.split("{")[0].split()[:count])


def description(desk):
    desk.wait_window("^Card Interpretation")
    node = desk.window_node("Card Interpretation")
    title = next((n.name for n in desk.nodes(node) if n.getRole() == pyatspi.ROLE_LABEL), "")
    memo = desk.find(node, pyatspi.ROLE_TEXT, name="Description")
    return title, " ".join(desk.text_of(memo).split()) if memo else ""


def close_description(desk):
    desk.key("Escape")
    desk.wait_gone("^Card Interpretation")


def boxes(pdf):
    """Each page's text boxes (with their words) and picture boxes, as poppler places them."""
    with tempfile.TemporaryDirectory() as out:
        subprocess.run(["pdftohtml", "-xml", "-q", "-zoom", "1", pdf,
                        os.path.join(out, "pages")], check=True)
        with open(os.path.join(out, "pages.xml"), encoding="utf-8") as f:
            xml = f.read()
    box = re.compile(r'<(image|text) top="([-\d.]+)" left="([-\d.]+)" width="([\d.]+)" '
                     r'height="([\d.]+)"[^>]*>(?:(.*?)</text>)?')
    pages = []
    for chunk in xml.split("<page ")[1:]:
        texts, pictures = [], []
        for kind, top, left, width, height, words in box.findall(chunk):
            r = (float(left), float(top), float(left) + float(width), float(top) + float(height))
            if kind == "image":
                pictures.append(r)
            else:
                texts.append((r, re.sub("<[^>]*>", "", words)))
        pages.append((texts, pictures))
    return pages


def overlaps(a, b):
    # A point of slack: a caption may touch the picture it stands under.
    return a[0] + 1 < b[2] and b[0] + 1 < a[2] and a[1] + 1 < b[3] and b[1] + 1 < a[3]


def test(desk, checks):
    desk.wait_window("^Pellora")
    desk.key("ctrl+r")
    desk.wait_window("^Whole Reading")
    reading = desk.window_node("Whole Reading")

    # The pointer on the spread's Venus card.
    tile = desk.find(reading, test=lambda n: "Venus" in n.name.split(":")[0].split(", ")
                     and ":" in n.name)
    checks.expect(tile is not None, "the spread has a card in the Venus place")
    if tile is not None:
        desk.click_node(tile)
        title, text = description(desk)
        short = short_name(title) if title.startswith("The ") else "?"
        checks.expect(title.endswith("Direct Venus"), "the title names the place: %r" % title)
        words = opening_words(desk, short, "Venus") if short != "?" else "?"
        checks.expect(text.startswith(words), "it opens with the card's Venus words: %r, not %r"
                      % (words, text[:60]))
        close_description(desk)

    # The keyboard in In Words: the first card's link, the Mercury period's.
    desk.key("alt+w")
    desk.wait_find("Whole Reading", name="The reading in words")
    title = ""
    for _ in range(4):
        since = len(desk.events)
        desk.key("Tab")
        desk.settle(0.3)
        if any("Mercury" in (e.name or "") for e in desk.heard(since)):
            break
    desk.key("Return")
    title, text = description(desk)
    checks.expect(title.endswith("Mercury period"), "the title names the period: %r" % title)
    if title.startswith("The "):
        words = opening_words(desk, short_name(title), "Mercury")
        checks.expect(text.startswith(words), "it opens with the card's Mercury words: %r, "
                      "not %r" % (words, text[:60]))
    close_description(desk)

    # Save as PDF, in the Documents folder.
    desk.key("alt+s")
    desk.wait_window("^Save Reading as PDF")
    desk.key("Return")
    desk.wait_gone("^Save Reading as PDF")
    pdf = os.path.join(desk.home, "Documents", "Reading for Nell Vostra.pdf")
    desk.wait_file(pdf)
    wait_for("the PDF whole", lambda: subprocess.run(["pdfinfo", pdf], capture_output=True)
             .returncode == 0, pump=desk.pump)
    info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True).stdout
    checks.expect(re.search(r"^Title: +The reading of Nell Vostra$", info, re.M) is not None,
                  "the file's title is the reading's")
    count = int(re.search(r"^Pages: +(\d+)", info, re.M).group(1))
    laid = boxes(pdf)
    checks.expect(len(laid) == count, "every page read back")
    for number, (texts, pictures) in enumerate(laid, 1):
        said = [words for _, words in texts]
        checks.expect("Page %d of %d" % (number, count) in said,
                      "page %d says \"Page %d of %d\"" % (number, number, count))
        checks.expect(any(w.startswith("The reading of Nell Vostra") for w in said),
                      "page %d is headed with the title" % number)
        over = [words for r, words in texts if any(overlaps(r, p) for p in pictures)]
        checks.expect(not over, "page %d: no words over a picture %r" % (number, over[:3]))


if __name__ == "__main__":
    sys.exit(run(test, files=FILES))
