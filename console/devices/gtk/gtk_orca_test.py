"""reckon's GTK window as a blind user hears it: Orca itself, in a session of the test's own (Xvfb,
openbox, a private session bus with the accessibility bus, speech-dispatcher with its sound sent
to ALSA's null device), speaks while xdotool types; the test reads what Orca spoke from its debug
file (its SPEECH OUTPUT lines). Orca's settings, speech-dispatcher's and the session's are kept in
a folder of the test's own, never the user's.

The program is $RECKON_PATH, else the installed /usr/bin/reckon, so that the package check runs
this file against the installed programs in a Debian root of each release."""

import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import tty
import unittest

NEEDED = ['Xvfb', 'xdotool', 'openbox', 'orca', 'speech-dispatcher', 'dbus-run-session', 'pgrep',
          '/usr/libexec/at-spi-bus-launcher']
RECKON = os.environ.get('RECKON_PATH', '/usr/bin/reckon')
CAPTION = 'Calculator v1.0 - Korvadel Creations'
PROMPT = 'What do you want to do? ( [A]ddition / [M]inus / M[u]ltiple) / [D]ivision )'
START_TIME_OUT = 40  # seconds for Orca to start
OTHER_ORCA_TIME_OUT = 120  # seconds to wait for another Orca of the same user to end
TIME_OUT = 20  # seconds for a saying to be spoken
SETTLE = 2  # seconds in which a second saying of the same text would have come
# A saying, as Orca 43 and 48 log it: its voice after it, or a line end.
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'(?= ?\{|\r?\n)", re.DOTALL)


def without_blanks(text):
    return re.sub(r'\s+', '', text)


def other_orca_runs():
    """Whether an Orca of this user runs, whoever started it, in whatever root: Orca will not
    start beside one."""
    return subprocess.run(['pgrep', '-u', str(os.getuid()), '-x', 'orca'],
                          stdout=subprocess.DEVNULL, check=False).returncode == 0


sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from child_waits import run_leaving_nothing  # noqa: E402  (beside or on PYTHONPATH)
from unprivileged_reach import skip, skip_unless_installed  # noqa: E402

if __name__ == '__main__' and 'KRV_PRIVATE_SESSION' not in os.environ:
    skip_unless_installed(NEEDED)
    # A home and XDG folders of the test's own, so that Orca and speech-dispatcher read and write
    # no one's settings; removed after the run.
    home = tempfile.mkdtemp(prefix='korvadel-orca-')
    folders = {name: os.path.join(home, name.lower()) for name in
               ('HOME', 'XDG_CONFIG_HOME', 'XDG_DATA_HOME', 'XDG_CACHE_HOME', 'XDG_RUNTIME_DIR')}
    for folder in folders.values():
        os.makedirs(folder, mode=0o700)
    env = dict(os.environ, KRV_PRIVATE_SESSION=home, **folders)
    env.pop('AT_SPI_BUS_ADDRESS', None)
    code = run_leaving_nothing(['dbus-run-session', '--', sys.executable] + sys.argv, env=env)
    if 'KRV_KEEP_SESSION' not in os.environ:
        shutil.rmtree(home, ignore_errors=True)
    sys.exit(code)

from private_x_server import PrivateXServer  # noqa: E402

FOLDER = os.environ['KRV_PRIVATE_SESSION']
# Speech goes to ALSA's null device: speech-dispatcher's own settings, with espeak-ng only.
SPEECH_SETTINGS = '''AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
'''


class OrcaSession:
    """Xvfb, openbox, speech-dispatcher and Orca, each ended by its pid."""

    def __init__(self):
        self.processes = []
        self.server = PrivateXServer()
        self.env = dict(os.environ, DISPLAY=self.server.display)
        # Orca is a Python program: the test's module path is not for it.
        for variable in ('WAYLAND_DISPLAY', 'PYTHONPATH'):
            self.env.pop(variable, None)
        self.start(['openbox'])
        speech = os.path.join(FOLDER, 'speech-dispatcher')
        os.makedirs(os.path.join(speech, 'modules'))
        shutil.copy('/etc/speech-dispatcher/modules/espeak-ng.conf',
                    os.path.join(speech, 'modules'))
        with open(os.path.join(speech, 'speechd.conf'), 'w', encoding='utf-8') as settings:
            settings.write(SPEECH_SETTINGS)
        socket = os.path.join(FOLDER, 'speechd.sock')
        self.start(['speech-dispatcher', '--run-single', '--timeout', '0',
                    '--communication-method', 'unix_socket', '--socket-path', socket,
                    '--config-dir', speech])
        self.env['SPEECHD_ADDRESS'] = 'unix_socket:' + socket
        # Orca buffers its debug file but for a terminal, where it writes each line as it comes:
        # a pseudo-terminal of the test's own, read as Orca writes.
        # The test holds the terminal's other end open too, so that reading never finds it closed.
        self.log_reader, self.log_writer = os.openpty()
        tty.setraw(self.log_writer)
        self.log = []
        self.reading = threading.Thread(target=self.read_log, daemon=True)
        self.reading.start()
        try:
            self.start_orca()
        except BaseException:
            self.close()
            raise
        self.warm_up()

    def start_orca(self):
        """Starts Orca once no other Orca of this user runs (another test's, say, in another
        build): one that runs on is a reason to skip. Two Orcas started at the same moment both
        see the other and end, so one that ended at its start is started again after a while of
        its own, unless another Orca took the turn in that while."""
        deadline = time.monotonic() + OTHER_ORCA_TIME_OUT
        for _ in range(5):
            if not self.wait_for(lambda: not other_orca_runs(), deadline - time.monotonic()):
                skip('another Orca runs as this user')
            orca = self.start(['orca', '--disable', 'braille',
                               '--debug-file=' + os.ttyname(self.log_writer)])
            # Orca says it is on once it listens.
            self.wait_for(lambda: self.spoken() or orca.poll() is not None, START_TIME_OUT)
            if self.spoken() or orca.poll() is None:
                break
            self.processes.remove(orca)
            time.sleep(random.uniform(0, 5))
        if not self.spoken():
            with open(os.path.join(FOLDER, 'orca.out'), encoding='utf-8') as output:
                said = output.read()
            raise TimeoutError('Orca did not start: ' + said + self.log_text()[-2000:])

    def warm_up(self):
        """Shows Orca one window before the tests: a freshly started Orca 48 now and then misses
        the activation of the first window it meets, and then says no caption for that window,
        as it would not after a user's session has run a while."""
        heard = len(self.spoken())
        window = subprocess.Popen([RECKON, '--window'], env=dict(self.env, KORVADEL_WINDOW='gtk'),
                                  stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL)
        self.wait_for(lambda: any(without_blanks(PROMPT) in without_blanks(saying)
                                  for saying in self.spoken()[heard:]))
        window.kill()
        window.wait()
        time.sleep(SETTLE)

    def start(self, argv):
        name = os.path.basename(argv[0])
        with open(os.path.join(FOLDER, name + '.out'), 'w', encoding='utf-8') as output:
            process = subprocess.Popen(argv, env=self.env, stdin=subprocess.DEVNULL,
                                       stdout=output, stderr=subprocess.STDOUT)
        self.processes.append(process)
        return process

    def read_log(self):
        while True:
            try:
                chunk = os.read(self.log_reader, 65536)
            except OSError:  # the session closed it
                return
            if not chunk:
                return
            self.log.append(chunk)

    def log_text(self):
        return b''.join(self.log).decode(errors='replace')

    def spoken(self):
        """Everything Orca has said so far, a saying an item."""
        return SPOKEN.findall(self.log_text())

    @staticmethod
    def wait_for(done, seconds=TIME_OUT):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if done():
                return True
            time.sleep(0.1)
        return False

    def close(self):
        for process in reversed(self.processes):
            process.terminate()
            try:
                process.wait(TIME_OUT)
            except subprocess.TimeoutExpired:  # Orca waits ten seconds for a hung event
                process.kill()
                process.wait()
        self.server.close()
        os.close(self.log_writer)
        self.reading.join(TIME_OUT)
        os.close(self.log_reader)
        with open(os.path.join(FOLDER, 'orca.log'), 'w', encoding='utf-8') as log:
            log.write(self.log_text())  # kept for a look with KRV_KEEP_SESSION set


class OrcaSpeaksTheWindowTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.session = OrcaSession()

    @classmethod
    def tearDownClass(cls):
        cls.session.close()

    def setUp(self):
        self.start_program()
        self.addCleanup(self.end_program)

    def start_program(self):
        self.heard_before = len(self.session.spoken())
        self.program = subprocess.Popen([RECKON, '--window'],
                                        env=dict(self.session.env, KORVADEL_WINDOW='gtk'),
                                        stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                        stderr=subprocess.PIPE)

    def assert_heard_at_open(self):
        """The prompt at open. Orca 48 now and then takes the screen of a window opened after
        another closed for an object it saw go, as the new screen got the old object's memory,
        and says the caption alone (see docs/accessibility.md): such an open is tried once more,
        in a new window."""
        for _ in range(2):
            if self.session.wait_for(lambda: any(without_blanks(PROMPT) in without_blanks(saying)
                                                 for saying in self.heard())):
                break
            print('Orca missed the screen at open, said only ' + repr(self.heard()) +
                  '; opening again', file=sys.stderr)
            self.end_program()
            self.start_program()
        self.assert_heard(PROMPT, 'the prompt at open')

    def end_program(self):
        if self.program.poll() is None:
            self.program.kill()
        self.program.wait()
        self.program.stdout.close()
        self.program.stderr.close()

    def heard(self):
        """What Orca said since the program started."""
        return self.session.spoken()[self.heard_before:]

    def assert_heard(self, text, what):
        """Waits until Orca has said `text` (in a saying of its own or within one); then waits
        a while longer and checks that it said it once. Blanks do not count: Orca's log splits a
        saying into phrases, a line each."""
        def times():
            return sum(without_blanks(saying).count(without_blanks(text))
                       for saying in self.heard())
        self.assertTrue(self.session.wait_for(lambda: times() > 0),
                        f'Orca did not say {what}: {text!r}; it said {self.heard()!r}')
        time.sleep(SETTLE)
        self.assertEqual(times(), 1, f'{what} said more than once: {self.heard()!r}')

    def press(self, *keys):
        subprocess.run(['xdotool', 'key', '--delay', '150'] + list(keys), check=True,
                       env=self.session.env, timeout=TIME_OUT)

    def test_the_prompts_typed_keys_and_answer_are_said_once_each(self):
        self.assert_heard_at_open()
        self.press('shift+a', 'Return')
        self.assert_heard('1st Numeric Value  :', "the first number's prompt")
        self.press('1', '2', 'Return', '3', '0', 'Return')
        self.assert_heard('Answer is :   (12 + 30) =     42.00', 'the answer')
        # Orca echoes each typed key; the console's echo of it is not said as well.
        self.assertEqual([saying.strip() for saying in self.heard()].count('3'), 1, self.heard())
        self.press('Return')
        self.assertEqual(self.program.wait(TIME_OUT), 0)
        self.assertEqual(self.program.stderr.read(), b'')

    def test_the_error_box_is_said_as_it_appears(self):
        self.assert_heard_at_open()
        self.press('shift+a', 'Return', '1', '2', 'x', 'Return')
        # Said once: Orca 48 would now and then say it again by the panel around the OK button.
        self.assert_heard('Runtime error 106 at ', "the error box's message")
        # Orca 43 says "alert." on its own, Orca 48 "alert" before the message.
        self.assertTrue(any(saying.startswith('alert') for saying in self.heard()), self.heard())
        self.press('Return')
        self.assertEqual(self.program.wait(TIME_OUT), 106)

    def test_the_inactive_caption_is_said_after_a_break(self):
        self.assert_heard_at_open()
        # Orca 43 says a caption's change only of the window it saw becoming active, and with
        # GTK 4.8 it sometimes misses the activation at open: then it also said no caption.
        version = subprocess.run(['orca', '--version'], capture_output=True, text=True,
                                 check=False, env=self.session.env, timeout=TIME_OUT).stdout
        if version.startswith('43') and not any(saying.startswith(CAPTION + ' frame')
                                                for saying in self.heard()):
            self.skipTest("Orca 43 missed the window's activation")
        self.press('ctrl+c')
        self.assert_heard('(Inactive ' + CAPTION + ')', 'the inactive caption')
        self.press('ctrl+q')
        self.assertEqual(self.program.wait(TIME_OUT), 255)


if __name__ == '__main__':
    unittest.main()
