#!/usr/bin/env python3
"""Every test ctest lists in the build folder BUILD has the one time limit
(ctest's TIMEOUT) that all tests share, LIMIT seconds, and the page PAGE
(the testing guide, docs/testing.md) names that limit: without one, a stuck test would hold the run until something else
ends it, without a word, and a test with a limit of its own would be judged
by another clock than the rest.

    every_test_limited.py BUILD LIMIT PAGE
"""
import json
import re
import subprocess
import sys


def limit_fault(test, limit):
    """What is wrong with the test's time limit, or None."""
    limits = [p["value"] for p in test.get("properties", []) if p["name"] == "TIMEOUT"]
    if not limits or float(limits[0]) <= 0:
        return f"{test['name']} has no time limit"
    if float(limits[0]) != limit:
        return (f"{test['name']} has a time limit of {float(limits[0]):g} s, "
                f"not the one for all, {limit:g} s")
    return None


def readme_fault(readme, limit):
    """What is wrong with the limit the page README names, or None."""
    with open(readme, encoding="utf-8") as text:
        named = re.search(r"one for all: (\d+) s", text.read())
    if not named:
        return f"{readme} does not name the limit (\"one for all: N s\")"
    if float(named.group(1)) != limit:
        return f"{readme} names a limit of {named.group(1)} s, not {limit:g} s"
    return None


def listed_tests(build):
    """The tests ctest lists in BUILD and None, or None and a line that says
    why the list could not be read."""
    what = f"ctest --show-only=json-v1 in {build}"
    try:
        listing = subprocess.run(
            ["ctest", "--test-dir", build, "--show-only=json-v1"],
            capture_output=True, text=True, check=False)
    except OSError as error:
        return None, f"{what} did not start: {error.strerror}"
    if listing.returncode != 0:
        # Its first line on standard error says why, or else its first on
        # standard output.
        said = next((line for line in (listing.stderr + listing.stdout).splitlines()
                     if line.strip()), None)
        how = (f"status {listing.returncode}" if listing.returncode > 0
               else f"signal {-listing.returncode}")
        return None, f"{what} failed ({how}): {said}" if said else f"{what} failed ({how}) silently"
    try:
        tests = json.loads(listing.stdout)["tests"]
    except (ValueError, KeyError, TypeError):
        tests = None
    if not isinstance(tests, list):
        said = next((line for line in listing.stdout.splitlines() if line.strip()), "nothing")
        return None, f"{what} printed no list of tests in JSON: {said}"
    return tests, None


def main():
    if len(sys.argv) != 4:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    build, limit, readme = sys.argv[1], float(sys.argv[2]), sys.argv[3]
    tests, unread = listed_tests(build)
    if unread:
        print(f"FAIL {unread}")
        return 1
    faults = [fault for fault in (limit_fault(test, limit) for test in tests) if fault]
    failures = faults + [fault for fault in [readme_fault(readme, limit)] if fault]
    if not tests:
        failures.append(f"ctest lists no tests in {build}")
    for failure in failures:
        print(f"FAIL {failure}")
    print(f"{len(tests)} tests, {len(faults)} without the one time limit of {limit:g} s")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
