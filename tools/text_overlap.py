#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Measures the card-in-place texts of content/InPlace/ as a reader would notice them.

Usage: tools/text_overlap.py [CONTENT_FOLDER] [--card SHORT ...]

Prints, and exits 1 on, any of: a card file missing a place or holding an unknown one, a text
outside 35..90 words (a period's past-tense line: 10..35), a sentence shared by two texts (of one card, or of one place across
cards), two texts of one card sharing more than 5% of their 5-word sequences, a word hunspell
(en_US) does not know. With --card only those cards' files are held to it, but every file is
read for the sentences shared across cards. Without --card the other texts a reading is made of
(BCards/, basic/, Places/, Pairs/ with Pairs/InTheirs/, DayPlanets.txt) are spell-checked too.
"""

import os
import re
import subprocess
import sys
from itertools import combinations

PERIODS = ["Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune"]
# A period already over is told in a sentence or two, in the past tense.
PLACES = ["LongRange"] + PERIODS + ["Pluto", "Result", "Environment", "Displaced", "Day"] + [
    p + "-past" for p in PERIODS]
RANKS = ["A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"]
CARDS = [r + s for s in "HCDS" for r in RANKS] + ["JOK"]
LOW, HIGH, SHARED = 35, 90, 0.05
# Words of our own that no dictionary knows.
OWN_WORDS = {"significator", "Pellora"}
PAST_LOW, PAST_HIGH = 10, 35


def read_card(path):
    places, current, lines = {}, None, []
    with open(path, encoding="utf-8") as f:
        for raw in f:
            line = raw.rstrip("\n")
            head = re.fullmatch(r"\[([\w-]+)\]\s*", line)
            if head:
                if current:
                    places[current] = " ".join(lines).strip()
                current, lines = head.group(1), []
            elif current and not line.startswith("#"):
                lines.append(line.strip())
    if current:
        places[current] = " ".join(lines).strip()
    return places


def words(text):
    return re.findall(r"[A-Za-z0-9{}']+(?:-[A-Za-z0-9']+)*", text)


def sentences(text):
    return [s.strip().lower() for s in re.split(r"(?<=[.!?])\s+", text) if len(words(s)) >= 4]


def grams(text, n=5):
    w = [x.lower() for x in words(text)]
    return {tuple(w[i:i + n]) for i in range(len(w) - n + 1)}


def main():
    args = sys.argv[1:]
    only = set()
    if "--card" in args:
        at = args.index("--card")
        only = set(args[at + 1:])
        args = args[:at]
    content = args[0] if args else os.path.join(os.path.dirname(__file__), "..", "content")
    folder = os.path.join(content, "InPlace")
    faults = []
    texts = {}
    for card in CARDS:
        path = os.path.join(folder, card + ".txt")
        if os.path.exists(path):
            texts[card] = read_card(path)
        elif not only or card in only:
            faults.append(f"{card}: no file")
    held = [c for c in texts if not only or c in only]
    for card in held:
        places = texts[card]
        for place in PLACES:
            if place not in places or not places[place]:
                faults.append(f"{card} [{place}]: missing")
        for place, text in places.items():
            if place not in PLACES:
                faults.append(f"{card} [{place}]: not a place")
            n = len(words(text))
            low, high = (PAST_LOW, PAST_HIGH) if place.endswith("-past") else (LOW, HIGH)
            if not low <= n <= high:
                faults.append(f"{card} [{place}]: {n} words")
        for (p1, t1), (p2, t2) in combinations(places.items(), 2):
            common = set(sentences(t1)) & set(sentences(t2))
            for s in common:
                faults.append(f"{card} [{p1}] and [{p2}] share: {s}")
            g1, g2 = grams(t1), grams(t2)
            if g1 and g2:
                share = len(g1 & g2) / min(len(g1), len(g2))
                if share > SHARED:
                    faults.append(f"{card} [{p1}] and [{p2}] share {share:.0%} of 5-word sequences")
    for place in PLACES:
        seen = {}
        for card, places in texts.items():
            for s in sentences(places.get(place, "")):
                if s in seen and seen[s] != card and (card in held or seen[s] in held):
                    faults.append(f"[{place}] {seen[s]} and {card} share: {s}")
                seen.setdefault(s, card)
    allwords = "\n".join(t for c in held for t in texts[c].values())
    if not only:
        for sub in ("BCards", "basic", "Places", "Pairs", os.path.join("Pairs", "InTheirs")):
            for name in sorted(os.listdir(os.path.join(content, sub))):
                if name.endswith(".txt") and name != "Words.txt":
                    with open(os.path.join(content, sub, name), encoding="utf-8") as f:
                        allwords += "\n" + f.read()
        with open(os.path.join(content, "DayPlanets.txt"), encoding="utf-8") as f:
            allwords += "\n" + "\n".join(l for l in f if not l.startswith(("#", "[")))
    allwords = re.sub(r"\{[^}]*\}", " ", allwords)
    allwords = "\n".join(l for l in allwords.split("\n") if not l.startswith(("#", "[")))
    try:
        spell = subprocess.run(["hunspell", "-d", "en_US", "-l"], input=allwords,
                               capture_output=True, text=True, check=True)
        unknown = sorted(set(spell.stdout.split()) - OWN_WORDS)
        if unknown:
            faults.append("hunspell does not know: " + " ".join(unknown))
    except (OSError, subprocess.CalledProcessError) as error:
        faults.append(f"hunspell could not run: {error}")
    total = sum(len(words(t)) for c in held for t in texts[c].values())
    for fault in faults:
        print(fault)
    print(f"{len(held)} cards, {total} words, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
