#!/usr/bin/env python3
"""Ladder.exe's practice under Wine, with real clicks and keys: started
with --practice, Compute R(eq1) leaves its box empty (white); a wrong answer
and Enter mark it red; the right one and Enter show the program's own
colour; Compute R(eq2) and Escape show the step and open the working;
Compute RT asks two boxes, the one the keyboard is not in names itself by a
grey cue, and Tab takes the keyboard from RT to the source current; the
context menu turns practice off, and the next step shows at once.

    practice_windows_test.py PATH/TO/Ladder.exe
    (WINEPREFIX set and an X display, as by scripts/test-windows.sh)
"""
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
from ladder_window import DESIGN, LIME, MONEY_GREEN, share_of  # noqa: E402
from wine_program import close, end_all, start, visible  # noqa: E402
from xscreen import Screenshot, geometry, keys, run, wait_for  # noqa: E402

WHITE, RED = (255, 255, 255), (255, 0, 0)
# Places in the design: the buttons clicked on their captions, the boxes.
TRANSFER = (274 + 40, 457 + 8)
COMPUTE = {1: (276 + 40, 520 + 8), 2: (276 + 40, 552 + 8), 3: (277 + 40, 583 + 8), 4: (277 + 40, 614 + 8),
           "RT": (276 + 40, 647 + 8)}
EXPAND_RT = (472 + 40, 519 + 8)
REQ = {1: (976, 216, 84, 30), 2: (815, 317, 75, 30), 3: (568, 221, 73, 30),
       "RT": (208, 220, 71, 30), "IT": (41, 264, 65, 23)}
E_R1 = (238, 60, 65, 23)  # R1's voltage, shown by Expand_RT


def main():
    program = os.path.abspath(sys.argv[1])
    env = dict(os.environ)
    failures = []
    try:
        app, window = start(program, env, "--practice")
        zoom = geometry(window, env)[2] / DESIGN[0]

        def click(place):
            x, y = (round(v * zoom) for v in place)
            run("xdotool", "mousemove", "--window", window, str(x), str(y), "click", "1", env=env)
            time.sleep(0.5)

        def expect_box(n, colour, after):
            # (Most of the box: its frame, its text and, in an open box, the
            # grey name of what it asks for, or a wrong answer's selection,
            # take the rest.)
            def shown():
                return share_of(Screenshot(window, env), REQ[n], colour, zoom) > 0.4
            wait_for(f"{n if isinstance(n, str) else f'R(eq{n})'} in {colour} after {after}", shown, seconds=10)

        def typed(text):
            run("xdotool", "type", "--delay", "30", text, env=env)
            run("xdotool", "key", "Return", env=env)
            time.sleep(0.5)

        click(TRANSFER)
        click(COMPUTE[1])
        expect_box(1, WHITE, "Compute R(eq1)")
        typed("13.5")
        expect_box(1, RED, "a wrong answer")
        keys(window, env, "ctrl+a")
        typed("13.7")
        expect_box(1, LIME, "the right answer")

        click(COMPUTE[2])
        expect_box(2, WHITE, "Compute R(eq2)")
        def escape_and_close():
            keys(window, env, "Escape")
            working = wait_for("the working after Escape", lambda: visible(env, "--name", "^Working$"), seconds=20)
            keys(working[0], env, "Escape")
            wait_for("the working to close", lambda: not visible(env, "--name", "^Working$"))

        escape_and_close()
        expect_box(2, LIME, "Escape")
        for n in (3, 4):
            click(COMPUTE[n])
            escape_and_close()

        # RT asks two boxes: the keyboard in RT; the source current's box,
        # empty, shows its name in grey; Tab goes to it, so both answers count.
        click(COMPUTE["RT"])
        expect_box("RT", WHITE, "Compute RT")
        cue = 1 - share_of(Screenshot(window, env), REQ["IT"], WHITE, zoom)
        if cue < 0.02:
            failures.append(f"the empty source current box shows no name ({cue:.1%} of it not white)")
        run("xdotool", "type", "--delay", "30", "40.961", env=env)
        run("xdotool", "key", "Tab", env=env)
        typed(".439")
        expect_box("RT", LIME, "both answers, Tab between them")
        expect_box("IT", MONEY_GREEN, "both answers, Tab between them")

        # The context menu's fifth command: practice off.
        run("xdotool", "mousemove", "--window", window, "700", "760", "click", "3", env=env)
        time.sleep(1)
        run("xdotool", "key", "Down", "Down", "Down", "Down", "Down", "Return", env=env)
        time.sleep(0.5)
        click(EXPAND_RT)
        share = share_of(Screenshot(window, env), E_R1, MONEY_GREEN, zoom)
        if share < 0.4:
            failures.append(f"with practice off, Expand_RT shows R1's voltage only {share:.0%} in its colour")
        close(app, window, env)
    except SystemExit as failed:
        failures.append(str(failed))
    finally:
        end_all()
    if failures:
        sys.exit("FAIL: " + "\nFAIL: ".join(failures))
    print("ok: a step asks, a wrong answer is marked, the right one shows, Escape shows the step and the "
          "working, RT's two boxes name themselves and Tab goes between them, and the context menu turns "
          "practice off")


if __name__ == "__main__":
    main()
