"""The built clockset full screen in a terminal (a tmux pane), as an unprivileged user outside
any login session, against the system's own polkitd and a stand-in of the time-date service
that asks polkit for the caller's process, interactively, on a private system bus."""

import os
import tempfile
import time
import unittest

from child_waits import run
from private_system_bus import PrivateSystemBus
from unprivileged_reach import skip, skip_unless_reachable

CLOCKSET = os.environ['CLOCKSET_PATH']
RUN_UNPRIVILEGED = os.environ['RUN_UNPRIVILEGED_PATH']
WAIT = 20  # seconds; for a real wait, not a time-out of the program's
NOT_SET = 'Date and Time was not Set.'
EXIT_PROMPT = 'Press [ENTER] to Exit ...'
AGENT_ASKS = '==== AUTHENTICATING FOR org.freedesktop.timedate1.set-time ===='
AGENT_FAILED = '==== AUTHENTICATION FAILED ===='

# SetTime as the real service does it: polkit decides for the caller, asking it if allowed to.
ASK_POLKIT = '''
pid = {pid}
with open(f'/proc/{{pid}}/stat', encoding='utf-8') as stat:
    start = int(stat.read().rsplit(')', 1)[1].split()[19])
authority = dbus.Interface(dbus.SystemBus().get_object(
    'org.freedesktop.PolicyKit1', '/org/freedesktop/PolicyKit1/Authority'),
    'org.freedesktop.PolicyKit1.Authority')
subject = ('unix-process', {{'pid': dbus.UInt32(pid), 'start-time': dbus.UInt64(start)}})
authorised = authority.CheckAuthorization(subject, 'org.freedesktop.timedate1.set-time', {{}},
                                          dbus.UInt32(1 if args[2] else 0), '', timeout=120)[0]
if not authorised:
    raise dbus.exceptions.DBusException('Permission denied',
                                        name='org.freedesktop.DBus.Error.AccessDenied')
'''


class Pane:
    """A tmux pane of 80 x 25 that runs a command, then says its exit code."""

    def __init__(self, command, environment):
        self._folder = tempfile.TemporaryDirectory()
        self._socket = os.path.join(self._folder.name, 'socket')
        options = []
        for name, value in environment.items():
            options += ['-e', f'{name}={value}']
        self._tmux('new-session', '-d', '-x', '80', '-y', '25', *options,
                   f'{command}; echo "exit $?"; exec sleep {WAIT * 3}')

    def command_pid(self):
        """The command's pid: the pane's shell runs it as its one child."""
        shell = self._tmux('display-message', '-p', '#{pane_pid}').strip()
        children = f'/proc/{shell}/task/{shell}/children'
        deadline = time.monotonic() + WAIT
        while time.monotonic() < deadline:
            with open(children, encoding='utf-8') as file:
                pids = file.read().split()
            if pids:
                return int(pids[0])
            time.sleep(0.05)
        raise TimeoutError('the command did not start')

    def type_lines(self, lines):
        for line in lines:
            self._tmux('send-keys', '-l', line)
            self._tmux('send-keys', 'Enter')

    def screen(self):
        return self._tmux('capture-pane', '-p')

    def await_text(self, text, seen=None):
        """Waits for `text` on the screen, adding every screen on the way to `seen`."""
        deadline = time.monotonic() + WAIT
        while time.monotonic() < deadline:
            screen = self.screen()
            if seen is not None:
                seen.append(screen)
            if text in screen:
                return screen
            time.sleep(0.02)
        raise TimeoutError(f'never shown: {text}\n{self.screen()}')

    def close(self):
        self._tmux('kill-server')
        self._folder.cleanup()

    def _tmux(self, *arguments):
        return run(['tmux', '-S', self._socket, *arguments], 'tmux ' + arguments[0],
                   capture_output=True, text=True, check=True).stdout


class ClocksetTerminalPasswordTest(unittest.TestCase):
    def test_a_failed_password_is_the_services_refusal_after_the_agents_words(self):
        bus = PrivateSystemBus()
        self.addCleanup(bus.close)
        bus.start_polkit()
        mock = bus.start_time_date_service(ntp=False)
        pane = Pane(f'{RUN_UNPRIVILEGED} {CLOCKSET} --terminal',
                    {'DBUS_SYSTEM_BUS_ADDRESS': bus.address, 'TZ': 'UTC', 'LC_ALL': 'C.UTF-8'})
        self.addCleanup(pane.close)
        mock.AddMethod('', 'SetTime', 'xbb', '', ASK_POLKIT.format(pid=pane.command_pid()))
        pane.await_text('Do you want to Set Date/Time (Y/N) ?')
        pane.type_lines(['y', '12', '0', '0', '2024', '7', '1'])

        # polkit asks the agent, as no desktop agent serves a process outside a session. Here
        # its helper cannot become root, so the password fails whatever is typed.
        screens = []
        pane.await_text(EXIT_PROMPT, screens)
        agent_screens = [screen for screen in screens if AGENT_ASKS in screen]
        self.assertTrue(agent_screens, 'the agent never asked')
        self.assertTrue(any(AGENT_FAILED in screen for screen in agent_screens),
                        "the agent's last words were covered at once")
        rows = [row.rstrip() for row in pane.screen().split('\n')]
        start = rows.index(NOT_SET)
        self.assertEqual(rows[start:start + 4],
                         [NOT_SET, 'You have no right to set the system clock.',
                          "Only an administrator may, or a user who gives an administrator's "
                          'password.',
                          'The password was not given, was wrong, or could not be asked for.'])
        pane.type_lines([''])
        pane.await_text('exit 1')
        # Interactive: the caller has someone to ask.
        self.assertEqual([[int(value) for value in arguments][1:]
                          for _, arguments in mock.GetMethodCalls('SetTime')], [[0, 1]])


if __name__ == '__main__':
    # polkitd starts as root and then takes its own user; a build as anyone else cannot run it.
    if os.geteuid() != 0:
        skip('polkitd must be started as root')
    skip_unless_reachable(RUN_UNPRIVILEGED, CLOCKSET)
    unittest.main()
