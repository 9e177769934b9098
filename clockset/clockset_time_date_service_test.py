"""The built clockset against a stand-in of systemd's time-date service on a private system bus,
run as an unprivileged user, so that not even a fault could set this machine's clock."""

import os
import signal
import subprocess
import unittest

import dbus

from child_waits import finish, stop
from private_system_bus import TIME_DATE_NAME, MuteBus, PrivateSystemBus
from unprivileged_reach import skip_unless_reachable

CLOCKSET = os.environ['CLOCKSET_PATH']
RUN_UNPRIVILEGED = os.environ['RUN_UNPRIVILEGED_PATH']
NOT_UNPRIVILEGED = 125
ASTERISK_RULE = '*' * 71
SET = 'Date and Time was Set.'
NOT_SET = 'Date and Time was not Set.'
NO_RIGHT = 'You have no right to set the system clock.'
AUTOMATIC_SYNC = ['Automatic time synchronisation is on and would put the clock back.',
                  'To set the clock by hand, turn it off first: timedatectl set-ntp false']

# SetTime as the real service refuses it, by the name of its error; as the template has it, it
# takes the time and does nothing.
REFUSE = "raise dbus.exceptions.DBusException('{message}', name='{name}')"
TAKE = ''
# Answers after the shortened time-out of the tests, in seconds.
SHORT_TIME_OUT = 1
ANSWER_LATE = f'time.sleep({SHORT_TIME_OUT + 1})'
NO_ANSWER = 'The time-date service did not answer in time.'
LOST = 'The time-date service or the system bus went away before it answered.'
NOT_ASKED = 'It had not been asked to set the clock yet: the clock is as it was.'
MAY_STILL_BE_SET = 'The clock may or may not have been set: the service may still set it.'
MAY_HAVE_BEEN_SET = 'The clock may or may not have been set: the service had been asked to.'
CLOSED = 255
FAILED = 'The system did not set the clock: '
BUS_DRIVER = 'org.freedesktop.DBus'
# The whole of a row of the programs' own length (255 characters), cut with a mark.
ROW_LENGTH = 255
CUT_MARK = '\u2026'


def screen_rows(row):
    """A row as the screen shows it, over as many rows of 80 columns as it needs."""
    return [row[start:start + 80] for start in range(0, len(row), 80)]


def daemon_pid(bus):
    """The pid of the bus's daemon, as the bus tells it."""
    connection = dbus.bus.BusConnection(bus.address)
    try:
        return int(connection.get_object(BUS_DRIVER, '/org/freedesktop/DBus')
                   .GetConnectionUnixProcessID(BUS_DRIVER, dbus_interface=BUS_DRIVER))
    finally:
        connection.close()


class ClocksetTimeDateServiceTest(unittest.TestCase):
    def setUp(self):
        self.bus = PrivateSystemBus()
        self.addCleanup(self.bus.close)

    def run_clockset(self, zone, answers, bus=None, environment=None, while_waiting=None):
        """The rows after the last asterisk rule up to the blank row or the end, and the exit
        code. On
        `bus` (the private bus unless told), with `environment` added; `while_waiting` is called
        with the process once it waits for the bus."""
        typed = ''.join(f'{answer}\n' for answer in ['y', *answers, ''])
        address = (bus or self.bus).address
        environment = dict(os.environ, TZ=zone, DBUS_SYSTEM_BUS_ADDRESS=address,
                           **(environment or {}))
        # The answers wait in a pipe of their own, whole, so that nothing here waits to write.
        answers, typing = os.pipe()
        os.write(typing, typed.encode())
        os.close(typing)
        process = subprocess.Popen([RUN_UNPRIVILEGED, CLOCKSET], stdin=answers,
                                   stdout=subprocess.PIPE, env=environment)
        os.close(answers)
        try:
            if while_waiting:
                while_waiting(process)
            output, _ = finish(process, 'clockset, to the end of its dialogue')
        finally:
            stop(process)
            process.stdout.close()
        returncode = process.returncode
        self.assertNotEqual(returncode, NOT_UNPRIVILEGED, 'not unprivileged: not started')
        rows = output.decode().split('\n')
        after = len(rows) - rows[::-1].index(ASTERISK_RULE)
        end = rows.index(' ', after) if ' ' in rows[after:] else len(rows) - 1
        return rows[after:end], returncode

    def serve(self, mock, ntp=False, refusal=None, code=None):
        """Makes the stand-in answer as told (SetTime refusing, or running `code`), with no calls
        recorded yet."""
        properties = dbus.Interface(mock.proxy_object, dbus.PROPERTIES_IFACE)
        properties.Set(TIME_DATE_NAME, 'NTP', dbus.Boolean(ntp))
        if refusal:
            code = REFUSE.format(**refusal)
        mock.AddMethod('', 'SetTime', 'xbb', '', code or TAKE)
        mock.ClearCalls()

    def set_time_calls(self, mock):
        return [[int(value) for value in arguments]
                for _, arguments in mock.GetMethodCalls('SetTime')]

    def test_sets_one_moment_in_utc_microseconds_without_a_prompt(self):
        # Summer time in London and winter time in New York: one of the two is under another
        # UTC offset than today's, whenever the test runs.
        cases = [('Europe/London', ['12', '0', '0', '2024', '7', '1'], 1719831600),
                 ('America/New_York', ['12', '0', '0', '2024', '1', '15'], 1705338000),
                 # Twice that night: the first, still under summer time.
                 ('Europe/London', ['1', '30', '0', '2024', '10', '27'], 1729989000)]
        mock = self.bus.start_time_date_service(ntp=False)
        for zone, answers, seconds in cases:
            with self.subTest(zone=zone, answers=answers):
                self.serve(mock)
                self.assertEqual(self.run_clockset(zone, answers), ([SET], 0))
                # Not relative, not interactive: the stream has nobody to ask for a password.
                self.assertEqual(self.set_time_calls(mock), [[seconds * 1_000_000, 0, 0]])

    def test_refusals_are_reported_with_their_reasons(self):
        not_allowed = [NOT_SET, NO_RIGHT,
                       "Only an administrator may, or a user who gives an administrator's "
                       "password.",
                       'This run could not ask for a password; the window (--window) can.']
        cases = [
            ('sync on', dict(ntp=True), [NOT_SET, *AUTOMATIC_SYNC], 0),
            ('sync turned on since', dict(refusal=dict(
                name='org.freedesktop.timedate1.AutomaticTimeSyncEnabled',
                message='Automatic time synchronization is enabled')),
             [NOT_SET, *AUTOMATIC_SYNC], 1),
            ('denied', dict(refusal=dict(name='org.freedesktop.DBus.Error.AccessDenied',
                                         message='Permission denied')), not_allowed, 1),
            ('no prompt allowed', dict(refusal=dict(
                name='org.freedesktop.DBus.Error.InteractiveAuthorizationRequired',
                message='Interactive authentication required.')), not_allowed, 1),
            ('other error', dict(refusal=dict(name='org.freedesktop.DBus.Error.Failed',
                                              message='Failed to set time: Invalid argument')),
             [NOT_SET, FAILED + 'Failed to set time: Invalid argument'], 1),
            # The service's words never act on a terminal, and a reason is never missing.
            ('escape sequence', dict(refusal=dict(name='org.freedesktop.DBus.Error.Failed',
                                                  message=r'\x1b]2;owned\x07\x1b[2J')),
             [NOT_SET, FAILED + ' ]2;owned  [2J'], 1),
            ('empty message', dict(refusal=dict(name='org.freedesktop.DBus.Error.Failed',
                                                message='')),
             [NOT_SET, FAILED + 'org.freedesktop.DBus.Error.Failed'], 1),
            # A reason of 2 MB is cut to one row of the programs' length, over four screen rows,
            # so that "not Set." stays in sight.
            ('huge reason', dict(code="raise dbus.exceptions.DBusException('\u00e9' * 1_000_000, "
                                      "name='org.freedesktop.DBus.Error.Failed')"),
             [NOT_SET, *screen_rows(FAILED + '\u00e9' * (ROW_LENGTH - len(FAILED) - 1) + CUT_MARK)],
             1),
        ]
        mock = self.bus.start_time_date_service(ntp=False)
        for name, service, rows, calls in cases:
            with self.subTest(name):
                self.serve(mock, **service)
                self.assertEqual(self.run_clockset('UTC', ['12', '0', '0', '2024', '7', '1']),
                                 (rows, 1))
                self.assertEqual(len(self.set_time_calls(mock)), calls)

    def test_a_service_that_does_not_answer_is_waited_for_until_a_time_out_or_a_signal(self):
        def signalled(number):
            def send(process):
                mute.await_caller()
                process.send_signal(number)
            return send
        short = {'CLOCKSET_SERVICE_TIMEOUT': str(SHORT_TIME_OUT)}
        cases = [
            # The connection is never authenticated, so the service was never asked; or the call
            # is answered too late, when it may have set the clock.
            ('mute bus', 'mute', short, lambda process: mute.await_caller(),
             ([NOT_SET, NO_ANSWER, NOT_ASKED], 1)),
            ('late answer', 'late', short, None, ([NOT_SET, NO_ANSWER, MAY_STILL_BE_SET], 1)),
            # Without the short time-out the wait is long: a close (SIGTERM, as SIGHUP) ends it at
            # once, and a break (SIGINT) breaks it, the program then waiting for its close.
            ('close', 'mute', {}, signalled(signal.SIGTERM), ([], CLOSED)),
            ('break', 'mute', {}, signalled(signal.SIGINT), ([], CLOSED)),
        ]
        mock = self.bus.start_time_date_service(ntp=False)
        self.serve(mock)
        mock.AddMethod('', 'SetTime', 'xbb', '', ANSWER_LATE)
        for name, bus, environment, while_waiting, outcome in cases:
            with self.subTest(name):
                mute = MuteBus()
                self.addCleanup(mute.close)
                self.assertEqual(
                    self.run_clockset('UTC', ['12', '0', '0', '2024', '7', '1'],
                                      bus=mute if bus == 'mute' else None,
                                      environment=environment, while_waiting=while_waiting),
                    outcome)

    def test_a_service_lost_once_asked_is_reported_and_never_passed_by(self):
        """Only an absent service leaves the clock to the kernel, which would refuse these runs
        with rows of its own."""
        cases = [
            # The bus ends while SetTime waits; the service goes on, and may set the clock.
            ('bus lost', 'os.kill({bus}, 9); time.sleep(1)'),
            # The service ends without answering: the bus says so at once, long before the
            # time-out.
            ('service crash', 'os._exit(3)'),
        ]
        for name, code in cases:
            with self.subTest(name):
                bus = PrivateSystemBus()
                self.addCleanup(bus.close)
                self.serve(bus.start_time_date_service(ntp=False),
                           code=code.format(bus=daemon_pid(bus)))
                self.assertEqual(self.run_clockset('UTC', ['12', '0', '0', '2024', '7', '1'],
                                                   bus=bus),
                                 ([NOT_SET, LOST, MAY_HAVE_BEEN_SET], 1))

    def test_a_skipped_local_time_is_refused_before_the_service_is_asked(self):
        mock = self.bus.start_time_date_service(ntp=False)
        self.assertEqual(
            self.run_clockset('America/New_York', ['2', '30', '0', '2024', '3', '10']),
            ([NOT_SET, 'There is no 02:30:00 on 2024/3/10 here: the clocks go forward over it.'],
             1))
        self.assertEqual(self.set_time_calls(mock), [])

    def test_without_the_service_the_kernel_refuses_an_unprivileged_user(self):
        self.assertEqual(self.run_clockset('UTC', ['12', '0', '0', '2024', '7', '1']),
                         ([NOT_SET, NO_RIGHT,
                           'Without the time-date service only root may set it.'], 1))


if __name__ == '__main__':
    skip_unless_reachable(RUN_UNPRIVILEGED, CLOCKSET)
    unittest.main()
