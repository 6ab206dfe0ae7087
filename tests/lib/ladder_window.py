"""The window's design as the tests on a display look at it: its size and
caption, the boxes an analysis colours and the buttons clicked for it, and
how much of a box a picture shows in its colour."""

DESIGN = (1400, 800)
CAPTION = "Ladder Circuit Computatios:"

# Places in the design (left, top, width, height) and the colour the student
# must see filling them: the total resistance (lime), the powers (fuchsia)
# and a voltage box (money green).
LIME, FUCHSIA, MONEY_GREEN = (0, 255, 0), (255, 0, 255), (192, 220, 192)
BOXES = {
    "nmeRT": ((208, 220, 71, 30), LIME),
    "nmePRT": ((285, 220, 65, 23), FUCHSIA),
    "nmePR1": ((284, 89, 65, 23), FUCHSIA),
    "nmePRL": ((1285, 216, 65, 23), FUCHSIA),
    "nmeER1": ((238, 60, 65, 23), MONEY_GREEN),
    "nmeIRL": ((1242, 252, 65, 23), MONEY_GREEN),
}
COMPUTE_ALL = (475 + 40, 457 + 8)  # "Compute ALL Values", on its caption
SHOW_POWER = (715 + 120, 583 + 8)  # "Show_Power_Values", right of its caption
EXIT = (1278 + 37, 724 + 12)       # the middle of the EXIT button


def at(zoom):
    """The window's client size at a zoom of the design."""
    return tuple(round(v * zoom) for v in DESIGN)


def share_of(picture, box, colour, zoom):
    """How much of a design box, as drawn at the zoom, the picture (a
    Screenshot) shows in the colour (a pixel's margin left out, where
    rounding may put the neighbour's edge)."""
    left, top, width, height = (round(v * zoom) for v in box)
    points = [(x, y) for x in range(left + 1, left + width - 1)
              for y in range(top + 1, top + height - 1)]
    return sum(1 for x, y in points if picture.rgb(x, y) == colour) / len(points)
