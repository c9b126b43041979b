#!/usr/bin/env python3
"""every_test_limited.py passes a list in which every test has the one time
limit and a page that names it, and fails, saying what is wrong, for each
way of missing them; where ctest fails or prints no list, it fails with one
line that says so. Each case has its own build folder holding what ctest
would print and its status, given by a stand-in `ctest` first on PATH.

    every_test_limited_test.py
"""
import json
import os
import subprocess
import sys
import tempfile

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "every_test_limited.py")
LIMIT = "2400"
NAMES_IT = "Every test has a time limit, and one for all: 2400 s (ctest's TIMEOUT).\n"

# The stand-in answers ctest --test-dir BUILD --show-only=json-v1 with the
# output, the error output and the status BUILD holds.
FAKE_CTEST = """#!/bin/sh
[ "$1" = --test-dir ] && [ "$3" = --show-only=json-v1 ] || exit 2
cat "$2/stdout"
cat "$2/stderr" >&2
exit "$(cat "$2/status")"
"""


def test(name, timeout=None):
    """One test as ctest lists it, with TIMEOUT when given."""
    properties = [{"name": "WORKING_DIRECTORY", "value": "/build/tests"}]
    if timeout is not None:
        properties.insert(0, {"name": "TIMEOUT", "value": timeout})
    return {"name": name, "command": ["/bin/true"], "properties": properties}


# What the case is, the tests listed, the page's text, how many of them
# the check must count without the one limit, and a line it must print as it
# fails (None where it passes).
CASES = [
    ("every test limited, the page naming the limit",
     [test("a", 2400.0), test("b", 2400)], NAMES_IT, 0, None),
    ("a test without a limit", [test("a", 2400.0), test("b")], NAMES_IT, 1,
     "FAIL b has no time limit"),
    ("a test with a limit of its own", [test("a", 60.0), test("b", 2400.0)], NAMES_IT, 1,
     "FAIL a has a time limit of 60 s, not the one for all, 2400 s"),
    ("a test with a limit of zero", [test("a", 0.0)], NAMES_IT, 1, "FAIL a has no time limit"),
    ("the page naming another limit", [test("a", 2400.0)],
     NAMES_IT.replace("2400", "1200"), 0, "names a limit of 1200 s, not 2400 s"),
    ("the page naming none", [test("a", 2400.0)], "Every test has a time limit.\n", 0,
     "does not name the limit"),
    ("no tests at all", [], NAMES_IT, 0, "FAIL ctest lists no tests in"),
]

# Where ctest gives no list: what the case is, what ctest prints on its
# output and its error output, its status, and the end of the one line the
# check must print.
UNREAD = [
    ("ctest failing", "", "CMake Error: no build here\nUsage: ctest [options]\n", 8,
     "failed (status 8): CMake Error: no build here"),
    ("ctest failing, saying why on its output", "Test project /b\nNo tests\n", "", 1,
     "failed (status 1): Test project /b"),
    ("ctest failing without a word", "", "", 1, "failed (status 1) silently"),
    ("ctest printing no JSON", "\nTest project /b\n  Test #1: a\n", "", 0,
     "printed no list of tests in JSON: Test project /b"),
    ("ctest printing JSON without tests", '{"kind": "ctestInfo"}', "", 0,
     'printed no list of tests in JSON: {"kind": "ctestInfo"}'),
]


def listing(tests):
    """The list of TESTS as ctest prints it."""
    return json.dumps({"kind": "ctestInfo", "version": {"major": 1, "minor": 0}, "tests": tests})


def run_case(folder, readme_text, stdout, stderr="", status=0):
    """The check's status and output, on a page of README_TEXT, with ctest
    printing STDOUT and STDERR and ending with STATUS, and the build folder."""
    build = os.path.join(folder, "build")
    os.makedirs(build)
    for name, text in (("stdout", stdout), ("stderr", stderr), ("status", str(status))):
        with open(os.path.join(build, name), "w", encoding="utf-8") as part:
            part.write(text)
    readme = os.path.join(folder, "README.md")
    with open(readme, "w", encoding="utf-8") as text:
        text.write(readme_text)
    bin_dir = os.path.join(folder, "bin")
    os.makedirs(bin_dir)
    ctest = os.path.join(bin_dir, "ctest")
    with open(ctest, "w", encoding="utf-8") as script:
        script.write(FAKE_CTEST)
    os.chmod(ctest, 0o755)
    env = dict(os.environ, PATH=bin_dir + os.pathsep + os.environ.get("PATH", ""))
    done = subprocess.run([sys.executable, CHECK, build, LIMIT, readme], env=env,
                          capture_output=True, text=True, check=False)
    return done.returncode, done.stdout + done.stderr, build


def main():
    failures = 0
    for what, tests, readme_text, without, says in CASES:
        with tempfile.TemporaryDirectory() as folder:
            status, output, _ = run_case(folder, readme_text, listing(tests))
        wrong = []
        if status != (0 if says is None else 1):
            wrong.append(f"status {status}")
        if says is not None and says not in output:
            wrong.append(f"no \"{says}\"")
        closing = f"{len(tests)} tests, {without} without the one time limit of {LIMIT} s"
        if closing not in output.splitlines():
            wrong.append(f"no \"{closing}\"")
        if wrong:
            failures += 1
            print(f"FAIL {what}: {', '.join(wrong)}; it said:\n{output}")
        else:
            print(f"ok   {what}")
    for what, stdout, stderr, ctest_status, says in UNREAD:
        with tempfile.TemporaryDirectory() as folder:
            status, output, build = run_case(folder, NAMES_IT, stdout, stderr, ctest_status)
        line = f"FAIL ctest --show-only=json-v1 in {build} {says}"
        if status != 1 or output.splitlines() != [line]:
            failures += 1
            print(f"FAIL {what}: status {status} (1 expected), and not only the line "
                  f"\"{line}\"; it said:\n{output}")
        else:
            print(f"ok   {what}")
    print(f"{len(CASES) + len(UNREAD) - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
