"""reckon's GTK window on Wayland alone: under sway's headless backend, with no X display, the
window is a native Wayland one whose app id is the program's desktop ID and whose title is its
caption, and a whole dialogue typed with wtype ends with 0. sway refuses to run as root, so the
compositor, the program and the typing run as an unprivileged user (testing/run_unprivileged)."""

import json
import os
import shutil
import subprocess
import tempfile
import time
import unittest

from child_waits import TIME_OUT, run, stop
from unprivileged_reach import NOT_UNPRIVILEGED, skip, skip_unless_reachable

NEEDED = ['sway', 'swaymsg', 'wtype', 'dbus-run-session']

RECKON = os.environ['RECKON_PATH']
RUN_UNPRIVILEGED = os.environ['RUN_UNPRIVILEGED_PATH']
CAPTION = 'Calculator v1.0 - Korvadel Creations'
DESKTOP_ID = 'test.korvadel.reckon'
UNPRIVILEGED_UID = 65534
# The whole dialogue, as wtype types it: a pause first, for the compositor to give the window the
# virtual keyboard wtype makes, then the keys.
DIALOGUE = ['-s', '500', 'A', '-k', 'Return', '12', '-k', 'Return', '30', '-k', 'Return',
            '-k', 'Return']
SWAY_CONFIG = 'xwayland disable\noutput HEADLESS-1 resolution 1280x1024\n'


def poll_until(done, seconds=TIME_OUT):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = done()
        if value:
            return value
        time.sleep(0.05)
    return None


class Compositor:
    """sway on its headless backend, as the unprivileged user, in a runtime folder of its own."""

    def __init__(self):
        self.folder = tempfile.mkdtemp(prefix='krv-wayland-')
        if os.getuid() == 0:
            os.chown(self.folder, UNPRIVILEGED_UID, UNPRIVILEGED_UID)
        os.chmod(self.folder, 0o700)
        config = os.path.join(self.folder, 'config')
        with open(config, 'w', encoding='utf-8') as file:
            file.write(SWAY_CONFIG)
        self.log = open(os.path.join(self.folder, 'sway.log'), 'w+', encoding='utf-8')
        self.env = {name: value for name, value in os.environ.items()
                    if name not in ('DISPLAY', 'WAYLAND_DISPLAY', 'SWAYSOCK',
                                    'DBUS_SESSION_BUS_ADDRESS', 'KORVADEL_WINDOW')}
        self.env.update(XDG_RUNTIME_DIR=self.folder, HOME=self.folder)
        self.process = subprocess.Popen(
            [RUN_UNPRIVILEGED, 'sway', '--config', config],
            env=dict(self.env, WLR_BACKENDS='headless', WLR_LIBINPUT_NO_DEVICES='1',
                     WLR_RENDERER='pixman'),
            stdin=subprocess.DEVNULL, stdout=self.log, stderr=subprocess.STDOUT)
        sockets = poll_until(self._sockets)
        if sockets is None:
            self.close()
            if self.process.returncode == NOT_UNPRIVILEGED:
                skip('this machine cannot run a program as an unprivileged user')
            skip('sway did not start: ' + self.last_log_line())
        display, ipc = sockets
        self.env.update(WAYLAND_DISPLAY=display, SWAYSOCK=os.path.join(self.folder, ipc))

    def _sockets(self):
        if self.process.poll() is not None:
            return None
        names = os.listdir(self.folder)
        display = [name for name in names if name.startswith('wayland-') and
                   not name.endswith('.lock')]
        ipc = [name for name in names if name.startswith('sway-ipc.')]
        return (display[0], ipc[0]) if display and ipc else None

    def last_log_line(self):
        self.log.seek(0)
        lines = [line.strip() for line in self.log if line.strip()]
        return lines[-1] if lines else '(it said nothing)'

    def run(self, arguments, **options):
        return run([RUN_UNPRIVILEGED] + arguments, arguments[0], env=self.env, check=False,
                   **options)

    def windows(self):
        """The compositor's windows, each with its app id, title and shell."""
        tree = self.run(['swaymsg', '--raw', '-t', 'get_tree'], capture_output=True)
        found = []

        def walk(node):
            if node.get('app_id') is not None or node.get('shell') is not None:
                found.append(node)
            for child in node.get('nodes', []) + node.get('floating_nodes', []):
                walk(child)
        if tree.returncode == 0:
            walk(json.loads(tree.stdout))
        return found

    def close(self):
        stop(self.process)
        self.log.close()
        shutil.rmtree(self.folder, ignore_errors=True)


class GtkWindowOnWaylandTest(unittest.TestCase):
    def setUp(self):
        self.compositor = Compositor()
        self.addCleanup(self.compositor.close)

    def test_a_whole_dialogue_in_a_native_window_ends_with_zero(self):
        # A session bus of its own, as a desktop session has; a plain --window, which a Wayland
        # session opens in the GTK window.
        program = subprocess.Popen(
            [RUN_UNPRIVILEGED, 'dbus-run-session', '--', RECKON, '--window'],
            env=self.compositor.env, stdin=subprocess.DEVNULL,
            stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        self.addCleanup(lambda: program.poll() is None and (program.kill(), program.wait()))

        windows = poll_until(lambda: [window for window in self.compositor.windows()
                                      if window.get('name') == CAPTION])
        self.assertIsNotNone(windows, 'no window captioned ' + CAPTION)
        self.assertEqual([(window['app_id'], window['shell']) for window in windows],
                         [(DESKTOP_ID, 'xdg_shell')])

        self.assertEqual(self.compositor.run(['wtype'] + DIALOGUE).returncode, 0)
        try:
            _, err = program.communicate(timeout=TIME_OUT)
        except subprocess.TimeoutExpired:
            self.fail('the dialogue did not end')
        self.assertEqual(program.returncode, 0, err.decode())
        self.assertTrue(poll_until(lambda: not self.compositor.windows()))


if __name__ == '__main__':
    missing = [tool for tool in NEEDED if shutil.which(tool) is None]
    if missing:
        skip('not installed: ' + ' '.join(missing))
    skip_unless_reachable(RUN_UNPRIVILEGED, RECKON)
    unittest.main()
