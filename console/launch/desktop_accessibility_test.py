"""The desktop's accessibility as --window asks it: the probe against a stand-in of the
accessibility bus launcher's status on a session bus of the test's own, and reckon's window
chosen by it under an X server of the test's own."""

import os
import signal
import subprocess
import sys
import unittest

import dbus

from child_waits import TIME_OUT, finish, run, stop
from private_system_bus import MOCK_INTERFACE, MuteBus, PrivateSystemBus
from private_x_server import PrivateXServer

ASK_PROBE = os.environ['ASK_PROBE_PATH']
PROBE = os.environ['PROBE_PATH']
RECKON = os.environ['RECKON_PATH']
FLTK_WINDOW = os.path.basename(os.environ['FLTK_WINDOW_PLUGIN'])
# Only where this tree builds the GTK window.
GTK_WINDOW = os.path.basename(os.environ.get('GTK_WINDOW_PLUGIN', ''))
RECKON_CAPTION = 'Calculator v1.0 - Korvadel Creations'
A11Y_NAME = 'org.a11y.Bus'
A11Y_OBJECT = '/org/a11y/bus'
A11Y_STATUS = 'org.a11y.Status'


class PrivateSessionBus(PrivateSystemBus):
    """The test's own bus, standing as the desktop's session bus."""

    def start_accessibility_status(self, properties):
        """A stand-in of the accessibility bus launcher, its org.a11y.Status holding
        `properties`."""
        self._start([sys.executable, '-m', 'dbusmock', '--session', A11Y_NAME, A11Y_OBJECT,
                     A11Y_STATUS],
                    env=dict(os.environ, DBUS_SESSION_BUS_ADDRESS=self.address),
                    stdout=subprocess.DEVNULL)
        self._await_name(A11Y_NAME)
        status = self._connection.get_object(A11Y_NAME, A11Y_OBJECT)
        dbus.Interface(status, MOCK_INTERFACE).AddProperties(A11Y_STATUS, properties)


def ask_probe(address):
    """The probe's answer on the bus at `address`, asked as the only session bus there is."""
    environment = dict(os.environ, DBUS_SESSION_BUS_ADDRESS=address)
    environment.pop('XDG_RUNTIME_DIR', None)
    return run([ASK_PROBE, PROBE], 'the probe', TIME_OUT, env=environment,
               check=False).returncode


class DesktopAccessibilityProbeTest(unittest.TestCase):
    def setUp(self):
        self.bus = PrivateSessionBus()
        self.addCleanup(self.bus.close)

    def test_either_switch_on_is_on(self):
        cases = [
            ({'ScreenReaderEnabled': True, 'IsEnabled': False}, 1),
            ({'ScreenReaderEnabled': False, 'IsEnabled': True}, 1),
            ({'ScreenReaderEnabled': False, 'IsEnabled': False}, 0),
            ({'IsEnabled': True}, 1),
            # Not a boolean: no switch of the launcher's.
            ({'ScreenReaderEnabled': dbus.String('true'), 'IsEnabled': dbus.Int32(1)}, 0),
        ]
        for properties, answer in cases:
            with self.subTest(properties=properties):
                bus = PrivateSessionBus()
                self.addCleanup(bus.close)
                bus.start_accessibility_status(properties)
                self.assertEqual(ask_probe(bus.address), answer)

    def test_off_without_an_answer(self):
        mute = MuteBus()
        self.addCleanup(mute.close)
        cases = {
            'no launcher on the bus': self.bus.address,
            'no bus': 'unix:path=/nonexistent/bus_socket',
            'a bus that never answers': mute.address,
        }
        for what, address in cases.items():
            with self.subTest(what):
                self.assertEqual(ask_probe(address), 0)


class WindowChoiceTest(unittest.TestCase):
    def setUp(self):
        self.x_server = PrivateXServer()
        self.addCleanup(self.x_server.close)

    def window_plugin_of_reckon(self, screen_reader):
        """The window plugin that a plain `reckon --window` loads under X11, with the desktop's
        screen reader on or off, once its window shows."""
        bus = PrivateSessionBus()
        self.addCleanup(bus.close)
        bus.start_accessibility_status({'ScreenReaderEnabled': screen_reader,
                                        'IsEnabled': screen_reader})
        environment = dict(os.environ, DISPLAY=self.x_server.display,
                           DBUS_SESSION_BUS_ADDRESS=bus.address)
        for variable in ('WAYLAND_DISPLAY', 'KORVADEL_WINDOW'):
            environment.pop(variable, None)
        reckon = subprocess.Popen([RECKON, '--window'], env=environment, stdin=subprocess.PIPE,
                                  stdout=subprocess.DEVNULL)
        try:
            run(['xdotool', 'search', '--sync', '--onlyvisible', '--name',
                 '^' + RECKON_CAPTION.replace('.', r'\.') + '$'], "reckon's window to show",
                env=environment, stdout=subprocess.DEVNULL, timeout=TIME_OUT, check=True)
            with open(f'/proc/{reckon.pid}/maps', encoding='utf-8') as maps:
                loaded = {os.path.basename(line.split()[-1]) for line in maps if '/' in line}
            # Closes the window.
            reckon.send_signal(signal.SIGTERM)
            finish(reckon, 'reckon, to end on SIGTERM', TIME_OUT)
        finally:
            stop(reckon)
        self.assertEqual(reckon.returncode, 255)
        plugins = loaded & {FLTK_WINDOW, GTK_WINDOW}
        self.assertEqual(len(plugins), 1, loaded)
        return plugins.pop()

    def test_the_screen_reader_on_chooses_gtk_where_it_is_installed(self):
        self.assertEqual(self.window_plugin_of_reckon(True), GTK_WINDOW or FLTK_WINDOW)
        self.assertEqual(self.window_plugin_of_reckon(False), FLTK_WINDOW)


if __name__ == '__main__':
    unittest.main()
