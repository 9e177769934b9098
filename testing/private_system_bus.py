"""A system bus of the test's own, optionally with a stand-in of systemd's time-date service on
it (python3-dbusmock's timedated template) and the system's own polkitd, for running a program
against them. Every process it starts is ended by its pid when the bus is closed. And a bus that
never answers."""

import json
import os
import socket
import subprocess
import sys
import tempfile
import time

import dbus

from child_waits import read_line, stop

TIME_DATE_NAME = 'org.freedesktop.timedate1'
TIME_DATE_OBJECT = '/org/freedesktop/timedate1'
MOCK_INTERFACE = 'org.freedesktop.DBus.Mock'
POLKIT_NAME = 'org.freedesktop.PolicyKit1'
POLKITD = '/usr/lib/polkit-1/polkitd'
START_TIME_OUT = 30  # seconds

# Anyone may connect, send, receive and own names: without that the first call times out, and an
# unprivileged client of a bus run by root could not even authenticate.
CONFIG = '''<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <listen>unix:path={socket}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow send_destination="*" eavesdrop="true"/>
    <allow receive_sender="*"/>
    <allow own="*"/>
  </policy>
</busconfig>
'''


class PrivateSystemBus:
    def __init__(self):
        self._processes = []
        self._folder = tempfile.TemporaryDirectory()
        os.chmod(self._folder.name, 0o755)  # an unprivileged program reaches the socket
        config = os.path.join(self._folder.name, 'bus.conf')
        with open(config, 'w', encoding='utf-8') as file:
            file.write(CONFIG.format(socket=os.path.join(self._folder.name, 'system_bus_socket')))
        daemon = self._start(['dbus-daemon', '--nofork', '--print-address',
                              '--config-file=' + config], stdout=subprocess.PIPE)
        self.address = read_line(daemon.stdout.fileno(), 'dbus-daemon, for its address').strip()
        self._connection = dbus.bus.BusConnection(self.address)

    def start_time_date_service(self, ntp):
        """Starts the stand-in with its NTP property as given; gives its mock interface, through
        which the test overrides methods (AddMethod) and reads the calls (GetMethodCalls)."""
        self._start([sys.executable, '-m', 'dbusmock', '--system', '--template', 'timedated',
                     '--parameters', json.dumps({'NTP': ntp})],
                    env=dict(os.environ, DBUS_SYSTEM_BUS_ADDRESS=self.address),
                    stdout=subprocess.DEVNULL)
        self._await_name(TIME_DATE_NAME)
        service = self._connection.get_object(TIME_DATE_NAME, TIME_DATE_OBJECT)
        return dbus.Interface(service, MOCK_INTERFACE)

    def start_polkit(self):
        """Starts polkitd with the system's actions and rules: it asks the agent that a program
        registers, as it does on the real system bus."""
        self._start([POLKITD, '--no-debug'],
                    env=dict(os.environ, DBUS_SYSTEM_BUS_ADDRESS=self.address),
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self._await_name(POLKIT_NAME)

    def _await_name(self, name):
        deadline = time.monotonic() + START_TIME_OUT
        while not self._connection.name_has_owner(name):
            if time.monotonic() > deadline:
                ended = [' '.join(map(str, process.args[:4])) for process in self._processes
                         if process.poll() is not None]
                raise TimeoutError(f'{name} not on the bus after {START_TIME_OUT} s'
                                   + ''.join(f'; {command} has ended' for command in ended))
            time.sleep(0.05)

    def close(self):
        self._connection.close()
        for process in reversed(self._processes):
            stop(process)
            if process.stdout:
                process.stdout.close()
        self._folder.cleanup()

    def _start(self, argv, **options):
        process = subprocess.Popen(argv, **options)
        self._processes.append(process)
        return process


class MuteBus:
    """A socket that accepts connections and never says a word."""

    def __init__(self):
        self._folder = tempfile.TemporaryDirectory()
        os.chmod(self._folder.name, 0o755)
        path = os.path.join(self._folder.name, 'mute_bus_socket')
        self._socket = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self._socket.bind(path)
        os.chmod(path, 0o777)
        self._socket.listen()
        self.address = 'unix:path=' + path

    def await_caller(self):
        """Accepts the next caller and keeps it waiting."""
        self._socket.settimeout(START_TIME_OUT)
        try:
            self._caller, _ = self._socket.accept()
        except socket.timeout:
            raise TimeoutError(f'nobody called the mute bus in {START_TIME_OUT} s') from None

    def close(self):
        self._socket.close()
        self._folder.cleanup()
