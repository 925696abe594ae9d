"""Reads Pestrol's window from the AT-SPI registry as a screen reader does and checks
what it would say: a frame "Form1", the fields named by their labels with the relations
both ways, and a picture area that is an image and takes no focus."""

import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


# The reason for the bound is in tools/drivers/time_bounds/time_bounds.h.
def find_application(name, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            application = desktop.get_child_at_index(i)
            if application is not None and application.get_name() == name:
                return application
        time.sleep(0.1)
    return None


def children(node):
    return [node.get_child_at_index(i) for i in range(node.get_child_count())]


def related(node, relation_type):
    targets = []
    for relation in node.get_relation_set():
        if relation.get_relation_type() == relation_type:
            targets += [relation.get_target(i) for i in range(relation.get_n_targets())]
    return targets


def describe(node):
    return f"{node.get_role_name()} {node.get_name()!r}"


def tree(node, depth=0):
    lines = ["  " * depth + describe(node)]
    for child in children(node):
        lines += tree(child, depth + 1)
    return lines


def check(window):
    problems = []
    if window.get_role() != Atspi.Role.FRAME or window.get_name() != "Form1":
        problems.append(f"the window is {describe(window)}, not frame 'Form1'")
    controls = children(window)
    fields = [c for c in controls if c.get_role() == Atspi.Role.TEXT]
    labels = {c.get_name(): c for c in controls if c.get_role() == Atspi.Role.LABEL}

    names = sorted(field.get_name() for field in fields)
    if names != ["B", "G", "R"]:
        problems.append(f"the fields are named {names}, not B, G, R")
    for field in fields:
        label = labels.get(field.get_name())
        if label is None:
            continue
        if related(field, Atspi.RelationType.LABELLED_BY) != [label]:
            problems.append(f"field {field.get_name()!r} is not labelled by its label")
        if related(label, Atspi.RelationType.LABEL_FOR) != [field]:
            problems.append(f"label {label.get_name()!r} is not the label for its field")

    images = [c for c in controls if c.get_role() == Atspi.Role.IMAGE]
    if len(images) != 1:
        problems.append(f"{len(images)} images instead of the picture area")
    elif images[0].get_state_set().contains(Atspi.StateType.FOCUSABLE):
        problems.append("the picture area is focusable")
    return problems


def main():
    application = find_application("Pestrol")
    if application is None:
        print("Pestrol never appeared in the accessibility registry")
        return 1
    windows = children(application)
    problems = check(windows[0]) if len(windows) == 1 else [f"{len(windows)} windows"]
    if problems:
        print("\n".join(problems + ["tree:"] + tree(application)))
        return 1
    print("\n".join(tree(application)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
