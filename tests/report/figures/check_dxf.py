#!/usr/bin/python3
"""Reads DXF files written by the figure tests back with ezdxf.

usage: check_dxf.py FILE [--count TYPE=N]... [--text TEXT]... [FILE ...]

Each FILE is followed by its expectations: entity counts in model space and
texts (UTF-8) that must appear among its TEXT entities. A file must load,
be release 12 (AC1009) in code page ANSI_932 and pass ezdxf's audit without
errors. Exit status 0 when every file passes, 1 otherwise.
"""
import collections
import sys

import ezdxf


def check(path, counts, texts):
    problems = []
    try:
        doc = ezdxf.readfile(path)
    except Exception as error:  # any read failure is a finding
        return [f"{path}: cannot read: {error}"]
    if doc.dxfversion != "AC1009":
        problems.append(f"{path}: version {doc.dxfversion}")
    if doc.header.get("$DWGCODEPAGE") != "ANSI_932":
        problems.append(f"{path}: code page {doc.header.get('$DWGCODEPAGE')}")
    auditor = doc.audit()
    if auditor.has_errors:
        problems += [f"{path}: audit: {e.message}" for e in auditor.errors]
    found = collections.Counter(e.dxftype() for e in doc.modelspace())
    for kind, want in counts.items():
        if found[kind] != want:
            problems.append(f"{path}: {found[kind]} {kind}, expected {want}")
    written = [e.dxf.text for e in doc.modelspace().query("TEXT")]
    for text in texts:
        if text not in written:
            problems.append(f"{path}: no text {text!r} among {written}")
    return problems


def main(args):
    jobs = []
    i = 0
    while i < len(args):
        if args[i] == "--count":
            kind, _, number = args[i + 1].partition("=")
            jobs[-1][1][kind] = int(number)
            i += 2
        elif args[i] == "--text":
            jobs[-1][2].append(args[i + 1])
            i += 2
        else:
            jobs.append((args[i], {}, []))
            i += 1
    problems = []
    for path, counts, texts in jobs:
        problems += check(path, counts, texts)
    for p in problems:
        print(p)
    return 1 if problems or not jobs else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
