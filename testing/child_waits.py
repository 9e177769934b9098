"""Waits on a test's children, each with a bound of its own: when it runs out, the child is
killed by its pid and the test fails, saying what it waited for."""

import os
import select
import subprocess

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
