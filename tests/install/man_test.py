"""The man pages of man/: one per program of the bin directory, rendered by
groff without a warning, an exit-status section each, and the options they
list (and, for the newer programs, their defaults) agree with the program's
own usage or help text and with the README's command-line table.

    man_test.py <bin dir> <man dir> <README.md>
"""
import os
import re
import shutil
import subprocess
import sys

# How each program shows its options. The eight programs whose texts stay as
# they are may leave options out of their usage (trevane's -s and -b): their
# page may name more; every other program's help names exactly the page's.
HELP_ARGS = {
    "trevane": [], "Dexolin": [], "pelcor_score": [], "pelcor_stat": [], "pelcor_restat": [],
    "pelcor_filter_bis": [], "tamsil_score": ["-h"], "qvx": ["-h"],
    "tamsil_train": ["-h"], "tamsil_curve": ["-h"], "tamsil_orf": ["-h"],
    "trevane_refine": ["-h"], "trevane_pipeline": ["--help"], "trevane_report": ["-h"],
}
FIXED_TEXTS = {"trevane", "Dexolin", "pelcor_score", "pelcor_stat", "pelcor_restat",
               "pelcor_filter_bis", "tamsil_score", "qvx"}
OPTION = re.compile(r"(?<![\w-])--?[A-Za-z][\w-]*")
# In a help text: the options an option list's line begins with ("-a",
# "--help, --version") and those of the usage's brackets ("[-m matrix]").
LISTED = re.compile(r"^\s*(--?[A-Za-z][\w-]*(?:,\s*--?[A-Za-z][\w-]*)*)", re.M)
BRACKETED = re.compile(r"\[(--?[A-Za-z][\w-]*)")


def page_sections(text):
    sections, name = {}, None
    for line in text.splitlines():
        if line.startswith(".SH "):
            name = line[4:].strip().strip('"')
            sections[name] = []
        elif name:
            sections[name].append(line)
    return sections


def page_options(sections):
    """Options named on the tag line of each .TP item of OPTIONS."""
    lines, found = sections.get("OPTIONS", []), set()
    for prev, line in zip(lines, lines[1:]):
        if prev.startswith(".TP"):
            found |= set(OPTION.findall(line.replace("\\-", "-")))
    return found


def help_text(program, bindir):
    run = subprocess.run([os.path.join(bindir, program)] + HELP_ARGS[program],
                         stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=60)
    return run.stdout + run.stderr


def help_options(text):
    listed = {o for group in LISTED.findall(text) for o in OPTION.findall(group)}
    return listed | set(BRACKETED.findall(text))


def readme_options(readme):
    """Options of each program's rows in the README's command-line table."""
    found = {}
    for line in open(readme, encoding="utf-8"):
        m = re.match(r"\| `(\w+) ([^`]*)`", line)
        if m:
            found.setdefault(m.group(1), set()).update(OPTION.findall(m.group(2)))
    return found


DEFAULT = re.compile(r"\(default:? ([^)]*)\)")


def defaults_by_option(blocks):
    """{option: its stated default} of (option line, text) blocks."""
    found = {}
    for head, text in blocks:
        m = DEFAULT.search(" ".join(text.split()))
        if m:
            for option in OPTION.findall(head):
                found[option] = m.group(1).replace("'", "").strip()
    return found


def help_blocks(text):
    """Each option line of a help text with its continuation lines."""
    blocks = []
    for line in text.splitlines():
        listed = LISTED.match(line)
        if listed:
            blocks.append([listed.group(1), line])
        elif blocks and line.startswith("   ") and line.strip():
            blocks[-1][1] += " " + line
        else:
            blocks.append(["", ""])
    return blocks


def page_blocks(sections):
    """Each .TP item of OPTIONS: its tag line and its text, macros removed."""
    blocks, lines = [], sections.get("OPTIONS", [])
    for i, line in enumerate(lines):
        if line.startswith(".TP") and i + 1 < len(lines):
            tag = lines[i + 1].replace("\\-", "-")
            body = []
            for rest in lines[i + 2:]:
                if rest.startswith(".TP"):
                    break
                body.append(re.sub(r"^\.[A-Z]+ ?", "", rest).replace("\\-", "-").replace('"', ""))
            blocks.append((tag, " ".join(body)))
    return blocks


def default_problems(program, help_text, sections):
    """Defaults the page states differently from the help."""
    in_help = defaults_by_option(help_blocks(help_text))
    on_page = defaults_by_option(page_blocks(sections))
    return [f"{program}: default of {o}: help '{in_help[o]}', page '{on_page.get(o)}'"
            for o in sorted(in_help) if on_page.get(o) != in_help[o]]


def render_warnings(page):
    run = subprocess.run(["groff", "-ww", "-man", "-Tutf8", page], capture_output=True, text=True)
    return run.stderr.strip() if run.returncode == 0 else f"status {run.returncode}: {run.stderr}"


def check_page(program, bindir, mandir, readme_opts):
    problems = []
    page = os.path.join(mandir, program + ".1")
    if not os.path.exists(page):
        return [f"{program}: no page {page}"]
    text = open(page, encoding="utf-8").read()
    sections = page_sections(text)
    if not text.startswith(f".TH {program.upper()} 1 "):
        problems.append(f"{program}: .TH does not name the program in section 1")
    if not any(l.startswith(".TP") for l in sections.get("EXIT STATUS", [])):
        problems.append(f"{program}: no exit status listed")
    warnings = render_warnings(page)
    if warnings:
        problems.append(f"{program}: groff: {warnings}")
    on_page = page_options(sections)
    text = help_text(program, bindir)
    in_help = help_options(text)
    if not in_help <= on_page:
        problems.append(f"{program}: help options missing from the page: {sorted(in_help - on_page)}")
    if program not in FIXED_TEXTS and on_page != in_help:
        problems.append(f"{program}: page options not in the help: {sorted(on_page - in_help)}")
    if program not in FIXED_TEXTS:
        problems += default_problems(program, text, sections)
    if not readme_opts.get(program, set()) <= on_page:
        problems.append(f"{program}: README options missing from the page: "
                        f"{sorted(readme_opts[program] - on_page)}")
    return problems


def main():
    bindir, mandir, readme = sys.argv[1:4]
    if shutil.which("groff") is None:
        print("groff not installed: skipped")
        return 77
    programs = sorted(p for p in os.listdir(bindir) if os.access(os.path.join(bindir, p), os.X_OK))
    problems = [f"{p}: a program this test does not know how to ask for its help"
                for p in programs if p not in HELP_ARGS]
    readme_opts = readme_options(readme)
    for program in programs:
        if program in HELP_ARGS:
            problems += check_page(program, bindir, mandir, readme_opts)
    for p in problems:
        print("FAIL:", p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
