#!/usr/bin/env python3
"""tools/check_includes.py on small trees: a circle between two modules, a
longer one through a header, and a chain without one."""
import os
import subprocess
import sys
import tempfile
import unittest

TOOL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools",
                    "check_includes.py")


def run_on(tree):
    """Writes `tree` ({path: text}) under a fresh root and runs the check on it."""
    with tempfile.TemporaryDirectory() as root:
        for path, text in tree.items():
            os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
            with open(os.path.join(root, path), "w") as f:
                f.write(text)
        done = subprocess.run([sys.executable, TOOL, root], capture_output=True, text=True)
        return done.returncode, done.stdout


class CheckIncludes(unittest.TestCase):
    def test_a_source_including_the_header_of_a_module_that_includes_it_back_fails(self):
        status, out = run_on({
            "prog/CMakeLists.txt": "",
            "prog/a.h": "", "prog/a.cpp": '#include "a.h"\n#include "b.h"\n',
            "prog/b.h": "", "prog/b.cpp": '#include "b.h"\n#include "a.h"\n',
        })
        self.assertEqual(status, 1)
        self.assertEqual(out, "prog: include cycle: a -> b -> a\n")

    def test_a_longer_circle_through_headers_fails(self):
        status, out = run_on({
            "prog/CMakeLists.txt": "",
            "prog/a.h": '#include "b.h"\n', "prog/b.h": '#include "c.h"\n',
            "prog/c.cpp": '#  include "a.h"\n',
        })
        self.assertEqual(status, 1)
        self.assertIn("a -> b -> c -> a", out)

    def test_a_chain_and_includes_of_other_folders_pass(self):
        status, out = run_on({
            "prog/CMakeLists.txt": "",
            "prog/a.h": "", "prog/a.cpp": '#include "a.h"\n',
            "prog/b.h": '#include "a.h"\n#include <vector>\n',
            "prog/main.cpp": '#include "b.h"\n#include "other.h"\n',
            # the same names in another folder, and a test folder, are not linked to prog
            "lib/CMakeLists.txt": "", "lib/a.h": '#include "main.h"\n',
            "tests/x.cpp": '#include "y.h"\n', "tests/y.h": '#include "x.h"\n',
        })
        self.assertEqual((status, out), (0, ""))


if __name__ == "__main__":
    unittest.main()
