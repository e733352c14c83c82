#!/usr/bin/python3
"""Lists product functions that only tests call.

A function is listed when its name occurs in the product sources only where
it is declared or defined, and occurs in tests/ (or bench/, fuzz/). Names are
matched as whole identifiers, so a name shared with another function that the
product does call is not listed: the list errs on the short side. Qt slots
that a .ui form connects by name (on_<object>_<signal>) are left out.

Usage: scripts/test-only-functions.py [FOLDER...]   (default: every product folder)
Prints "file:line  Scope::name" per function, sorted, and the count last.
"""

import collections
import os
import re
import subprocess
import sys

PRODUCT = ["app", "content", "data", "engine", "input", "platform", "print", "report", "tools", "ui", "viewer"]
TESTING = ["tests", "bench", "fuzz"]
SOURCE = re.compile(r"\.(h|hpp|cpp|cc)$")
WORD = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")
KINDS = {"function", "prototype"}


def sources(folders):
    for folder in folders:
        for root, _, names in os.walk(folder):
            for name in names:
                if SOURCE.search(name):
                    yield os.path.join(root, name)


def words(paths):
    count = collections.Counter()
    for path in paths:
        with open(path, encoding="utf-8", errors="replace") as f:
            count.update(WORD.findall(f.read()))
    return count


def tags(paths):
    # ctags -x: name kind line file text; with scope when asked for.
    out = subprocess.run(["ctags", "-x", "--c++-kinds=+p", "--language-force=C++", "--_xformat=%N\t%K\t%n\t%F\t%s",
                          *paths], check=True, capture_output=True, text=True).stdout
    for line in out.splitlines():
        fields = line.split("\t")
        if len(fields) >= 4 and fields[1] in KINDS:
            yield fields[0], fields[3], int(fields[2]), fields[4] if len(fields) > 4 else ""


def main():
    os.chdir(subprocess.run(["git", "rev-parse", "--show-toplevel"], check=True, capture_output=True,
                            text=True).stdout.strip())
    wanted = sys.argv[1:] or PRODUCT
    product = sorted(sources(PRODUCT))
    inProduct = words(product)
    inTests = words(sources(TESTING))
    declared = collections.Counter()
    places = collections.defaultdict(list)
    for name, path, line, scope in tags(product):
        declared[name] += 1
        places[name].append((path, line, scope))
    found = []
    for name, n in declared.items():
        if name.startswith("on_") or name.startswith("operator") or name.startswith("~"):
            continue
        if inProduct[name] > n or inTests[name] == 0:
            continue
        if name in ("main",):
            continue
        path, line, scope = places[name][0]
        if not any(path == w or path.startswith(w.rstrip("/") + "/") for w in wanted):
            continue
        found.append(f"{path}:{line}  {scope + '::' if scope else ''}{name}")
    for entry in sorted(found):
        print(entry)
    print(len(found), "functions")


if __name__ == "__main__":
    main()
