#!/usr/bin/env python3
"""Fails when the modules of a program folder include each other in a circle.

A module is a header and its source file (X.h and X.cpp); it depends on every
module of the same folder whose header one of its files includes with
#include "...". A program folder is a top-level folder with a CMakeLists.txt
and C++ sources, other than tests/, bench/ and examples/.

    tools/check_includes.py [root]        (default: the folder above tools/)

Prints every cycle found, one line each, and exits 1 if there is one; 0 otherwise.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")
NOT_PROGRAM_FOLDERS = {"tests", "bench", "examples", "tools", "docs"}


def program_folders(root):
    for name in sorted(os.listdir(root)):
        path = os.path.join(root, name)
        if name.startswith(".") or name in NOT_PROGRAM_FOLDERS or not os.path.isdir(path):
            continue
        if not os.path.isfile(os.path.join(path, "CMakeLists.txt")):
            continue
        if any(f.endswith(SOURCE_SUFFIXES) for f in os.listdir(path)):
            yield path


def module_graph(folder):
    """Module name -> set of modules of the same folder it includes."""
    files = [f for f in sorted(os.listdir(folder)) if f.endswith(SOURCE_SUFFIXES)]
    modules = {os.path.splitext(f)[0] for f in files}
    graph = {m: set() for m in modules}
    for f in files:
        with open(os.path.join(folder, f), encoding="utf-8", errors="replace") as text:
            included = INCLUDE.findall(text.read())
        module = os.path.splitext(f)[0]
        for name in included:
            target = os.path.splitext(os.path.basename(name))[0]
            if target in modules and target != module and "/" not in name:
                graph[module].add(target)
    return graph


def find_cycles(graph):
    """One cycle (as a list of modules, first repeated last) per strongly
    connected group of modules that has one."""
    index, low, on_stack, stack, groups = {}, {}, set(), [], []

    def visit(start):
        # Iterative Tarjan: (node, iterator over its successors).
        work = [(start, iter(sorted(graph[start])))]
        index[start] = low[start] = len(index)
        stack.append(start)
        on_stack.add(start)
        while work:
            node, successors = work[-1]
            advanced = False
            for nxt in successors:
                if nxt not in index:
                    index[nxt] = low[nxt] = len(index)
                    stack.append(nxt)
                    on_stack.add(nxt)
                    work.append((nxt, iter(sorted(graph[nxt]))))
                    advanced = True
                    break
                if nxt in on_stack:
                    low[node] = min(low[node], index[nxt])
            if advanced:
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                group = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    group.append(member)
                    if member == node:
                        break
                if len(group) > 1:
                    groups.append(set(group))

    for node in sorted(graph):
        if node not in index:
            visit(node)
    return [cycle_within(graph, group) for group in groups]


def cycle_within(graph, group):
    """A path from the group's first module back to itself inside the group."""
    start = min(group)
    parents = {start: None}
    queue = [start]
    while queue:
        node = queue.pop(0)
        for nxt in sorted(graph[node] & group):
            if nxt == start:
                path = [node]
                while parents[path[-1]] is not None:
                    path.append(parents[path[-1]])
                return list(reversed(path)) + [start]
            if nxt not in parents:
                parents[nxt] = node
                queue.append(nxt)
    return [start, start]


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    failed = False
    for folder in program_folders(root):
        for cycle in find_cycles(module_graph(folder)):
            print(f"{os.path.basename(folder)}: include cycle: {' -> '.join(cycle)}")
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
