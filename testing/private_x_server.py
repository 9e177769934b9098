"""An X server of a test's own: Xvfb on a display number it picks itself, ended by its pid."""

import os
import subprocess

from child_waits import read_line, stop


class PrivateXServer:
    """Xvfb, its display's name in `display` (":N")."""

    def __init__(self):
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ['Xvfb', '-displayfd', str(write_end), '-screen', '0', '1280x1024x24', '-nolisten',
             'tcp'], pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        try:
            self.display = ':' + read_line(read_end, 'Xvfb, for its display number').strip()
        except TimeoutError:
            stop(self.process)
            raise
        finally:
            os.close(read_end)

    def close(self):
        stop(self.process)
