#!/usr/bin/env python3
"""--help and --version answer on standard output and exit 0, and an unknown
option or a start value that is no number says so on standard error and
exits 2, all without a display; with no display to open the window on, one
line says so and the exit status is 1 (so start values that were taken get
that far). The manual page lists the options --help lists, in the same
words.

    command_line_test.py PATH/TO/Ladder VERSION PATH/TO/Ladder.1
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
from po import translation  # noqa: E402


def run(program, *args, **language):
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL",
                        "LC_MESSAGES", "LANG")}
    env.update(language)
    return subprocess.run([program, *args], env=env, capture_output=True, text=True, timeout=20)


def man_page_options(path):
    """The manual page's options as "written: text", from its .TP paragraphs."""
    lines = open(path, encoding="utf-8").read().replace("\\-", "-").splitlines()
    return [f"{lines[i + 1][3:]}: {lines[i + 2]}" for i, line in enumerate(lines)
            if line == ".TP" and lines[i + 1].startswith(".B ") and "--" in lines[i + 1]]


def check_man_page(program, path):
    """Every option of --help is in the manual page, in the same words, and no other."""
    options = man_page_options(path)
    help_text = " ".join(run(program, "--help", LANG="C.UTF-8").stdout.split())
    listed = help_text[help_text.index("Options:") + len("Options:"):]
    if not options or " ".join(" ".join(o.split(": ", 1)) for o in options) not in listed:
        sys.exit(f"FAIL: the manual page's options {options} are not --help's: {listed!r}")


def main():
    program, version = sys.argv[1], sys.argv[2]
    check_man_page(program, sys.argv[3])
    cases = [
        (["--help"], 0, "Usage: Ladder [--help] [--version]", "stdout"),
        (["-h"], 0, "--version", "stdout"),
        (["--version"], 0, f"Ladder {version}\n", "stdout"),
        (["-style", "Fusion", "--version"], 0, f"Ladder {version}\n", "stdout"),
        (["--bogus"], 2, "Unknown option 'bogus'", "stderr"),
        (["extra"], 2, "unexpected argument 'extra'", "stderr"),
        ([], 1, "Ladder: no display could be opened (DISPLAY is not set)", "stderr"),
    ]
    no_display = "Ladder: no display could be opened"
    for option in ("--source V", "--r1 R", "--rl R", "Start with these resistances"):
        cases.append((["--help"], 0, option, "stdout"))
    # Start values: "." in every regional format, also the user's own separator.
    for env, args, code, text in [
        ({}, ["--source", "12", "--r1", "47", "--rl", "2.2"], 1, no_display),
        ({"LC_ALL": "de_DE.UTF-8"}, ["--lang", "en", "--r2", "4,7"], 1, no_display),
        ({"LC_ALL": "de_DE.UTF-8"}, ["--lang", "en", "--r2", "4.7"], 1, no_display),
        ({}, ["--r1", "abc"], 2, "Ladder: --r1: 'abc' is not a number\n"),
        ({"LANG": "C.UTF-8"}, ["--r2", "4,7"], 2, "Ladder: --r2: '4,7' is not a number\n"),
        ({}, ["--source", "12", "--rl", ""], 2, "Ladder: --rl: '' is not a number\n"),
    ]:
        result = run(program, *args, **env)
        if result.returncode != code or not result.stderr.startswith(text) or \
                result.stderr.count("\n") != 1:
            sys.exit(f"FAIL: Ladder {' '.join(args)} with {env}: exit {result.returncode}, "
                     f"stderr {result.stderr!r}, expected {code} and {text!r} alone")
    for args, code, text, stream in cases:
        result = run(program, *args)
        said = result.stdout if stream == "stdout" else result.stderr
        if result.returncode != code or text not in said:
            sys.exit(f"FAIL: Ladder {' '.join(args)}: exit {result.returncode}, "
                     f"stdout {result.stdout!r}, stderr {result.stderr!r}")
        if stream == "stderr" and code == 1 and result.stderr.count("\n") != 1:
            sys.exit(f"FAIL: Ladder without a display said more than one line: {result.stderr!r}")
        if stream == "stdout" and result.stderr:
            sys.exit(f"FAIL: Ladder {' '.join(args)} wrote to standard error: {result.stderr!r}")
    # --help in the user's language, or the one --lang names; English otherwise.
    languages = [
        ({"LANG": "C.UTF-8"}, [], "en"),
        ({"LANG": "de_DE.UTF-8"}, [], "de"),
        ({"LANGUAGE": "fr:de", "LANG": "de_DE.UTF-8"}, [], "fr"),
        ({"LC_ALL": "it_IT.UTF-8", "LANG": "de_DE.UTF-8"}, [], "it"),
        ({"LANG": "de_DE.UTF-8"}, ["--lang", "es"], "es"),
        ({"LANG": "pt_BR.UTF-8"}, ["--lang", "en"], "en"),
        ({"LANG": "ja_JP.UTF-8"}, [], "en"),
    ]
    for env, args, language in languages:
        result = run(program, *args, "--help", **env)
        for english in ("Usage:", "Show this help and exit."):
            expected = translation(language, english)
            if result.returncode != 0 or expected not in result.stdout:
                sys.exit(f"FAIL: Ladder {' '.join(args)} --help with {env}: expected "
                         f"{expected!r} ({language}), got {result.stdout!r}")
    print("ok: --help, --version, an unknown option, start values good and bad and the missing "
          "display answered, --help in the user's language")


if __name__ == "__main__":
    main()
