#!/usr/bin/python3
"""Lists product functions that only tests call.

A function is listed when its name occurs in the product sources only where
it is declared or defined, and occurs in tests/ (or bench/, fuzz/). Names are
matched as whole identifiers. A member function whose name other code shares
(a `Grid()` of several screens) is looked for only where its class can be
used: the files that include, directly or through other headers, the file
that defines the class. A member is left out when its name is virtual or
overrides anywhere, when a string names it (Qt's slots by name), or when the
language calls it by itself (begin, end, size, ...): the list errs on the
short side. Qt slots that a .ui form connects by name (on_<object>_<signal>)
are left out.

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
CLASSES = {"class", "struct"}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
# Names the language or the standard library call without naming them.
IMPLICIT = {"begin", "end", "cbegin", "cend", "rbegin", "rend", "size", "data", "swap", "get", "main"}


def sources(folders):
    for folder in folders:
        for root, _, names in os.walk(folder):
            for name in names:
                if SOURCE.search(name):
                    yield os.path.join(root, name)


def read(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read()


def words(paths):
    count = collections.Counter()
    for path in paths:
        count.update(WORD.findall(read(path)))
    return count


def tags(paths):
    # ctags -x: name kind line file scope text.
    out = subprocess.run(["ctags", "-x", "--c++-kinds=+p", "--language-force=C++",
                          "--_xformat=%N\t%K\t%n\t%F\t%s\t%C", *paths],
                         check=True, capture_output=True, text=True).stdout
    for line in out.splitlines():
        fields = line.split("\t")
        if len(fields) >= 4:
            yield (fields[0], fields[1], fields[3], int(fields[2]), fields[4] if len(fields) > 4 else "",
                   fields[5] if len(fields) > 5 else "")


def includers(paths, texts):
    """Each file with every file that includes it, directly or not, and itself."""
    known = set(paths)
    direct = collections.defaultdict(set)
    for path in paths:
        for name in INCLUDE.findall(texts[path]):
            for target in (os.path.normpath(name), os.path.normpath(os.path.join(os.path.dirname(path), name))):
                if target in known:
                    direct[target].add(path)
                    break
    reach = {}
    for path in paths:
        seen, todo = {path}, [path]
        while todo:
            for user in direct[todo.pop()]:
                if user not in seen:
                    seen.add(user)
                    todo.append(user)
        reach[path] = seen
    return reach


def main():
    os.chdir(subprocess.run(["git", "rev-parse", "--show-toplevel"], check=True, capture_output=True,
                            text=True).stdout.strip())
    wanted = sys.argv[1:] or PRODUCT
    product = sorted(sources(PRODUCT))
    texts = {path: read(path) for path in product}
    inFile = {path: collections.Counter(WORD.findall(text)) for path, text in texts.items()}
    inProduct = collections.Counter()
    for count in inFile.values():
        inProduct.update(count)
    inTests = words(sources(TESTING))
    declared = collections.Counter()
    declaredIn = collections.defaultdict(collections.Counter)  # name: file: count
    places = collections.defaultdict(list)
    members = collections.defaultdict(list)  # (class, name): places
    classFiles = collections.defaultdict(set)
    virtual = set()
    for name, kind, path, line, scope, text in tags(product):
        if kind in CLASSES:
            classFiles[name].add(path)
        if kind not in KINDS:
            continue
        declared[name] += 1
        declaredIn[name][path] += 1
        places[name].append((path, line, scope))
        if scope:
            members[(scope.split("::")[-1], name)].append((path, line))
        if re.search(r"\b(virtual|override)\b", text):
            virtual.add(name)
    byString = set()
    for text in texts.values():
        byString.update(re.findall(r'"([A-Za-z_][A-Za-z0-9_]*)"', text))
        byString.update(re.findall(r"\b(?:SLOT|SIGNAL)\(\s*([A-Za-z_][A-Za-z0-9_]*)", text))
    reach = includers(product, texts)

    def left(name):
        return name.startswith("on_") or name.startswith("operator") or name.startswith("~") or inTests[name] == 0

    def wantedPath(path):
        return any(path == w or path.startswith(w.rstrip("/") + "/") for w in wanted)

    found = []
    for name, n in declared.items():
        if left(name) or inProduct[name] > n or name in IMPLICIT:
            continue
        path, line, scope = places[name][0]
        if wantedPath(path):
            found.append(f"{path}:{line}  {scope + '::' if scope else ''}{name}")
    for (cls, name), at in members.items():
        if left(name) or inProduct[name] <= declared[name] or name in IMPLICIT or name in virtual or name == cls:
            continue
        if cls not in classFiles or name in byString:
            continue
        users = set().union(*(reach[f] for f in classFiles[cls]))
        if sum(inFile[f][name] - declaredIn[name][f] for f in users) > 0:
            continue
        path, line = at[0]
        if wantedPath(path):
            found.append(f"{path}:{line}  {cls}::{name}")
    for entry in sorted(found):
        print(entry)
    print(len(found), "functions")


if __name__ == "__main__":
    main()
