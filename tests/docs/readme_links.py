#!/usr/bin/env python3
"""Every link between the README and the pages beside it leads somewhere: to a
file of the tree and, where it names one, to a heading of that page. Run from
the source tree's root; fails naming the page, the line and the link.

    readme_links.py [PAGE ...]    (README.md, docs/*.md and bench/README.md)
"""
import glob
import os
import re
import sys

LINK = re.compile(r"\[[^\]]*\]\(([^)\s]+)\)")
FENCE = re.compile(r"^\s*```")


def anchor(heading):
    """The anchor a Markdown renderer gives a heading: lower case, the marks
    but '-' and '_' dropped, blanks made '-'."""
    text = re.sub(r"[`*]", "", heading.strip().lower())
    text = re.sub(r"[^\w\- ]", "", text)
    return text.replace(" ", "-")


def anchors(page):
    """The anchors of PAGE's headings, a repeated one numbered as renderers do."""
    found, seen, fenced = set(), {}, False
    with open(page, encoding="utf-8") as text:
        for line in text:
            if FENCE.match(line):
                fenced = not fenced
            elif not fenced and line.startswith("#"):
                name = anchor(line.lstrip("#"))
                count = seen.get(name, 0)
                seen[name] = count + 1
                found.add(name if count == 0 else f"{name}-{count}")
    return found


def faults(page):
    """What is wrong with each link of PAGE, one line each."""
    lines, fenced = [], False
    with open(page, encoding="utf-8") as text:
        for number, line in enumerate(text, 1):
            if FENCE.match(line):
                fenced = not fenced
                continue
            if fenced:
                continue
            for target in LINK.findall(line):
                if re.match(r"[a-z]+:", target):
                    continue  # a web address: not checked here
                path, _, name = target.partition("#")
                where = os.path.normpath(os.path.join(os.path.dirname(page), path)) if path else page
                if not os.path.exists(where):
                    lines.append(f"{page}:{number}: {target} leads to no file")
                elif name and where.endswith(".md") and name not in anchors(where):
                    lines.append(f"{page}:{number}: {target}: {where} has no heading #{name}")
    return lines


def main():
    pages = sys.argv[1:] or ["README.md"] + sorted(glob.glob("docs/*.md")) + ["bench/README.md"]
    failures = [line for page in pages for line in faults(page)]
    for line in failures:
        print(f"FAIL {line}")
    print(f"{len(pages)} pages, {len(failures)} links leading nowhere")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
