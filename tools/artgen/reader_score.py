#!/usr/bin/env python3
"""Puts readers' answers to a reader's sample beside its key, page by page.

    tools/artgen/reader_score.py OUT/seed-N.key READER1/answers.tsv READER2/answers.tsv ...

Prints, for every page, the key's item and category and each reader's category and item, marking
"C!" where a reader's category is not exactly the key's, and ends with how many pages every reader
filed in the right category. Whether an item is named as a crew would name it is for a person to
judge from the sheet (blind-brief.md says how): no rule here can tell a cousin from a miss.
"""
import csv
import sys


def read_answers(path):
    """Page number (001 ...) -> (category, item) of one reader's tab-separated lines."""
    answers = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            fields = line.rstrip("\n").split("\t")
            if len(fields) >= 3 and fields[0].strip().isdigit():
                answers[f"{int(fields[0]):03d}"] = (fields[1].strip(), fields[2].strip())
    return answers


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__.split("\n\n")[1].strip())
    with open(sys.argv[1], encoding="utf-8", newline="") as f:
        key = {row["number"]: row for row in csv.DictReader(f, delimiter="\t")}
    readers = [read_answers(path) for path in sys.argv[2:]]
    right = 0
    for number, row in sorted(key.items()):
        print(f"{number}\t{row['item']}\t[{row['category']}]")
        all_right = True
        for answers in readers:
            category, item = answers.get(number, ("(no answer)", ""))
            same = category.lower() == row["category"].lower()
            all_right &= same
            print(f"\t{'  ' if same else 'C!'} {category} | {item}")
        right += all_right
    print(f"right category by every reader: {right}/{len(key)} = {100 * right / max(1, len(key)):.1f} %")


if __name__ == "__main__":
    main()
