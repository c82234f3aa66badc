#!/usr/bin/env python3
"""Prints the include cycles between the product's source folders.

A folder depends on another when one of its files includes a header that lives there. Every
elementary cycle of that folder graph is printed once, with one include that makes each step, so
that an accidental dependency is easy to find. Exits with 1 when there is a cycle, 0 otherwise.

Usage: scripts/include-cycles.py [source root]   (default: the folder above this script)
"""
import os
import re
import sys

FOLDERS = ["app", "store", "analysis", "reports", "imaging", "pages"]
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    home = {}  # header base name -> folder
    files = []
    for folder in FOLDERS:
        path = os.path.join(root, folder)
        for name in sorted(os.listdir(path)):
            if name.endswith((".h", ".cpp")):
                files.append((folder, name))
                if name.endswith(".h"):
                    home[name] = folder

    edges = {f: {} for f in FOLDERS}  # folder -> {folder: example "file -> header"}
    for folder, name in files:
        with open(os.path.join(root, folder, name), encoding="utf-8") as source:
            for header in INCLUDE.findall(source.read()):
                target = home.get(os.path.basename(header))
                if target and target != folder:
                    edges[folder].setdefault(target, "%s/%s includes %s" % (folder, name, header))

    # Elementary cycles, each reported once, starting from its first folder in FOLDERS order.
    cycles = []

    def walk(start, node, path):
        for nxt in edges[node]:
            if nxt == start:
                cycles.append(path + [start])
            elif nxt not in path and FOLDERS.index(nxt) > FOLDERS.index(start):
                walk(start, nxt, path + [nxt])

    for start in FOLDERS:
        walk(start, start, [start])

    # Two folders that include each other first: that is where a layer is broken. Longer cycles
    # through three or more folders follow.
    cycles.sort(key=len)
    for cycle in cycles:
        print(" -> ".join(cycle))
        for a, b in zip(cycle, cycle[1:]):
            print("    " + edges[a][b])
    pairs = sum(1 for cycle in cycles if len(cycle) == 3)
    print("%d pair(s) of folders that include each other, %d include cycle(s) between folders in all"
          % (pairs, len(cycles)))
    return 1 if cycles else 0


if __name__ == "__main__":
    sys.exit(main())
