#!/usr/bin/env python3
"""The report of the synthetic example opened in headless Chromium: the page
loads without a console error, shows one panel and one table row per locus of
frameshifts.tsv in the file's order, each panel's figure holds the six frame
curves and the locus' parts, and sorting the table by score orders its rows.
Exits 77 (skipped) when no Chromium is installed.
    browser_test.py <bin dir> <examples/data dir>
The page, its DOM and a screenshot are kept in ./report_browser/ (the test's
working directory) for a person to look at."""
import html.parser
import os
import shutil
import subprocess
import sys
import tempfile

BIN, DATA = sys.argv[1], sys.argv[2]
KEEP = os.path.abspath("report_browser")
SCORE_CELL = 17  # the table's first cell is the locus number, then frameshifts.tsv's columns
failures = []


def check(name, condition, detail=""):
    if not condition:
        failures.append("%s %s" % (name, detail))


def find_chromium():
    for name in (os.environ.get("CHROMIUM", ""), "chromium", "chromium-browser"):
        if name and shutil.which(name):
            return shutil.which(name)
    return None


def run(args, **kwargs):
    done = subprocess.run(args, stdout=subprocess.PIPE, stderr=subprocess.PIPE, universal_newlines=True, **kwargs)
    if done.returncode != 0:
        sys.exit("FAIL: %s: status %d\n%s" % (" ".join(args), done.returncode, done.stderr))
    return done


def chromium(browser, profile_root, url, *action):
    """Runs headless Chromium on url with a new profile; returns (stdout, console lines)."""
    profile = tempfile.mkdtemp(dir=profile_root)
    done = subprocess.run(
        [browser, "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
         "--disable-background-networking", "--disable-component-update", "--disable-sync",
         "--user-data-dir=" + profile, "--enable-logging=stderr", "--v=0", "--hide-scrollbars"] + list(action) + [url],
        stdout=subprocess.PIPE, stderr=subprocess.PIPE, universal_newlines=True, timeout=180)
    console = [line for line in done.stderr.splitlines() if ":CONSOLE" in line or "Uncaught" in line]
    return done.stdout, console


class PageParts(html.parser.HTMLParser):
    """The body's status, the panels (with their figure's curves and parts) and
    the loci table's rows (their cells' text), from a dumped DOM."""

    def __init__(self):
        super().__init__()
        self.status, self.errors = None, 0
        self.panels, self.rows = [], []
        self.panel = self.cell = None
        self.in_loci_table = self.in_table = False

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        classes = (a.get("class") or "").split()
        if tag == "body":
            self.status = a.get("data-status")
        elif "script-error" in classes:
            self.errors += 1
        elif tag == "article" and "panel" in classes:
            self.panel = {"id": a.get("id"), "title": "", "curves": 0, "drawn_curves": 0, "parts": 0, "in_h3": False}
            self.panels.append(self.panel)
        elif tag == "h3" and self.panel is not None:
            self.panel["in_h3"] = True
        elif tag == "path" and "curve" in classes and self.panel is not None:
            self.panel["curves"] += 1
            self.panel["drawn_curves"] += 1 if a.get("d", "").startswith("M") else 0
        elif "part" in classes and self.panel is not None:
            self.panel["parts"] += 1
        elif tag == "tbody" and self.in_loci_table:
            self.in_table = True
        elif tag == "table" and a.get("id") == "loci-table":
            self.in_loci_table = True
        elif tag == "tr" and self.in_table:
            self.rows.append([])
        elif tag == "td" and self.in_table:
            self.cell = ""

    def handle_endtag(self, tag):
        if tag == "article":
            self.panel = None
        elif tag == "h3" and self.panel is not None:
            self.panel["in_h3"] = False
        elif tag == "table":
            self.in_loci_table = self.in_table = False
        elif tag == "td" and self.cell is not None:
            self.rows[-1].append(self.cell)
            self.cell = None

    def handle_data(self, data):
        if self.cell is not None:
            self.cell += data
        if self.panel is not None and self.panel["in_h3"]:
            self.panel["title"] += data


def parse(dom):
    page = PageParts()
    page.feed(dom)
    return page


def read_loci(path):
    with open(path) as f:
        lines = f.read().splitlines()
    return [line.split("\t") for line in lines[1:] if line]


def check_page(page, loci, console):
    check("no console message", console == [], "\n".join(console))
    check("script ran", page.status == "ready" and page.errors == 0, "status %s" % page.status)
    check("a panel per locus", len(page.panels) == len(loci), "%d panels, %d loci" % (len(page.panels), len(loci)))
    check("a row per locus", len(page.rows) == len(loci), "%d rows, %d loci" % (len(page.rows), len(loci)))
    for number, (panel, locus) in enumerate(zip(page.panels, loci), 1):
        name = "panel %d" % number
        check(name + " in file order", panel["id"] == "p%d" % number and "{:,}".format(int(locus[2])) in panel["title"],
              panel["title"])
        check(name + " six curves", panel["curves"] == 6 and panel["drawn_curves"] == 6, str(panel))
        parts = sum(1 for label in (locus[6], locus[10]) if label != "NULL")
        check(name + " parts", panel["parts"] == parts, "%d drawn, %d in the row" % (panel["parts"], parts))


def check_sorted(page, descending):
    scores = [float(row[SCORE_CELL]) for row in page.rows]
    check("sorted by score" + (" descending" if descending else ""),
          scores == sorted(scores, reverse=descending), str(scores))
    return scores


def main():
    browser = find_chromium()
    if browser is None:
        print("SKIP: no chromium on this machine")
        return 77
    os.makedirs(KEEP, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "run")
        run([os.path.join(BIN, "trevane_pipeline"), "--matrix", os.path.join(DATA, "Matrix"),
             os.path.join(DATA, "genome.fasta"), out])
        run([os.path.join(BIN, "trevane_report"), "--version-text", "browser test", out])
        loci = read_loci(os.path.join(out, "frameshifts.tsv"))
        check("the example has loci", len(loci) > 1, str(len(loci)))
        report = os.path.join(KEEP, "report.html")
        shutil.copyfile(os.path.join(out, "report.html"), report)
        url = "file://" + report
        dom, console = chromium(browser, tmp, url + "?all&sort=-score", "--dump-dom")
        with open(os.path.join(KEEP, "dom.html"), "w") as f:
            f.write(dom)
        page = parse(dom)
        check_page(page, loci, console)
        descending = check_sorted(page, True)
        file_order = [float(locus[16]) for locus in loci]
        check("sorting changed the file's order", descending != file_order)
        ascending, console = chromium(browser, tmp, url + "?all&sort=score", "--dump-dom")
        check("no console message (ascending)", console == [], "\n".join(console))
        check_sorted(parse(ascending), False)
        shot = os.path.join(KEEP, "page.png")
        chromium(browser, tmp, url, "--window-size=1280,2400", "--screenshot=" + shot)
        with open(shot, "rb") as f:
            check("screenshot", f.read(8) == b"\x89PNG\r\n\x1a\n" and os.path.getsize(shot) > 20000,
                  str(os.path.getsize(shot)))
    for failure in failures:
        print("FAIL:", failure)
    print("kept in %s: report.html, dom.html, page.png" % KEEP)
    return 1 if failures else 0


sys.exit(main())
