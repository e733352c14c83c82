#!/usr/bin/python3
"""Fails when two files of one unity-batched target define the same file-local name.

halvane_unity (cmake/HalvaneSources.cmake) puts a target's files into batches by
a hash of each path, so any two of them may meet in one batch once files come
and go; two that define the same file-local name would then stop compiling, or
worse, one would quietly use the other's. The build writes each target's
batched files to FOLDER/TARGET.txt; this reads every such list and the files.

A file-local name is one declared at namespace scope inside an anonymous
namespace, or with `static`, or a `const`/`constexpr` variable at namespace
scope (internal linkage); the name counts with the named namespaces around it.
Declarations are found by brace and statement structure after comments and
literals are blanked, which is what the sources here need; a name that two
files must keep goes to the target's SKIP list, and the files there compile alone.

Usage: scripts/unity-file-local-names.py SOURCE_DIR FOLDER
"""

import collections
import os
import re
import sys

LITERALS = re.compile(r'//[^\n]*|/\*.*?\*/|R"([^(]*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)
IDENT = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")
NAMESPACE = re.compile(r"(?:^|\s)(inline\s+)?namespace(\s+[A-Za-z_][\w:]*)?\s*$")
KEYWORDS = {"const", "constexpr", "static", "inline", "unsigned", "signed", "long", "short", "int", "double",
            "float", "char", "bool", "void", "auto", "struct", "class", "enum", "typename", "template", "extern",
            "volatile", "mutable", "thread_local", "noexcept", "override", "final", "std", "operator"}


def blank(text):
    """Comments and literals blanked (newlines kept); preprocessor lines dropped."""
    text = LITERALS.sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)) if m.group(0).startswith("/") else '""', text)
    return re.sub(r"^\s*#.*?(?<!\\)$", "", text, flags=re.M)


def declared_name(statement):
    """The name a namespace-scope declaration or definition introduces, or None."""
    s = " ".join(statement.split())
    s = re.sub(r"^template\s*<.*?>\s*", "", s)
    if not s or s.startswith(("using namespace", "static_assert", "friend", "namespace")):
        return None
    if s.startswith("using ") and "=" not in s:
        return None  # a using-declaration names what is declared elsewhere
    first = IDENT.match(s)
    if first and re.fullmatch(r"[A-Z][A-Z0-9_]*", first.group(0)) and "(" in s[:first.end() + 2]:
        return None  # a macro (TEST_F, Q_DECLARE_METATYPE)
    m = re.match(r"(?:enum\s+(?:class\s+|struct\s+)?|class\s+|struct\s+|union\s+)([A-Za-z_]\w*)", s)
    if m:
        return m.group(1)
    m = re.match(r"using\s+([A-Za-z_]\w*)\s*=", s)
    if m:
        return m.group(1)
    # A function: the name before the first parenthesis that comes before any
    # initialiser; a variable: the last name before its initialiser or bounds.
    paren, equal = s.find("("), s.find("=")
    if paren >= 0 and (equal < 0 or paren < equal):
        head = s[:paren].rstrip()
        if re.search(r"operator\s*\S*$", head):
            return None
        names = [n for n in IDENT.findall(head) if n not in KEYWORDS]
        return names[-1] if names else None
    head = re.split(r"[=\[{]", s, maxsplit=1)[0]
    names = [n for n in IDENT.findall(head) if n not in KEYWORDS]
    return names[-1] if names else None


def file_local_names(text):
    """The file-local names of a source, each with the named namespaces around it."""
    text = blank(text)
    names = set()
    stack = []  # per open brace: ("ns", name), ("anon", None) or ("other", None)
    start = 0
    for i, c in enumerate(text):
        if c not in "{};":
            continue
        statement = text[start:i]
        at_namespace_scope = all(kind != "other" for kind, _ in stack)
        if c == "{":
            m = NAMESPACE.search(statement)
            if m and at_namespace_scope:
                named = m.group(2)
                stack.append(("ns", named.strip()) if named else ("anon", None))
                start = i + 1
                continue
        if at_namespace_scope and c in "{;":
            anonymous = any(kind == "anon" for kind, _ in stack)
            words = set(IDENT.findall(statement))
            declarator = re.split(r"[=\[{]", statement, maxsplit=1)[0]
            local = anonymous or "static" in words or (
                ("const" in words or "constexpr" in words) and "extern" not in words and "inline" not in words
                and "(" not in declarator and not re.search(r"::\s*[A-Za-z_]\w*\s*$", declarator))
            if local and statement.strip():
                name = declared_name(statement)
                if name:
                    scope = "::".join(n for kind, n in stack if kind == "ns")
                    names.add(f"{scope}::{name}" if scope else name)
        if c == "{":
            stack.append(("other", None))
        elif c == "}":
            if stack:
                stack.pop()
        start = i + 1
    return names


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    source, folder = sys.argv[1], sys.argv[2]
    clashes = 0
    for listing in sorted(os.listdir(folder)):
        if not listing.endswith(".txt"):
            continue
        target = listing[:-4]
        with open(os.path.join(folder, listing), encoding="utf-8") as f:
            parts = [line.strip() for line in f if line.strip()]
        where = collections.defaultdict(list)
        for part in parts:
            with open(os.path.join(source, part), encoding="utf-8", errors="replace") as f:
                for name in file_local_names(f.read()):
                    where[name].append(part)
        for name, files in sorted(where.items()):
            if len(files) > 1:
                clashes += 1
                print(f"{target}: file-local {name} in {', '.join(files)}")
    if clashes:
        print(f"{clashes} file-local names shared by batched files: rename one, or list the file in SKIP")
        sys.exit(1)


if __name__ == "__main__":
    main()
