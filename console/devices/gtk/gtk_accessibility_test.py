"""reckon's GTK window as a screen reader meets it: under an X server of the test's own (Xvfb) and a
session bus of its own, which starts the accessibility bus, the window's caption, its screen's
rows, its caret, what typing changes and the error box are read through AT-SPI (pyatspi), while
xdotool types into the window as a user would."""

import ctypes
import os
import pwd
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

NEEDED = ['Xvfb', 'xdotool', 'xclip', 'xprop', 'dbus-run-session', '/usr/libexec/at-spi-bus-launcher']

RECKON = os.environ['RECKON_PATH']
CAPTION = 'Calculator v1.0 - Korvadel Creations'
DESKTOP_ID = 'test.korvadel.reckon'
ROWS = 25
COLUMNS = 80
TYPE_AHEAD = 64  # keys the console keeps that it has not taken yet
CLOSED = 255


from child_waits import TIME_OUT, run, run_leaving_nothing  # noqa: E402
from unprivileged_reach import skip_unless_installed  # noqa: E402

if __name__ == '__main__' and 'KRV_PRIVATE_SESSION' not in os.environ:
    # A session bus of the test's own, so that no desktop's assistive technologies see the window
    # and the window sees no desktop's settings; and a runtime folder of its own, where the
    # accessibility bus puts its socket, which another run beside it would otherwise take over.
    skip_unless_installed(NEEDED)
    runtime = tempfile.mkdtemp(prefix='krv-a11y-')
    code = run_leaving_nothing(['dbus-run-session', '--', sys.executable] + sys.argv,
                               env=dict(os.environ, KRV_PRIVATE_SESSION='1',
                                        XDG_RUNTIME_DIR=runtime))
    shutil.rmtree(runtime, ignore_errors=True)
    sys.exit(code)

import dbus  # noqa: E402
import pyatspi  # noqa: E402  (only on the private bus)
from gi.repository import GLib  # noqa: E402
from private_system_bus import MuteBus, PrivateSystemBus  # noqa: E402
from private_x_server import PrivateXServer  # noqa: E402


def poll_until(done, seconds=TIME_OUT):
    """Turns the events over until `done()` gives something; gives it, or None on time-out."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while GLib.MainContext.default().iteration(False):
            pass
        try:
            value = done()
        except GLib.GError:  # an object that went away as it was read
            value = None
        if value:
            return value
        time.sleep(0.02)
    return None


def settle():
    """Lets the events that are on their way arrive."""
    poll_until(lambda: False, seconds=0.3)


def descendants(accessible):
    for child in accessible:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def stream_rows(keys):
    """The rows the stream device writes for these keys, the same dialogue's screen."""
    stream = run([RECKON, '--stream'], 'reckon --stream', input=keys.encode(),
                 capture_output=True, check=False)
    return stream.stdout.decode().split('\n')


def screen_of(rows):
    """The 25 rows as the window's text holds them, one line each of the screen's 80 cells."""
    shown = rows[-ROWS:]
    return [row.ljust(COLUMNS) for row in shown + [''] * (ROWS - len(shown))]


class XEvent(ctypes.Structure):
    """Xlib's XClientMessageEvent, as large as the XEvent union."""
    _fields_ = [('type', ctypes.c_int), ('serial', ctypes.c_ulong), ('send_event', ctypes.c_int),
                ('display', ctypes.c_void_p), ('window', ctypes.c_ulong),
                ('message_type', ctypes.c_ulong), ('format', ctypes.c_int),
                ('data', ctypes.c_long * 5), ('pad', ctypes.c_long * 12)]


def x11():
    """libX11, with the prototypes of the calls the tests make."""
    library = ctypes.CDLL('libX11.so.6')
    display, xid, text = ctypes.c_void_p, ctypes.c_ulong, ctypes.c_char_p
    library.XOpenDisplay.restype = display
    library.XOpenDisplay.argtypes = [text]
    library.XInternAtom.restype = xid
    library.XInternAtom.argtypes = [display, text, ctypes.c_int]
    library.XSendEvent.argtypes = [display, xid, ctypes.c_int, ctypes.c_long,
                                   ctypes.POINTER(XEvent)]
    library.XDefaultRootWindow.restype = xid
    library.XDefaultRootWindow.argtypes = [display]
    library.XCreateSimpleWindow.restype = xid
    library.XCreateSimpleWindow.argtypes = [display, xid] + [ctypes.c_int] * 2 + \
        [ctypes.c_uint] * 3 + [ctypes.c_ulong] * 2
    library.XChangeProperty.argtypes = [display, xid, xid, xid, ctypes.c_int, ctypes.c_int, text,
                                        ctypes.c_int]
    library.XSetSelectionOwner.argtypes = [display, xid, xid, ctypes.c_ulong]
    library.XSync.argtypes = [display, ctypes.c_int]
    library.XCloseDisplay.argtypes = [display]
    return library


def send_close(display, window):
    """What a window manager's Close sends a window: WM_DELETE_WINDOW."""
    library = x11()
    connection = library.XOpenDisplay(display.encode())
    event = XEvent(type=33, window=window, format=32,  # ClientMessage
                   message_type=library.XInternAtom(connection, b'WM_PROTOCOLS', 0))
    event.data[0] = library.XInternAtom(connection, b'WM_DELETE_WINDOW', 0)
    library.XSendEvent(connection, window, 0, 0, ctypes.byref(event))
    library.XCloseDisplay(connection)  # flushes


def keep_session_bus_on(display, address):
    """Keeps `address` on the display as dbus-launch keeps a session bus it started there: on a
    window owning the selection named for the user and the machine. Gives the connection to close,
    which takes the record away."""
    for path in ['/var/lib/dbus/machine-id', '/etc/machine-id']:
        if os.path.exists(path):
            with open(path) as machine_id:
                machine = machine_id.read().strip()
            break
    user = pwd.getpwuid(os.getuid()).pw_name
    library = x11()
    connection = library.XOpenDisplay(display.encode())
    owner = library.XCreateSimpleWindow(connection, library.XDefaultRootWindow(connection),
                                        0, 0, 1, 1, 0, 0, 0)
    library.XChangeProperty(connection, owner,
                            library.XInternAtom(connection, b'_DBUS_SESSION_BUS_ADDRESS', 0),
                            31, 8, 0, address.encode(), len(address))  # XA_STRING, replaced
    selection = f'_DBUS_SESSION_BUS_SELECTION_{user}_{machine}'.encode()
    library.XSetSelectionOwner(connection, library.XInternAtom(connection, selection, 0), owner,
                               0)  # CurrentTime
    library.XSync(connection, 0)
    return lambda: library.XCloseDisplay(connection)


class GtkWindowAccessibilityTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = PrivateXServer()

    @classmethod
    def tearDownClass(cls):
        cls.server.close()

    def setUp(self):
        self.program = None
        self.events = []
        pyatspi.Registry.registerEventListener(self.events.append, 'object:text-changed')

    def tearDown(self):
        pyatspi.Registry.deregisterEventListener(self.events.append, 'object:text-changed')
        self.end_program()

    def end_program(self):
        if self.program is None:
            return
        if self.program.poll() is None:
            self.program.kill()
            self.program.wait()
        self.program.stdout.close()
        self.program.stderr.close()
        self.program = None

    def open_reckon(self, server=None, **changes):
        """Starts reckon in its GTK window, on the test's X server or on `server`, with the
        environment's `changes` (None unsets); gives its frame, once a screen reader finds it."""
        self.display = (server or self.server).display
        env = dict(os.environ, DISPLAY=self.display, KORVADEL_WINDOW='gtk')
        for name, value in dict({'WAYLAND_DISPLAY': None}, **changes).items():
            if value is None:
                env.pop(name, None)
            else:
                env[name] = value
        self.program = subprocess.Popen([RECKON, '--window'], env=env, stdin=subprocess.DEVNULL,
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        frame = poll_until(lambda: self.frame_named(CAPTION))
        self.assertIsNotNone(frame, 'no frame named ' + CAPTION)
        self.window = self.xdotool('search', '--sync', '--name', '^' + re.escape(CAPTION) + '$')
        self.xdotool('windowfocus', '--sync', self.window)
        return frame

    def frame_named(self, name):
        for application in pyatspi.Registry.getDesktop(0):
            if application is None:
                continue
            for window in application:
                if window is not None and window.getRole() == pyatspi.ROLE_FRAME and \
                        window.name == name:
                    return window
        return None

    def application(self):
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None and application.get_process_id() == self.program.pid:
                return application
        return None

    def screen_text(self, frame):
        texts = [node for node in descendants(frame) if node.getRole() == pyatspi.ROLE_TEXT]
        self.assertEqual(len(texts), 1, 'the screen is one text')
        return texts[0].queryText()

    def rows(self, text):
        return text.getText(0, -1).split('\n')

    def wait_for_rows(self, text, rows):
        poll_until(lambda: self.rows(text) == rows)
        if self.program.poll() is not None:
            self.fail(f'reckon ended, with {self.program.returncode}, before showing the rows: '
                      + self.program.stderr.read().decode())
        self.assertEqual(self.rows(text), rows)

    def caret_cell(self, text):
        before = text.getText(0, text.caretOffset)
        return before.count('\n'), len(before) - before.rfind('\n') - 1

    def xdotool(self, *arguments):
        """Runs xdotool; gives the first line it wrote."""
        done = run(['xdotool'] + list(arguments), 'xdotool ' + arguments[0], check=True,
                   stdout=subprocess.PIPE, env=dict(os.environ, DISPLAY=self.display))
        return (done.stdout.decode().splitlines() or [''])[0]

    def type_line(self, line):
        if line:
            self.xdotool('type', '--delay', '20', line)
        self.xdotool('key', 'Return')

    def finish(self):
        try:
            self.program.wait(TIME_OUT)
        except subprocess.TimeoutExpired:
            self.fail('the program did not end')
        return self.program.returncode

    def test_the_screens_rows_caret_and_changes_are_read_through_a_whole_dialogue(self):
        frame = self.open_reckon()
        # The shell matches the window to the launcher by its class.
        window_class = run(['xprop', '-id', self.window, 'WM_CLASS'], 'xprop', check=True,
                           capture_output=True, env=dict(os.environ, DISPLAY=self.display))
        self.assertIn(f'= "{DESKTOP_ID}", ', window_class.stdout.decode())
        text = self.screen_text(frame)
        self.wait_for_rows(text, screen_of(stream_rows('')))
        self.assertEqual(self.caret_cell(text), (7, 0))  # where the answer is typed

        self.type_line('A')
        self.wait_for_rows(text, screen_of(stream_rows('A\n')))
        self.assertEqual(self.caret_cell(text), (9, 22))

        # Typing tells what was typed, not the whole row again.
        settle()
        self.events.clear()
        self.xdotool('type', '1')
        self.assertTrue(poll_until(lambda: self.rows(text)[9].rstrip() == '1st Numeric Value  :  1'))
        settle()
        inserted = [event.any_data for event in self.events
                    if event.type == 'object:text-changed:insert']
        self.assertEqual(inserted, ['1'])
        self.assertEqual(self.caret_cell(text), (9, 23))

        self.type_line('2')
        self.type_line('30')
        self.wait_for_rows(text, screen_of(stream_rows('A\n12\n30\n')))
        self.assertTrue(poll_until(lambda: self.caret_cell(text) == (20, 25)))

        self.type_line('')
        self.assertEqual(self.finish(), 0)
        self.assertEqual(self.program.stderr.read(), b'')

    def alert(self):
        return next((window for window in self.application()
                     if window.getRole() == pyatspi.ROLE_ALERT), None)

    def open_error_box(self):
        """reckon's error box for a bad number: its alert, message and OK button, once read."""
        self.open_reckon()
        self.type_line('A')
        self.type_line('12x')
        alert = poll_until(self.alert)
        self.assertIsNotNone(alert, 'no alert')
        # The message, and the button's own label.
        label_nodes = [node for node in descendants(alert) if node.getRole() == pyatspi.ROLE_LABEL]
        labels = [node.name for node in label_nodes]
        self.assertEqual(len(labels), 2, labels)
        message = re.fullmatch(r'Runtime error (\d+) at [0-9A-F]{4}:[0-9A-F]{4}\.', labels[0])
        self.assertIsNotNone(message, labels[0])
        # Where GTK marks a label by what it labels (4.18), the message labels the alert: Orca
        # then never says it again as a loose text of the panel around the OK button.
        version = tuple(int(part) for part in self.application().get_toolkit_version().split('.'))
        if version >= (4, 18):
            self.assertEqual(alert.name, labels[0])
            self.assertIn(pyatspi.RELATION_LABEL_FOR,
                          [relation.getRelationType() for relation in
                           label_nodes[0].getRelationSet()])
        buttons = [node for node in descendants(alert)
                   if node.getRole() == pyatspi.ROLE_PUSH_BUTTON]
        self.assertEqual([button.name for button in buttons], ['OK'])
        self.assertTrue(poll_until(
            lambda: buttons[0].getState().contains(pyatspi.STATE_FOCUSED)), 'OK has no focus')
        return int(message.group(1)), buttons[0]

    def test_the_error_boxs_message_and_focused_ok_are_read_and_ok_answers_it(self):
        number, ok = self.open_error_box()
        # A screen reader's user presses OK.
        ok.queryAction().doAction(0)
        self.assertEqual(self.finish(), number)

    def test_the_error_boxs_keys_are_the_consoles_escape_answers_it(self):
        number, _ = self.open_error_box()
        self.xdotool('key', 'x', 'Escape')
        self.assertEqual(self.finish(), number)

    def offer(self, selection, text):
        """xclip holding `text` as the selection, until the test ends."""
        offering = subprocess.Popen(['xclip', '-quiet', '-selection', selection],
                                    stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                    stderr=subprocess.DEVNULL,
                                    env=dict(os.environ, DISPLAY=self.display))
        offering.stdin.write(text.encode())
        offering.stdin.close()
        self.addCleanup(lambda: (offering.kill(), offering.wait()))
        self.assertTrue(poll_until(lambda: self.selection(selection) == text))

    def selection(self, selection):
        read = run(['xclip', '-o', '-selection', selection], 'xclip -o', capture_output=True,
                   check=False, env=dict(os.environ, DISPLAY=self.display))
        return read.stdout.decode() if read.returncode == 0 else None

    def window_size(self):
        geometry = run(['xdotool', 'getwindowgeometry', '--shell', self.window],
                       'xdotool getwindowgeometry', check=True, capture_output=True,
                       env=dict(os.environ, DISPLAY=self.display))
        values = dict(line.split('=') for line in geometry.stdout.decode().split())
        return int(values['WIDTH']), int(values['HEIGHT'])

    def click_cell(self, row, column, button, clicks=1):
        """Clicks in a cell of the window, which is as large as the 80 x 25 cells and a margin
        that is small beside a cell (GTK 4.8 gives no character's place through AT-SPI)."""
        width, height = self.window_size()
        x = (column + 0.5) * width // COLUMNS
        y = (row + 0.5) * height // ROWS
        self.xdotool('mousemove', '--window', self.window, '--sync', str(int(x)), str(int(y)),
                     'click', '--repeat', str(clicks), str(button))

    def test_the_clipboard_primary_and_zoom_keys_do_what_the_consoles_table_says(self):
        frame = self.open_reckon()
        text = self.screen_text(frame)
        self.wait_for_rows(text, screen_of(stream_rows('')))
        # Pasted keys type the dialogue: the clipboard's with Ctrl+Shift+V, PRIMARY's with the
        # middle button.
        self.offer('clipboard', 'A\n12\n')
        self.xdotool('key', 'ctrl+shift+v')
        self.wait_for_rows(text, screen_of(stream_rows('A\n12\n')))
        self.offer('primary', '30\n')
        self.click_cell(0, 0, 2)
        rows = screen_of(stream_rows('A\n12\n30\n'))
        self.wait_for_rows(text, rows)

        # A double click selects a word, which becomes PRIMARY, and Ctrl+Shift+C copies it.
        row = [shown.rstrip() for shown in rows].index('Korvadel Creations')
        self.click_cell(row, 3, 1, clicks=2)
        self.assertTrue(poll_until(lambda: self.selection('primary') == 'Korvadel'))
        self.xdotool('key', 'ctrl+shift+c')
        self.assertTrue(poll_until(lambda: self.selection('clipboard') == 'Korvadel'))

        # Ctrl+plus makes larger cells and grows the window to them; Ctrl+wheel down undoes it.
        size = self.window_size()
        self.xdotool('key', 'ctrl+plus')
        self.assertTrue(poll_until(lambda: self.window_size() > size))
        self.xdotool('keydown', 'ctrl', 'click', '5', 'keyup', 'ctrl')
        self.assertTrue(poll_until(lambda: self.window_size() == size))
        self.assertEqual(self.rows(text), rows)

        self.type_line('')
        self.assertEqual(self.finish(), 0)

    def test_a_huge_paste_types_as_much_as_the_type_ahead_holds(self):
        frame = self.open_reckon()
        text = self.screen_text(frame)
        self.offer('clipboard', 'x' * 1_000_000)
        self.xdotool('key', 'ctrl+shift+v')
        self.assertTrue(poll_until(lambda: self.rows(text)[7].rstrip() == 'x' * TYPE_AHEAD))
        settle()
        self.assertEqual(self.rows(text)[7].rstrip(), 'x' * TYPE_AHEAD)
        self.xdotool('key', 'ctrl+q')
        self.assertEqual(self.finish(), CLOSED)

    def test_a_composed_character_is_typed_and_after_a_break_the_inactive_caption_is_the_name(self):
        frame = self.open_reckon()
        # The input method composes a dead key and a letter into one character.
        text = self.screen_text(frame)
        # The test's X server has no key for dead_acute: xdotool lends it a spare key only while
        # it types, and GTK reads the key map when the key reaches it, which on a busy machine
        # can be after the key was taken back. Typed slowly, the key stays lent for longer.
        self.xdotool('key', '--delay', '1000', 'dead_acute', 'e')
        self.assertTrue(poll_until(lambda: self.rows(text)[7].rstrip() == '\u00e9'),
                        self.rows(text)[7])
        self.xdotool('key', 'ctrl+c')
        self.assertTrue(poll_until(lambda: frame.name == '(Inactive ' + CAPTION + ')'),
                        frame.name)
        self.xdotool('key', 'ctrl+q')
        self.assertEqual(self.finish(), CLOSED)

    def test_sigint_is_a_break_and_sigterm_closes_the_window(self):
        frame = self.open_reckon()
        self.program.send_signal(signal.SIGINT)
        self.assertTrue(poll_until(lambda: frame.name == '(Inactive ' + CAPTION + ')'),
                        frame.name)
        self.program.send_signal(signal.SIGTERM)
        self.assertEqual(self.finish(), CLOSED)

    def test_the_displays_loss_and_close_are_close_requests_also_with_the_error_box_up(self):
        def lose_display(server):
            server.close()

        def close_window(server):
            send_close(server.display, int(self.window))
        for end, keys, exit_code in [(lose_display, [], CLOSED), (lose_display, ['A', '12x'], 106),
                                     (close_window, ['A', '12x'], 106)]:
            with self.subTest(end=end.__name__, keys=keys):
                server = PrivateXServer()
                self.addCleanup(server.close)
                self.open_reckon(server)
                for line in keys:
                    self.type_line(line)
                if keys:
                    self.assertIsNotNone(poll_until(self.alert))
                end(server)
                self.assertEqual(self.finish(), exit_code)
                self.end_program()

    def test_an_unnamed_session_bus_is_found_where_dbus_launch_keeps_it(self):
        # With an empty PATH there is no dbus-launch to run, and without the root's AT_SPI_BUS no
        # other way to the accessibility bus: the window finds the test's session bus, and
        # through it the accessibility bus, only by what the display keeps.
        self.addCleanup(keep_session_bus_on(self.server.display,
                                            os.environ['DBUS_SESSION_BUS_ADDRESS']))
        xprop = ['xprop', '-display', self.server.display, '-root']
        kept = run(xprop + ['AT_SPI_BUS'], 'xprop', check=True, capture_output=True).stdout
        found = re.search(rb'= "(.*)"', kept)
        if found:
            self.addCleanup(run, xprop + ['-f', 'AT_SPI_BUS', '8s', '-set', 'AT_SPI_BUS',
                                          found.group(1).decode()], 'xprop', check=True)
            run(xprop + ['-remove', 'AT_SPI_BUS'], 'xprop', check=True)
        empty = tempfile.TemporaryDirectory()
        self.addCleanup(empty.cleanup)
        frame = self.open_reckon(DBUS_SESSION_BUS_ADDRESS=None, PATH=empty.name)
        self.assertEqual(len(self.rows(self.screen_text(frame))), ROWS)

    def test_a_mute_accessibility_bus_leaves_the_window_without_it_and_every_end_reachable(self):
        for end in [signal.SIGTERM, signal.SIGHUP, 'ctrl+q']:
            with self.subTest(end=end):
                bus = MuteBus()
                self.addCleanup(bus.close)
                self.display = self.server.display
                env = dict(os.environ, DISPLAY=self.display, KORVADEL_WINDOW='gtk',
                           AT_SPI_BUS_ADDRESS=bus.address)
                self.program = subprocess.Popen([RECKON, '--window'], env=env,
                                                stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                                stderr=subprocess.PIPE)
                self.window = self.xdotool('search', '--sync', '--name',
                                           '^' + re.escape(CAPTION) + '$')
                if end == 'ctrl+q':
                    self.xdotool('windowfocus', '--sync', self.window)
                    self.xdotool('key', end)
                else:
                    self.program.send_signal(end)
                self.assertEqual(self.finish(), CLOSED)
                self.assertEqual(self.program.stderr.read().decode(),
                                 'reckon: the accessibility bus does not answer; the window opens '
                                 'without it, and screen readers cannot read it\n')
                self.end_program()

    def test_a_registry_that_never_answers_holds_up_neither_the_window_nor_its_dialogue(self):
        # The bus answers; the name of its registry is the test's, on a connection that never
        # reads what it is sent: GTK's registration and the window's question wait unanswered.
        bus = PrivateSystemBus()
        self.addCleanup(bus.close)
        registry = dbus.bus.BusConnection(bus.address)
        self.addCleanup(registry.close)
        registry.request_name('org.a11y.atspi.Registry')
        self.display = self.server.display
        self.program = subprocess.Popen(
            [RECKON, '--window'], stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
            stderr=subprocess.PIPE, env=dict(os.environ, DISPLAY=self.display,
                                             KORVADEL_WINDOW='gtk', AT_SPI_BUS_ADDRESS=bus.address))
        self.window = self.xdotool('search', '--sync', '--name', '^' + re.escape(CAPTION) + '$')
        self.xdotool('windowfocus', '--sync', self.window)
        for line in ['A', '12', '30', '']:
            self.type_line(line)
        self.assertEqual(self.finish(), 0)
        self.assertEqual(self.program.stderr.read(), b'')

    def test_without_a_display_it_says_why_and_exits_with_1(self):
        env = {name: value for name, value in os.environ.items()
               if name not in ('DISPLAY', 'WAYLAND_DISPLAY')}
        done = run([RECKON, '--window'], 'reckon --window', env=dict(env, KORVADEL_WINDOW='gtk'),
                   stdin=subprocess.DEVNULL, capture_output=True, check=False)
        self.assertEqual((done.returncode, done.stdout), (1, b''))
        self.assertRegex(done.stderr.decode(), r'^reckon: no display to open a window on [^\n]*\n$')


if __name__ == '__main__':
    unittest.main()
