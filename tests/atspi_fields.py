# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 zarvin developers
"""The program filled in through the accessibility bus alone, as speech input
and automation tools do: the editor opened and saved by its buttons' actions,
the name and the contacts set through their editable text, the numbers
through their values, each read back from the field and then from the card.
A name the rule refuses is refused there as it is from the keyboard.

It runs in a session of its own as orca_transcript.py does (an X server, a
session bus with the accessibility bus, the program), without the screen
reader.

Usage: atspi_fields.py PROGRAM
"""

import importlib.util
import os
import shutil
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("orca_transcript", os.path.join(HERE, "orca_transcript.py"))
orca_transcript = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(orca_transcript)

WAIT_SECONDS = orca_transcript.WAIT_SECONDS


def waited(what, find):
    """What `find` gives once it gives something, within the wait."""
    deadline = time.monotonic() + WAIT_SECONDS
    while True:
        found = find()
        if found:
            return found
        if time.monotonic() > deadline:
            raise AssertionError(f"not found: {what}")
        time.sleep(0.05)


def showing(pyatspi, accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def find(pyatspi, root, role, name):
    """The showing object of `role` named `name` under `root`, if any."""
    for accessible in walk(root):
        if accessible.getRole() == role and accessible.name == name and showing(pyatspi, accessible):
            return accessible
    return None


def walk(accessible):
    yield accessible
    for child in accessible:
        if child is not None:
            yield from walk(child)


def text_of(accessible):
    return accessible.queryText().getText(0, -1)


def card_value(pyatspi, window, caption):
    """The card's value beside its caption, as its label names it."""
    labels = [accessible for accessible in walk(window)
              if accessible.getRole() == pyatspi.ROLE_LABEL and showing(pyatspi, accessible)]
    names = [label.name for label in labels]
    return names[names.index(caption) + 1] if caption in names[:-1] else None


def press(pyatspi, window, name):
    button = waited(name, lambda: find(pyatspi, window, pyatspi.ROLE_PUSH_BUTTON, name))
    button.queryAction().doAction(0)


def check(failures, what, got, expected):
    print(f"{what:55} {got!r}")
    if got != expected:
        failures.append(f"{what}: {got!r}, expected {expected!r}")


def run(pyatspi, failures):
    desktop = pyatspi.Registry.getDesktop(0)
    application = waited("the program on the accessibility bus",
                         lambda: next((app for app in desktop if app is not None and app.name), None))
    window = waited("its window", lambda: find(pyatspi, application, pyatspi.ROLE_FRAME, "База данных Zarvin"))
    press(pyatspi, window, "Создать")
    name = waited("the name field", lambda: find(pyatspi, window, pyatspi.ROLE_TEXT, "Фамилия, имя и отчество"))
    contacts = find(pyatspi, window, pyatspi.ROLE_TEXT, "Контактные координаты")
    experience = find(pyatspi, window, pyatspi.ROLE_SPIN_BUTTON, "Стаж работы")
    salary = find(pyatspi, window, pyatspi.ROLE_SPIN_BUTTON, "Требования к заработной плате в месяц")

    name.queryEditableText().setTextContents("Petrov Petr")
    check(failures, "the name set", text_of(name), "Petrov Petr")
    name.queryEditableText().setTextContents("petrov petr")
    check(failures, "a name the rule refuses, set", text_of(name), "Petrov Petr")
    said = [accessible.name for accessible in walk(window) if accessible.getRole() == pyatspi.ROLE_NOTIFICATION]
    check(failures, "the refusal said with the rule", any(words.startswith("До трёх слов") for words in said), True)
    name.queryEditableText().insertText(len("Petrov"), "7", 1)
    check(failures, "a digit the rule refuses, inserted", text_of(name), "Petrov Petr")
    name.queryEditableText().insertText(len("Petrov Petr"), " Ivanovich", len(" Ivanovich"))
    check(failures, "a third word inserted", text_of(name), "Petrov Petr Ivanovich")
    contacts.queryEditableText().setTextContents("tel. 123")
    check(failures, "the contacts set", text_of(contacts), "tel. 123")
    birth_date = find(pyatspi, window, pyatspi.ROLE_SPIN_BUTTON, "Дата рождения")
    birth_date.queryEditableText().setTextContents("15.03.1980")
    check(failures, "the birth date set", text_of(birth_date), "15.03.1980")
    for refused in ("31.04.1990", "15.03.2020", "1x.03.1980"):
        birth_date.queryEditableText().setTextContents(refused)
        check(failures, f"a birth date the field refuses, {refused}, set", text_of(birth_date), "15.03.1980")
    experience.queryValue().currentValue = 99
    check(failures, "an experience past its maximum set", experience.queryValue().currentValue, 0.0)
    experience.queryEditableText().setTextContents("x лет")
    check(failures, "letters set as the experience", text_of(experience), "0 лет")
    experience.queryEditableText().setTextContents("7")
    check(failures, "the experience set as its digit", text_of(experience), "7 лет")
    salary.queryEditableText().setTextContents("30000")
    check(failures, "the salary set as its digits", salary.queryValue().currentValue, 30000.0)
    experience.queryValue().currentValue = 5
    check(failures, "the experience set", experience.queryValue().currentValue, 5.0)
    salary.queryValue().currentValue = 25000
    check(failures, "the salary set", salary.queryValue().currentValue, 25000.0)

    press(pyatspi, window, "Сохранить")
    waited("the card", lambda: card_value(pyatspi, window, "ФИО:"))
    check(failures, "the card's name", card_value(pyatspi, window, "ФИО:"), "Petrov Petr Ivanovich")
    check(failures, "the card's age", card_value(pyatspi, window, "Возраст:"), "44")
    check(failures, "the card's experience", card_value(pyatspi, window, "Стаж работы:"), "5 лет")
    check(failures, "the card's salary", card_value(pyatspi, window, "Требования к заработной\nплате в месяц:"),
          "25000 рублей")
    check(failures, "the card's contacts", card_value(pyatspi, window, "Контактные координаты:"), "tel. 123")
    # The hidden editor's fields take nothing.
    name.queryEditableText().setTextContents("Sidorov Sidor")
    check(failures, "the hidden name field set", text_of(name), "Petrov Petr Ivanovich")


def main():
    program = os.path.abspath(sys.argv[1])
    folder = tempfile.mkdtemp(prefix="zarvin-atspi-")
    session = orca_transcript.Session(program, folder)
    failures = []
    try:
        session.start_all(screen_reader=False)
        # The accessibility bus is found through the session's bus.
        for variable in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"):
            os.environ[variable] = session.environment[variable]
        import pyatspi
        run(pyatspi, failures)
    except Exception as error:  # noqa: BLE001 - every failure is reported, then the session ended
        failures.append(f"{type(error).__name__}: {error}")
    finally:
        failures += session.stop_all()
    with open(os.path.join(folder, "logs", "zarvin.log"), encoding="utf-8", errors="replace") as errors:
        program_errors = "".join(line for line in errors.read().splitlines(keepends=True)
                                 if not line.startswith(orca_transcript.TOOLKIT_BRIDGE_COMPLAINTS))
    if program_errors:
        failures.append("the program printed: " + program_errors)
    shutil.rmtree(folder, ignore_errors=True)
    for failure in failures:
        print("FAIL:", failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
