"""Waits on a test's children, each with a bound of its own: when it runs out, the child is
killed by its pid and the test fails, saying what it waited for."""

import ctypes
import os
import select
import signal
import subprocess
import time

# Generous beside what any wait here takes on a machine whose every core is busy.
TIME_OUT = 30  # seconds


def finish(process, what, timeout=TIME_OUT):
    """`process`'s output to its end and its exit, as communicate() gives them."""
    try:
        return process.communicate(timeout=timeout)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
        raise TimeoutError(f'{what}: still running after {timeout} s') from None


def run(argv, what, timeout=TIME_OUT, **options):
    """subprocess.run() within the bound."""
    try:
        return subprocess.run(argv, timeout=timeout, **options)
    except subprocess.TimeoutExpired:
        raise TimeoutError(f'{what} ({argv[0]}): still running after {timeout} s') from None


def read_line(fd, what, timeout=TIME_OUT):
    """The first line a child writes to the pipe `fd`, read byte by byte so that nothing after it
    is taken; what came before its end, when the child ends without one."""
    line = b''
    while not line.endswith(b'\n'):
        if not select.select([fd], [], [], timeout)[0]:
            raise TimeoutError(f'{what}: nothing said after {timeout} s')
        byte = os.read(fd, 1)
        if not byte:
            break
        line += byte
    return line.decode()


def stop(process, timeout=TIME_OUT):
    """Ends `process` with SIGTERM, or with SIGKILL when that does not end it in time."""
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


PR_SET_CHILD_SUBREAPER = 36


def run_leaving_nothing(argv, **options):
    """`argv`'s exit code, once it and every process it started have ended. What it leaves
    behind (the services a bus started outlive the bus a moment) becomes this process's own,
    is waited for, and is killed by its pid when still running after TIME_OUT: nothing of a
    test's session then holds its folders, or a root the test runs in, once the test has ended."""
    libc = ctypes.CDLL(None, use_errno=True)
    if libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
        raise OSError(ctypes.get_errno(), 'prctl(PR_SET_CHILD_SUBREAPER)')
    code = subprocess.run(argv, check=False, **options).returncode
    deadline = time.monotonic() + TIME_OUT
    while True:
        try:
            pid, _ = os.waitpid(-1, os.WNOHANG)
        except ChildProcessError:  # none is left
            return code
        if pid:
            continue
        if time.monotonic() > deadline:
            with open(f'/proc/self/task/{os.getpid()}/children', encoding='ascii') as children:
                for child in children.read().split():
                    os.kill(int(child), signal.SIGKILL)
        time.sleep(0.05)
