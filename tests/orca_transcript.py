# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 zarvin developers
"""The program driven from the keyboard alone with the screen reader Orca
listening, as a blind operator works with it: each step's keys, and what Orca
must say after them.

The steps are a short working day: records with every kind of field, an
edit, a cancel, deletions, a refusal in each kind of field, flat review of
the card before and after the editor's, the list after each of them; on a
netbook's screen of 1024 x 600, where the window scrolls. After each step,
what must never be heard is checked too (NEVER_HEARD).

Everything runs in a session of its own: an X server, a D-Bus session bus (on
which the accessibility bus starts), speech-dispatcher writing what it is
given to a file, Orca with its debug log, and the program. What counts as
heard is what Orca logs as SPEECH OUTPUT, which is exactly what it hands to
speech. Every process started here is ended, Orca through its own clean
shutdown, and the run fails if one is left.

Usage: orca_transcript.py PROGRAM [--keep FOLDER]
"""

import glob
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

WAIT_SECONDS = 30
TOOLKIT_BRIDGE_COMPLAINTS = ("QSpiApplication::keyEventError",
                             "QSpiApplication::notifyKeyboardListenerCallback with no queued key called",
                             "WARNING QAccessibleTable::indexOfChild Fix my children")
# The program's clock: the birth dates it offers follow the day.
PROGRAM_DAY = "2024-05-10 12:00:00"
UNSETTLED = "unsettled"
PACED_KEYS_MS = 150
FAKETIME_LIBRARY = next(iter(glob.glob("/usr/lib/*/faketime/libfaketime.so.1")), "libfaketime.so.1")

# (what the step does, the keys, what must be heard after them in this order[,
# what must not be heard after them[, UNSETTLED]]). The next step begins once
# Orca has been silent for a moment, or at once after an UNSETTLED one.
# Keys are xdotool's; "type:TEXT" types TEXT, "paced:KEY KEY ..." presses the
# keys a typist's pace apart (Orca passes over a focus that comes and goes
# within a few milliseconds). The program's mnemonics act in
# the Latin layout on the keys of their Cyrillic letters: С is on C, Р on H,
# У on E.
STEPS = [
    ("start, no records", [],
     ["База данных Zarvin", "Записей нет. Чтобы создать запись, нажмите «Создать», Alt+С."]),
    ("flat review of the empty window, from the top", ["KP_Up", "KP_Home", "KP_Home", "KP_Home", "KP_Home"],
     ["Создать", "Список записей"], ["строка меню", "панель инструментов"]),
    ("Tab to the empty list", ["Tab"], ["Список записей", "Записей нет."]),
    ("Shift+Tab back", ["shift+Tab"], ["Создать"]),
    ("Alt+С creates a record", ["alt+c"],
     ["Создание новой записи", "Основная информация", "ФИО", "текст", "Не Указано", "выделен"]),
    ("a refused key in the name field", ["7"],
     ["Цифра «7» не допускается: в полном имени только буквы"], ["Выбранное удалено"]),
    ("two refused keys at once, both said", ["type:7%"],
     ["Цифра «7» не допускается", "Знак «%» не допускается"], ["Выбранное удалено"]),
    ("a name typed", ["type:Petrov Petr"], ["r"]),
    ("Tab to the birth date", ["Tab"], ["Дата рождения", "10.05.1974", "кнопка вращения", "день"]),
    ("Tab to the month", ["Tab"], ["месяц"], ["05 | выделен | 05"]),
    ("Tab to the year", ["Tab"], ["год"]),
    ("Tab to sex", ["Tab"], ["Пол", "Мужской", "радио-кнопка"]),
    ("Tab to profession", ["Tab"], ["Профессия", "Слесарь", "радио-кнопка"]),
    ("Down to the next profession", ["Down"], ["Инженер"]),
    ("Tab to education", ["Tab"], ["Образование", "среднее", "радио-кнопка"]),
    ("Alt+С saves", ["alt+c"], ["Запись сохранена: Petrov Petr. Место в списке: 1 из 1."]),
    ("Alt+Р edits", ["alt+h"], ["Редактирование записи: Petrov Petr", "ФИО", "текст", "Petrov Petr", "выделен"]),
    ("Escape cancels", ["Escape"], ["Изменения не сохранены. Текущая запись: Petrov Petr, Инженер, 0."]),
    ("Alt+С creates a second record", ["alt+c"], ["Создание новой записи", "Не Указано"]),
    ("its name typed", ["type:Ivanov Ivan"], ["n"]),
    ("Alt+С saves it", ["alt+c"], ["Запись сохранена: Ivanov Ivan. Место в списке: 2 из 2."]),
    ("Alt+У deletes it", ["alt+e"],
     ["Запись удалена: Ivanov Ivan. Осталось записей: 1. Текущая запись: Petrov Petr, Инженер, 0."]),
    ("Shift+Tab to the card's contacts", ["shift+Tab"],
     ["Карточка записи", "Дополнительная информация", "Контактные координаты:", "Не указано"]),
    ("flat review of the card, this line", ["KP_Up"], ["Не указано"]),
    ("flat review, the line above", ["KP_Home"], ["Контактные координаты:"]),
    ("flat review, the line above", ["KP_Home"], ["Требования к заработной плате в месяц: 10000 рублей"]),
    ("flat review, the line above", ["KP_Home"], ["Стаж работы: Отсутствует"]),
    ("flat review, the line above", ["KP_Home"], ["Инвалидность: Нет"]),
    ("flat review, the line above", ["KP_Home"], ["Образование: среднее"]),
    ("flat review, the line above", ["KP_Home"], ["Профессия: Инженер"]),
    ("flat review, the line above", ["KP_Home"], ["Пол: Мужской"]),
    ("flat review, the line above", ["KP_Home"], ["Возраст: 50 (10.05.1974)"]),
    ("flat review, the line above", ["KP_Home"], ["ФИО: Petrov Petr"]),
    ("Tab back into the list", ["Tab"], ["Список записей", "Petrov Petr, Инженер, 0.", "Возраст: 50 (10.05.1974)"]),
    # A record with every kind of field, its refusals on the way.
    ("Alt+С creates a third record", ["alt+c"], ["Создание новой записи", "Не Указано"]),
    ("flat review of the editor", ["KP_Up"], ["Не Указано"]),
    ("its name typed", ["type:Sidorova Anna"], ["a"]),
    ("a digit refused in the name", ["7"], ["Цифра «7» не допускается"]),
    ("the digit pressed again, refused again", ["7"], ["Цифра «7» не допускается"]),
    ("Tab to the birth date", ["Tab"], ["Дата рождения", "день"]),
    ("the birth date typed", ["type:15031980"], ["год"]),
    ("Tab to sex, Down", ["Tab", "Down"], ["Пол", "Женский"]),
    ("Tab to profession, Down twice", ["Tab", "Down", "Down"], ["Профессия", "Учитель"]),
    ("Tab to education, Down", ["Tab", "Down"], ["Образование", "среднее специальное"]),
    ("Tab to the disablement, Space", ["Tab", "space"], ["Инвалидность", "отмечено"]),
    ("Tab to its group", ["Tab"], ["1-я группа"]),
    ("Tab to the experience", ["Tab"], ["Стаж работы 0 лет кнопка вращения"]),
    ("a second digit past its maximum refused", ["type:99"], ["Стаж работы — не более"]),
    ("Tab to the salary", ["Tab"], ["Требования к заработной", "10000 рублей"]),
    ("a sixth digit past its maximum refused", ["type:200000"], ["не более 100000 рублей"]),
    ("Shift+Tab back into the groups lands on the checked options", ["shift+Tab"] * 4,
     ["Инвалидность кнопка-флажок отмечено", "Образование", "среднее специальное. | выбрано"], ["не выбрано"]),
    ("Tab again to the salary", ["Tab"] * 4, ["Требования к заработной", "20000 рублей"]),
    ("Up in the salary, said once", ["Up"], ["20500 рублей"], ["выделен", "20500 рублей | 20500 рублей"]),
    ("Down back, said once", ["Down"], ["20000 рублей"], ["выделен", "20000 рублей | 20000 рублей"]),
    ("Tab to the contacts", ["Tab"], ["Контактные координаты", "Не указано"]),
    ("contacts typed", ["type:tel 123"], ["3"]),
    ("Alt+С saves it", ["alt+c"],
     ["Запись сохранена: Sidorova Anna. Место в списке: 2 из 2.", "Sidorova Anna, Учитель, 9.",
      "Пол: Женский. Образование: среднее специальное. Инвалидность: 1-я группа. Стаж работы: 9 лет. "
      "Требования к заработной плате в месяц: 20000 рублей. Контактные координаты: tel 123"]),
    ("flat review after the editor's, this line", ["KP_Up"], ["Sidorova Anna, Учитель, 9"]),
    ("flat review, the line below", ["KP_Page_Up"], ["Возраст: 44 (15.03.1980)"]),
    ("flat review, the line below", ["KP_Page_Up"], ["Пол: Женский"]),
    ("Up to the first record", ["Up"], ["Petrov Petr, Инженер, 0."]),
    ("Alt+Р edits it", ["alt+h"], ["Редактирование записи: Petrov Petr"]),
    ("Escape cancels, the row said again", ["Escape"], ["Изменения не сохранены", "Petrov Petr, Инженер, 0."]),
    ("Alt+У deletes it", ["alt+e"],
     ["Запись удалена: Petrov Petr. Осталось записей: 1.", "Sidorova Anna, Учитель, 9."]),
    # A later birth year lowers the experience, and a year left unfinished
    # keeps the record from being saved; both are said.
    ("Alt+С creates a record to be cancelled", ["alt+c", "type:Kuznetsov Oleg"], ["g"]),
    ("Tab on to the experience", ["paced:" + " ".join(["Tab"] * 8)], ["Стаж работы 0 лет"]),
    ("20 years typed", ["type:20"], ["2", "0"]),
    ("Shift+Tab back to the year", ["paced:" + " ".join(["shift+Tab"] * 5)], ["Дата рождения", "год"]),
    ("a later year typed lowers the experience", ["type:2000"],
     ["Стаж работы уменьшен до 12 лет: при рождении в 2000 году больше не бывает."]),
    ("half the year deleted, Alt+С does not save", ["BackSpace", "BackSpace", "alt+c"],
     ["Введите дату рождения полностью: день, месяц и год"], ["Запись сохранена"]),
    ("a day April does not have", ["paced:shift+Tab shift+Tab", "type:31042000"], ["в апреле 30 дней"]),
    ("Escape cancels it", ["Escape"], ["не сохранен", "Sidorova Anna, Учитель, 9."]),
] + [
    # The index filled to its capacity, each record saved as soon as the
    # last one has been said.
    (f"record {count} of 100", ["alt+c", "type:Aa", "alt+c"], [f"Запись сохранена: Aa. Место в списке: {count} из {count}."],
     (), UNSETTLED)
    for count in range(2, 101)
] + [
    ("the 101st record refused", ["alt+c"], ["Картотека вмещает не более 100 записей"],
     ["Создание новой записи"]),
    ("the list still says its row", ["Up"], ["Aa, Слесарь, 0."]),
]

# What must never be heard: a stack of the layout named by its role; and,
# once Tab has moved on, the selection of the field it left.
NEVER_HEARD = ("панель с уровнями",)
NEVER_HEARD_AFTER_TAB = ("Текст не выделен",)


class Session:
    def __init__(self, program, folder):
        self.program = program
        self.folder = folder
        self.processes = []
        self.log = os.path.join(folder, "orca.log")
        self.log_read, self.log_left, self.heard_so_far = 0, b"", []
        self.speech_file = os.path.join(folder, "speech.txt")
        for name in ("run", "config/speech-dispatcher/modules", "data", "cache", "logs"):
            os.makedirs(os.path.join(folder, name), mode=0o700, exist_ok=True)
        self.environment = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": folder,
            "XDG_RUNTIME_DIR": os.path.join(folder, "run"),
            "XDG_CONFIG_HOME": os.path.join(folder, "config"),
            "XDG_DATA_HOME": os.path.join(folder, "data"),
            "XDG_CACHE_HOME": os.path.join(folder, "cache"),
            # Orca and the toolkit speak Russian without a Russian locale
            # being installed: the messages come from their catalogues.
            "LC_ALL": "C.UTF-8",
            "LANGUAGE": "ru",
            "TZ": "UTC",
            "GSETTINGS_BACKEND": "memory",
            # Marks every process of the session, to find any left behind.
            "ZARVIN_ORCA_SESSION": folder,
        }
        self.write_speech_configuration()

    def write_speech_configuration(self):
        configuration = os.path.join(self.folder, "config", "speech-dispatcher")
        with open(os.path.join(configuration, "speechd.conf"), "w", encoding="utf-8") as conf:
            conf.write(f'LogLevel 3\nLogDir "{self.folder}/logs"\nAudioOutputMethod "libao"\n'
                       'AddModule "file" "sd_generic" "file.conf"\nDefaultModule file\nDefaultLanguage "ru"\n')
        with open(os.path.join(configuration, "modules", "file.conf"), "w", encoding="utf-8") as conf:
            conf.write(f"GenericExecuteSynth \"printf '%s\\\\n' \\'$DATA\\' >> {self.speech_file}\"\n"
                       'GenericLanguage "ru" "ru" "utf-8"\nGenericLanguage "en" "en" "utf-8"\n'
                       'AddVoice "ru" "MALE1" "ru"\nAddVoice "en" "MALE1" "en"\n')
        # The module must open a sound device, which here plays nothing.
        with open(os.path.join(self.folder, ".libao"), "w", encoding="utf-8") as conf:
            conf.write("default_driver=null\n")

    def start(self, name, arguments, environment=None, **options):
        output = open(os.path.join(self.folder, "logs", name + ".log"), "w")
        process = subprocess.Popen(arguments, env=environment or self.environment,
                                   stdout=options.pop("stdout", output), stderr=output, **options)
        self.processes.append((name, process))
        return process

    def start_all(self, screen_reader=True):
        reading, writing = os.pipe()
        self.start("xvfb", ["Xvfb", "-displayfd", str(writing), "-screen", "0", "1024x600x24", "-nolisten", "tcp",
                            "-noreset"], pass_fds=(writing,))
        os.close(writing)
        with os.fdopen(reading) as display:
            self.environment["DISPLAY"] = ":" + display.readline().strip()
        bus = self.start("dbus", ["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                         stdout=subprocess.PIPE)
        self.environment["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().decode().strip()
        self.start("speech-dispatcher", ["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir",
                                         os.path.join(self.folder, "config", "speech-dispatcher")])
        if screen_reader:
            launcher = os.path.join(os.path.dirname(os.path.abspath(__file__)), "orca_launch.py")
            self.start("orca", ["/usr/bin/python3", launcher, self.log, os.path.join(self.folder, "orca")])
            self.wait_for(0, ["Чтение с экрана включено"], "Orca did not start")
        self.start("zarvin", [self.program],
                   dict(self.environment, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                        LD_PRELOAD=FAKETIME_LIBRARY, FAKETIME="@" + PROGRAM_DAY),
                   cwd=self.folder)
        # There is no window manager: the window is given the keyboard.
        window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--class", "zarvin"],
                                env=self.environment, check=True, capture_output=True, text=True,
                                timeout=WAIT_SECONDS).stdout.split()
        self.xdotool("windowfocus", "--sync", window[-1])

    def heard(self):
        """Everything Orca has handed to speech so far. The log is read on
        from where the last call stopped, up to its last whole entry."""
        try:
            with open(self.log, "rb") as log:
                log.seek(self.log_read)
                new = log.read()
        except FileNotFoundError:
            return []
        self.log_read += len(new)
        data = self.log_left + new
        # Orca goes on with a line break inside the words on the next line,
        # indented by 18 spaces (its own notes of an object by 32): an entry
        # is whole once a line has begun after it without a space.
        ends = [match.end() for match in re.finditer(rb"\n(?=[^ ])", data)]
        whole = ends[-1] if ends else 0
        self.log_left = data[whole:]
        text = data[:whole].decode("utf-8", errors="replace")
        # Read as the space a reader makes of the line break.
        text = re.sub(r"\n {18}(?! {14})", " ", text)
        # Each line ends in the voice the words were spoken with, or a list
        # of voices.
        self.heard_so_far += re.findall(r"SPEECH OUTPUT: '(.*)' ?(?:\{.*\}|\[\{.*\}\])?$", text, re.M)
        return list(self.heard_so_far)

    def wait_for(self, since, expected, failure):
        """Waits until everything in `expected` has been heard after the
        first `since` utterances, in order."""
        deadline = time.monotonic() + WAIT_SECONDS
        while True:
            heard = " | ".join(self.heard()[since:])
            position = 0
            for part in expected:
                found = heard.find(part, position)
                if found < 0:
                    break
                position = found + len(part)
            else:
                return
            if time.monotonic() > deadline:
                raise AssertionError(f"{failure}: not heard {part!r} in {heard!r}")
            time.sleep(0.05)

    def xdotool(self, *arguments):
        subprocess.run(["xdotool", *arguments], env=self.environment, check=True, timeout=WAIT_SECONDS)

    def stop_all(self):
        """Ends Orca cleanly while the program still runs, then the program,
        then the rest; returns what did not end as it should."""
        problems = []
        for name, process in self.processes:
            if name == "orca" and process.poll() is None:
                process.send_signal(signal.SIGTERM)
                try:
                    if process.wait(WAIT_SECONDS) != 0:
                        problems.append(f"Orca ended with {process.returncode}")
                except subprocess.TimeoutExpired:
                    problems.append("Orca did not end on SIGTERM")
        for name, process in self.processes:
            if name == "zarvin" and process.poll() is None:
                process.terminate()
                try:
                    if process.wait(WAIT_SECONDS) != 0:
                        problems.append(f"the program ended with {process.returncode}")
                except subprocess.TimeoutExpired:
                    problems.append("the program did not end on SIGTERM")
        for name, process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(WAIT_SECONDS)
                except subprocess.TimeoutExpired:
                    problems.append(f"{name} did not end on SIGTERM")
                    process.kill()
                    process.wait()
        # What the session bus started for itself (the accessibility bus and
        # its registry) ends with it; give it the moment it takes.
        deadline = time.monotonic() + WAIT_SECONDS
        while (left := self.left_behind()) and time.monotonic() < deadline:
            time.sleep(0.1)
        for pid, command in left:
            problems.append(f"left running: {pid} {command}")
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        return problems

    def left_behind(self):
        marker = f"ZARVIN_ORCA_SESSION={self.folder}".encode()
        left = []
        for entry in os.listdir("/proc"):
            if not entry.isdigit():
                continue
            try:
                with open(f"/proc/{entry}/environ", "rb") as environ:
                    if marker not in environ.read().split(b"\0"):
                        continue
                with open(f"/proc/{entry}/cmdline", "rb") as cmdline:
                    command = cmdline.read().replace(b"\0", b" ").decode(errors="replace").strip()
            except OSError:
                continue
            if command:
                left.append((int(entry), command))
        return left


def press(session, keys):
    for key in keys:
        if key.startswith("type:"):
            session.xdotool("type", "--delay", "40", key[len("type:"):])
        elif key.startswith("paced:"):
            session.xdotool("key", "--delay", str(PACED_KEYS_MS), *key[len("paced:"):].split())
        else:
            session.xdotool("key", key)


def settle(session):
    """Waits until Orca has been silent for a moment, so that what a step
    makes it say is not taken for the next step's."""
    count, quiet_since = len(session.heard()), time.monotonic()
    while time.monotonic() - quiet_since < 0.5:
        time.sleep(0.05)
        now = len(session.heard())
        if now != count:
            count, quiet_since = now, time.monotonic()


def main():
    program = os.path.abspath(sys.argv[1])
    keep = sys.argv[3] if len(sys.argv) > 3 and sys.argv[2] == "--keep" else None
    folder = tempfile.mkdtemp(prefix="zarvin-orca-")
    session = Session(program, folder)
    failure = None
    rows = []
    try:
        session.start_all()
        for name, keys, expected, *rest in STEPS:
            step_never, settled = (rest + [(), None])[:2]
            since = len(session.heard())
            press(session, keys)
            try:
                session.wait_for(since, expected, name)
            finally:
                if settled != UNSETTLED:
                    settle(session)
                rows.append((name, " ".join(keys), " | ".join(session.heard()[since:])))
            # A caption is said once, not once by itself and again as part of
            # its value ("ФИО: ФИО: Petrov Petr").
            doubled = re.search(r"(\w[\w ]*:) \1", rows[-1][2])
            if doubled:
                raise AssertionError(f"{name}: heard {doubled.group(1)!r} twice in {rows[-1][2]!r}")
            tab = "Tab" in " ".join(keys).replace(":", " ").split()
            never = NEVER_HEARD + (NEVER_HEARD_AFTER_TAB if tab else ()) + tuple(step_never)
            for words in never:
                if words in rows[-1][2]:
                    raise AssertionError(f"{name}: heard {words!r} in {rows[-1][2]!r}")
    except (AssertionError, subprocess.SubprocessError) as error:
        failure = str(error)
    finally:
        problems = session.stop_all()
    with open(session.log, encoding="utf-8", errors="replace") as log:
        orca_log = log.read()
    if "ORCA: Shutdown complete" not in orca_log or "Чтение с экрана выключено." not in session.heard():
        problems.append("Orca did not end through its own shutdown")
    for name, keys, heard in rows:
        print(f"{name:40} {keys:18} {heard}")
    with open(os.path.join(folder, "logs", "zarvin.log"), encoding="utf-8", errors="replace") as errors:
        program_errors = errors.read()
    # Two complaints of the toolkit's own accessibility bridge, which only a
    # screen reader's questions bring out and the program cannot answer for:
    # the registry left a key it was told of unanswered, and the list was
    # asked where a part of itself that it does not count as a child lies.
    program_errors = "".join(line for line in program_errors.splitlines(keepends=True)
                             if not line.startswith(TOOLKIT_BRIDGE_COMPLAINTS))
    if program_errors:
        problems.append("the program printed: " + program_errors)
    if keep:
        shutil.rmtree(keep, ignore_errors=True)
        shutil.copytree(folder, keep, ignore=shutil.ignore_patterns("run"))
    shutil.rmtree(folder, ignore_errors=True)
    for problem in ([failure] if failure else []) + problems:
        print("FAIL:", problem, file=sys.stderr)
    return 1 if failure or problems else 0


if __name__ == "__main__":
    sys.exit(main())
