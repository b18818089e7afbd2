# SPDX-License-Identifier: MIT
"""Runs the examples of the README's section "Use it from your program" as printed:
readme_examples.py README WORK_DIR ROOT WITH_PYTHON.

In that section a cpp, cmake or python block whose first line is a comment naming a file
("// main.cpp", "# CMakeLists.txt", "# example.py") is written to that file;
a console block's "$ " lines are run in order with bash, and the lines after a
command are its exact standard output; sh blocks (installing) are not run. Programs built by the examples must load
libdervolis from ROOT, not from elsewhere."""

import pathlib
import re
import subprocess
import sys

readme, work, root, with_python = sys.argv[1], pathlib.Path(sys.argv[2]), sys.argv[3], sys.argv[4] == "1"

text = pathlib.Path(readme).read_text(encoding="utf-8")
section = re.search(r"^## Use it from your program\n(.*?)(?=^## )", text, re.S | re.M)
if not section:
    sys.exit("FAILED: the README has no section \"Use it from your program\"")
blocks = re.findall(r"^```(\w+)\n(.*?)^```", section.group(1), re.S | re.M)

ran = {"cmake": 0, "pkg-config": 0, "python": 0}
for language, body in blocks:
    lines = body.splitlines()
    named = re.match(r"^(?://|#) ([\w.]+)$", lines[0]) if lines else None
    if language in ("sh", "text"):
        continue  # instructions for a system, not part of the examples
    if language != "console":
        if not named:
            sys.exit(f"FAILED: a {language} block names no file: {lines[:1]}")
        (work / named.group(1)).write_text(body, encoding="utf-8")
        continue
    commands = []
    for line in lines:
        if line.startswith("$ "):
            commands.append((line[2:], []))
        elif commands:
            commands[-1][1].append(line)
    for command, expected in commands:
        if "python3" in command and not with_python:
            continue
        result = subprocess.run(["bash", "-c", command], cwd=work, capture_output=True, text=True)
        if result.returncode != 0:
            sys.exit(f"FAILED: `{command}` exited with {result.returncode}:\n{result.stdout}{result.stderr}")
        if expected and result.stdout.splitlines() != expected:
            sys.exit(f"FAILED: `{command}` printed:\n{result.stdout}\ninstead of:\n" + "\n".join(expected))
        cmake_lists = work / "CMakeLists.txt"
        if "cmake --build" in command and cmake_lists.exists() and "find_package" in cmake_lists.read_text():
            ran["cmake"] += 1
        if "pkg-config" in command:
            ran["pkg-config"] += 1
        if command.startswith("python3"):
            ran["python"] += 1

# Both C++ programs were built and load the library from the packages' tree.
for program in ["build/example", "example"]:
    path = work / program
    if not path.exists():
        sys.exit(f"FAILED: the examples built no {program}")
    ldd = subprocess.run(["ldd", str(path)], capture_output=True, text=True).stdout
    if f"{root}/" not in next((l for l in ldd.splitlines() if "libdervolis.so.1" in l), ""):
        sys.exit(f"FAILED: {program} does not load libdervolis from {root}:\n{ldd}")
missing = [way for way in ["cmake", "pkg-config"] + (["python"] if with_python else []) if not ran[way]]
if missing:
    sys.exit(f"FAILED: the README shows no example for {', '.join(missing)}")
print(f"consumers: README examples ran: {ran['cmake']} CMake, {ran['pkg-config']} pkg-config, {ran['python']} Python")
