#!/usr/bin/python3
"""Lists product functions that only tests call, and those nobody calls.

A function is listed when its name occurs in the product sources only where
it is declared or defined; it is marked "tests" when it occurs in tests/ (or
bench/, fuzz/), "unused" when it occurs nowhere else. Comments do not count
as uses: a name mentioned in one is still listed. Names are
matched as whole identifiers. A member function whose name other code shares
(a `Grid()` of several screens) is looked for only where its class can be
used: the files that include, directly or through other headers, the file
that defines the class. A member is left out when its name is virtual or
overrides anywhere, when a string names it (Qt's slots by name), or when the
language calls it by itself (begin, end, size, ...): the list errs on the
short side. Qt slots that a .ui form connects by name (on_<object>_<signal>)
are left out.

Usage: scripts/test-only-functions.py [FOLDER...]   (default: every product folder)
       scripts/test-only-functions.py --check ROOT
Prints "file:line  Scope::name  tests|unused" per function, sorted, and the counts last.
With --check (the ctest entry) it looks at every product folder of the tree at ROOT and
exits 1 when a function nobody calls is among them.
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


# Comments, and the strings and character literals that could hide a comment
# marker, as the compiler sees them.
CODE_PARTS = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)


def code(text):
    """The text with its comments blanked; strings stay, since a string can name a slot."""
    return CODE_PARTS.sub(lambda m: " " if m.group(0).startswith("/") else m.group(0), text)


def words(paths):
    count = collections.Counter()
    for path in paths:
        count.update(WORD.findall(code(read(path))))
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
    """Each file with every file that includes it, directly or not, and itself; and each file with every file
    it includes, directly or not (a template there can call a member of a class the file defines)."""
    known = set(paths)
    direct = collections.defaultdict(set)
    included = collections.defaultdict(set)
    for path in paths:
        for name in INCLUDE.findall(texts[path]):
            for target in (os.path.normpath(name), os.path.normpath(os.path.join(os.path.dirname(path), name))):
                if target in known:
                    direct[target].add(path)
                    included[path].add(target)
                    break

    def closure(edges):
        reach = {}
        for path in paths:
            seen, todo = {path}, [path]
            while todo:
                for other in edges[todo.pop()]:
                    if other not in seen:
                        seen.add(other)
                        todo.append(other)
            reach[path] = seen
        return reach

    return closure(direct), closure(included)


def main():
    args = sys.argv[1:]
    check = len(args) == 2 and args[0] == "--check"
    if check:
        os.chdir(args[1])
        args = []
    else:
        os.chdir(subprocess.run(["git", "rev-parse", "--show-toplevel"], check=True, capture_output=True,
                                text=True).stdout.strip())
    wanted = args or PRODUCT
    product = sorted(sources(PRODUCT))
    texts = {path: read(path) for path in product}
    inFile = {path: collections.Counter(WORD.findall(code(text))) for path, text in texts.items()}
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
        # ctags takes the call in a static_assert for a declaration.
        if kind not in KINDS or text.lstrip().startswith("static_assert"):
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
    reach, includes = includers(product, texts)

    def left(name):
        return name.startswith(("on_", "operator", "~", "__anon"))

    def caller(name):
        return "tests" if inTests[name] > 0 else "unused"

    def wantedPath(path):
        return any(path == w or path.startswith(w.rstrip("/") + "/") for w in wanted)

    found = []
    for name, n in declared.items():
        if left(name) or inProduct[name] > n or name in IMPLICIT or name in virtual:
            continue
        path, line, scope = places[name][0]
        if wantedPath(path):
            found.append(f"{path}:{line}  {scope + '::' if scope else ''}{name}  {caller(name)}")
    for (cls, name), at in members.items():
        if left(name) or inProduct[name] <= declared[name] or name in IMPLICIT or name in virtual or name == cls:
            continue
        if cls not in classFiles or name in byString:
            continue
        users = set().union(*(reach[f] | includes[f] for f in classFiles[cls]))
        if sum(inFile[f][name] - declaredIn[name][f] for f in users) > 0:
            continue
        path, line = at[0]
        if wantedPath(path):
            found.append(f"{path}:{line}  {cls}::{name}  {caller(name)}")
    for entry in sorted(found):
        print(entry)
    unused = sum(entry.endswith("  unused") for entry in found)
    print(len(found) - unused, "functions only tests call,", unused, "functions nobody calls")
    if check and unused:
        print("Remove the functions nobody calls, or call them.")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
