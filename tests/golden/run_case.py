#!/usr/bin/env python3
"""Run one golden case of a program and compare its outputs byte for byte.

Usage: run_case.py --bin <dir of programs> <case dir>
       run_case.py --bin <dir of programs> --table <table file> <program>.<case>
A case is a directory (see README.md) or one row of a table of command-line
cases (tests/golden/command_line_cases.tsv): cases that read no file and no
standard input, such as usage texts and missing files.
Set UPDATE_GOLDEN=1 to write the actual outputs as the expected ones
(then read them by hand before committing).
"""
import argparse
import difflib
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

TABLE_COLUMNS = ("name", "status", "cmd", "stdout", "stderr")


def read(path, default=None):
    if not os.path.exists(path):
        return default
    with open(path, "rb") as f:
        return f.read()


def masked(data, patterns):
    for p in patterns:
        data = re.sub(p, b"<masked>", data)
    return data


def show_diff(what, expected, actual):
    exp = expected.decode("latin-1").splitlines(keepends=True)
    act = actual.decode("latin-1").splitlines(keepends=True)
    sys.stdout.write(f"--- {what} differs:\n")
    for line in difflib.unified_diff(exp, act, "expected", "actual"):
        sys.stdout.write(repr(line) + "\n")


# ---- table cells: bytes written with \\ \t \n \r and \xNN escapes


def escape(data):
    out = []
    for b in data:
        c = chr(b)
        if c == "\\":
            out.append("\\\\")
        elif c == "\t":
            out.append("\\t")
        elif c == "\n":
            out.append("\\n")
        elif c == "\r":
            out.append("\\r")
        elif 32 <= b < 127:
            out.append(c)
        else:
            out.append(f"\\x{b:02x}")
    return "".join(out)


def unescape(text):
    out = bytearray()
    k = 0
    while k < len(text):
        c = text[k]
        if c != "\\":
            out += c.encode("latin-1")
            k += 1
            continue
        code = text[k + 1]
        if code == "x":
            out.append(int(text[k + 2:k + 4], 16))
            k += 4
        else:
            out += {"\\": b"\\", "t": b"\t", "n": b"\n", "r": b"\r"}[code]
            k += 2
    return bytes(out)


def table_rows(path):
    """(line index, row as a dict) for every row of the table."""
    with open(path, encoding="ascii") as f:
        lines = f.read().split("\n")
    for index, line in enumerate(lines):
        if line and not line.startswith("#"):
            yield index, dict(zip(TABLE_COLUMNS, line.split("\t")))


# ---- cases


def case_of_directory(case):
    expdir = os.path.join(case, "expected")
    env = {}
    for line in read(os.path.join(case, "env"), b"").decode().splitlines():
        if "=" in line:
            key, value = line.split("=", 1)
            env[key] = value
    filesdir = os.path.join(expdir, "files")
    files = sorted(os.listdir(filesdir)) if os.path.isdir(filesdir) else []
    expected = {key: read(os.path.join(expdir, key), b"0\n" if key == "status" else b"")
                for key in ["stdout", "stderr", "status"] + ["files/" + n for n in files]}
    return {
        "cmd": read(os.path.join(case, "cmd")).decode(),
        "stdin": read(os.path.join(case, "stdin"), b""),
        "env": env,
        "patterns": [p.encode() for p in
                     read(os.path.join(case, "mask"), b"").decode().splitlines() if p],
        "indir": os.path.join(case, "in"),
        "files": files,
        "expected": expected,
    }


def case_of_row(row):
    return {
        "cmd": row["cmd"], "stdin": b"", "env": {}, "patterns": [], "indir": None, "files": [],
        "expected": {"stdout": unescape(row["stdout"]), "stderr": unescape(row["stderr"]),
                     "status": f"{row['status']}\n".encode()},
    }


def run(case, bindir):
    """The outputs of the case's command run in an empty working directory."""
    words = shlex.split(case["cmd"])
    words[0] = os.path.join(bindir, words[0])
    env = dict(os.environ)
    env.update(case["env"])
    work = tempfile.mkdtemp(prefix="golden-")
    try:
        if case["indir"] and os.path.isdir(case["indir"]):
            shutil.copytree(case["indir"], work, dirs_exist_ok=True)
        proc = subprocess.run(words, input=case["stdin"], capture_output=True, cwd=work,
                              env=env, timeout=120)
        actual = {"stdout": proc.stdout, "stderr": proc.stderr,
                  "status": f"{proc.returncode}\n".encode()}
        for name in case["files"]:
            actual["files/" + name] = read(os.path.join(work, name), b"<missing>")
        return actual
    finally:
        shutil.rmtree(work, ignore_errors=True)


def compare(case, actual):
    failed = False
    patterns = case["patterns"]
    for key, data in actual.items():
        exp = masked(case["expected"][key], patterns)
        if exp != masked(data, patterns):
            show_diff(key, exp, masked(data, patterns))
            failed = True
    return 1 if failed else 0


def update_directory(case_dir, actual):
    expdir = os.path.join(case_dir, "expected")
    os.makedirs(expdir, exist_ok=True)
    for key, data in actual.items():
        with open(os.path.join(expdir, key), "wb") as f:
            f.write(data)


def update_row(table, name, actual):
    with open(table, encoding="ascii") as f:
        lines = f.read().split("\n")
    for index, row in table_rows(table):
        if row["name"] == name:
            lines[index] = "\t".join([name, actual["status"].decode().strip(), row["cmd"],
                                      escape(actual["stdout"]), escape(actual["stderr"])])
    with open(table, "w", encoding="ascii") as f:
        f.write("\n".join(lines))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--bin", required=True)
    ap.add_argument("--table")
    ap.add_argument("case")
    args = ap.parse_args()
    bindir = os.path.abspath(args.bin)
    update = os.environ.get("UPDATE_GOLDEN") == "1"
    if args.table:
        rows = [row for _, row in table_rows(args.table) if row["name"] == args.case]
        if len(rows) != 1:
            sys.exit(f"{args.table}: no single row named {args.case}")
        case = case_of_row(rows[0])
    else:
        case = case_of_directory(os.path.abspath(args.case))
    actual = run(case, bindir)
    if update:
        if args.table:
            update_row(args.table, args.case, actual)
        else:
            update_directory(os.path.abspath(args.case), actual)
        print(f"updated {args.case}")
        return 0
    return compare(case, actual)


if __name__ == "__main__":
    sys.exit(main())
